// The Accident entry points that the fuzz harness drives.
#pragma once

#include "WreckCodec.h"
#include "WreckCodec_buffers.h"
#include "accident_traits.h"

struct AccidentApi {
    using Record = Accident;
    using Traits = AccidentTraits;

    static Record *create() { return WreckCodecSupport_create_data(); }
    static void destroy(Record *sample) { WreckCodecSupport_destroy_data(sample); }

    static constexpr auto serialize = &WreckCodec_serialize;
    static constexpr auto deserialize = &WreckCodec_deserialize;
    static constexpr auto skip = &WreckCodec_skip;
    static constexpr auto sample_size = &WreckCodec_get_serialized_sample_size;
    static constexpr auto max_size = &WreckCodec_get_serialized_sample_max_size;
    static constexpr auto min_size = &WreckCodec_get_serialized_sample_min_size;

    static constexpr auto to_cdr_buffer = &WreckCodec_serialize_to_cdr_buffer;
    static constexpr auto from_cdr_buffer = &WreckCodec_deserialize_from_cdr_buffer;
    static constexpr auto data_to_string = &WreckCodec_data_to_string;
};
