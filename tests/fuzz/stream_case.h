// How the stream-level targets read their input: the first byte chooses
// the flags of the call and the stream's starting state, the bytes after it
// are the stream's content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cdr_stream.h"

namespace vt::fuzz {

struct StreamCase {
    bool header;      // bit 0: the encapsulation header is part of the call
    bool body;        // bit 1: the sample's members are
    bool big_endian;  // bit 2: the stream's own byte order, in force without a header
    unsigned prefix;  // bits 3-4: bytes between the alignment origin and the first byte read

    static StreamCase from_byte(std::uint8_t b)
    {
        return {(b & 1u) != 0, (b & 2u) != 0, (b & 4u) != 0, (b >> 3) & 3u};
    }

    // A buffer of exactly prefix + n bytes, so that a read past its end is
    // caught: `prefix` zeros, then the content.
    std::vector<char> buffer(const std::uint8_t *content, std::size_t n) const
    {
        std::vector<char> out(prefix + n);
        if (n) std::memcpy(out.data() + prefix, content, n);
        return out;
    }

    // A stream over the buffer with its origin at the buffer's start and its
    // position `prefix` bytes on, in the chosen byte order.
    RTICdrStream stream(std::vector<char> &buffer) const
    {
        RTICdrStream s;
        RTICdrStream_init(&s);
        RTICdrStream_set(&s, buffer.data(), (unsigned int)buffer.size());
        s._currentPosition += prefix;
        if (big_endian) {
            s._endian = RTI_CDR_BIG_ENDIAN;
            s._needByteSwap = s._endian != s._nativeEndian;
            s._encapsulationKind = RTI_CDR_ENCAPSULATION_ID_CDR_BE;
        }
        return s;
    }
};

// Bytes from the buffer's start to the stream's position.
inline std::size_t offset_of(const RTICdrStream &s) { return (std::size_t)(s._currentPosition - s._buffer); }

} // namespace vt::fuzz
