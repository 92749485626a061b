// Fresh video analysis record: perimeter on with a vertical cordon line, a square alert
// area, a watched square for goods stranded, a diagnosis rule with scene-change detection,
// and a cruise-tracking dome rule with two cruise lines.
#include "cpyxconfiganalysis.h"

#include "cpyxconfigalarm.h"
#include "cpyxfleet.h"

#include <pyxclient/PYXAnalyseRecords.h>

#include <algorithm>

namespace {

// The corners of the square used for both the alert area and the stranded-goods area, in order
// around it: each axis runs from 2048 to 6144.
constexpr PYX_RulePoint kSquare[] = {{2048, 2048}, {6144, 2048}, {6144, 6144}, {2048, 6144}};

// Only DVR and NVR entries count, and only they report phone-report support in the analysis
// record.
bool isRecorderEntry(const FleetEntry &e)
{
    return e.kind == FleetKind::DVR || e.kind == FleetKind::NVR;
}

// Writes all four corners and sets the count to 4, so the caller's vertex array must hold at least
// four points.
void putSquare(int32_t &vertexCount, PYX_RulePoint *vertices)
{
    vertexCount = int32_t(std::size(kSquare));
    std::copy(std::begin(kSquare), std::end(kSquare), vertices);
}

// The cordon is stored as the first line: a vertical segment at x 4096 from y 1024 to 7168. The
// alert area gets the shared square.
void fillPerimeter(PYX_PeaRule &p)
{
    p.showTraces = 1;
    p.displayRule = 1;
    p.lineOn = 1;
    PYX_PeaLine &line = p.line.lines[0];
    line.x1 = 4096;
    line.y1 = 1024;
    line.x2 = 4096;
    line.y2 = 7168;
    putSquare(p.area.vertexCount, p.area.vertices);
}

void fillObjectCare(PYX_OscRule &o)
{
    o.showTraces = 1;
    o.displayRule = 1;
    o.strandedOn = 1;
    putSquare(o.stranded.vertexCount, o.stranded.vertices);
}

void fillDome(PYX_BctRule &b)
{
    b.enable = 1;
    b.trackType = 1;
    b.trackSpeed = 1;
    b.targetSize = 1;
    b.changedLimit = 1;
    b.keepWatch = 1;
    b.presetOverTime = 10;
    b.cruiseOverTime = 15;
    b.cruiseLine = 0;
    const PYX_BctCruisePoint line0[] = {{1, 10}, {2, 20}};
    const PYX_BctCruisePoint line1[] = {{3, 15}, {4, 30}, {5, 45}};
    std::copy(std::begin(line0), std::end(line0), b.cruisePoints[0]);
    std::copy(std::begin(line1), std::end(line1), b.cruisePoints[1]);
}

// Writes 2 into the preset's enable field and into every mask state.
void fillMasksOff(PYX_BctPreset &p)
{
    p.enable = 2;
    std::fill(std::begin(p.maskState), std::end(p.maskState), 2);
}

} // namespace

void pyxFillAnalysisRecord(const FleetEntry &e, QByteArray &record)
{
    // A block of any other size is left untouched, so the caller must pass a zeroed block of
    // exactly the struct's size.
    if (record.size() != int(sizeof(PYX_VideoAnalyseInfo)))
        return;
    auto *v = reinterpret_cast<PYX_VideoAnalyseInfo *>(record.data());
    v->phoneReportSupported = isRecorderEntry(e) ? 1 : 0;
    v->snapshotSupported = 1;
    v->ftpSupported = 1;
    v->ptzSupported = e.ptzChannels.isEmpty() ? 0 : 1;
    v->writeLogSupported = 1;
    v->channelCountA = e.analog;
    v->channelCountB = e.digital;
    v->alarmOutCount = e.alarmOut;
    if (e.hasAbility(Ability::Dome)) {
        // Only dome-capable entries mark per-channel support. The count is clamped to
        // 0..SupportChannels, so at most SupportChannels entries of each array are written, and a
        // count of 0 writes none.
        const int channels = std::clamp(e.channelCount(), 0, PYXAnalyse::SupportChannels);
        std::fill_n(v->peaSupport, channels, 1);
        std::fill_n(v->oscSupport, channels, 1);
        std::fill_n(v->avdSupport, channels, 1);
    }
    const bool camera = e.kind == FleetKind::IPC || e.kind == FleetKind::Plate;
    // IPC and plate entries report 4 kinds; every other kind reports 3.
    v->oscKinds = camera ? 4 : 3;
    v->enable = 1;
    v->algorithm = PYXAnalyse::Perimeter;
    pyxFillAlarmLink(v->alarmLink);
    fillPerimeter(v->pea);
    fillObjectCare(v->osc);
    v->avd.sensitivity = 1;
    v->avd.sceneChangeDetect = 1;
    fillDome(v->bct);
    for (PYX_BctPreset &p : v->bctPresets)
        fillMasksOff(p);
}
