// The read path of data readers: one read or take, from Fast DDS's loan to
// the caller's sequences.
#include "reading.h"

#include <fastdds/dds/core/LoanableSequence.hpp>

#include <algorithm>
#include <functional>

#include "carrier_type.h"
#include "cdr_stream.h"
#include "convert.h"

namespace fdds = eprosima::fastdds::dds;

namespace vt::fastdds {

namespace {

// One Fast DDS read or take into a lent sequence, with at most max samples.
// again: a later call of the same read or take, which must not deliver a
// sample that an earlier call delivered. The function objects of the forms
// hold a pointer or two: small enough to be kept without a heap
// allocation.
using FastRead = std::function<ReturnCode(fdds::LoanableCollection &, fdds::SampleInfoSeq &, int32_t max, bool again)>;

// Asking again after a read delivered samples would repeat them, unless it
// asks for samples not read before only; a take can always ask again.
bool may_ask_again(const ReadArgs &a) { return a.take || (a.sample_states & DDS_NOT_READ_SAMPLE_STATE) != 0; }

// The Fast DDS call of a read or take of `a`. A later call of a read asks
// only for samples not read before, so that it never meets those that an
// earlier call delivered.
ReturnCode fast_read(const ReadArgs &a, fdds::LoanableCollection &data, fdds::SampleInfoSeq &infos, int32_t max,
                     bool again)
{
    if (a.condition && !again && !a.instance)
        return a.take ? a.reader->take_w_condition(data, infos, max, a.condition)
                      : a.reader->read_w_condition(data, infos, max, a.condition);
    const fdds::SampleStateMask samples =
        (fdds::SampleStateMask)(again && !a.take ? a.sample_states & DDS_NOT_READ_SAMPLE_STATE : a.sample_states);
    if (a.instance)
        return a.take ? a.reader->take_instance(data, infos, max, *a.instance, samples, a.view_states,
                                                a.instance_states)
                      : a.reader->read_instance(data, infos, max, *a.instance, samples, a.view_states,
                                                a.instance_states);
    return a.take ? a.reader->take(data, infos, max, samples, a.view_states, a.instance_states)
                  : a.reader->read(data, infos, max, samples, a.view_states, a.instance_states);
}

// A read's hold on the condition that a's masks come from: found, its masks
// taken, and kept (impl.h: a condition deleted meanwhile goes when the read
// ends). found() is false (logged) when it is not this reader's.
class ConditionHold {
public:
    ConditionHold(DDSDataReader_impl &reader, ReadArgs &a) : reader_(reader), a_(a)
    {
        if (!a.conditioned) return;
        a.condition = reader.use_condition(a.of, "DDSDataReader::read_or_take_w_condition");
        if (!a.condition) return;
        a.sample_states = a.condition->get_sample_state_mask();
        a.view_states = a.condition->get_view_state_mask();
        a.instance_states = a.condition->get_instance_state_mask();
    }
    ~ConditionHold()
    {
        if (a_.condition) reader_.release_condition(a_.of);
    }
    ConditionHold(const ConditionHold &) = delete;
    ConditionHold &operator=(const ConditionHold &) = delete;
    bool found() const { return !a_.conditioned || a_.condition; }

private:
    DDSDataReader_impl &reader_;
    ReadArgs &a_;
};

// One read or take of a reader: collects decoded samples into a loan
// record, which is then lent or copied and given back.
class ReadTake {
public:
    ReadTake(DDSDataReader_impl &reader, bool take)
        : reader_(reader), plugin_(reader.topic->registration->plugin), take_(take)
    {
    }

    // Fills `work` with up to `limit` decoded samples (-1: all there are).
    // may_loop: asking Fast DDS again (for more than one call hands out, or
    // after refused samples) cannot deliver a sample twice.
    DDS_ReturnCode_t collect(Loan &work, DDS_Long limit, bool may_loop, const FastRead &read);
    // Lends work's samples to the caller, or copies them into its buffer.
    DDS_ReturnCode_t deliver(Loan *work, const CallerSequences &caller, bool lend);
    // Copies one decoded sample into the caller's element.
    bool copy(void *destination, void *sample)
    {
        return plugin_.copySampleFnc(reader_.endpoint_data, destination, sample);
    }
    // Gives work's samples back to the pool and recycles the record.
    void finish(Loan *work);

private:
    // One payload decoded into a pool sample; NULL when refused, with the
    // reason in `why`.
    void *decode(const unsigned char *bytes, std::size_t length, void **handle, const char **why);

    DDSDataReader_impl &reader_;
    const PRESTypePlugin &plugin_;
    const bool take_;
};

void ReadTake::finish(Loan *work)
{
    for (std::size_t i = 0; i < work->samples.size(); ++i)
        plugin_.returnSampleFnc(reader_.endpoint_data, work->samples[i], work->handles[i]);
    reader_.loans.recycle(work);
}

void *ReadTake::decode(const unsigned char *bytes, std::size_t length, void **handle, const char **why)
{
    void *sample = plugin_.getSampleFnc(reader_.endpoint_data, handle);
    if (!sample) {
        *why = "no sample left in the reader's pool";
        return nullptr;
    }
    RTICdrStream stream;
    RTICdrStream_init(&stream);
    RTICdrStream_set(&stream, length ? (char *)bytes : nullptr, (unsigned int)length);
    RTIBool drop = FALSE;
    void *target = sample;
    RTIBool decoded = FALSE;
    try {
        decoded = plugin_.deserializeFnc(reader_.endpoint_data, &target, &drop, &stream, TRUE, TRUE, nullptr);
    } catch (...) {
        decoded = FALSE;
    }
    if (!decoded || drop) {
        const char *named = RTICdrStream_getRefusal(&stream);
        *why = named ? named : decoded ? "the plug-in dropped the sample" : "the plug-in named no reason";
        plugin_.returnSampleFnc(reader_.endpoint_data, sample, *handle);
        return nullptr;
    }
    return sample;
}

DDS_ReturnCode_t ReadTake::collect(Loan &work, DDS_Long limit, bool may_loop, const FastRead &read)
{
    for (bool again = false;; again = true) {
        fdds::LoanableSequence<RawSample> data;
        fdds::SampleInfoSeq infos;
        const int32_t ask = limit < 0 ? fdds::LENGTH_UNLIMITED : limit - (int32_t)work.samples.size();
        const ReturnCode rc = read(data, infos, ask, again);
        if (rc == ReturnCode::RETCODE_NO_DATA) return DDS_RETCODE_OK;
        if (rc != ReturnCode::RETCODE_OK) return to_dds(rc);

        DDS_ReturnCode_t result = DDS_RETCODE_OK;
        try {
            // Room first, so that a decoded sample is always recorded.
            work.samples.reserve(work.samples.size() + data.length());
            work.handles.reserve(work.handles.size() + data.length());
            work.infos.reserve(work.infos.size() + data.length());
            for (fdds::LoanableCollection::size_type i = 0; i < data.length(); ++i) {
                const fdds::SampleInfo &info = infos[i];
                void *handle = nullptr;
                void *sample = nullptr;
                if (info.valid_data) {
                    if (reader_.refusals.known(info.sample_identity, take_)) continue;
                    // Decoded where Fast DDS keeps the payload, before
                    // its loan goes back below.
                    const RawSample &raw = data[i];
                    const char *why = nullptr;
                    sample = decode(raw.data, raw.length, &handle, &why);
                    if (!sample) {
                        reader_.refusals.refuse(info, raw.length, !take_, why);
                        continue;
                    }
                } else {
                    // A change of the instance state without data: a sample
                    // of the pool stands in for the element.
                    sample = plugin_.getSampleFnc(reader_.endpoint_data, &handle);
                    if (!sample) {
                        result = DDS_RETCODE_OUT_OF_RESOURCES;
                        break;
                    }
                }
                work.samples.push_back(sample);
                work.handles.push_back(handle);
                work.infos.push_back(to_dds(info));
            }
        } catch (const std::bad_alloc &) {
            result = DDS_RETCODE_OUT_OF_RESOURCES;
        }
        const int32_t got = (int32_t)data.length();
        reader_.fast->return_loan(data, infos);
        if (result != DDS_RETCODE_OK) return result;
        // Fast DDS had more only when it handed out all it could.
        const int32_t could = ask == fdds::LENGTH_UNLIMITED ? reader_.per_read : std::min(ask, reader_.per_read);
        const bool wanted = limit < 0 || (DDS_Long)work.samples.size() < limit;
        if (!(may_loop && wanted && got >= could)) return DDS_RETCODE_OK;
    }
}

DDS_ReturnCode_t ReadTake::deliver(Loan *work, const CallerSequences &caller, bool lend)
{
    const DDS_Long count = (DDS_Long)work->samples.size();
    if (lend) {
        if (!reader_.loans.lend(work, caller.info_seq, &reader_)) {
            finish(work);
            return DDS_RETCODE_ERROR;
        }
        *caller.dataPtrArray = work->samples.data();
        *caller.dataCount = (int)count;
        return DDS_RETCODE_OK;
    }
    char *destination = static_cast<char *>(caller.dataSeqContiguousBuffer);
    bool copied = true;
    for (DDS_Long i = 0; i < count; ++i) {
        if (work->infos[i].valid_data &&
            !copy(destination + (std::size_t)i * (std::size_t)caller.dataSize, work->samples[i]))
            copied = false;
    }
    if (copied && caller.info_seq.length(count)) {
        for (DDS_Long i = 0; i < count; ++i) caller.info_seq[i] = work->infos[i];
    } else {
        copied = false;
    }
    finish(work);
    if (!copied) return DDS_RETCODE_ERROR;
    *caller.dataCount = (int)count;
    return DDS_RETCODE_OK;
}

// Checks the caller's sequences, then collects with `read` and delivers.
DDS_ReturnCode_t run(DDSDataReader_impl &reader, const CallerSequences &c, bool take, bool may_loop,
                     const FastRead &read)
{
    if (!c.isLoan || !c.dataPtrArray || !c.dataCount) return DDS_RETCODE_BAD_PARAMETER;
    if (c.max_samples == 0 || c.max_samples < DDS_LENGTH_UNLIMITED) return DDS_RETCODE_BAD_PARAMETER;
    if (c.info_seq.length() != c.dataSeqLen || c.info_seq.maximum() != c.dataSeqMaxLen ||
        c.info_seq.has_ownership() != (c.dataSeqHasOwnership != 0))
        return DDS_RETCODE_PRECONDITION_NOT_MET;
    const bool lend = c.dataSeqMaxLen == 0;
    if (!lend) {
        if (!c.dataSeqHasOwnership) return DDS_RETCODE_PRECONDITION_NOT_MET;
        if (c.max_samples != DDS_LENGTH_UNLIMITED && c.max_samples > c.dataSeqMaxLen)
            return DDS_RETCODE_PRECONDITION_NOT_MET;
        if (!c.dataSeqContiguousBuffer || c.dataSize <= 0) return DDS_RETCODE_BAD_PARAMETER;
    }
    const DDS_Long limit =
        lend ? c.max_samples : (c.max_samples == DDS_LENGTH_UNLIMITED ? c.dataSeqMaxLen : c.max_samples);

    Loan *work = reader.loans.acquire();
    if (!work) return DDS_RETCODE_OUT_OF_RESOURCES;
    ReadTake command(reader, take);
    const DDS_ReturnCode_t rc = command.collect(*work, limit, may_loop, read);
    if (rc != DDS_RETCODE_OK) {
        command.finish(work);
        return rc;
    }
    *c.isLoan = lend ? DDS_BOOLEAN_TRUE : DDS_BOOLEAN_FALSE;
    *c.dataPtrArray = nullptr;
    *c.dataCount = 0;
    if (work->samples.empty()) {
        command.finish(work);
        c.info_seq.length(0);
        return DDS_RETCODE_NO_DATA;
    }
    return command.deliver(work, c, lend);
}

} // namespace

DDS_ReturnCode_t read_or_take(DDSDataReader_impl &reader, const CallerSequences &caller, ReadArgs a)
{
    const ConditionHold hold(reader, a);
    if (!hold.found()) return DDS_RETCODE_BAD_PARAMETER;
    const FastRead call = [&a](fdds::LoanableCollection &data, fdds::SampleInfoSeq &infos, int32_t max,
                               bool again) { return fast_read(a, data, infos, max, again); };
    return run(reader, caller, a.take, may_ask_again(a), call);
}

DDS_ReturnCode_t read_or_take_next_instance(DDSDataReader_impl &reader, const CallerSequences &caller,
                                            const fdds::InstanceHandle_t &previous, ReadArgs a)
{
    const ConditionHold hold(reader, a);
    if (!hold.found()) return DDS_RETCODE_BAD_PARAMETER;
    const FastRead call = [&a, &previous](fdds::LoanableCollection &data, fdds::SampleInfoSeq &infos, int32_t max,
                                          bool) {
        if (a.condition)
            return a.take ? a.reader->take_next_instance_w_condition(data, infos, max, previous, a.condition)
                          : a.reader->read_next_instance_w_condition(data, infos, max, previous, a.condition);
        return a.take ? a.reader->take_next_instance(data, infos, max, previous, a.sample_states, a.view_states,
                                                     a.instance_states)
                      : a.reader->read_next_instance(data, infos, max, previous, a.sample_states, a.view_states,
                                                     a.instance_states);
    };
    return run(reader, caller, a.take, false, call);
}

DDS_ReturnCode_t read_or_take_next_sample(DDSDataReader_impl &reader, void *received_data,
                                          DDS_SampleInfo &sample_info, bool take)
{
    if (!received_data) return DDS_RETCODE_BAD_PARAMETER;
    Loan *work = reader.loans.acquire();
    if (!work) return DDS_RETCODE_OUT_OF_RESOURCES;
    fdds::DataReader *fast_reader = reader.fast;
    // The next sample not read before: those read already stay behind, so
    // asking again after a refused one cannot repeat a sample.
    const FastRead next = [fast_reader, take](fdds::LoanableCollection &data, fdds::SampleInfoSeq &infos,
                                              int32_t max, bool) {
        return take ? fast_reader->take(data, infos, max, fdds::NOT_READ_SAMPLE_STATE)
                    : fast_reader->read(data, infos, max, fdds::NOT_READ_SAMPLE_STATE);
    };
    ReadTake command(reader, take);
    DDS_ReturnCode_t rc = command.collect(*work, 1, true, next);
    if (rc == DDS_RETCODE_OK && work->samples.empty()) rc = DDS_RETCODE_NO_DATA;
    if (rc == DDS_RETCODE_OK) {
        if (work->infos[0].valid_data && !command.copy(received_data, work->samples[0]))
            rc = DDS_RETCODE_ERROR;
        else
            sample_info = work->infos[0];
    }
    command.finish(work);
    return rc;
}

DDS_ReturnCode_t return_loan(DDSDataReader_impl &reader, void **dataArray, DDS_Long dataCount,
                             DDS_SampleInfoSeq &info_seq)
{
    Loan *loan = reader.loans.take_back(dataArray, dataCount, info_seq, &reader);
    if (!loan) return DDS_RETCODE_PRECONDITION_NOT_MET;
    ReadTake(reader, false).finish(loan);
    return DDS_RETCODE_OK;
}

} // namespace vt::fastdds
