/* The type plug-in: the table of functions through which the layer reaches a
 * user type (sample services, encoding, sizes, endpoint hooks), and the
 * default participant and endpoint data with their sample and buffer pools. */
#ifndef VT_TYPE_PLUGIN_H
#define VT_TYPE_PLUGIN_H

#include "cdr_stream.h"
#include "dds_types.h"
#include "type_code.h"

struct PRESTypePluginDefaultParticipantData;
struct PRESTypePluginDefaultEndpointData;
typedef PRESTypePluginDefaultParticipantData *PRESTypePluginParticipantData;
typedef PRESTypePluginDefaultEndpointData *PRESTypePluginEndpointData;

/* What the layer tells a plug-in about the participant it attaches to. */
struct PRESTypePluginParticipantInfo {
    DDS_Long domainId;
};

enum {
    PRES_TYPEPLUGIN_ENDPOINT_UNKNOWN = 0,
    PRES_TYPEPLUGIN_ENDPOINT_READER = 1,
    PRES_TYPEPLUGIN_ENDPOINT_WRITER = 2
};

/* What the layer tells a plug-in about the endpoint it attaches to. */
struct PRESTypePluginEndpointInfo {
    int endpointKind;
};

typedef int PRESTypePluginKeyKind;
enum { PRES_TYPEPLUGIN_NO_KEY = 0, PRES_TYPEPLUGIN_GUID_KEY = 1, PRES_TYPEPLUGIN_USER_KEY = 2 };

typedef int PRESTypePluginLanguageKind;
#define PRES_TYPEPLUGIN_CPP_LANG 0x432B2B

struct PRESTypePluginVersion {
    unsigned char majorRev;
    unsigned char minorRev;
    unsigned char majorOptions;
    unsigned char minorOptions;
};

/* A serialization buffer of a writer's pool. */
struct REDABuffer {
    int length;
    char *pointer;
};

/* The plug-in table's function types, each with its contract. */
typedef PRESTypePluginParticipantData (*PRESTypePluginOnParticipantAttachedCallback)(
    void *registration_data, const PRESTypePluginParticipantInfo *participant_info,
    RTIBool top_level_registration, void *container_plugin_context, DDS_TypeCode *type_code);
    /* makes the type's data for one participant, NULL on failure */
typedef void (*PRESTypePluginOnParticipantDetachedCallback)(PRESTypePluginParticipantData);
    /* frees what the attach made */
typedef PRESTypePluginEndpointData (*PRESTypePluginOnEndpointAttachedCallback)(
    PRESTypePluginParticipantData participant_data, const PRESTypePluginEndpointInfo *endpoint_info,
    RTIBool top_level_registration, void *container_plugin_context);
    /* makes the type's data for one reader or writer, NULL on failure */
typedef void (*PRESTypePluginOnEndpointDetachedCallback)(PRESTypePluginEndpointData);
    /* frees what the endpoint attach made */
typedef RTIBool (*PRESTypePluginCopySampleFunction)(PRESTypePluginEndpointData, void *dst,
                                                    const void *src);
    /* copies src into dst's existing storage */
typedef void *(*PRESTypePluginCreateSampleFunction)(PRESTypePluginEndpointData);
    /* one new sample, NULL on failure */
typedef void (*PRESTypePluginDestroySampleFunction)(PRESTypePluginEndpointData, void *sample);
    /* destroys a sample of createSample */
typedef void (*PRESTypePluginFinalizeOptionalMembersFunction)(void *sample, RTIBool delete_pointers);
    /* releases a sample's optional members */
typedef RTIBool (*PRESTypePluginSerializeFunction)(PRESTypePluginEndpointData, const void *sample,
                                                   RTICdrStream *stream, RTIBool serialize_encapsulation,
                                                   RTIEncapsulationId encapsulation_id,
                                                   RTIBool serialize_sample, void *endpoint_plugin_qos);
    /* writes header and/or body into the stream, FALSE when it cannot */
typedef RTIBool (*PRESTypePluginDeserializeFunction)(PRESTypePluginEndpointData, void **sample,
                                                     RTIBool *drop_sample, RTICdrStream *stream,
                                                     RTIBool deserialize_encapsulation,
                                                     RTIBool deserialize_sample, void *endpoint_plugin_qos);
    /* reads header and/or body into *sample, FALSE for bytes it refuses */
typedef void *(*PRESTypePluginGetSampleFunction)(PRESTypePluginEndpointData, void **handle);
    /* takes a sample from the endpoint's pool, its pool handle in *handle */
typedef void (*PRESTypePluginReturnSampleFunction)(PRESTypePluginEndpointData, void *sample, void *handle);
    /* gives a sample of getSample back to the pool */
typedef unsigned int (*PRESTypePluginGetSerializedSampleMaxSizeFunction)(
    PRESTypePluginEndpointData, RTIBool include_encapsulation, RTIEncapsulationId encapsulation_id,
    unsigned int current_alignment);
    /* largest (or smallest) encoding from current_alignment on */
typedef unsigned int (*PRESTypePluginGetSerializedSampleSizeFunction)(
    PRESTypePluginEndpointData, RTIBool include_encapsulation, RTIEncapsulationId encapsulation_id,
    unsigned int current_alignment, const void *sample);
    /* exact size of this sample's encoding */
typedef PRESTypePluginKeyKind (*PRESTypePluginGetKeyKindFunction)(void);
    /* whether the type has a key */
typedef RTIBool (*PRESTypePluginGetBufferFunction)(PRESTypePluginEndpointData, REDABuffer *buffer,
                                                   RTIEncapsulationId encapsulation_id,
                                                   const void *user_data);
    /* takes a serialization buffer from the writer's pool (not called by this layer) */
typedef void (*PRESTypePluginReturnBufferFunction)(PRESTypePluginEndpointData, REDABuffer *buffer,
                                                   RTIEncapsulationId encapsulation_id);
    /* gives such a buffer back (not called by this layer) */
typedef void (*PRESTypePluginUnusedFunction)(void);
    /* a slot this layer never calls (keys of keyless types) */

/* The plug-in table, in its field order. */
struct PRESTypePlugin {
    PRESTypePluginOnParticipantAttachedCallback onParticipantAttached;
    PRESTypePluginOnParticipantDetachedCallback onParticipantDetached;
    PRESTypePluginOnEndpointAttachedCallback onEndpointAttached;
    PRESTypePluginOnEndpointDetachedCallback onEndpointDetached;
    PRESTypePluginCopySampleFunction copySampleFnc;
    PRESTypePluginCreateSampleFunction createSampleFnc;
    PRESTypePluginDestroySampleFunction destroySampleFnc;
    PRESTypePluginFinalizeOptionalMembersFunction finalizeOptionalMembersFnc;
    PRESTypePluginUnusedFunction instanceToKeyHashFnc;
    PRESTypePluginUnusedFunction serializedSampleToKeyHashFnc;
    PRESTypePluginSerializeFunction serializeFnc;
    PRESTypePluginDeserializeFunction deserializeFnc;
    PRESTypePluginGetSampleFunction getSampleFnc;
    PRESTypePluginReturnSampleFunction returnSampleFnc;
    PRESTypePluginGetSerializedSampleMaxSizeFunction getSerializedSampleMaxSizeFnc;
    PRESTypePluginGetSerializedSampleMaxSizeFunction getSerializedSampleMinSizeFnc;
    PRESTypePluginGetSerializedSampleSizeFunction getSerializedSampleSizeFnc;
    PRESTypePluginGetKeyKindFunction getKeyKindFnc;
    PRESTypePluginUnusedFunction getKeyFnc;
    PRESTypePluginUnusedFunction returnKeyFnc;
    PRESTypePluginUnusedFunction getSerializedKeyMaxSizeFnc;
    PRESTypePluginUnusedFunction instanceToKeyFnc;
    PRESTypePluginUnusedFunction keyToInstanceFnc;
    PRESTypePluginUnusedFunction serializeKeyFnc;
    PRESTypePluginUnusedFunction deserializeKeyFnc;
    PRESTypePluginUnusedFunction deserializeKeySampleFnc;
    PRESTypePluginUnusedFunction serializedKeyToKeyHashFnc;
    DDS_TypeCode *typeCode;
    void *_userBuffer;             /* the type-support object of a registration */
    PRESTypePluginLanguageKind languageKind;
    PRESTypePluginVersion version;
    PRESTypePluginGetBufferFunction getBuffer;
    PRESTypePluginReturnBufferFunction returnBuffer;
    const char *endpointTypeName;  /* the name typed endpoints are recognised by */
    const char *typeCodeName;
    void *reserved;
};

/* Sample constructor and destructor that a default endpoint data keeps. */
typedef void *(*PRESTypePluginDefaultEndpointDataCreateSampleFunction)(void);
typedef void (*PRESTypePluginDefaultEndpointDataDestroySampleFunction)(void *sample);

struct PRESTypePluginSamplePool;   /* private to the layer */
struct PRESTypePluginBufferPool;   /* private to the layer */

struct PRESTypePluginDefaultParticipantData {
    PRESTypePluginParticipantInfo _info;
};

/* Endpoint data; the layer makes it zero-filled. */
struct PRESTypePluginDefaultEndpointData {
    PRESTypePluginParticipantData _participantData;
    int _endpointKind;
    unsigned int _baseAlignment;           /* alignment origin of exact sizes */
    unsigned int _maxSizeSerializedSample; /* a writer's largest body */
    PRESTypePluginDefaultEndpointDataCreateSampleFunction _createSample;
    PRESTypePluginDefaultEndpointDataDestroySampleFunction _destroySample;
    PRESTypePluginDefaultEndpointDataCreateSampleFunction _createKey;
    PRESTypePluginDefaultEndpointDataDestroySampleFunction _destroyKey;
    PRESTypePluginSamplePool *_samplePool;
    PRESTypePluginBufferPool *_writerPool;
};

PRESTypePluginParticipantData PRESTypePluginDefaultParticipantData_new(
    const PRESTypePluginParticipantInfo *participant_info);
void PRESTypePluginDefaultParticipantData_delete(PRESTypePluginParticipantData participant_data);

/* New endpoint data keeping the sample constructor and destructor; a
 * reader's samples come from a pool made with them. NULL on failure. */
PRESTypePluginEndpointData PRESTypePluginDefaultEndpointData_new(
    PRESTypePluginParticipantData participant_data, const PRESTypePluginEndpointInfo *endpoint_info,
    PRESTypePluginDefaultEndpointDataCreateSampleFunction create_sample,
    PRESTypePluginDefaultEndpointDataDestroySampleFunction destroy_sample,
    PRESTypePluginDefaultEndpointDataCreateSampleFunction create_key,
    PRESTypePluginDefaultEndpointDataDestroySampleFunction destroy_key);
/* Frees endpoint data with its pools and every pooled sample. */
void PRESTypePluginDefaultEndpointData_delete(PRESTypePluginEndpointData endpoint_data);

/* Makes a writer's pool of serialization buffers sized with the two functions.
 * This layer takes no buffer from it: its writers encode into Fast DDS's
 * payloads. */
RTIBool PRESTypePluginDefaultEndpointData_createWriterPool(
    PRESTypePluginEndpointData endpoint_data, const PRESTypePluginEndpointInfo *endpoint_info,
    PRESTypePluginGetSerializedSampleMaxSizeFunction get_max_size, PRESTypePluginEndpointData max_size_param,
    PRESTypePluginGetSerializedSampleSizeFunction get_size, PRESTypePluginEndpointData size_param);

/* Table defaults: single samples made and destroyed with the endpoint's
 * constructor and destructor, pooled samples, pooled buffers. */
void *PRESTypePluginDefaultEndpointData_createSample(PRESTypePluginEndpointData endpoint_data);
void PRESTypePluginDefaultEndpointData_deleteSample(PRESTypePluginEndpointData endpoint_data, void *sample);
void *PRESTypePluginDefaultEndpointData_getSample(PRESTypePluginEndpointData endpoint_data, void **handle);
void PRESTypePluginDefaultEndpointData_returnSample(PRESTypePluginEndpointData endpoint_data, void *sample,
                                                    void *handle);
/* A serialization buffer of the writer's pool, with its length: a free block
 * when one is large enough for the largest encoding of the identifier, else
 * a new one of that size. FALSE when none can be had. */
RTIBool PRESTypePluginDefaultEndpointData_getBuffer(PRESTypePluginEndpointData endpoint_data,
                                                    REDABuffer *buffer, RTIEncapsulationId encapsulation_id,
                                                    const void *user_data);
/* Gives a buffer of getBuffer back to the pool, pointer and length as
 * getBuffer handed them out. */
void PRESTypePluginDefaultEndpointData_returnBuffer(PRESTypePluginEndpointData endpoint_data,
                                                    REDABuffer *buffer, RTIEncapsulationId encapsulation_id);

/* Printers of sample text, through RTILog_debug. */
void RTICdrType_printIndent(int indent_level);
void RTICdrType_printString(const char *value, const char *name, int indent_level);
void RTICdrType_printLong(const DDS_Long *value, const char *name, int indent_level);

#endif
