/* The named entry points of a record's plug-in, for its traits: inside the
 * traits struct, TYPEKIT_PLUGIN_NAMES(Codec) declares the struct Named that
 * Plugin<Traits> fills the table and the endpoint hook from, over the
 * functions Codec_... and CodecSupport_... that the record's plug-in header
 * declares. */
#ifndef VT_TYPEKIT_PLUGIN_NAMES_H
#define VT_TYPEKIT_PLUGIN_NAMES_H

#define TYPEKIT_PLUGIN_NAMES(Codec)                                                                  \
    struct Named {                                                                                   \
        static constexpr auto on_participant_attached = &Codec##_on_participant_attached;            \
        static constexpr auto on_participant_detached = &Codec##_on_participant_detached;            \
        static constexpr auto on_endpoint_attached = &Codec##_on_endpoint_attached;                  \
        static constexpr auto on_endpoint_detached = &Codec##_on_endpoint_detached;                  \
        static constexpr auto copy_sample = &Codec##_copy_sample;                                    \
        static constexpr auto serialize = &Codec##_serialize;                                        \
        static constexpr auto deserialize = &Codec##_deserialize;                                    \
        static constexpr auto return_sample = &Codec##_return_sample;                                \
        static constexpr auto get_serialized_sample_max_size = &Codec##_get_serialized_sample_max_size; \
        static constexpr auto get_serialized_sample_min_size = &Codec##_get_serialized_sample_min_size; \
        static constexpr auto get_serialized_sample_size = &Codec##_get_serialized_sample_size;      \
        static constexpr auto get_key_kind = &Codec##_get_key_kind;                                  \
        static constexpr auto create_data = &Codec##Support_create_data;                             \
        static constexpr auto destroy_data = &Codec##Support_destroy_data;                           \
    }

#endif
