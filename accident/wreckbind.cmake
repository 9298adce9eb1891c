# wreckbind: the typed endpoints and the type-support class of Accident
# (included by this folder's CMakeLists.txt). It links what it uses, the
# plug-in WreckCodec (its objects too), the record functions and the layer
# vt_middleware: a program links wreckbind alone.
add_library(wreckbind OBJECT AccidentDataWriter.cpp AccidentDataReader.cpp AccidentTypeSupport.cpp)
target_include_directories(wreckbind PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(wreckbind PUBLIC accident_record vt_middleware PRIVATE vt_warnings)
vt_link_objects(wreckbind WreckCodec)
