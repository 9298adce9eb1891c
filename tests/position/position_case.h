// Position as the shared record suites see it: its members, its record,
// codec and plug-in functions, its worked example and what to expect.
#pragma once

#include <cstddef>
#include <vector>

#include "Position.h"
#include "PlaceCodec.h"
#include "PlaceCodec_buffers.h"
#include "record_case.h"

// The suites take this struct as a type parameter and reach the record through its static members,
// so no object of it is needed. The member names are the contract with the suites: another record
// joins them by offering the same names for its own functions.
struct PositionCase {
    using Record = Position;
    static const char *name() { return "Position"; }
    static const char *type_name() { return PositionTYPENAME; }
    static const std::vector<vt::record_test::Member> &members();

    // The constants hold function addresses, so a function that is removed or renamed shows up
    // when the tests are built.
    static constexpr auto initialize = &Position_initialize;
    static constexpr auto finalize = &Position_finalize;
    static constexpr auto finalize_optional_members = &Position_finalize_optional_members;
    static constexpr auto get_typecode = &Position_get_typecode;

    static constexpr auto serialize = &PlaceCodec_serialize;
    static constexpr auto deserialize_sample = &PlaceCodec_deserialize_sample;
    static constexpr auto deserialize = &PlaceCodec_deserialize;
    static constexpr auto skip = &PlaceCodec_skip;
    static constexpr auto max_size = &PlaceCodec_get_serialized_sample_max_size;
    static constexpr auto max_size_ex = &PlaceCodec_get_serialized_sample_max_size_ex;
    static constexpr auto min_size = &PlaceCodec_get_serialized_sample_min_size;
    static constexpr auto size = &PlaceCodec_get_serialized_sample_size;
    static constexpr auto key_max_size = &PlaceCodec_get_serialized_key_max_size;
    // With a null buffer this stores the size needed and writes nothing; a second call with a
    // buffer of that size then encodes the sample.
    static constexpr auto serialize_to_cdr_buffer = &PlaceCodec_serialize_to_cdr_buffer;
    static constexpr auto deserialize_from_cdr_buffer = &PlaceCodec_deserialize_from_cdr_buffer;

    static constexpr auto new_plugin = &PlaceCodec_new;
    static constexpr auto delete_plugin = &PlaceCodec_delete;
    static constexpr auto on_participant_attached = &PlaceCodec_on_participant_attached;
    static constexpr auto on_participant_detached = &PlaceCodec_on_participant_detached;
    static constexpr auto on_endpoint_attached = &PlaceCodec_on_endpoint_attached;
    static constexpr auto on_endpoint_detached = &PlaceCodec_on_endpoint_detached;
    static constexpr auto return_sample = &PlaceCodec_return_sample;
    static constexpr auto copy_sample = &PlaceCodec_copy_sample;
    static constexpr auto get_key_kind = &PlaceCodec_get_key_kind;
    // Creation and destruction come in three matching forms: plain, with a flag, and with
    // allocation parameters.
    static constexpr auto create_data = &PlaceCodecSupport_create_data;
    static constexpr auto create_data_ex = &PlaceCodecSupport_create_data_ex;
    static constexpr auto create_data_w_params = &PlaceCodecSupport_create_data_w_params;
    static constexpr auto destroy_data = &PlaceCodecSupport_destroy_data;
    static constexpr auto destroy_data_ex = &PlaceCodecSupport_destroy_data_ex;
    static constexpr auto destroy_data_w_params = &PlaceCodecSupport_destroy_data_w_params;
    static constexpr auto copy_data = &PlaceCodecSupport_copy_data;
    static constexpr auto print_data = &PlaceCodecSupport_print_data;

    // Strings of 8, 1, 6 and 5 characters, integers 3, 10, 90 and 75: 68
    // bytes with the header.
    static void fill_example(Position &p);
    // The same sample in both byte orders. The offsets in member_ends hold for either, since byte
    // order moves no member.
    static const vt::record_test::Bytes &example_le();
    static const vt::record_test::Bytes &example_be();

    // Sizes here leave out the 4-byte header. A full string takes 4 + 256 = 260 bytes: three make
    // 780, three integers bring 792, the fourth string 1052 and the last integer 1056.
    static constexpr unsigned int kMaxBody = 1056;   // four strings of 255 characters
    // An empty string is a length and a zero, 5 bytes, padded to 8 before the next member: 24 for
    // three, 36 with the integers, 44 after the fourth, 48 with the last integer.
    static constexpr unsigned int kMinBody = 48;     // four empty strings
    // A NULL string takes 4 bytes, one less than an empty one and with no padding after it, so the
    // eight members take 4 bytes each.
    static constexpr unsigned int kAbsentBody = 32;  // four NULL strings
    // With 67 of the 68 bytes available, trafficConditions still fits and ends at 62. Alignment
    // moves the position to 64, where the 4 bytes of fillInRatio would need to reach 68.
    static constexpr unsigned int kOneShortWritten = 64;  // fillInRatio finds no room
    static const std::vector<std::size_t> &member_ends();
    static const std::vector<vt::record_test::CutRange> &refused_cuts();
    static const std::vector<vt::record_test::Patch> &hostile();

    // This must name the member that the expected text in print_cases shows as NULL; changing one
    // means changing the other.
    static constexpr const char *kPrintNullMember = "vehicle";
    static void fill_print(Position &p);
    static const std::vector<vt::record_test::PrintCase> &print_cases();
};
