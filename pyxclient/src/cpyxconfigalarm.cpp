// Fresh alarm and detection records of a fleet device: the rows its kind offers, delays
// that a save accepts, a full-day schedule, a watched region, and the alarm outputs;
// the intelligent alarms (ids 72 to 74) with a centred area and valid plate widths.
#include "cpyxconfigalarm.h"

#include "cpyxfleet.h"

#include <pyxclient/PYXAlarmRecords.h>
#include <pyxclient/PYXIntelligentRecords.h>

#include <algorithm>
#include <cstring>

namespace {

bool isRecorder(const FleetEntry &e)
{
    return e.kind == FleetKind::DVR || e.kind == FleetKind::NVR;
}

// Delays of 10 s and the whole of every day armed.
void fillLink(PYX_AlarmLinkInfo &link)
{
    link.recordDelay = 10;
    link.alarmOutDelay = 10;
    link.ptzEnable = 1; // as every save writes it
    for (auto &day : link.schedule) {
        day[0].enable = 1;
        day[0].beginHour = 0;
        day[0].beginMinute = 0;
        day[0].endHour = 24;
        day[0].endMinute = 0;
    }
}

void fillHeader(const FleetEntry &e, PYX_DetectHeader &h)
{
    h.phoneReportSupported = isRecorder(e) ? 1 : 0;
    h.recordSupported = 1;
    h.snapshotSupported = 1;
    h.ftpSupported = 1;
    h.ptzSupported = e.ptzChannels.isEmpty() ? 0 : 1;
    h.writeLogSupported = 1;
    h.channelCountA = e.analog;
    h.channelCountB = e.digital;
    h.alarmOutCount = e.alarmOut;
}

template <typename Record>
Record *sizedAs(QByteArray &r)
{
    return r.size() == int(sizeof(Record)) ? reinterpret_cast<Record *>(r.data()) : nullptr;
}

void fillMotion(const FleetEntry &e, QByteArray &r)
{
    auto *m = sizedAs<PYX_MotionDetectConfig>(r);
    if (!m)
        return;
    fillHeader(e, m->header);
    m->gridRows = 18;
    m->gridColumns = 22;
    m->gridSizeValid = 1;
    m->enable = 1;
    m->sensitivity = 3;
    // No cell is watched yet: the live view shows no region for a fresh device.
    fillLink(m->alarmLink);
}

void fillBlind(const FleetEntry &e, QByteArray &r)
{
    auto *b = sizedAs<PYX_BlindDetectConfig>(r);
    if (!b)
        return;
    fillHeader(e, b->header);
    b->sensitivity = 3;
    fillLink(b->alarmLink);
}

void fillLoss(const FleetEntry &e, QByteArray &r)
{
    auto *l = sizedAs<PYX_VideoLossConfig>(r);
    if (!l)
        return;
    fillHeader(e, l->header);
    fillLink(l->alarmLink);
}

void fillAlarmIn(const FleetEntry &e, QByteArray &r)
{
    auto *a = sizedAs<PYX_AlarmInInfo>(r);
    if (!a)
        return;
    a->hasPhoneReport = isRecorder(e) ? 1 : 0;
    a->hasAlarmTypeSelect = 1;
    a->hasFtp = 1;
    a->hasWriteLog = 1;
    a->hasPtzLink = e.ptzChannels.isEmpty() ? 0 : 1;
    a->hasRecordLink = 1;
    a->hasSnapshotLink = 1;
    a->ipcEnableEditable = 1;
    a->localAlarmInCount = e.alarmIn;
    a->digitalChannelCount = e.digital;
    a->analogChannelCount = e.analog;
    a->alarmOutCount = e.alarmOut;
    fillLink(a->localAlarmIn.link);
    for (PYX_AlarmInEntry &entry : a->ipcAlarmIn)
        fillLink(entry.link);
}

void fillAlarmOut(const FleetEntry &e, QByteArray &r)
{
    auto *o = sizedAs<PYX_AlarmOutInfo>(r);
    if (!o)
        return;
    o->alarmOutCount = e.alarmOut;
    // Output 1 follows the alarms, the next one is switched by hand, the rest are closed.
    for (int i = 0; i < std::clamp(e.alarmOut, 0, 64); ++i)
        o->outputs[i].mode = std::min(i, 2);
}

// Recorders list every event with the screen tip; a DVR also records on a network
// abort (which hides the screen tip); cameras have no phone report and no record row.
void fillException(const FleetEntry &e, QByteArray &r)
{
    auto *x = sizedAs<PYX_ExceptionInfo>(r);
    if (!x)
        return;
    x->featureFlags[0] = isRecorder(e) ? 1 : 0;
    x->featureFlags[1] = 1;
    x->featureFlags[2] = 1;
    x->featureFlags[3] = isRecorder(e) ? 1 : 0;
    for (int byte = 5; byte <= 9; ++byte)
        x->featureFlags[byte] = 1;
    x->featureFlags[10] = e.kind == FleetKind::DVR ? 1 : 0;
    x->featureFlags[11] = e.kind == FleetKind::DVR ? 1 : 0;
    x->storageNotExist.enable = 1;
    x->storageFailure.enable = 1;
    x->storageFailure.autoReboot = 1;
    x->storageLowSpace.enable = 1;
    x->storageLowSpace.lowerLimit = 10;
    x->networkAbort.enable = 1;
    x->ipConflict.enable = 1;
    for (PYX_AlarmLinkInfo *link : {&x->storageNotExist.link, &x->storageFailure.link,
                                    &x->storageLowSpace.link, &x->networkAbort.link, &x->ipConflict.link}) {
        fillLink(*link);
        link->showMessage = 1;
        link->buzzer = 1;
        link->writeLog = 1;
    }
}

// The middle half of the picture.
void fillCentredArea(PYX_PictureArea &a)
{
    a.x = 2048;
    a.y = 2048;
    a.width = 4096;
    a.height = 4096;
}

void fillPlate(const FleetEntry &e, QByteArray &r)
{
    auto *p = sizedAs<PYX_LPRDetectConfig>(r);
    if (!p)
        return;
    fillHeader(e, p->header);
    p->enable = 1;
    fillCentredArea(p->lprInfo.area);
    p->lprInfo.maxPlateWidth = 160;
    p->lprInfo.minPlateWidth = 100;
    fillLink(p->alarmLink);
}

void fillBlur(const FleetEntry &e, QByteArray &r)
{
    auto *b = sizedAs<PYX_BlurCheckConfig>(r);
    if (!b)
        return;
    fillHeader(e, b->header);
    b->enable = 1;
    b->level = 3;
    b->checkFrequency = 5;
    fillLink(b->alarmLink);
}

void fillFace(const FleetEntry &e, QByteArray &r)
{
    auto *f = sizedAs<PYX_FaceDetectConfig>(r);
    if (!f)
        return;
    fillHeader(e, f->header);
    f->enable = 1;
    fillCentredArea(f->area);
    fillLink(f->alarmLink);
}

} // namespace

void pyxFillAlarmRecord(const FleetEntry &e, int id, QByteArray &r)
{
    switch (id) {
    case 46: fillException(e, r); break;
    case 47: fillMotion(e, r); break;
    case 48: fillBlind(e, r); break;
    case 49: fillLoss(e, r); break;
    case 50: fillAlarmIn(e, r); break;
    case 51: fillAlarmOut(e, r); break;
    case 72: fillPlate(e, r); break;
    case 73: fillBlur(e, r); break;
    case 74: fillFace(e, r); break;
    default: break;
    }
}

void pyxAlarmOutStatus(const QList<int> &outputs, QByteArray &r)
{
    auto *o = sizedAs<PYX_AlarmOutInfo>(r);
    if (!o)
        return;
    const int count = std::clamp(o->alarmOutCount, 0, 64);
    for (int i = 0; i < count; ++i)
        o->outputs[i].status = i < outputs.size() && outputs.at(i) ? 1 : 0;
}

void pyxFillAlarmLink(PYX_AlarmLinkInfo &link)
{
    fillLink(link);
}
