/* What the typed endpoints and the type-support class of Position are made
 * of: the record, its sequence, its endpoint type name, its plug-in table
 * and the record and plug-in functions that the type support forwards to. */
#ifndef VT_POSITION_BIND_TRAITS_H
#define VT_POSITION_BIND_TRAITS_H

#include "Position.h"
#include "PositionSeq.h"
#include "PlaceCodec.h"
#include "PlaceCodec_buffers.h"

struct PositionBindTraits {
    using Sample = Position;
    using Seq = PositionSeq;
    static const char *type_name() { return PositionTYPENAME; }
    static DDS_TypeCode *typecode() { return Position_get_typecode(); }
    static PRESTypePlugin *new_plugin() { return PlaceCodec_new(); }
    static void delete_plugin(PRESTypePlugin *plugin) { PlaceCodec_delete(plugin); }

    static constexpr auto create_data_w_params = &PlaceCodecSupport_create_data_w_params;
    static constexpr auto create_data_ex = &PlaceCodecSupport_create_data_ex;
    static constexpr auto destroy_data_w_params = &PlaceCodecSupport_destroy_data_w_params;
    static constexpr auto destroy_data_ex = &PlaceCodecSupport_destroy_data_ex;
    static constexpr auto print_data = &PlaceCodecSupport_print_data;
    static constexpr auto initialize_w_params = &Position_initialize_w_params;
    static constexpr auto initialize_ex = &Position_initialize_ex;
    static constexpr auto finalize_w_params = &Position_finalize_w_params;
    static constexpr auto finalize_ex = &Position_finalize_ex;
    static constexpr auto copy = &Position_copy;
    static constexpr auto serialize_to_cdr_buffer = &PlaceCodec_serialize_to_cdr_buffer;
    static constexpr auto deserialize_from_cdr_buffer = &PlaceCodec_deserialize_from_cdr_buffer;
    static constexpr auto data_to_string = &PlaceCodec_data_to_string;
};

#endif
