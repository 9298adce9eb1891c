/* Listeners: objects whose callbacks the layer calls, on a thread of
 * Fast DDS, when a status of an entity changes. Every callback does nothing
 * by default. Only reader and writer listeners are called by this layer.
 *
 * The layer holds no lock of its own while it calls a listener, so a
 * callback may call any operation of the layer on any entity, its own
 * included: read, take, return_loan, write, statuses, QoS, lock() and
 * unlock(), the creation and deletion of entities and read conditions. Two
 * calls are refused with PRECONDITION_NOT_MET instead of waiting for the
 * callback itself: deleting the callback's own reader or writer, and the
 * delete_contained_entities of the participant that holds it.
 *
 * Deleting a reader or writer (delete_datareader, delete_datawriter,
 * delete_contained_entities) waits for its callback in progress to return,
 * then refuses while the reader still has samples on loan; no new callback
 * of it starts meanwhile. A listener must stay alive until its reader or
 * writer is deleted: set_listener does not wait for a callback in
 * progress. A callback that waits for something that the deleting thread
 * holds waits for ever: do not hold a lock that the listener takes (your
 * own, or an entity's lock()) while deleting its reader or writer, and do
 * not let two callbacks delete each other's readers or writers. The
 * layer's locks: middleware/fastdds/impl.h, Locks. */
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
