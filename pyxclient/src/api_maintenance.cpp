// Entry points: talk, reboot, firmware upgrades, device time and device logs.
#include "cpyxconfig.h"
#include "cpyxdevicelog.h"
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "pyxapi.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

using namespace pyx;

namespace {

// Returns DeviceNotExist when the id is unknown, Success when the device's connState is 1 and
// Offline otherwise. Every caller here treats 1 as ready and hands any other value straight back.
int readyDevice(long deviceId)
{
    PyxDevice *d = lib().devices().find(deviceId);
    if (!d)
        return PYXResult::DeviceNotExist;
    return d->info.connState == 1 ? PYXResult::Success : PYXResult::Offline;
}

// Takes a fleet entry down and brings it back after the reboot time; afterEach runs
// once the devices have logged in again.
void rebootEntry(int fleetIndex, int64_t downAfterMs)
{
    // The fleet generation is captured now and compared in each delayed step, so a reboot
    // scheduled before the fleet was rebuilt does nothing afterwards.
    const uint64_t generation = lib().fleetGeneration();
    lib().clock().schedule(lib().delayFor("RebootDown", int(downAfterMs)), [fleetIndex, generation] {
        PyxGuard g(lib().mutex());
        // The index is also bounds-checked because the entry list may have shrunk while the down
        // phase was waiting.
        if (generation != lib().fleetGeneration() || fleetIndex >= lib().fleet().entries().size())
            return;
        FleetEntry &e = lib().fleet().entries()[fleetIndex];
        // The entry is marked busy and offline before the log line is written, so anything reading
        // the entry state during the outage sees it as down.
        lib().devices().entryState(fleetIndex).busy = true;
        lib().devices().setEntryOnline(fleetIndex, false);
        lib().deviceLog().add(e, 1, 6, QByteArray());
        const auto pending = lib().config().pendingAddress.constFind(e.serial);
        if (pending != lib().config().pendingAddress.constEnd()) {
            // The pending address is copied out before remove() because the iterator points into
            // the hash that remove() changes. A queued address change is applied only while the
            // entry is down.
            const CPyxConfig::PendingAddress p = *pending;
            lib().config().pendingAddress.remove(e.serial);
            lib().devices().changeEntryAddress(fleetIndex, p.ip, p.mask, p.gateway);
        }
        // The up phase follows the "RebootUp" delay. Only the generation is rechecked here, and
        // the busy flag and online state are reversed in the opposite order from the down phase.
        lib().after("RebootUp", 5000, [fleetIndex, generation] {
            PyxGuard g2(lib().mutex());
            if (generation != lib().fleetGeneration())
                return;
            lib().devices().entryState(fleetIndex).busy = false;
            lib().devices().setEntryOnline(fleetIndex, true);
            // After the logins: the record may have changed (run time, firmware).
            lib().after("Login", 200, [fleetIndex] {
                PyxGuard g3(lib().mutex());
                // Posts DeviceChanged for each device of the entry once the logins have settled,
                // so clients re-read records that may now show a new run time or firmware.
                for (int id : lib().devices().devicesOfEntry(fleetIndex, true))
                    lib().post(PYXEvent::DeviceChanged, id);
            });
        });
    });
}

// ---------------------------------------------------------------- upgrades

struct UpgradeStep
{
    // Value passed as the state of the UpgradeProgress event for this step.
    int state;
    // Progress percentage reported with this step.
    int percent;
    // Nominal wait before the next step; upgradeStep scales it with scaledDelay before scheduling.
    int64_t delayMs;
};

// Takes the version from an "_V..." tag in the file's complete base name, for example
// "cam_V2.1.3.bin" gives base "cam_V2.1.3" and result "V2.1.3". When there is no tag, it appends
// ".1" to the fallback, so firmware "V1.0" becomes "V1.0.1".
QByteArray versionFrom(const QString &text, const QByteArray &fallback)
{
    static const QRegularExpression re(QStringLiteral("_V([0-9A-Za-z]+(?:\\.[0-9A-Za-z]+)*)"));
    // If the name has no base part, the whole text is searched instead.
    const QString base =
        QFileInfo(text).completeBaseName().isEmpty() ? text : QFileInfo(text).completeBaseName();
    const QRegularExpressionMatch m = re.match(base);
    if (m.hasMatch())
        return "V" + m.captured(1).toLatin1();
    return fallback + ".1";
}

// Shared through a shared_ptr by every scheduled step of one upgrade, so it lives until the last
// step has run.
struct UpgradeRun
{
    int deviceId = 0;
    int fleetIndex = -1;
    int kind = 1; // 1 single, 2 batch
    QList<UpgradeStep> steps;
    // Index of the next step in steps that upgradeStep will report.
    int next = 0;
    QByteArray newVersion;
    // Called once when the run ends, whether it succeeds or the device drops. It is not called
    // when startUpgrade fails at once.
    std::function<void()> done; // batch bookkeeping
};

void upgradeEvent(const UpgradeRun &run, int state, int percent, int code)
{
    // The code argument is 0 for ordinary progress, 1 on completion and negative on failure.
    lib().postInt(PYXEvent::UpgradeProgress, run.deviceId, run.kind, percent, state, code, 0);
}

// Each call reports one step and reschedules itself after that step's scaled delay. When the steps
// run out, it finishes the upgrade. The whole call runs under the library lock.
void upgradeStep(std::shared_ptr<UpgradeRun> run)
{
    PyxGuard g(lib().mutex());
    PyxDevice *d = lib().devices().find(run->deviceId);
    // A device that disappears or goes offline in the middle of an upgrade ends the run with code
    // -1. done is still called so batch counting stays right.
    if (!d || d->info.connState != 1) {
        upgradeEvent(*run, 0, 0, -1);
        if (run->done)
            run->done();
        return;
    }
    if (run->next < run->steps.size()) {
        // next is advanced before scheduling, so the rescheduled call picks the following step.
        const UpgradeStep step = run->steps[run->next++];
        upgradeEvent(*run, step.state, step.percent, 0);
        lib().clock().schedule(lib().scaledDelay(double(step.delayMs)), [run] { upgradeStep(run); });
        return;
    }
    // After the last step: a final 100% event with code 1, then the new firmware is recorded as a
    // fleet change and logged, and finally the entry is rebooted with a 500 ms down delay.
    upgradeEvent(*run, 1, 100, 1);
    const FleetEntry &e = lib().fleet().entries()[run->fleetIndex];
    lib().devices().setFleetChange(e.serial, "firmware", run->newVersion);
    lib().deviceLog().add(e, 1, 7, run->newVersion);
    rebootEntry(run->fleetIndex, 500);
    if (run->done)
        run->done();
}

// Starts an upgrade of one device; returns false when it failed at once (event sent).
bool startUpgrade(int deviceId, int kind, const QString &path, const QByteArray &onlineBlock, bool online,
                  std::function<void()> done)
{
    // On each early failure the error event is posted and false is returned without calling done.
    // The batch caller depends on this and undoes its own running count.
    auto run = std::make_shared<UpgradeRun>();
    run->deviceId = deviceId;
    run->kind = kind;
    run->done = std::move(done);
    PyxDevice *d = lib().devices().find(deviceId);
    if (!d) {
        upgradeEvent(*run, 0, 0, -2);
        return false;
    }
    const FleetEntry *e = lib().devices().entryOf(*d);
    if (d->info.connState != 1 || !e) {
        upgradeEvent(*run, 0, 0, -1);
        return false;
    }
    run->fleetIndex = d->fleetIndex;
    if (!online) {
        // A local file must exist and be readable. Any path containing "badhw", in any case, is
        // refused with its own error code.
        if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
            upgradeEvent(*run, 0, 0, -10008);
            return false;
        }
        if (path.contains(QLatin1String("badhw"), Qt::CaseInsensitive)) {
            upgradeEvent(*run, 0, 0, -11807);
            return false;
        }
        run->newVersion = versionFrom(path, e->firmware);
    } else {
        // Online upgrades take the version text from the first 128 bytes of the request block.
        run->newVersion =
            versionFrom(QString::fromLatin1(fieldText(onlineBlock.constData(), 128)), e->firmware);
    }
    // Step plan: one state-2 step with no delay, six state-3 steps (0 to 100 by 20) only for
    // online upgrades, six state-4 steps, then six state-5 steps ending at 99. A local upgrade has
    // 13 steps and about 9600 ms of unscaled delay; an online one has 19 steps and about 13200 ms.
    run->steps.append(UpgradeStep{2, 0, 0});
    if (online)
        for (int p = 0; p <= 100; p += 20)
            run->steps.append(UpgradeStep{3, p, 600});
    for (int p = 0; p <= 100; p += 20)
        run->steps.append(UpgradeStep{4, p, 600});
    for (int p : {1, 20, 40, 60, 80, 99})
        run->steps.append(UpgradeStep{5, p, 1000});
    // The first step is scheduled rather than run directly, so the caller returns before any
    // progress event is posted.
    lib().clock().schedule(0, [run] { upgradeStep(run); });
    return true;
}

} // namespace

// Checks readiness at once, then rechecks it when the delayed reply runs. The result code only
// says the request was accepted.
PYX_API int PYX_CALLTYPE PYX_Client_StartTalk(long deviceId)
{
    return apiCall(
        "StartTalk",
        [&] {
            PyxGuard g(lib().mutex());
            const int ready = readyDevice(deviceId);
            if (ready != 1)
                return ready;
            lib().after("StartTalk", 200, [deviceId] {
                PyxGuard g2(lib().mutex());
                CPyxDevices &devices = lib().devices();
                // Only one device talks at a time. A different device that is still talking is
                // stopped, with a TalkStopped event, before the new one starts.
                if (devices.talkDevice != 0 && devices.talkDevice != deviceId) {
                    lib().post(PYXEvent::TalkStopped, devices.talkDevice, 0);
                    devices.talkDevice = 0;
                }
                const int result = readyDevice(deviceId);
                if (result == 1)
                    devices.talkDevice = deviceId;
                // TalkStarted carries 0 on success or the readiness error, and talkDevice is set
                // only on success.
                lib().post(PYXEvent::TalkStarted, deviceId, result == 1 ? 0 : result);
            });
            return 1;
        },
        deviceId);
}

// Returns 0 when the device exists but is not the one talking. Otherwise talkDevice is cleared at
// once and the event is posted later.
PYX_API int PYX_CALLTYPE PYX_Client_StopTalk(long deviceId)
{
    return apiCall(
        "StopTalk",
        [&] {
            PyxGuard g(lib().mutex());
            if (!lib().devices().find(deviceId))
                return PYXResult::DeviceNotExist;
            if (lib().devices().talkDevice != deviceId)
                return 0;
            lib().devices().talkDevice = 0;
            lib().after("StopTalk", 0, [deviceId] { lib().post(PYXEvent::TalkStopped, deviceId, 0); });
            return 1;
        },
        deviceId);
}

PYX_API int PYX_CALLTYPE PYX_Client_RebootDevice(long deviceId)
{
    return apiCall(
        "RebootDevice",
        [&] {
            PyxGuard g(lib().mutex());
            const int ready = readyDevice(deviceId);
            if (ready != 1)
                return ready;
            lib().after("RebootDevice", 300, [deviceId] {
                PyxGuard g2(lib().mutex());
                int result = 1;
                // A scripted reply, when present, sets the result. Without one, readiness is
                // checked again when the reply runs.
                if (!scriptedReply("RebootDevice", -1, &result, nullptr, 0, nullptr))
                    result = readyDevice(deviceId) == 1 ? PYXResult::Success : PYXResult::Offline;
                lib().post(PYXEvent::RebootResult, deviceId, 0, result);
                // Only a successful result starts the simulated down-and-up cycle of the device's
                // fleet entry.
                if (result == 1)
                    rebootEntry(lib().devices().find(deviceId)->fleetIndex, 500);
            });
            return 1;
        },
        deviceId);
}

PYX_API int PYX_CALLTYPE PYX_Client_StartDeviceUpgrade(long deviceId, const char *data, int length, int type)
{
    return apiCall(
        "StartDeviceUpgrade",
        [&] {
            // Type 0 passes a path of length characters. Type 1 passes a 144-byte block, so
            // shorter data is refused.
            if (!data || length < 0 || (type != 0 && type != 1) || (type == 1 && length < 144))
                return PYXResult::InvalidParam;
            // The path and block are copied before the lock and the scheduled lambda, so the
            // caller's buffer is not read after return.
            const QString path =
                type == 0 ? QString::fromLocal8Bit(argText(data, 4096)).left(length) : QString();
            const QByteArray block = type == 1 ? QByteArray(data, 144) : QByteArray();
            PyxGuard g(lib().mutex());
            const int ready = readyDevice(deviceId);
            if (ready != 1)
                return ready;
            const int id = int(deviceId);
            lib().clock().schedule(0, [id, path, block, type] {
                PyxGuard g2(lib().mutex());
                // A single upgrade has kind 1 and no done callback. Failures are reported only
                // through the progress event.
                startUpgrade(id, 1, path, block, type == 1, nullptr);
            });
            return 1;
        },
        deviceId, data, length, type);
}

PYX_API int PYX_CALLTYPE PYX_Client_StartDeviceBatchUpgrade(const char *path, int pathLength,
                                                            const int32_t *deviceIds, int count)
{
    return apiCall(
        "StartDeviceBatchUpgrade",
        [&] {
            // At most 1024 devices per batch. Only the file's existence is checked here;
            // readability is checked for each device in startUpgrade.
            if (!path || !deviceIds || count < 1 || count > 1024 || pathLength < 0)
                return PYXResult::InvalidParam;
            const QString file = QString::fromLocal8Bit(argText(path, 4096)).left(pathLength);
            if (!QFileInfo(file).isFile())
                return PYXResult::InvalidParam;
            // State shared by the pump and by every done callback: ids still waiting, upgrades in
            // flight, and whether the final event was sent.
            struct Batch
            {
                QList<int> pending;
                int running = 0;
                bool finished = false;
                QString file;
            };
            auto batch = std::make_shared<Batch>();
            batch->file = file;
            for (int i = 0; i < count; ++i)
                batch->pending.append(deviceIds[i]);
            auto pump = std::make_shared<std::function<void()>>();
            // The pump captures itself only weakly. Each done callback holds a strong pointer, so
            // the pump stays alive while upgrades are running and is freed after the last one
            // ends.
            std::weak_ptr<std::function<void()>> weakPump = pump;
            *pump = [batch, weakPump] {
                // Up to four devices at a time; called with the library locked.
                while (batch->running < 4 && !batch->pending.isEmpty()) {
                    const int id = batch->pending.takeFirst();
                    ++batch->running;
                    auto self = weakPump.lock();
                    const bool started = startUpgrade(id, 2, batch->file, QByteArray(), false, [batch, self] {
                        --batch->running;
                        if (self)
                            (*self)();
                    });
                    // A failed start does not call done, so the count is undone here and the loop
                    // moves on to the next id.
                    if (!started)
                        --batch->running;
                }
                // finished makes sure the batch-complete event, with device -1, is sent once. With
                // six ids, four start at first, each completion starts one more, and the event
                // follows the sixth completion. If every start fails, it follows in the first
                // call.
                if (batch->running == 0 && batch->pending.isEmpty() && !batch->finished) {
                    batch->finished = true;
                    lib().postInt(PYXEvent::UpgradeProgress, -1, 2, 100, 1, 1, 0);
                }
            };
            PyxGuard g(lib().mutex());
            // The first pump call runs later under the lock. Later calls come from done callbacks
            // inside upgradeStep, which already holds the lock.
            lib().clock().schedule(0, [pump] {
                PyxGuard g2(lib().mutex());
                (*pump)();
            });
            return 1;
        },
        path, pathLength, deviceIds, count);
}

PYX_API int PYX_CALLTYPE PYX_Client_SycDeviceTime(long deviceId)
{
    return apiCall(
        "SycDeviceTime",
        [&] {
            PyxGuard g(lib().mutex());
            const int ready = readyDevice(deviceId);
            if (ready != 1)
                return ready;
            PyxDevice *d = lib().devices().find(deviceId);
            // Resetting the entry's clock offset to 0 is the whole synchronisation. It happens at
            // once, with no delayed event.
            lib().devices().entryState(d->fleetIndex).clockOffset = 0;
            lib().deviceLog().add(*lib().devices().entryOf(*d), 1, 9, QByteArray());
            return 1;
        },
        deviceId);
}

PYX_API int PYX_CALLTYPE PYX_Client_QueryDeviceLogInfo(QString deviceName, int reserved, int logType,
                                                       int64_t begin, int64_t end, int page)
{
    return apiCall(
        "QueryDeviceLogInfo",
        [&] {
            // Accepts log types 0 to 7 and page values 0 to 2. The device is looked up by name in
            // local 8-bit encoding.
            if (logType < 0 || logType > 7 || page < 0 || page > 2)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            PyxDevice *d = lib().devices().findByName(deviceName.toLocal8Bit());
            if (!d)
                return PYXResult::DeviceNotExist;
            const int id = d->info.deviceId;
            lib().after("QueryDeviceLogInfo", 200, [id, logType, begin, end, page] {
                PyxGuard g2(lib().mutex());
                PyxDevice *dev = lib().devices().find(id);
                CPyxDeviceLog::Page result;
                // An unknown, offline or unattached device leaves the page empty, which produces
                // the empty reply below.
                if (dev && dev->info.connState == 1 && lib().devices().entryOf(*dev))
                    result = lib().deviceLog().query(id, *lib().devices().entryOf(*dev), logType, begin, end,
                                                     page);
                // Each row is posted as the raw bytes of a PYX_LogInfo with flag 1.
                for (const PYX_LogInfo &row : result.rows)
                    lib().postData(PYXEvent::DeviceLogEntry, id, 0, 1,
                                   QByteArray(reinterpret_cast<const char *>(&row), sizeof(row)));
                // An empty result still produces one all-zero PYX_LogInfo with flag 0, so the
                // client gets a reply in every case.
                if (result.rows.isEmpty())
                    lib().postData(PYXEvent::DeviceLogEntry, id, 0, 0, QByteArray(sizeof(PYX_LogInfo), '\0'));
                // The last event reports whether earlier and later pages exist.
                lib().post(PYXEvent::DeviceLogPages, id, result.earlier ? 1 : 0, result.later ? 1 : 0);
            });
            return 1;
        },
        deviceName, reserved, logType, begin, end, page);
}

PYX_API int PYX_CALLTYPE PYX_Client_ClearDevLog(QString deviceName)
{
    return apiCall(
        "ClearDevLog",
        [&] {
            PyxGuard g(lib().mutex());
            PyxDevice *d = lib().devices().findByName(deviceName.toLocal8Bit());
            if (!d)
                return PYXResult::DeviceNotExist;
            const int id = d->info.deviceId;
            lib().after("ClearDevLog", 300, [id] {
                PyxGuard g2(lib().mutex());
                int result = 1;
                // A scripted reply replaces the whole outcome: when one is present, the log is not
                // cleared, whatever result it gives.
                if (!scriptedReply("ClearDevLog", -1, &result, nullptr, 0, nullptr)) {
                    PyxDevice *dev = lib().devices().find(id);
                    result = dev && dev->info.connState == 1 ? PYXResult::Success : PYXResult::Offline;
                    if (result == 1)
                        lib().deviceLog().clearLog(*lib().devices().entryOf(*dev));
                }
                lib().post(PYXEvent::ClearLogResult, id, 0, result);
            });
            return 1;
        },
        deviceName);
}
