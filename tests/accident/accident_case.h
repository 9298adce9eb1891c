// Accident as the shared record suites see it: its members, its record,
// codec and plug-in functions, its worked example and what to expect.
#pragma once

#include <cstddef>
#include <vector>

#include "Accident.h"
#include "WreckCodec.h"
#include "WreckCodec_buffers.h"
#include "record_case.h"

// Everything here is static, so the typed suites use the struct purely as a template argument and
// create no object of it.
struct AccidentCase {
    using Record = Accident;
    static const char *name() { return "Accident"; }
    static const char *type_name() { return AccidentTYPENAME; }
    static const std::vector<vt::record_test::Member> &members();

    // auto keeps the exact typed signature, so callers pass an Accident pointer without a cast,
    // and a changed signature shows up when the suites are compiled.
    static constexpr auto initialize = &Accident_initialize;
    static constexpr auto finalize = &Accident_finalize;
    static constexpr auto finalize_optional_members = &Accident_finalize_optional_members;
    static constexpr auto get_typecode = &Accident_get_typecode;

    static constexpr auto serialize = &WreckCodec_serialize;
    static constexpr auto deserialize_sample = &WreckCodec_deserialize_sample;
    static constexpr auto deserialize = &WreckCodec_deserialize;
    static constexpr auto skip = &WreckCodec_skip;
    static constexpr auto max_size = &WreckCodec_get_serialized_sample_max_size;
    static constexpr auto max_size_ex = &WreckCodec_get_serialized_sample_max_size_ex;
    static constexpr auto min_size = &WreckCodec_get_serialized_sample_min_size;
    static constexpr auto size = &WreckCodec_get_serialized_sample_size;
    static constexpr auto key_max_size = &WreckCodec_get_serialized_key_max_size;
    static constexpr auto serialize_to_cdr_buffer = &WreckCodec_serialize_to_cdr_buffer;
    static constexpr auto deserialize_from_cdr_buffer = &WreckCodec_deserialize_from_cdr_buffer;

    static constexpr auto new_plugin = &WreckCodec_new;
    static constexpr auto delete_plugin = &WreckCodec_delete;
    static constexpr auto on_participant_attached = &WreckCodec_on_participant_attached;
    static constexpr auto on_participant_detached = &WreckCodec_on_participant_detached;
    static constexpr auto on_endpoint_attached = &WreckCodec_on_endpoint_attached;
    static constexpr auto on_endpoint_detached = &WreckCodec_on_endpoint_detached;
    static constexpr auto return_sample = &WreckCodec_return_sample;
    static constexpr auto copy_sample = &WreckCodec_copy_sample;
    static constexpr auto get_key_kind = &WreckCodec_get_key_kind;
    static constexpr auto create_data = &WreckCodecSupport_create_data;
    static constexpr auto create_data_ex = &WreckCodecSupport_create_data_ex;
    static constexpr auto create_data_w_params = &WreckCodecSupport_create_data_w_params;
    static constexpr auto destroy_data = &WreckCodecSupport_destroy_data;
    static constexpr auto destroy_data_ex = &WreckCodecSupport_destroy_data_ex;
    static constexpr auto destroy_data_w_params = &WreckCodecSupport_destroy_data_w_params;
    static constexpr auto copy_data = &WreckCodecSupport_copy_data;
    static constexpr auto print_data = &WreckCodecSupport_print_data;

    // The report 08:15 / R7 / "" / 5, 36 bytes with the header.
    static void fill_example(Accident &a);
    static const vt::record_test::Bytes &example_le();
    static const vt::record_test::Bytes &example_be();

    // Body sizes leave out the 4 header bytes. A full string takes 4 length bytes plus 256 with
    // its zero, 260 in all and already aligned: 3 * 260 + 4 = 784.
    static constexpr unsigned int kMaxBody = 784;    // three strings of 255 characters
    // An empty string still carries its zero: 4 + 1 = 5, padded to 8 before the next 4-byte value,
    // so 3 * 8 + 4 = 28.
    static constexpr unsigned int kMinBody = 28;     // three empty strings
    // A NULL string leaves just its 4-byte length, without a zero or padding: 3 * 4 + 4 = 16.
    static constexpr unsigned int kAbsentBody = 16;  // three NULL strings
    // Counted with the header. In the worked example vehicle ends at 29 and alignment moves on to
    // 32, where stopNumber would need bytes 32 to 35.
    static constexpr unsigned int kOneShortWritten = 32;  // stopNumber finds no room
    static const std::vector<std::size_t> &member_ends();
    static const std::vector<vt::record_test::CutRange> &refused_cuts();
    static const std::vector<vt::record_test::Patch> &hostile();

    // The member that the expected texts show as NULL. fill_print leaves it as an empty string,
    // which would print as "" instead, so the pointer has to be null when the sample is printed.
    static constexpr const char *kPrintNullMember = "vehicle";
    static void fill_print(Accident &a);
    // With a description, the members are indented one step of three spaces deeper than it;
    // without one, an empty line takes its place.
    static const std::vector<vt::record_test::PrintCase> &print_cases();
};
