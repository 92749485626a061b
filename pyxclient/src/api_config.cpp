// Entry points: configuration by id and by function number, bit rates, Wi-Fi search.
#include "cpyxconfig.h"
#include "cpyxconfigmedia.h"
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxplate.h"
#include "pyxapi.h"

using namespace pyx;

namespace {

// The device's state for a request answered now: 1 online, else the failure.
int deviceReady(long deviceId, PyxDevice **out)
{
    // Sets *out even on failure. It is null when the id is unknown and the device when it is only
    // offline, so callers must test the result before using the pointer.
    PyxDevice *d = lib().devices().find(deviceId);
    *out = d;
    if (!d)
        return PYXResult::DeviceNotExist;
    // A device counts as online only if its state is 1 and it still has a fleet entry. Because of
    // this, a result of 1 lets callers such as bitRates use entryOf without a null test.
    if (d->info.connState != 1 || !lib().devices().entryOf(*d))
        return PYXResult::Offline;
    return 1;
}

// Runs from the library's deferred queue, after the entry point has already returned 1. It writes
// into the caller's record and then posts ConfigRead pointing at that same buffer. The caller must
// therefore keep the buffer valid until the event arrives.
void replyRead(long deviceId, int channel, int configId, void *record, int size, int extra)
{
    PyxGuard g(lib().mutex());
    int result = 1;
    int length = 0;
    // A script for "GetDeviceConfig" with this configId takes priority: its result and bytes are
    // posted as they are, and the device is not consulted, even if it is offline or unknown.
    if (scriptedReply("GetDeviceConfig", configId, &result, record, size, &length)) {
        lib().postBuffer(PYXEvent::ConfigRead, deviceId, channel, configId, record, length, result);
        return;
    }
    PyxDevice *d = nullptr;
    result = deviceReady(deviceId, &d);
    if (result == 1)
        result = lib().config().check(*d, channel, configId, false);
    if (result == 1) {
        CPyxConfig::Reply reply = lib().config().read(*d, channel, configId, size, extra);
        result = reply.result;
        if (!reply.data.isEmpty()) {
            // Copies at most size bytes. A 200-byte reply into a 120-byte buffer gives 120 bytes.
            // The posted length still comes from reply.length. When the reply has no data, length
            // stays 0 and only the result is reported.
            std::memcpy(record, reply.data.constData(), size_t(qMin<qsizetype>(reply.data.size(), size)));
            length = reply.length;
        }
    }
    lib().postBuffer(PYXEvent::ConfigRead, deviceId, channel, configId, record, length, result);
}

int writeNow(long deviceId, int channel, int configId, const QByteArray &data)
{
    PyxDevice *d = nullptr;
    int result = deviceReady(deviceId, &d);
    if (result == 1)
        result = lib().config().check(*d, channel, configId, true);
    // The write record must have exactly the configuration's size. One byte short or long gives
    // InvalidParam before anything reaches the store.
    if (result == 1 && data.size() != CPyxConfig::sizeOf(configId))
        result = PYXResult::InvalidParam;
    if (result == 1)
        result = lib().config().write(*d, channel, configId, data);
    return result;
}

QByteArray bitRates(long deviceId, int stream, int *select)
{
    // The answer starts zeroed with select 0. This zeroed answer is what an offline or unknown
    // device gets.
    QByteArray list(sizeof(PYX_BitRateAnswer), '\0');
    *select = 0;
    PyxDevice *d = nullptr;
    if (deviceReady(deviceId, &d) != 1)
        return list;
    const FleetEntry *e = lib().devices().entryOf(*d);
    // Stream 0 takes the main stream's rate and any other value takes the sub stream. Callers only
    // pass 0 or 1.
    const int base = stream == 0 ? e->mainStream.kbps : e->subStream.kbps;
    auto *a = reinterpret_cast<PYX_BitRateAnswer *>(list.data());
    const int factors[6] = {25, 50, 75, 100, 150, 200};
    // Six steps from a quarter to double the base, at least 1 each. A base of 2048 gives 512,
    // 1024, 1536, 2048, 3072, 4096 with select 2048. A base of 2 gives 0 for the first step, which
    // is raised to 1.
    for (int i = 0; i < 6; ++i)
        a->rates[i] = qMax(1, base * factors[i] / 100);
    *select = base;
    return list;
}

} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceConfig(long deviceId, int channel, int configId, void *record,
                                                    int size, int extra)
{
    return apiCall(
        "GetDeviceConfig",
        [&] {
            // The call only validates and queues: its 1 means the read was scheduled. The real
            // result and bytes arrive with the ConfigRead event that replyRead posts.
            if (!record || size <= 0)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            lib().after(
                "GetDeviceConfig", 50, [=] { replyRead(deviceId, channel, configId, record, size, extra); },
                150);
            return 1;
        },
        deviceId, channel, configId, record, size, extra);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetDeviceConfig(long deviceId, int channel, int configId,
                                                    const void *record, int size)
{
    // apiCallKeeping also receives the record bytes, which the journal keeps for
    // PYXSim_JournalRecord.
    return apiCallKeeping(
        "SetDeviceConfig", record, size,
        [&] {
            if (!record || size <= 0)
                return PYXResult::InvalidParam;
            // The caller's bytes are copied here, before the call returns, and the delayed step
            // captures the copy. So the caller may reuse its buffer at once, unlike the read,
            // which writes into the caller's pointer later.
            const QByteArray data(static_cast<const char *>(record), size);
            PyxGuard g(lib().mutex());
            lib().after(
                "SetDeviceConfig", 100,
                [=] {
                    PyxGuard g2(lib().mutex());
                    int result = 1;
                    // A scripted answer for this configId replaces the write entirely, so the
                    // store is left unchanged. Either way, ConfigSaved reports the result.
                    if (!scriptedReply("SetDeviceConfig", configId, &result, nullptr, 0, nullptr))
                        result = writeNow(deviceId, channel, configId, data);
                    lib().postInt(PYXEvent::ConfigSaved, deviceId, channel, configId, result);
                },
                300);
            return 1;
        },
        deviceId, channel, configId, record, size);
}

// Unlike PYX_Client_GetDeviceConfig, this version answers under the lock before returning. The
// return value is the read's own result, and no event is posted.
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceConfig_V2(long deviceId, int channel, int configId, void *record,
                                                       int size, int extra)
{
    return apiCall(
        "GetDeviceConfig_V2",
        [&] {
            if (!record || size <= 0)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            PyxDevice *d = nullptr;
            int result = deviceReady(deviceId, &d);
            if (result == 1)
                result = lib().config().check(*d, channel, configId, false);
            if (result != 1)
                return result;
            const CPyxConfig::Reply reply = lib().config().read(*d, channel, configId, size, extra);
            if (!reply.data.isEmpty())
                std::memcpy(record, reply.data.constData(), size_t(qMin<qsizetype>(reply.data.size(), size)));
            return reply.result;
        },
        deviceId, channel, configId, record, size, extra);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetDeviceConfig_V2(long deviceId, int channel, int configId,
                                                       const void *record, int size)
{
    return apiCallKeeping(
        "SetDeviceConfig_V2", record, size,
        [&] {
            if (!record || size <= 0)
                return PYXResult::InvalidParam;
            QByteArray data(static_cast<const char *>(record), size);
            PyxGuard g(lib().mutex());
            // A single digital channel written with a full-size record. Only that channel's block
            // replaces the stored record, so a caller filling in one channel cannot overwrite the
            // others with stale data.
            if (configId == PYXConfig::DigitalChannels && channel >= 0
                && size == int(sizeof(PYX_DigitalChannelConfig))) {
                // A digital channel: only its block of the whole record changes.
                PyxDevice *d = nullptr;
                const int ready = deviceReady(deviceId, &d);
                if (ready != 1)
                    return ready;
                // Readiness is checked before the channel range. An offline device with channel 70
                // therefore reports Offline, not InvalidParam.
                if (channel >= 64)
                    return PYXResult::InvalidParam;
                const CPyxConfig::Reply current = lib().config().read(*d, -1, 63, size, -1);
                QByteArray merged = current.data;
                // The block's offset in the whole record. For channel 2 it is offsetof(channels) +
                // 2 × sizeof(PYX_DigitalChannelInfo). The same span is taken from the caller's
                // record, which has the same layout.
                const int offset = int(offsetof(PYX_DigitalChannelConfig, channels))
                                   + channel * int(sizeof(PYX_DigitalChannelInfo));
                merged.replace(offset, int(sizeof(PYX_DigitalChannelInfo)),
                               data.mid(offset, int(sizeof(PYX_DigitalChannelInfo))));
                data = merged;
                // The merged record is written as the whole record (channel -1), so writeNow
                // checks and stores it at its full size.
                channel = -1;
            }
            return writeNow(deviceId, channel, configId, data);
        },
        deviceId, channel, configId, record, size);
}

namespace {

// Bytes of the record a function reads or writes (lists go through files).
int functionRecordSize(int function)
{
    // Function 7 moves lists through files, so it has no record bytes. Every other known function
    // uses the size its record has in CPyxPlate.
    return function == 7 ? 0 : CPyxPlate::sizeOf(function);
}

int byFunction(bool write, long deviceId, int channel, int function, void *record, int operation,
               const char *text)
{
    if (!CPyxPlate::knownFunction(function))
        return PYXResult::InvalidParam;
    // For function 7, only operations whose remainder by 6 is 3 use a record. Operation 9 needs
    // one, while 4 or 10 work on a file and accept a null record.
    const bool listFile = function == 7 && operation % 6 != 3;
    if (!record && !listFile)
        return PYXResult::InvalidParam;
    if (write && function == 7)
        return PYXResult::NotSupported; // lists are imported and exported through reads
    const int size = functionRecordSize(function);
    // Only writes copy the record now, and the delayed step uses that copy. Reads keep the
    // caller's pointer and fill it later, so the buffer must outlive the event.
    const QByteArray input =
        write && record ? QByteArray(static_cast<const char *>(record), size) : QByteArray();
    const QByteArray path = argText(text, 4096);
    PyxGuard g(lib().mutex());
    const char *name = write ? "SetDeviceConfigByFunction" : "GetDeviceConfigByFunction";
    lib().after(name, 100, [=] {
        // A list file is read and checked before the lock, so a long one never holds it.
        CPyxPlateList::Parsed imported;
        // An import is a read of function 7 with an operation whose remainder by 6 is 4. Its file
        // is parsed here without the lock, as the note above says.
        const bool importing = !write && function == 7 && operation % 6 == 4;
        if (importing)
            imported = CPyxPlateList::read(QString::fromLocal8Bit(path));
        PyxGuard g2(lib().mutex());
        int result = 1;
        // Some functions report no event. For them, the result of both the scripted and the real
        // path is computed but never posted.
        const bool reply = write ? CPyxPlate::writeReply(function) : CPyxPlate::readReply(function);
        // The event's second field carries the operation for list calls and the channel for all
        // other functions.
        const int n2 = function == 7 ? operation : channel;
        if (scriptedReply(name, function, &result, write ? nullptr : record, size, nullptr)) {
            if (reply)
                lib().post(write ? PYXEvent::FunctionWritten : PYXEvent::FunctionRead, deviceId, n2, function,
                           0, result);
            return;
        }
        PyxDevice *d = nullptr;
        result = deviceReady(deviceId, &d);
        if (result == 1) {
            if (write) {
                result = lib().plate().set(*d, channel, function, input, operation, path);
            } else {
                QByteArray buffer =
                    function == 12 ? QByteArray(static_cast<const char *>(record), size) : QByteArray();
                result = lib().plate().get(*d, channel, function, &buffer, operation, path,
                                           importing ? &imported : nullptr);
                // The result is copied back only when the buffer still has exactly the function's
                // size. A list call with a null record or size 0 skips the copy.
                if (result == 1 && record && size > 0 && buffer.size() == size) {
                    if (function == 12)
                        std::memcpy(static_cast<char *>(record) + PYX_PlateAreaOffset,
                                    buffer.constData() + PYX_PlateAreaOffset, PYX_PlateAreaSize);
                    else
                        std::memcpy(record, buffer.constData(), size_t(size));
                }
            }
        }
        if (reply)
            lib().post(write ? PYXEvent::FunctionWritten : PYXEvent::FunctionRead, deviceId, n2, function, 0,
                       result);
    });
    return 1;
}

} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceConfigByFunction(long deviceId, int channel, int function,
                                                              void *record, int operation, int size,
                                                              const char *text)
{
    return apiCall(
        "GetDeviceConfigByFunction",
        [&] { return byFunction(false, deviceId, channel, function, record, operation, text); }, deviceId,
        channel, function, record, operation, size, text);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetDeviceConfigByFunction(long deviceId, int channel, int function,
                                                              void *record, int operation, int size,
                                                              const char *text)
{
    // The journal keeps functionRecordSize(function) bytes, not the caller's size argument, which
    // only the journal line receives.
    return apiCallKeeping(
        "SetDeviceConfigByFunction", record, functionRecordSize(function),
        [&] { return byFunction(true, deviceId, channel, function, record, operation, text); }, deviceId,
        channel, function, record, operation, size, text);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceEncodeConfigBitRateValue(long deviceId, int channel,
                                                                      const char *record, int recordChannel,
                                                                      int stream, int32_t *values)
{
    return apiCall(
        "GetDeviceEncodeConfigBitRateValue",
        [&] {
            // values is only tested for null and journalled. The rates reach the caller through
            // the EncodeBitRates event.
            if (!record || !values || (stream != 0 && stream != 1))
                return PYXResult::InvalidParam;
            // Computed from the record as it is now: the page may change it before the answer.
            int ladderSelect = 0;
            QByteArray ladder;
            // The ladder comes from the caller's record now. If it yields nothing, the delayed
            // step falls back to the fleet entry's rates through bitRates.
            pyxmedia::ladderAnswer(record, recordChannel, stream, &ladder, &ladderSelect);
            PyxGuard g(lib().mutex());
            lib().after("GetDeviceEncodeConfigBitRateValue", 50, [=] {
                PyxGuard g2(lib().mutex());
                int select = ladderSelect;
                const QByteArray list = ladder.isEmpty() ? bitRates(deviceId, stream, &select) : ladder;
                lib().postData(PYXEvent::EncodeBitRates, deviceId, channel, stream, list, 0, select);
            });
            return 1;
        },
        deviceId, channel, record, recordChannel, stream, pyxmedia::JournalValues{values});
}

PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(
    long deviceId, int channel, const char *record, int recordChannel, const char *previous, int stream,
    int32_t *values)
{
    return apiCall(
        "GetDeviceEncodeConfigBitRateValueByFrameChanged",
        [&] {
            if (!record || !previous || !values || (stream != 0 && stream != 1))
                return PYXResult::InvalidParam;
            int ladderSelect = 0;
            QByteArray ladder;
            pyxmedia::ladderAnswer(record, recordChannel, stream, &ladder, &ladderSelect);
            PyxGuard g(lib().mutex());
            lib().after("GetDeviceEncodeConfigBitRateValueByFrameChanged", 50, [=] {
                PyxGuard g2(lib().mutex());
                int select = 0;
                const QByteArray list = ladder.isEmpty() ? bitRates(deviceId, stream, &select) : ladder;
                // This event carries the stream in its last field and 0 as its third, unlike
                // EncodeBitRates. previous is only tested for null here.
                lib().postData(PYXEvent::QualifiedRates, deviceId, channel, 0, list, 0, stream);
            });
            return 1;
        },
        deviceId, channel, record, recordChannel, previous, stream, pyxmedia::JournalValues{values});
}

PYX_API int PYX_CALLTYPE PYX_Client_SearchWifiDevices(long deviceId, int channel, char *buffer)
{
    return apiCall(
        "SearchWifiDevices",
        [&] {
            if (!buffer)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            // The answer goes into the caller's buffer later. That buffer must hold
            // sizeof(PYX_NetWifiAPList) bytes and stay valid until ConfigRead with WifiApList
            // arrives.
            lib().after("SearchWifiDevices", 1000, [=] {
                PyxGuard g2(lib().mutex());
                const int size = int(sizeof(PYX_NetWifiAPList));
                int result = 1;
                int length = 0;
                // Selector 22 is the key a script must use for this call. On an offline device,
                // length stays 0 and the buffer keeps its contents.
                if (!scriptedReply("SearchWifiDevices", 22, &result, buffer, size, &length)) {
                    PyxDevice *d = nullptr;
                    result = deviceReady(deviceId, &d);
                    if (result == 1) {
                        const QByteArray list = lib().config().wifiList();
                        std::memcpy(buffer, list.constData(), size_t(size));
                        length = size;
                    }
                }
                lib().postBuffer(PYXEvent::ConfigRead, deviceId, channel, PYXConfig::WifiApList, buffer,
                                 length, result);
            });
            return 1;
        },
        deviceId, channel, buffer);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetAlarmSettings(long deviceId, const void *settings)
{
    // Always answers NotSupported. The arguments are only journalled, and the alarm arm calls
    // below behave the same way.
    return apiCall(
        "SetAlarmSettings", [] { return PYXResult::NotSupported; }, deviceId, settings);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetAlarmArmConfig(long deviceId, int channel, void *out, int size)
{
    return apiCall(
        "GetAlarmArmConfig", [] { return PYXResult::NotSupported; }, deviceId, channel, out, size);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetAlarmArmConfig(long deviceId, int channel, const void *in, int size)
{
    return apiCall(
        "SetAlarmArmConfig", [] { return PYXResult::NotSupported; }, deviceId, channel, in, size);
}
