/* Topics: a name and a registered type name within one participant. A topic
 * is also a topic description, the form that readers are created on. */
#ifndef VT_DDS_TOPIC_H
#define VT_DDS_TOPIC_H

#include "dds_entity.h"
#include "dds_qos.h"

class DDSDomainParticipant;
class DDSTopicListener;
class DDSTopic_impl;

class DDSTopicDescription {
public:
    virtual ~DDSTopicDescription() {}
    /* The type name the topic was created with. */
    virtual const char *get_type_name();
    virtual const char *get_name();
    virtual DDSDomainParticipant *get_participant();

    DDSTopic_impl *get_impl_TopicI() const { return _impl; }

protected:
    explicit DDSTopicDescription(DDSTopic_impl *impl) : _impl(impl) {}

private:
    DDSTopicDescription(const DDSTopicDescription &) = delete;
    DDSTopicDescription &operator=(const DDSTopicDescription &) = delete;
    DDSTopic_impl *_impl;
};

class DDSTopic : public DDSDomainEntity, public DDSTopicDescription {
public:
    /* The topic behind a description, or NULL. */
    static DDSTopic *narrow(DDSTopicDescription *description);

    DDSEntity_impl *get_impl_EntityI() override;

    virtual DDS_ReturnCode_t set_qos(const DDS_TopicQos &qos);
    virtual DDS_ReturnCode_t get_qos(DDS_TopicQos &qos);

private:
    friend class DDSTopic_impl;
    explicit DDSTopic(DDSTopic_impl *impl) : DDSTopicDescription(impl) {}
    ~DDSTopic() override {}
};

#endif
