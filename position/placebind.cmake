# placebind: the typed endpoints and the type-support class of Position
# (included by this folder's CMakeLists.txt). A program links it with
# PlaceCodec, position_record and the layer vt_middleware.
add_library(placebind OBJECT PositionDataWriter.cpp PositionDataReader.cpp PositionTypeSupport.cpp)
target_include_directories(placebind PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(placebind PUBLIC position_record vt_middleware PRIVATE vt_warnings)
