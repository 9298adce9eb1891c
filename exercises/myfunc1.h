// myfunc1: called by the array exercise's main; no deliverable
// provides it. The project's own stand-in is myfunc1_stub.cpp.
#ifndef VT_EXERCISES_MYFUNC1_H
#define VT_EXERCISES_MYFUNC1_H

#include <cstdint>

// Receives a pointer to the first of the 128 integers 1 to 128; main does not
// use the result.
extern "C" std::int32_t myfunc1(std::int32_t* values);

#endif
