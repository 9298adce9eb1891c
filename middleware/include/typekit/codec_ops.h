/* The CDR encoding of a record over its description: optional encapsulation
 * header, then the members in order, strings bounded at 255 characters,
 * integers aligned to 4. Nothing is allocated; strings are read into the
 * buffers the sample holds. */
#ifndef VT_TYPEKIT_CODEC_OPS_H
#define VT_TYPEKIT_CODEC_OPS_H

#include "cdr_stream.h"
#include "type_plugin.h"
#include "typekit/record_desc.h"

namespace typekit {

/* Header (when asked) and body (when asked); FALSE at the first item that
 * does not fit or a string over the bound, what was written staying. */
RTIBool codec_serialize(const RecordDesc &d, const void *sample, RTICdrStream *stream,
                        RTIBool serialize_encapsulation, RTIEncapsulationId encapsulation_id,
                        RTIBool serialize_sample);

/* Empties the sample, then reads the members in order. A body that ends
 * early with 3 or fewer bytes left is accepted (the members not reached stay
 * empty); any other failure is FALSE. */
RTIBool codec_deserialize_sample(const RecordDesc &d, void *sample, RTICdrStream *stream,
                                 RTIBool deserialize_encapsulation, RTIBool deserialize_sample);

/* Passes over an encoded sample under the same short-tail rule; a string of
 * length 0 cannot be passed over. */
RTIBool codec_skip(const RecordDesc &d, RTICdrStream *stream, RTIBool skip_encapsulation, RTIBool skip_sample);

/* Largest and smallest encodings from current_alignment on (1 for a bad
 * identifier with the header). */
unsigned int codec_max_size(const RecordDesc &d, RTIBool include_encapsulation,
                            RTIEncapsulationId encapsulation_id, unsigned int current_alignment);
unsigned int codec_min_size(const RecordDesc &d, RTIBool include_encapsulation,
                            RTIEncapsulationId encapsulation_id, unsigned int current_alignment);

/* Exact size of this sample's encoding; gaps count from the endpoint data's
 * base alignment (a local one at current_alignment when NULL). */
unsigned int codec_size(const RecordDesc &d, PRESTypePluginEndpointData endpoint_data,
                        RTIBool include_encapsulation, RTIEncapsulationId encapsulation_id,
                        unsigned int current_alignment, const void *sample);

/* One description line, then one line per member, through RTILog_debug. */
void codec_print(const RecordDesc &d, const void *sample, const char *desc, unsigned int indent_level);

} // namespace typekit

#endif
