/* What the typed endpoints and the type-support class of Accident are made
 * of: the record, its sequence, its endpoint type name, its plug-in table
 * and the record and plug-in functions that the type support forwards to. */
#ifndef VT_ACCIDENT_BIND_TRAITS_H
#define VT_ACCIDENT_BIND_TRAITS_H

#include "Accident.h"
#include "AccidentSeq.h"
#include "WreckCodec.h"
#include "WreckCodec_buffers.h"

struct AccidentBindTraits {
    using Sample = Accident;
    using Seq = AccidentSeq;
    static const char *type_name() { return AccidentTYPENAME; }
    static DDS_TypeCode *typecode() { return Accident_get_typecode(); }
    static PRESTypePlugin *new_plugin() { return WreckCodec_new(); }
    static void delete_plugin(PRESTypePlugin *plugin) { WreckCodec_delete(plugin); }

    static constexpr auto create_data_w_params = &WreckCodecSupport_create_data_w_params;
    static constexpr auto create_data_ex = &WreckCodecSupport_create_data_ex;
    static constexpr auto destroy_data_w_params = &WreckCodecSupport_destroy_data_w_params;
    static constexpr auto destroy_data_ex = &WreckCodecSupport_destroy_data_ex;
    static constexpr auto print_data = &WreckCodecSupport_print_data;
    static constexpr auto initialize_w_params = &Accident_initialize_w_params;
    static constexpr auto initialize_ex = &Accident_initialize_ex;
    static constexpr auto finalize_w_params = &Accident_finalize_w_params;
    static constexpr auto finalize_ex = &Accident_finalize_ex;
    static constexpr auto copy = &Accident_copy;
    static constexpr auto serialize_to_cdr_buffer = &WreckCodec_serialize_to_cdr_buffer;
    static constexpr auto deserialize_from_cdr_buffer = &WreckCodec_deserialize_from_cdr_buffer;
    static constexpr auto data_to_string = &WreckCodec_data_to_string;
};

#endif
