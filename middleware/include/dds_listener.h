/* Listeners: objects whose callbacks the layer calls, on a thread of
 * Fast DDS, when a status of an entity changes. Every callback does nothing
 * by default. Only reader and writer listeners are called by this layer.
 * A callback may read, take, write and query statuses; it must not create
 * or delete entities of its participant (deleting an endpoint waits for its
 * running callback while holding the participant). */
#ifndef VT_DDS_LISTENER_H
#define VT_DDS_LISTENER_H

#include "dds_status.h"

class DDSDataReader;
class DDSDataWriter;
class DDSTopic;
class DDSSubscriber;

class DDSListener {
public:
    virtual ~DDSListener() {}
};

class DDSDataReaderListener : public virtual DDSListener {
public:
    virtual ~DDSDataReaderListener() {}
    virtual void on_requested_deadline_missed(DDSDataReader *, const DDS_RequestedDeadlineMissedStatus &) {}
    virtual void on_liveliness_changed(DDSDataReader *, const DDS_LivelinessChangedStatus &) {}
    virtual void on_requested_incompatible_qos(DDSDataReader *, const DDS_RequestedIncompatibleQosStatus &) {}
    virtual void on_sample_rejected(DDSDataReader *, const DDS_SampleRejectedStatus &) {}
    /* Samples are waiting; the reader may be read or taken from here. */
    virtual void on_data_available(DDSDataReader *) {}
    virtual void on_sample_lost(DDSDataReader *, const DDS_SampleLostStatus &) {}
    virtual void on_subscription_matched(DDSDataReader *, const DDS_SubscriptionMatchedStatus &) {}
};

class DDSDataWriterListener : public virtual DDSListener {
public:
    virtual ~DDSDataWriterListener() {}
    virtual void on_offered_deadline_missed(DDSDataWriter *, const DDS_OfferedDeadlineMissedStatus &) {}
    virtual void on_liveliness_lost(DDSDataWriter *, const DDS_LivelinessLostStatus &) {}
    virtual void on_offered_incompatible_qos(DDSDataWriter *, const DDS_OfferedIncompatibleQosStatus &) {}
    virtual void on_publication_matched(DDSDataWriter *, const DDS_PublicationMatchedStatus &) {}
};

/* The listeners of topics, publishers, subscribers and participants exist so
 * that the creation operations take one; this layer does not call them and
 * refuses one that comes with a non-empty status mask. */
class DDSTopicListener : public virtual DDSListener {
public:
    virtual void on_inconsistent_topic(DDSTopic *, const DDS_InconsistentTopicStatus &) {}
};

class DDSPublisherListener : public DDSDataWriterListener {};

class DDSSubscriberListener : public DDSDataReaderListener {
public:
    virtual void on_data_on_readers(DDSSubscriber *) {}
};

class DDSDomainParticipantListener : public DDSTopicListener,
                                     public DDSPublisherListener,
                                     public DDSSubscriberListener {};

#endif
