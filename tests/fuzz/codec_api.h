// The entry points of one record's type support that the fuzz harness
// drives, gathered in a struct: VT_FUZZ_CODEC_API(Name, Codec, Traits)
// makes `Name` over the functions named Codec_... and CodecSupport_...,
// for the record of `Traits`.
#pragma once

// The names are made by token pasting: with Codec as WreckCodec, Codec##_serialize becomes
// WreckCodec_serialize and Codec##Support_create_data becomes WreckCodecSupport_create_data. They
// are looked up where the macro is used, so the headers declaring them and the traits must be
// included before that point. Each auto member takes its type from the function's address, so a
// signature is not repeated here, but an overloaded function would not compile. TraitsType must
// supply Record, and CodecHarness also calls its typecode() and type_name(). The closing semicolon
// is left to the user of the macro.
#define VT_FUZZ_CODEC_API(Name, Codec, TraitsType)                                          \
    struct Name {                                                                           \
        using Traits = TraitsType;                                                          \
        using Record = Traits::Record;                                                      \
                                                                                            \
        static Record *create() { return Codec##Support_create_data(); }                    \
        static void destroy(Record *sample) { Codec##Support_destroy_data(sample); }        \
                                                                                            \
        static constexpr auto serialize = &Codec##_serialize;                               \
        static constexpr auto deserialize = &Codec##_deserialize;                           \
        static constexpr auto skip = &Codec##_skip;                                         \
        static constexpr auto sample_size = &Codec##_get_serialized_sample_size;            \
        static constexpr auto max_size = &Codec##_get_serialized_sample_max_size;           \
        static constexpr auto min_size = &Codec##_get_serialized_sample_min_size;           \
                                                                                            \
        static constexpr auto to_cdr_buffer = &Codec##_serialize_to_cdr_buffer;            \
        static constexpr auto from_cdr_buffer = &Codec##_deserialize_from_cdr_buffer;       \
        static constexpr auto data_to_string = &Codec##_data_to_string;                     \
    }
