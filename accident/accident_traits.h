/* What the generic type support needs to know of Accident. */
#ifndef VT_ACCIDENT_TRAITS_H
#define VT_ACCIDENT_TRAITS_H

#include <cstddef>

#include "Accident.h"
#include "WreckCodec.h"
#include "typekit/record_desc.h"

struct AccidentTraits {
    using Record = Accident;
    /* The members in declaration order: the description's table, and the
     * list the encoder and decoder are unrolled over at compile time. */
    static constexpr typekit::MemberDesc members[] = {
        {typekit::MemberKind::String, offsetof(Accident, timestamp), "timestamp"},
        {typekit::MemberKind::String, offsetof(Accident, route), "route"},
        {typekit::MemberKind::String, offsetof(Accident, vehicle), "vehicle"},
        {typekit::MemberKind::Long, offsetof(Accident, stopNumber), "stopNumber"},
    };
    static const typekit::RecordDesc &desc();
    static DDS_TypeCode *typecode() { return Accident_get_typecode(); }
    static const char *type_name() { return AccidentTYPENAME; }
    static constexpr auto finalize_optional_members = &Accident_finalize_optional_members;
    /* The named entry points that the plug-in table and the endpoint hook
     * carry. */
    struct Named {
        static constexpr auto on_participant_attached = &WreckCodec_on_participant_attached;
        static constexpr auto on_participant_detached = &WreckCodec_on_participant_detached;
        static constexpr auto on_endpoint_attached = &WreckCodec_on_endpoint_attached;
        static constexpr auto on_endpoint_detached = &WreckCodec_on_endpoint_detached;
        static constexpr auto copy_sample = &WreckCodec_copy_sample;
        static constexpr auto serialize = &WreckCodec_serialize;
        static constexpr auto deserialize = &WreckCodec_deserialize;
        static constexpr auto return_sample = &WreckCodec_return_sample;
        static constexpr auto get_serialized_sample_max_size = &WreckCodec_get_serialized_sample_max_size;
        static constexpr auto get_serialized_sample_min_size = &WreckCodec_get_serialized_sample_min_size;
        static constexpr auto get_serialized_sample_size = &WreckCodec_get_serialized_sample_size;
        static constexpr auto get_key_kind = &WreckCodec_get_key_kind;
        static constexpr auto create_data = &WreckCodecSupport_create_data;
        static constexpr auto destroy_data = &WreckCodecSupport_destroy_data;
    };
};

#endif
