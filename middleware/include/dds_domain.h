/* The participant factory and domain participants.
 *
 * A participant owns every publisher, subscriber, topic, reader and writer
 * made from it, and the registrations of types: delete_contained_entities
 * deletes the entities, delete_participant then the participant with its
 * registrations (refused with PRECONDITION_NOT_MET while entities remain).
 * Participants use Fast DDS's default participant settings, which include
 * the default XML profile (FASTRTPS_DEFAULT_PROFILES_FILE). */
#ifndef VT_DDS_DOMAIN_H
#define VT_DDS_DOMAIN_H

#include "dds_entity.h"
#include "dds_qos.h"
#include "type_plugin.h"

class DDSPublisher;
class DDSSubscriber;
class DDSTopic;
class DDSPublisherListener;
class DDSSubscriberListener;
class DDSTopicListener;
class DDSDomainParticipantListener;
class DDSDomainParticipant_impl;

/* Domain ids that create_participant accepts. */
inline constexpr DDS_DomainId_t DDS_DOMAIN_ID_MIN = 0;
inline constexpr DDS_DomainId_t DDS_DOMAIN_ID_MAX = 232;

class DDSDomainParticipant : public DDSEntity {
public:
    DDSEntity_impl *get_impl_EntityI() override;

    /* Listeners of publishers, subscribers and topics are not called by this
     * layer: one given with a non-empty mask makes the creation fail. */
    virtual DDSPublisher *create_publisher(const DDS_PublisherQos &qos, DDSPublisherListener *listener,
                                           DDS_StatusMask mask);
    /* PRECONDITION_NOT_MET while the publisher has writers. */
    virtual DDS_ReturnCode_t delete_publisher(DDSPublisher *p);
    virtual DDSSubscriber *create_subscriber(const DDS_SubscriberQos &qos, DDSSubscriberListener *listener,
                                             DDS_StatusMask mask);
    /* PRECONDITION_NOT_MET while the subscriber has readers. */
    virtual DDS_ReturnCode_t delete_subscriber(DDSSubscriber *s);
    /* A topic of a registered type name; NULL when the type is not
     * registered or the name is taken. */
    virtual DDSTopic *create_topic(const char *topic_name, const char *type_name, const DDS_TopicQos &qos,
                                   DDSTopicListener *listener, DDS_StatusMask mask);
    /* PRECONDITION_NOT_MET while readers or writers use the topic. */
    virtual DDS_ReturnCode_t delete_topic(DDSTopic *topic);
    /* Deletes every reader, writer, subscriber, publisher and topic, after
     * the listener calls of the readers and writers in progress have
     * returned; PRECONDITION_NOT_MET (and nothing deleted) while a reader
     * has samples on loan, from inside a listener call of one of them, or
     * while another thread makes or deletes one (dds_listener.h). Type
     * registrations stay. */
    virtual DDS_ReturnCode_t delete_contained_entities();

    /* Registers the type `plugin` describes under type_name. The table is
     * copied. With keep_type_support set, the participant takes the
     * type-support object in the table's _userBuffer: it deletes it, through
     * its virtual destructor, when the name is unregistered or the
     * participant is deleted (at once, when the name was registered
     * already). A name registered already with an equal plug-in is OK; with
     * another plug-in PRECONDITION_NOT_MET. A plug-in with a key, or without
     * its encoding functions, is refused (UNSUPPORTED, BAD_PARAMETER). */
    virtual DDS_ReturnCode_t register_type(const char *type_name, const PRESTypePlugin *plugin,
                                           void *registration_data, int keep_type_support);
    virtual DDS_Boolean is_type_registered(const char *type_name);
    /* Ends a registration and deletes its type-support object; BAD_PARAMETER
     * for a name not registered, PRECONDITION_NOT_MET while topics use it. */
    virtual DDS_ReturnCode_t unregister_type(const char *type_name);

    virtual DDS_DomainId_t get_domain_id();
    virtual DDS_ReturnCode_t get_qos(DDS_DomainParticipantQos &qos);

private:
    friend class DDSDomainParticipant_impl;
    explicit DDSDomainParticipant(DDSDomainParticipant_impl *impl) : _impl(impl) {}
    ~DDSDomainParticipant() override {}
    DDSDomainParticipant_impl *_impl;
};

class DDSDomainParticipantFactory {
public:
    /* The factory of the process. */
    static DDSDomainParticipantFactory *get_instance();

    /* A participant of domain_id (0 to 232; any other id gives NULL).
     * Participant listeners are not called by this layer: one given with a
     * non-empty mask gives NULL. */
    DDSDomainParticipant *create_participant(DDS_DomainId_t domain_id, const DDS_DomainParticipantQos &qos,
                                             DDSDomainParticipantListener *listener, DDS_StatusMask mask);
    /* PRECONDITION_NOT_MET while the participant holds entities;
     * BAD_PARAMETER for NULL or one not made here. */
    DDS_ReturnCode_t delete_participant(DDSDomainParticipant *a_participant);

private:
    DDSDomainParticipantFactory() {}
};

#endif
