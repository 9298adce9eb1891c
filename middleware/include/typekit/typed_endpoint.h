/* What the typed writer and the typed reader of a record share: the check
 * of narrow, destroyI, and the forwarders of the entity operations, which
 * call the base's own operation of the same name. */
#ifndef VT_TYPEKIT_TYPED_ENDPOINT_H
#define VT_TYPEKIT_TYPED_ENDPOINT_H

#include "dds_entity.h"
#include "dds_log.h"

namespace vt::typekit {

/* The endpoint as Derived, when its topic type's plug-in carries the
 * endpoint type name type_name; NULL, logged with method and the two texts
 * (endpoint NULL, other type), otherwise. */
template <class Derived, class Base>
Derived *narrow_endpoint(Base *endpoint, const char *type_name, const char *method, const char *null_text,
                         const char *wrong_text)
{
    if (!endpoint) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, method, &DDS_LOG_BAD_PARAMETER_s, null_text);
        return nullptr;
    }
    // The name check decides; an object that is not a typed endpoint at all
    // (a type registered without type support) is refused too rather than
    // handed out as one.
    Derived *typed = endpoint->compare_typeI(type_name) ? dynamic_cast<Derived *>(endpoint) : nullptr;
    if (!typed) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, method, &DDS_LOG_BAD_PARAMETER_s, wrong_text);
        return nullptr;
    }
    return typed;
}

/* Deletes a typed endpoint through its virtual destructor (never the
 * endpoint it wraps); OK always. */
template <class Base>
DDS_ReturnCode_t destroy_endpoint(Base *endpoint)
{
    if (endpoint) delete endpoint;
    return DDS_RETCODE_OK;
}

/* The entity operations of a typed endpoint over Base (DDSDataWriter or
 * DDSDataReader). */
template <class Base>
class EntityForwarders : public Base {
public:
    DDS_ReturnCode_t enable() override { return Base::enable(); }
    DDS_ReturnCode_t lock() override { return Base::lock(); }
    DDS_ReturnCode_t unlock() override { return Base::unlock(); }
    DDSStatusCondition *get_statuscondition() override { return Base::get_statuscondition(); }
    DDS_StatusMask get_status_changes() override { return Base::get_status_changes(); }
    DDS_InstanceHandle_t get_instance_handle() override { return Base::get_instance_handle(); }
    DDSEntity_impl *get_impl_EntityI() override { return Base::get_impl_EntityI(); }

protected:
    explicit EntityForwarders(Base *impl) : Base(impl) {}
    ~EntityForwarders() override {}
};

} // namespace vt::typekit

#endif
