/*
 * Edits the video-analysis record of the bound channel. afterFill loads the record into the
 * algorithm list, the check boxes, the linkage rows and the matching rule dialog. storeOwnFields
 * writes the enable flag, algorithm and display flags back. Each rule dialog runs modally from
 * onFunctionChoice over a snapshot the page asks for. The answer returns through
 * onUpdateRuleCapturePic, is filtered against m_pendingSnapshot and is routed by kind to one
 * dialog. Each dialog's edits come back through its own slot, which copies only part of its block
 * into m_record.
 */
#include "devconfig/intelligent/cvideoanalyseconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "ui_cvideoanalyseconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/intelligent/cregulationdiagnosis.h"
#include "devconfig/intelligent/cregulationdomecamera.h"
#include "devconfig/intelligent/cregulationgoods.h"
#include "devconfig/intelligent/cregulationpainting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cstddef>
#include <cstring>

namespace {

// The algorithms in list order: the text, the stored value.
struct AlgorithmItem
{
    const char *text;
    PYXAnalyse::Algorithm value;
};
// The entry order must match the `offered` array in afterFill, which is indexed the same way.
const AlgorithmItem kAlgorithms[] = {
    {QT_TRANSLATE_NOOP("CVideoAnalyseConfig", "Surrounding the alert"), PYXAnalyse::Perimeter},
    {QT_TRANSLATE_NOOP("CVideoAnalyseConfig", "Items care"), PYXAnalyse::ObjectCare},
    {QT_TRANSLATE_NOOP("CVideoAnalyseConfig", "Video diagnostic"), PYXAnalyse::Diagnosis},
    {QT_TRANSLATE_NOOP("CVideoAnalyseConfig", "Dome Camera"), PYXAnalyse::DomeTracking},
};

// The device type whose page hides the show-message linkage row.
constexpr int kCameraType = 2;

// The old and current dome values are treated alike everywhere the algorithm is tested.
bool isDome(int value)
{
    return value == PYXAnalyse::DomeTracking || value == PYXAnalyse::DomeTrackingOld;
}

} // namespace

CVideoAnalyseConfig::CVideoAnalyseConfig(QWidget *parent)
    : CAlarmLinkPage(parent)
    , ui(std::make_unique<Ui::CVideoAnalyseConfig>())
{
    setObjectName(QStringLiteral("DeviceCOnfigWidget_CVideoAnalyseConfig"));
    ui->setupUi(this);
    // Binds m_record to the page's record of this configuration; every later access goes through
    // that pointer.
    initRecord(ConfigVideoAnalyse, &m_record);

    LinkOptions options;
    options.interval = true;
    options.lowDelayText = QT_TRANSLATE_NOOP(
        "CVideoAnalyseConfig", "The time of intelligentAnalyse delay must be more than the 10!");
    options.highDelayText = QT_TRANSLATE_NOOP(
        "CVideoAnalyseConfig", "The time of intelligentAnalyse delay must be less than the 3000!");
    setupLinkControls(ui->toolButtonPeriodSetting, options);
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);

    // Parented to the page, so the Qt object tree deletes the dialogs with it.
    m_painting = new CRegulationPainting(this);
    m_goods = new CRegulationGoods(this);
    m_diagnosis = new CRegulationdiagnosis(this);
    m_dome = new CRegulationDomeCamera(this);

    // Snapshot answers go through onRuleCapturepicType, which forwards only the awaited kind to
    // the perimeter, object-care or dome dialog; the diagnosis dialog gets no picture.
    connect(this, &CVideoAnalyseConfig::updateRuleCapturePic, this,
            &CVideoAnalyseConfig::onRuleCapturepicType);
    connect(this, &CVideoAnalyseConfig::updateRulePEACapturepic, m_painting,
            &CRegulationPainting::updateCapturePic);
    connect(this, &CVideoAnalyseConfig::updateRuleOSACapturepic, m_goods,
            &CRegulationGoods::updateCapturePic);
    connect(ui->toolButtonRegulationSetting, &QToolButton::clicked, this,
            &CVideoAnalyseConfig::onFunctionChoice);
    connect(ui->comboBoxArithmetic, &QComboBox::currentIndexChanged, this,
            &CVideoAnalyseConfig::onArithmethisChoice);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this,
            &CVideoAnalyseConfig::onEnableCheckStatusChanged);
    connect(m_painting, &CRegulationPainting::getStrRulePea, this, &CVideoAnalyseConfig::onGetStrRulePea);
    connect(m_goods, &CRegulationGoods::getStrPuleOSC, this, &CVideoAnalyseConfig::onGetStrRuleOSC);
    connect(m_diagnosis, &CRegulationdiagnosis::getStrRuleAVD, this, &CVideoAnalyseConfig::onGetStrRulwAVD);
    connect(this, &CVideoAnalyseConfig::updateRuleBCTCapturepic, m_dome,
            &CRegulationDomeCamera::updateCapturePic);
    connect(m_dome, &CRegulationDomeCamera::getStrRuleBCT, this, &CVideoAnalyseConfig::onGetStrRulwBCT);
    // The dome's go-to-preset is followed by a snapshot of its kind: that one is awaited.
    connect(m_dome, &CRegulationDomeCamera::ptzControllOrder, this,
            [this](int command, int value, int target, int speed, int kind) {
                // Set before the emit, so a snapshot answer delivered during the emit already
                // finds its kind awaited.
                m_pendingSnapshot = kind;
                emit ptzControllOrder(command, value, target, speed, kind);
            });
}

// Defined here, where Ui::CVideoAnalyseConfig is complete, as std::unique_ptr needs for its
// deleter.
CVideoAnalyseConfig::~CVideoAnalyseConfig() = default;

// The linkage section sits inside the analysis record, so the base page reads and writes the
// linkage through this block.
PYX_AlarmLinkInfo *CVideoAnalyseConfig::linkBlock()
{
    return &m_record->alarmLink;
}

// For example, channel 3 is offered only when bytes[3] is nonzero, and channel -1 before any reply
// is never offered.
bool CVideoAnalyseConfig::supports(const uint8_t *bytes) const
{
    // A channel outside the record's per-channel arrays has no per-channel rule.
    return m_channel >= 0 && m_channel < PYXAnalyse::SupportChannels && bytes[m_channel] != 0;
}

// Bounded by PresetChannels, a separate limit from the SupportChannels used by supports.
PYX_BctPreset *CVideoAnalyseConfig::presetEntry() const
{
    if (m_channel < 0 || m_channel >= PYXAnalyse::PresetChannels)
        return nullptr;
    return &m_record->bctPresets[m_channel];
}

// An empty list gives index -1; itemData is then invalid and the result is -1.
int CVideoAnalyseConfig::algorithmAt(int index) const
{
    const QVariant value = ui->comboBoxArithmetic->itemData(index);
    return value.isValid() ? value.toInt() : -1;
}

void CVideoAnalyseConfig::afterFill(bool ok)
{
    PYX_VideoAnalyseInfo &r = *m_record;
    // Re-read on each fill, so the channel follows the device bound at the time of the reply.
    m_channel = boundDevice().channel();
    // Cancel stays outside the group, so it keeps its state even when the reply failed.
    setChildrenEnabled(ok, {ui->toolButtonCancel});

    QComboBox *list = ui->comboBoxArithmetic;
    // Clearing and refilling fire currentIndexChanged, so onArithmethisChoice runs on the interim
    // positions; the steps below settle the final state.
    list->clear();
    // Perimeter, object care and diagnosis depend on the channel's support byte; dome tracking
    // depends on the device's ability alone.
    const bool offered[] = {supports(r.peaSupport), supports(r.oscSupport), supports(r.avdSupport),
                            boundDevice().hasAbility(Ability::Dome)};
    for (int i = 0; i < int(std::size(kAlgorithms)); ++i) {
        if (offered[i])
            list->addItem(pageText(kAlgorithms[i].text), int(kAlgorithms[i].value));
    }
    // Selected by the stored value; the old dome value selects dome tracking.
    const int stored = r.algorithm;
    // findData gives -1 when the stored value was not offered, leaving nothing selected;
    // storeOwnFields then keeps the stored algorithm. For example, DomeTrackingOld looks up
    // DomeTracking.
    list->setCurrentIndex(list->findData(isDome(stored) ? int(PYXAnalyse::DomeTracking) : stored));

    ui->checkBoxEnable->setChecked(r.enable != 0);
    LinkRows rows;
    rows.record = true;
    rows.snapshot = r.snapshotSupported != 0;
    rows.ptz = r.ptzSupported != 0;
    rows.writeLog = r.writeLogSupported != 0;
    rows.phoneReport = r.phoneReportSupported != 0;
    rows.ftp = r.ftpSupported != 0;
    // Device type kCameraType hides the show-message row; every other type shows it.
    rows.showMessage = boundDevice().deviceType() != kCameraType;
    // The two channel counts are summed as qint64 and passed as one total.
    rows.channels = qint64(r.channelCountA) + qint64(r.channelCountB);
    rows.alarmOuts = r.alarmOutCount;
    loadLink(rows);

    // Visibility here follows the stored algorithm, overriding what the interim list changes set.
    const bool diagnosis = stored == PYXAnalyse::Diagnosis;
    ui->checkBoxEnableShowTraces->setVisible(!diagnosis);
    ui->checkBoxEnableRegulation->setVisible(!diagnosis);
    // Runs after loadLink, so the rows it prepared are disabled again for dome tracking.
    if (isDome(stored))
        setLinkageEnabled(false);

    // Hands the stored rule of the stored algorithm to its dialog. Only the exact DomeTracking
    // value fills the dome dialog here.
    switch (stored) {
    case PYXAnalyse::Perimeter:
        ui->checkBoxEnableShowTraces->setChecked(r.pea.showTraces != 0);
        ui->checkBoxEnableRegulation->setChecked(r.pea.displayRule != 0);
        m_painting->setRuleData(&r.pea);
        break;
    case PYXAnalyse::ObjectCare:
        ui->checkBoxEnableShowTraces->setChecked(r.osc.showTraces != 0);
        ui->checkBoxEnableRegulation->setChecked(r.osc.displayRule != 0);
        m_goods->setRuleData(&r.osc, 0);
        break;
    case PYXAnalyse::Diagnosis: m_diagnosis->setStrRuleAVD(&r.avd); break;
    case PYXAnalyse::DomeTracking:
        // For dome tracking the trace box shows and stores nothing of its own: it mirrors the
        // rule's enable flag.
        ui->checkBoxEnableShowTraces->setChecked(r.bct.ruleEnable != 0);
        m_dome->setDomeTrackInfo(&r.bct, int(boundDevice().loginId()), presetEntry());
        break;
    default: break;
    }
    // Applies the enable state to the children. That state may re-enable them, so a failed reply
    // disables them again just after.
    onEnableCheckStatusChanged(r.enable ? Qt::Checked : Qt::Unchecked);
    if (!ok)
        setChildrenEnabled(false, {ui->toolButtonCancel});
}

void CVideoAnalyseConfig::storeOwnFields()
{
    PYX_VideoAnalyseInfo &r = *m_record;
    // The enable flag is stored whatever algorithm is chosen.
    storeFlag(r.enable, ui->checkBoxEnable->isChecked());
    // Nothing chosen keeps the stored algorithm.
    if (const int chosen = algorithmAt(ui->comboBoxArithmetic->currentIndex()); chosen >= 0)
        r.algorithm = isDome(chosen) ? int32_t(PYXAnalyse::DomeTracking) : chosen;
    // The new algorithm is already in r.algorithm, so the two flags land in the newly chosen rule.
    // Diagnosis and dome rules keep their stored flags.
    const int32_t traces = ui->checkBoxEnableShowTraces->isChecked() ? 1 : 0;
    const int32_t display = ui->checkBoxEnableRegulation->isChecked() ? 1 : 0;
    if (r.algorithm == PYXAnalyse::Perimeter) {
        r.pea.showTraces = traces;
        r.pea.displayRule = display;
    } else if (r.algorithm == PYXAnalyse::ObjectCare) {
        r.osc.showTraces = traces;
        r.osc.displayRule = display;
    }
}

void CVideoAnalyseConfig::onEnableCheckStatusChanged(int state)
{
    // The enable box and the control buttons stay usable, so the analysis can be switched back on
    // and the page closed.
    setChildrenEnabled(state == Qt::Checked,
                       {ui->checkBoxEnable, ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel});
    // Tests the stored algorithm, not the list's current choice.
    if (isDome(m_record->algorithm))
        setLinkageEnabled(false);
}

void CVideoAnalyseConfig::setLinkageEnabled(bool on)
{
    // The trace box is hidden as well as disabled when linkage is off.
    ui->checkBoxEnableShowTraces->setVisible(on);
    QWidget *const linkage[] = {ui->toolButtonPeriodSetting,
                                ui->lineEditInterval,
                                ui->comboBoxAlarmOutChannel,
                                ui->comboBoxRecordChannel,
                                ui->comboBoxSnapshotChannel,
                                ui->comboBoxTourChannel,
                                ui->checkBoxEnableAlarmOut,
                                ui->checkBoxEnableRecord,
                                ui->checkBoxEnableSnapshot,
                                ui->checkBoxEnableTour,
                                ui->lineEditAlarmOutDelay,
                                ui->lineEditRecordDelay,
                                ui->labelAlarmOut,
                                ui->labelDelayAlarmOut,
                                ui->labelSecondsAlarmOut,
                                ui->labelDelayRecord,
                                ui->labelRecord,
                                ui->labelSnapshot,
                                ui->labelTour,
                                ui->labelPTZLink,
                                ui->comboBoxPTZActivitionChannel,
                                ui->comboBoxPTZActionOpr,
                                ui->comboBoxShowMessage,
                                ui->labelShowMessage,
                                ui->comboBoxSendEmail,
                                ui->labelSendEmail,
                                ui->comboBoxWriteLog,
                                ui->labelWriteLog,
                                ui->comboBoxBuzzer,
                                ui->labelBuzzer,
                                ui->comboBoxFTP,
                                ui->labelFTP,
                                ui->comboBoxPhoneReport,
                                ui->labelPMS};
    // Every widget of the linkage area takes the same enabled state.
    for (QWidget *w : linkage)
        w->setEnabled(on);
}

void CVideoAnalyseConfig::onArithmethisChoice(int index)
{
    // A cleared list gives -1. That value is neither diagnosis nor dome, so both boxes show and
    // the linkage stays enabled.
    const int value = algorithmAt(index);
    const bool diagnosis = value == PYXAnalyse::Diagnosis;
    ui->checkBoxEnableShowTraces->setVisible(!diagnosis);
    ui->checkBoxEnableRegulation->setVisible(!diagnosis);
    setLinkageEnabled(!isDome(value));
}

void CVideoAnalyseConfig::askSnapshot(int kind)
{
    // Recorded before the request goes out, so that the answer can be matched to it.
    m_pendingSnapshot = kind;
    emit catchRulePicture(kind);
}

void CVideoAnalyseConfig::onFunctionChoice()
{
    PYX_VideoAnalyseInfo &r = *m_record;
    // Each case asks for its snapshot before exec. The answer is then routed into the modal dialog
    // while it runs. Diagnosis asks for no picture; the dome dialog's picture follows its preset
    // command, awaited in the constructor's lambda.
    switch (algorithmAt(ui->comboBoxArithmetic->currentIndex())) {
    case PYXAnalyse::Perimeter:
        askSnapshot(SnapshotPerimeter);
        m_painting->setRuleData(&r.pea);
        m_painting->exec();
        break;
    case PYXAnalyse::ObjectCare:
        askSnapshot(SnapshotObjectCare);
        m_goods->setRuleData(&r.osc, r.oscKinds);
        m_goods->exec();
        break;
    case PYXAnalyse::Diagnosis:
        m_diagnosis->setStrRuleAVD(&r.avd);
        m_diagnosis->exec();
        break;
    case PYXAnalyse::DomeTracking:
        m_dome->setDomeTrackInfo(&r.bct, m_channel, presetEntry());
        m_dome->exec();
        break;
    default: break;
    }
}

void CVideoAnalyseConfig::onRuleCapturepicType(const QString &path, int kind)
{
    // Only the snapshot this page asked for reaches a dialog.
    if (kind != m_pendingSnapshot || kind == SnapshotNone)
        return;
    // Cleared on the first match, so a repeated answer of the same kind is dropped. For example,
    // with kind 1 awaited, an answer of kind 2 is ignored and kind 1 stays awaited.
    m_pendingSnapshot = SnapshotNone;
    switch (kind) {
    case SnapshotPerimeter: emit updateRulePEACapturepic(path); break;
    case SnapshotObjectCare: emit updateRuleOSACapturepic(path); break;
    case SnapshotDome: emit updateRuleBCTCapturepic(path); break;
    default: break;
    }
}

void CVideoAnalyseConfig::onGetStrRulePea()
{
    const PYX_PeaRule &edited = *m_painting->ruleBlock();
    PYX_PeaRule &pea = m_record->pea;
    // Both switches are copied, but only the active shape: the line when lineOn, otherwise the
    // area. The other shape keeps its stored points.
    pea.areaOn = edited.areaOn;
    pea.lineOn = edited.lineOn;
    if (edited.lineOn)
        pea.line = edited.line;
    else
        pea.area = edited.area;
}

void CVideoAnalyseConfig::onGetStrRuleOSC()
{
    const PYX_OscRule &edited = *m_goods->ruleBlock();
    PYX_OscRule &osc = m_record->osc;
    osc.strandedOn = edited.strandedOn;
    osc.stolenOn = edited.stolenOn;
    osc.parkingOn = edited.parkingOn;
    // Only the active kind's region: each kind keeps its own.
    if (edited.strandedOn)
        osc.stranded = edited.stranded;
    else if (edited.stolenOn)
        osc.stolen = edited.stolen;
    else if (edited.parkingOn)
        osc.parking = edited.parking;
}

void CVideoAnalyseConfig::onGetStrRulwAVD()
{
    // Only entries 0 and 7 of the dialog's array are taken; the other diagnosis fields keep their
    // stored values.
    const int32_t *edited = m_diagnosis->strRuleAVD();
    m_record->avd.sensitivity = edited[0];
    m_record->avd.sceneChangeDetect = edited[7];
}

void CVideoAnalyseConfig::onGetStrRulwBCT()
{
    // The dialog's settings (bytes 4 to 323 of the block) and the current channel's entry.
    const PYX_BctRule &edited = m_dome->trackInfo();
    // The bytes before `enable`, and from `reserved324` on, keep their stored values.
    constexpr size_t from = offsetof(PYX_BctRule, enable);
    constexpr size_t to = offsetof(PYX_BctRule, reserved324);
    std::memcpy(reinterpret_cast<char *>(&m_record->bct) + from,
                reinterpret_cast<const char *>(&edited) + from, to - from);
    // A channel outside the preset entries drops the dialog's mask.
    if (PYX_BctPreset *entry = presetEntry())
        *entry = m_dome->maskInfo();
}

namespace {

// Registers the page as the Intelligent Analyse function of the alarm group. The binding predicate
// needs the alarm in/out ability, a bound device and at least one alarm output. The reply
// predicate needs either analysis ability and a bound device, and it also accepts zero alarm
// outputs.
const CPageRegistry::Registration kVideoAnalyseConfigPage(CPageRegistry::describe<CVideoAnalyseConfig>(
    130,
    {
        {.function = DevFn::IntelligentAnalyse,
         .group = DevFn::AlarmGroup,
         .order = 120,
         .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Intelligent Analyse"),
         .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Intelligent Analyse"),
         .icon = "/buttons/AlarmInfoVideoAnalyse.png",
         .image = "AlarmInfoVideoAnalyse",
         .atBinding =
             [](const CPanelFacts &f) { return f.has(Ability::AlarmInOut) && f.bound && f.alarmOut > 0; },
         .atReply =
             [](const CPanelFacts &f) {
                 return (f.has(Ability::IntelligentAnalyse) || f.has(Ability::VideoAnalyse)) && f.bound
                        && f.alarmOut >= 0;
             }},
    }));

} // namespace
