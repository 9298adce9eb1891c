# wreckbind: the typed endpoints and the type-support class of Accident
# (included by this folder's CMakeLists.txt). A program links it with
# WreckCodec, accident_record and the layer vt_middleware.
add_library(wreckbind OBJECT AccidentDataWriter.cpp AccidentDataReader.cpp AccidentTypeSupport.cpp)
target_include_directories(wreckbind PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(wreckbind PUBLIC accident_record vt_middleware PRIVATE vt_warnings)
