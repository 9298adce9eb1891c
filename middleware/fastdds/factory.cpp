// The participant factory: creates and deletes participants, and ends the
// ones still there at process exit.
#include <fastdds/dds/domain/DomainParticipantFactory.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dds_log.h"
#include "domain.h"
#include "engine_log.h"
#include "engine_profiles.h"
#include "failure.h"
#include "impl.h"
#include "participant_room.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::barrier;
using vt::fastdds::kDomainLog;
using vt::fastdds::log_bad_domain;
using vt::fastdds::Undo;

namespace {

// The factory's participants. Made after Fast DDS's factory, so that at
// process exit it goes first: the participants still there at that point
// end on Fast DDS's side, threads and all, before the layer frees its
// entities, which those threads call into.
struct FactoryState {
    FactoryState() : engine(fdds::DomainParticipantFactory::get_shared_instance()) {}
    ~FactoryState()
    {
        for (auto &participant : participants)
            if (!participant->end_at_exit()) (void)participant.release();   // still called into: left as it is
    }
    std::shared_ptr<fdds::DomainParticipantFactory> engine;
    std::mutex lock;
    std::vector<std::unique_ptr<DDSDomainParticipant_impl>> participants;
    // Deletes a participant that holds nothing.
    DDS_ReturnCode_t remove(DDSDomainParticipant *a_participant, const char *context);
};

FactoryState &factory_state()
{
    static FactoryState state;
    return state;
}

} // namespace

fdds::DomainParticipantFactory *vt::fastdds::fast_factory()
{
    static std::once_flag loaded;
    prepare_engine_log();
    fdds::DomainParticipantFactory *factory = fdds::DomainParticipantFactory::get_instance();
    std::call_once(loaded, [factory] { vt::fastdds::load_engine_profiles(*factory); });
    return factory;
}

DDSDomainParticipantFactory *DDSDomainParticipantFactory::get_instance()
{
    static DDSDomainParticipantFactory factory;
    return &factory;
}

DDSDomainParticipant *DDSDomainParticipantFactory::create_participant(DDS_DomainId_t domain_id,
                                                                      const DDS_DomainParticipantQos &qos,
                                                                      DDSDomainParticipantListener *listener,
                                                                      DDS_StatusMask mask)
{
    const char *const context = "DDSDomainParticipantFactory::create_participant";
    // Fast DDS ends the process for ids above 232 and wraps negative ones.
    if (domain_id < DDS_DOMAIN_ID_MIN || domain_id > DDS_DOMAIN_ID_MAX) {
        log_bad_domain(context, "domain_id");
        return nullptr;
    }
    if (listener && mask != DDS_STATUS_MASK_NONE) {
        log_bad_domain(context, "listener (participant listeners are not supported)");
        return nullptr;
    }
    return barrier(kDomainLog, context, [&]() -> DDSDomainParticipant * {
        FactoryState &state = factory_state();
        std::lock_guard<std::mutex> hold(state.lock);
        state.participants.reserve(state.participants.size() + 1);
        fdds::DomainParticipantFactory *factory = vt::fastdds::fast_factory();
        fdds::DomainParticipantQos fast_qos = factory->get_default_participant_qos();
        fast_qos.entity_factory().autoenable_created_entities = qos.entity_factory.autoenable_created_entities != 0;
        if (const char *missing = vt::fastdds::missing_room(vt::fastdds::participant_need(fast_qos))) {
            const std::string what = std::string("participant (no room for its ") + missing + ")";
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_CREATION_FAILURE_s, what.c_str());
            return nullptr;
        }
        fdds::DomainParticipant *fast = factory->create_participant((fdds::DomainId_t)domain_id, fast_qos);
        if (!fast) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_CREATION_FAILURE_s, "participant");
            return nullptr;
        }
        Undo undo_fast([factory, fast] { factory->delete_participant(fast); });
        state.participants.push_back(std::make_unique<DDSDomainParticipant_impl>(fast, domain_id));
        undo_fast.keep();
        return &state.participants.back()->facade;
    });
}

DDS_ReturnCode_t DDSDomainParticipantFactory::delete_participant(DDSDomainParticipant *a_participant)
{
    const char *const context = "DDSDomainParticipantFactory::delete_participant";
    return barrier(kDomainLog, context, [&] { return factory_state().remove(a_participant, context); });
}

DDS_ReturnCode_t FactoryState::remove(DDSDomainParticipant *a_participant, const char *context)
{
    std::lock_guard<std::mutex> hold(lock);
    auto found = std::find_if(participants.begin(), participants.end(),
                              [a_participant](const std::unique_ptr<DDSDomainParticipant_impl> &p) {
                                  return &p->facade == a_participant;
                              });
    if (!a_participant || found == participants.end()) {
        log_bad_domain(context, "participant");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    DDSDomainParticipant_impl *impl = found->get();
    {
        std::lock_guard<EntityLock> own(impl->entity_lock);
        if (!impl->empty()) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_ANY_FAILURE_s,
                        "participant still holds entities");
            return DDS_RETCODE_PRECONDITION_NOT_MET;
        }
        const DDS_ReturnCode_t rc = vt::fastdds::to_dds(vt::fastdds::fast_factory()->delete_participant(impl->fast));
        if (rc != DDS_RETCODE_OK) return rc;
        impl->fast = nullptr;
        for (auto &entry : impl->types) impl->release_registration(*entry.second);
        impl->types.clear();
    }
    participants.erase(found);
    return DDS_RETCODE_OK;
}
