// The Position entry points that the fuzz harness drives.
#pragma once

#include "PlaceCodec.h"
#include "PlaceCodec_buffers.h"
#include "position_traits.h"

struct PositionApi {
    using Record = Position;
    using Traits = PositionTraits;

    static Record *create() { return PlaceCodecSupport_create_data(); }
    static void destroy(Record *sample) { PlaceCodecSupport_destroy_data(sample); }

    static constexpr auto serialize = &PlaceCodec_serialize;
    static constexpr auto deserialize = &PlaceCodec_deserialize;
    static constexpr auto skip = &PlaceCodec_skip;
    static constexpr auto sample_size = &PlaceCodec_get_serialized_sample_size;
    static constexpr auto max_size = &PlaceCodec_get_serialized_sample_max_size;
    static constexpr auto min_size = &PlaceCodec_get_serialized_sample_min_size;

    static constexpr auto to_cdr_buffer = &PlaceCodec_serialize_to_cdr_buffer;
    static constexpr auto from_cdr_buffer = &PlaceCodec_deserialize_from_cdr_buffer;
    static constexpr auto data_to_string = &PlaceCodec_data_to_string;
};
