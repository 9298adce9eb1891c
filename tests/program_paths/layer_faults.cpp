// The layer's entry points that the programs call, each written down and
// then failed or handed to the real layer's own definition (found with
// dlsym(RTLD_NEXT) under its symbol name).
#include "layer_faults.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "Accident.h"
#include "WreckCodec.h"
#include "dds_cpp.h"

namespace vt::layer_faults {

namespace {

// The state that the replaced entry points share with arm, calls and clean_up. The definitions
// below carry the layer's own symbol names, so the programs' calls arrive here first, are logged,
// and then either fail as the plan says or go on to the layer. A test arms a plan, runs a program,
// copies the log and then cleans up, in that order.
Plan plan;
std::vector<std::string> log;
// Counts sleeps only while the plan has a non-zero stop_after.
int periods = 0;
std::set<DDSDomainParticipant *> participants;   // made and not yet deleted
DDSDataReaderListener *reader_listener = nullptr; // of the reader create_datareader made
Accident *sample = nullptr;                       // made by create_data, not yet deleted

// Writes the call down; true when the plan makes it fail.
bool enter(const char *name)
{
    // Logged before the comparison, so a call that is made to fail still appears in the log. With
    // "create_topic" as the failing name, the log holds create_topic and then whatever the program
    // does to shut down.
    log.emplace_back(name);
    return std::strcmp(plan.fail, name) == 0;
}

// The real layer's definition of `symbol`; a member function takes its
// object as the first argument.
template <class Fn>
Fn real(const char *symbol)
{
    // RTLD_NEXT searches the objects loaded after this one. An ordinary lookup could find the
    // replacement defined here, which would then call itself without end.
    void *fn = dlsym(RTLD_NEXT, symbol);
    if (!fn) {
        std::fprintf(stderr, "layer_faults: the layer has no %s\n", symbol);
        // Stops with the symbol's name on standard error, since going on would mean calling
        // through a null pointer.
        std::abort();
    }
    // Nothing checks that Fn matches the symbol, so the type given by the caller has to repeat the
    // layer's signature exactly, with the object first for a member function.
    return reinterpret_cast<Fn>(fn);
}

using CreateParticipant = DDSDomainParticipant *(*)(DDSDomainParticipantFactory *, DDS_DomainId_t,
                                                    const DDS_DomainParticipantQos &,
                                                    DDSDomainParticipantListener *, DDS_StatusMask);
using DeleteParticipant = DDS_ReturnCode_t (*)(DDSDomainParticipantFactory *, DDSDomainParticipant *);
using DeleteContained = DDS_ReturnCode_t (*)(DDSDomainParticipant *);

// These three are looked up during static initialisation, so a missing symbol ends the program
// before any test runs; the other entry points look theirs up on first use. The symbol encodes the
// parameter types, so a changed signature needs a changed string too.
const auto real_create_participant =
    real<CreateParticipant>("_ZN27DDSDomainParticipantFactory18create_participantEiRK24DDS_"
                            "DomainParticipantQosP28DDSDomainParticipantListenerj");
// Clean-up calls through this pointer and the next one directly, so its deletions are neither
// logged nor made to fail by the plan.
const auto real_delete_participant =
    real<DeleteParticipant>("_ZN27DDSDomainParticipantFactory18delete_participantEP20DDSDomainParticipant");
const auto real_delete_contained =
    real<DeleteContained>("_ZN20DDSDomainParticipant25delete_contained_entitiesEv");

} // namespace

// Starts a run with an empty log and no sleeps counted. Participants and the sample are left
// alone, because releasing them is the work of clean_up after the previous run.
void arm(const Plan &p)
{
    plan = p;
    log.clear();
    periods = 0;
    reader_listener = nullptr;
}

// Returns the live log, not a copy. It has to be copied before clean_up, which can add a
// "delete_data" entry, and before the next arm, which empties it.
const std::vector<std::string> &calls() { return log; }

// Releases what a run left behind, either because a step was made to fail or because Stopped broke
// off the loop before the program's own shutdown.
void clean_up(bool run_failed)
{
    bool all_deleted = true;
    // The real functions are called here rather than the replacements. The replaced
    // delete_participant erases from this same set, which would invalidate the iterator of the
    // loop.
    for (DDSDomainParticipant *participant : participants) {
        // The &= does not short-circuit, so the participant's deletion is attempted even when
        // deleting its entities failed.
        all_deleted &= real_delete_contained(participant) == DDS_RETCODE_OK;
        all_deleted &= real_delete_participant(DDSDomainParticipantFactory::get_instance(), participant) ==
                       DDS_RETCODE_OK;
    }
    participants.clear();
    // The listener goes only once no reader is left that may call it.
    if (run_failed && all_deleted) delete reader_listener;
    // After a run that did not fail, the pointer is only forgotten here, not deleted.
    reader_listener = nullptr;
    // This goes through the replacement below, which logs "delete_data" and clears sample before
    // handing the object to the layer.
    if (sample) WreckCodecSupport_destroy_data_w_params(sample, &DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
    sample = nullptr;
}

} // namespace vt::layer_faults

using vt::layer_faults::enter;
using vt::layer_faults::plan;
using vt::layer_faults::real;

DDSDomainParticipant *DDSDomainParticipantFactory::create_participant(DDS_DomainId_t domain_id,
                                                                      const DDS_DomainParticipantQos &qos,
                                                                      DDSDomainParticipantListener *listener,
                                                                      DDS_StatusMask mask)
{
    if (enter("create_participant")) return nullptr;
    DDSDomainParticipant *participant = vt::layer_faults::real_create_participant(this, domain_id, qos, listener, mask);
    // Remembered from here until a real deletion succeeds, so that clean_up can find it however
    // the run ends.
    if (participant) vt::layer_faults::participants.insert(participant);
    return participant;
}

DDS_ReturnCode_t DDSDomainParticipantFactory::delete_participant(DDSDomainParticipant *participant)
{
    // A planned failure returns before the layer is reached, so the participant lives on and stays
    // in the set for clean_up. A plan of {"delete_participant", 3} makes the program see 3.
    if (enter("delete_participant")) return (DDS_ReturnCode_t)plan.code;
    const DDS_ReturnCode_t result = vt::layer_faults::real_delete_participant(this, participant);
    // The layer may refuse, for instance while the participant still holds entities, and then it
    // must stay in the set.
    if (result == DDS_RETCODE_OK) vt::layer_faults::participants.erase(participant);
    return result;
}

DDS_ReturnCode_t DDSDomainParticipant::delete_contained_entities()
{
    // When this is made to fail, the entities really do stay. The program's next step,
    // delete_participant, then reaches the layer and is refused with 4, as the failure rows
    // expect.
    if (enter("delete_contained_entities")) return (DDS_ReturnCode_t)plan.code;
    return vt::layer_faults::real_delete_contained(this);
}

DDSSubscriber *DDSDomainParticipant::create_subscriber(const DDS_SubscriberQos &qos, DDSSubscriberListener *listener,
                                                       DDS_StatusMask mask)
{
    // The create calls report failure as a null pointer, so the plan's code plays no part in them.
    if (enter("create_subscriber")) return nullptr;
    // The lookup runs once, on the first call that is not made to fail, and the pointer is kept
    // for later calls.
    static const auto fn = real<DDSSubscriber *(*)(DDSDomainParticipant *, const DDS_SubscriberQos &,
                                                   DDSSubscriberListener *, DDS_StatusMask)>(
        "_ZN20DDSDomainParticipant17create_subscriberERK17DDS_SubscriberQosP21DDSSubscriberListenerj");
    return fn(this, qos, listener, mask);
}

DDSPublisher *DDSDomainParticipant::create_publisher(const DDS_PublisherQos &qos, DDSPublisherListener *listener,
                                                     DDS_StatusMask mask)
{
    if (enter("create_publisher")) return nullptr;
    static const auto fn = real<DDSPublisher *(*)(DDSDomainParticipant *, const DDS_PublisherQos &,
                                                  DDSPublisherListener *, DDS_StatusMask)>(
        "_ZN20DDSDomainParticipant16create_publisherERK16DDS_PublisherQosP20DDSPublisherListenerj");
    return fn(this, qos, listener, mask);
}

DDS_ReturnCode_t DDSDomainParticipant::register_type(const char *type_name, const PRESTypePlugin *plugin,
                                                     void *registration_data, int keep_type_support)
{
    // The plan's code is returned as it stands, so {"register_type", 4} leads to the text
    // "register_type error 4".
    if (enter("register_type")) return (DDS_ReturnCode_t)plan.code;
    static const auto fn =
        real<DDS_ReturnCode_t (*)(DDSDomainParticipant *, const char *, const PRESTypePlugin *, void *, int)>(
            "_ZN20DDSDomainParticipant13register_typeEPKcPK14PRESTypePluginPvi");
    return fn(this, type_name, plugin, registration_data, keep_type_support);
}

DDSTopic *DDSDomainParticipant::create_topic(const char *topic_name, const char *type_name, const DDS_TopicQos &qos,
                                             DDSTopicListener *listener, DDS_StatusMask mask)
{
    if (enter("create_topic")) return nullptr;
    static const auto fn = real<DDSTopic *(*)(DDSDomainParticipant *, const char *, const char *,
                                              const DDS_TopicQos &, DDSTopicListener *, DDS_StatusMask)>(
        "_ZN20DDSDomainParticipant12create_topicEPKcS1_RK12DDS_TopicQosP16DDSTopicListenerj");
    return fn(this, topic_name, type_name, qos, listener, mask);
}

DDSDataReader *DDSSubscriber::create_datareader(DDSTopicDescription *topic, const DDS_DataReaderQos &qos,
                                                DDSDataReaderListener *listener, DDS_StatusMask mask)
{
    if (enter("create_datareader")) return nullptr;
    static const auto fn = real<DDSDataReader *(*)(DDSSubscriber *, DDSTopicDescription *, const DDS_DataReaderQos &,
                                                   DDSDataReaderListener *, DDS_StatusMask)>(
        "_ZN13DDSSubscriber17create_datareaderEP19DDSTopicDescriptionRK17DDS_DataReaderQosP21DDSDataReaderListenerj");
    DDSDataReader *reader = fn(this, topic, qos, listener, mask);
    // Noted only once a reader exists. If creation fails, clean_up has no listener from this call
    // to delete.
    if (reader) vt::layer_faults::reader_listener = listener;
    return reader;
}

DDSDataWriter *DDSPublisher::create_datawriter(DDSTopic *topic, const DDS_DataWriterQos &qos,
                                               DDSDataWriterListener *listener, DDS_StatusMask mask)
{
    if (enter("create_datawriter")) return nullptr;
    static const auto fn = real<DDSDataWriter *(*)(DDSPublisher *, DDSTopic *, const DDS_DataWriterQos &,
                                                   DDSDataWriterListener *, DDS_StatusMask)>(
        "_ZN12DDSPublisher17create_datawriterEP8DDSTopicRK17DDS_DataWriterQosP21DDSDataWriterListenerj");
    return fn(this, topic, qos, listener, mask);
}

// What AccidentDataWriter::narrow asks of the writer.
DDS_Boolean DDSDataWriter::compare_typeI(const char *type_name)
{
    // The log and the plan use "narrow" here, not the function's own name, so a plan has to name
    // it that way.
    if (enter("narrow")) return DDS_BOOLEAN_FALSE;
    static const auto fn =
        real<DDS_Boolean (*)(DDSDataWriter *, const char *)>("_ZN13DDSDataWriter13compare_typeIEPKc");
    return fn(this, type_name);
}

// What AccidentDataWriter::write hands the sample to.
DDS_ReturnCode_t DDSDataWriter::write_untypedI(const void *instance_data, const DDS_InstanceHandle_t &handle)
{
    // The entry includes the route, as in "write this is a route 0", so that tests can tell
    // reports apart. For that reason enter is not used: it would compare the whole entry with the
    // plan's plain "write". The cast relies on the instance being an Accident.
    vt::layer_faults::log.push_back(std::string("write ") + static_cast<const Accident *>(instance_data)->route);
    // Nothing reaches the layer on a planned failure, and as the plan stays armed, every later
    // write of the run fails too.
    if (std::strcmp(plan.fail, "write") == 0) return (DDS_ReturnCode_t)plan.code;
    static const auto fn = real<DDS_ReturnCode_t (*)(DDSDataWriter *, const void *, const DDS_InstanceHandle_t &)>(
        "_ZN13DDSDataWriter14write_untypedIEPKvRK20DDS_InstanceHandle_t");
    return fn(this, instance_data, handle);
}

// What AccidentTypeSupport::create_data and delete_data call.
extern "C" Accident *WreckCodecSupport_create_data_w_params(const DDS_TypeAllocationParams_t *alloc_params)
{
    if (enter("create_data")) return nullptr;
    static const auto fn = real<Accident *(*)(const DDS_TypeAllocationParams_t *)>(
        "WreckCodecSupport_create_data_w_params");
    // Kept so that the matching delete can be recognised by address, and so that clean_up can
    // release a sample the program did not get to delete.
    vt::layer_faults::sample = fn(alloc_params);
    return vt::layer_faults::sample;
}

extern "C" void WreckCodecSupport_destroy_data_w_params(Accident *data,
                                                        const DDS_TypeDeallocationParams_t *dealloc_params)
{
    // Samples at other addresses pass through to the layer without a log entry. The plan is not
    // consulted, so this step cannot be made to fail.
    if (data == vt::layer_faults::sample) {
        vt::layer_faults::log.emplace_back("delete_data");
        // Cleared so that clean_up does not destroy the sample a second time; data still holds the
        // address for the call below.
        vt::layer_faults::sample = nullptr;
    }
    static const auto fn = real<void (*)(Accident *, const DDS_TypeDeallocationParams_t *)>(
        "WreckCodecSupport_destroy_data_w_params");
    fn(data, dealloc_params);
}

// Replaces the layer's sleep entirely: the duration is logged and no time passes, so loops with
// periods of seconds run at once.
void NDDSUtility::sleep(const DDS_Duration_t &duration)
{
    char text[48];
    // Nanoseconds are padded to nine digits so that they read as a decimal fraction: 0 s and
    // 250000000 ns give "sleep 0.250000000 s". The longest possible text takes about 30
    // characters, well within the buffer.
    std::snprintf(text, sizeof text, "sleep %d.%09u s", (int)duration.sec, (unsigned)duration.nanosec);
    vt::layer_faults::log.emplace_back(text);
    // With stop_after 0 nothing is thrown. With 5, the fifth sleep is logged and then throws,
    // which leaves five entries and ends a loop that has no end of its own. The exception also
    // skips the program's shutdown, leaving the release to clean_up.
    if (plan.stop_after && ++vt::layer_faults::periods >= plan.stop_after) throw vt::layer_faults::Stopped{};
}
