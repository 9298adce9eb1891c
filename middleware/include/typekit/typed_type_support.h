/* The type-support class of any record, written once. A record's class is
 *
 *     class XTypeSupport
 *         : public vt::typekit::TypedTypeSupport<XTypeSupport, XBindTraits, XDataWriter, XDataReader> {
 *         friend class vt::typekit::TypedTypeSupport<XTypeSupport, XBindTraits, XDataWriter, XDataReader>;
 *         XTypeSupport() {}
 *     public:
 *         ~XTypeSupport() override {}
 *     };
 *
 * The traits give, besides `Sample` and `type_name()` of the typed
 * endpoints: `typecode()`, `new_plugin()` and `delete_plugin(p)` (the
 * record's plug-in table), and the record and plug-in functions that the
 * statics forward to: create_data_w_params, create_data_ex,
 * destroy_data_w_params, destroy_data_ex, print_data, initialize_w_params,
 * initialize_ex, finalize_w_params, finalize_ex, copy,
 * serialize_to_cdr_buffer, deserialize_from_cdr_buffer, data_to_string.
 *
 * register_type hands the participant the plug-in table with a new object
 * of the class in its _userBuffer; the participant keeps the object when
 * the name was not registered before and calls its creation hooks for each
 * endpoint of the type. Every other object, and the table, is deleted
 * again before register_type returns. */
#ifndef VT_TYPEKIT_TYPED_TYPE_SUPPORT_H
#define VT_TYPEKIT_TYPED_TYPE_SUPPORT_H

#include <new>

#include "dds_domain.h"
#include "dds_log.h"
#include "dds_typesupport.h"
#include "print_format.h"
#include "type_plugin.h"

namespace vt::typekit {

/* Whether both are given; a missing one is logged under method. */
inline bool arguments_given(DDSDomainParticipant *participant, const char *type_name, const char *method)
{
    const char *missing = !participant ? "participant" : !type_name ? "type_name" : nullptr;
    if (missing) DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, method, &DDS_LOG_BAD_PARAMETER_s, missing);
    return !missing;
}

template <class Derived, class Traits, class Writer, class Reader>
class TypedTypeSupport : public DDSTypeSupport {
public:
    using Sample = typename Traits::Sample;

    static DDS_ReturnCode_t register_type(DDSDomainParticipant *participant, const char *type_name)
    {
        static const char *const kMethodName = "TTypeSupport::register_type";
        DDS_ReturnCode_t result = DDS_RETCODE_ERROR;
        if (!arguments_given(participant, type_name, kMethodName)) return DDS_RETCODE_BAD_PARAMETER;
        PRESTypePlugin *plugin = Traits::new_plugin();
        if (!plugin) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, kMethodName, &RTI_LOG_CREATION_FAILURE_s,
                        "TPlugin");
            return result;
        }
        Derived *type_support = new (std::nothrow) Derived();
        if (!type_support) {
            Traits::delete_plugin(plugin);   // the allocation failure leaves nothing behind
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, kMethodName, &RTI_LOG_CREATION_FAILURE_s,
                        "type support");
            return DDS_RETCODE_OUT_OF_RESOURCES;
        }
        bool delete_type_support = true;
        plugin->_userBuffer = type_support;
        const bool registered = participant->is_type_registered(type_name) != 0;
        result = participant->register_type(type_name, plugin, nullptr, registered ? 0 : 1);
        if (result != DDS_RETCODE_OK) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, kMethodName, &RTI_LOG_ANY_FAILURE_s,
                        "register_type");
        } else if (!registered) {
            delete_type_support = false;   // the participant keeps it
        }
        Traits::delete_plugin(plugin);
        if (delete_type_support) delete static_cast<DDSTypeSupport *>(type_support);
        return result;
    }

    static DDS_ReturnCode_t unregister_type(DDSDomainParticipant *participant, const char *type_name)
    {
        static const char *const kMethodName = "TTypeSupport::unregister_type";
        if (!arguments_given(participant, type_name, kMethodName)) return DDS_RETCODE_BAD_PARAMETER;
        DDS_ReturnCode_t result = participant->lock();
        if (result != DDS_RETCODE_OK) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, kMethodName, &DDS_LOG_LOCK_ENTITY_FAILURE);
            return result;
        }
        result = participant->unregister_type(type_name);
        if (result != DDS_RETCODE_OK) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, kMethodName, &RTI_LOG_ANY_FAILURE_s,
                        "unregister_type");
        }
        if (participant->unlock() != DDS_RETCODE_OK) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, kMethodName, &DDS_LOG_UNLOCK_ENTITY_FAILURE);
            return DDS_RETCODE_ERROR;
        }
        return result;
    }

    static const char *get_type_name() { return Traits::type_name(); }
    static DDS_TypeCode *get_typecode() { return Traits::typecode(); }

    static Sample *create_data(const DDS_TypeAllocationParams_t &alloc_params)
    {
        return Traits::create_data_w_params(&alloc_params);
    }
    static Sample *create_data_ex(DDS_Boolean allocatePointers) { return Traits::create_data_ex(allocatePointers); }
    static DDS_ReturnCode_t delete_data(Sample *a_data, const DDS_TypeDeallocationParams_t &dealloc_params)
    {
        Traits::destroy_data_w_params(a_data, &dealloc_params);
        return DDS_RETCODE_OK;
    }
    static DDS_ReturnCode_t delete_data_ex(Sample *a_data, DDS_Boolean deletePointers)
    {
        Traits::destroy_data_ex(a_data, deletePointers);
        return DDS_RETCODE_OK;
    }
    static DDS_ReturnCode_t initialize_data(Sample *a_data, const DDS_TypeAllocationParams_t &alloc_params)
    {
        Traits::initialize_w_params(a_data, &alloc_params);
        return DDS_RETCODE_OK;
    }
    static DDS_ReturnCode_t initialize_data_ex(Sample *a_data, DDS_Boolean allocatePointers)
    {
        Traits::initialize_ex(a_data, allocatePointers, TRUE);
        return DDS_RETCODE_OK;
    }
    static DDS_ReturnCode_t finalize_data(Sample *a_data, const DDS_TypeDeallocationParams_t &dealloc_params)
    {
        Traits::finalize_w_params(a_data, &dealloc_params);
        return DDS_RETCODE_OK;
    }
    static DDS_ReturnCode_t finalize_data_ex(Sample *a_data, DDS_Boolean deletePointers)
    {
        Traits::finalize_ex(a_data, deletePointers);
        return DDS_RETCODE_OK;
    }
    static DDS_ReturnCode_t copy_data(Sample *dst, const Sample *src)
    {
        return Traits::copy(dst, src) ? DDS_RETCODE_OK : DDS_RETCODE_ERROR;
    }
    static void print_data(const Sample *a_data) { Traits::print_data(a_data, nullptr, 0); }
    static DDS_ReturnCode_t serialize_data_to_cdr_buffer(char *buffer, unsigned int &length, const Sample *a_data)
    {
        return Traits::serialize_to_cdr_buffer(buffer, &length, a_data) ? DDS_RETCODE_OK : DDS_RETCODE_ERROR;
    }
    static DDS_ReturnCode_t deserialize_data_from_cdr_buffer(Sample *a_data, const char *buffer, unsigned int length)
    {
        return Traits::deserialize_from_cdr_buffer(a_data, buffer, length) ? DDS_RETCODE_OK : DDS_RETCODE_ERROR;
    }
    static DDS_ReturnCode_t data_to_string(Sample *sample, char *str, DDS_UnsignedLong &str_size,
                                           const DDS_PrintFormatProperty &property)
    {
        return Traits::data_to_string(sample, str, &str_size, &property);
    }
    static void finalize() {}

    /* Creation hooks that the participant calls. */
    DDSDataReader *create_datareaderI(DDSDataReader *dataReader) override { return Reader::createI(dataReader); }
    DDS_ReturnCode_t destroy_datareaderI(DDSDataReader *dataReader) override
    {
        return Reader::destroyI(static_cast<Reader *>(dataReader));
    }
    DDSDataWriter *create_datawriterI(DDSDataWriter *dataWriter) override { return Writer::createI(dataWriter); }
    DDS_ReturnCode_t destroy_datawriterI(DDSDataWriter *dataWriter) override
    {
        return Writer::destroyI(static_cast<Writer *>(dataWriter));
    }

protected:
    TypedTypeSupport() {}
    ~TypedTypeSupport() override {}
};

} // namespace vt::typekit

#endif
