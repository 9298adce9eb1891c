# placebind: the typed endpoints and the type-support class of Position
# (included by this folder's CMakeLists.txt). It links what it uses, the
# plug-in PlaceCodec (its objects too), the record functions and the layer
# vt_middleware: a program links placebind alone.
add_library(placebind OBJECT PositionDataWriter.cpp PositionDataReader.cpp PositionTypeSupport.cpp)
target_include_directories(placebind PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(placebind PUBLIC position_record vt_middleware PRIVATE vt_warnings)
vt_link_objects(placebind PlaceCodec)
