/*
 * Page for one channel's camera image and video settings held in a PYX_CameraParamAll record.
 * onUpdateConfig picks the bound channel's image and video entries, builds the shutter, day/night
 * and fisheye choosers from the record and the device abilities, and fills every control listed in
 * m_fields from its byte offset. It then snapshots each control's state in m_filled. On save,
 * validate checks the exposure range, and beforeSave writes back only the controls whose state
 * differs from the snapshot, so untouched fields keep the bytes read. The registration at the end
 * adds the page to the configuration panel together with the conditions for showing it.
 */
#include "devconfig/media/ccameraparamconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devconfiglog.h"
#include "devconfig/media/pageform.h"
#include "core/clanguage.h"

#include "ui_ccameraparamconfig.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace {

// Byte offsets of the per-channel image and video tables; imageBase and videoBase add the entry
// size times the channel.
constexpr int kImageTable = offsetof(PYX_CameraParamAll, image);
constexpr int kVideoTable = offsetof(PYX_CameraParamAll, video);
// 100 µs is 0.1 ms and 80000 µs is 80 ms, the range that validate's message states.
constexpr int kExposureLowest = 100;    // µs
constexpr int kExposureHighest = 80000; // µs

// Day/night modes: value, text, and what offers it: a capability byte of the camera record
// (1..7), an ability byte of the device, or nothing (always offered).
struct DayNightMode
{
    int value;
    const char *text;
    int capability; // -1: none
    std::optional<Ability> ability;
};
// Rows follow this order. Each item stores its value as data, so skipped modes shift rows but not
// values. Example: with capability byte 5 zero, "Smart alert" is absent, and the row after
// "BlackWhite" carries value 4 when byte 6 is set.
constexpr DayNightMode kDayNight[] = {
    {0, QT_TRANSLATE_NOOP("CCameraParamConfig", "StarlightInfrared"), -1, std::nullopt},
    {1, QT_TRANSLATE_NOOP("CCameraParamConfig", "WiteFullColor"), -1, std::nullopt},
    {2, QT_TRANSLATE_NOOP("CCameraParamConfig", "BlackWhite"), -1, std::nullopt},
    {3, QT_TRANSLATE_NOOP("CCameraParamConfig", "Smart alert"), 5, std::nullopt},
    {4, QT_TRANSLATE_NOOP("CCameraParamConfig", "IntelligentVariableLight"), 6, std::nullopt},
    {5, QT_TRANSLATE_NOOP("CCameraParamConfig", "IntelligentInfrared"), 6, std::nullopt},
    {6, QT_TRANSLATE_NOOP("CCameraParamConfig", "Plate Detect"), -1, Ability::PlateDetect},
};

// Fisheye scenes by mounting.
struct FisheyeScene
{
    int mounting;
    const char *text;
    int value;
};
// Mounting 0 offers four scenes, mounting 2 offers one, and any other mounting offers none. The
// value goes into item data, so "ORIG" under mounting 2 stores 3.
constexpr FisheyeScene kFisheyeScenes[] = {
    {0, "ORIG", 0}, {0, "R", 1}, {0, "P360_SEPE", 6}, {0, "RRRR_R", 10}, {2, "ORIG", 3},
};

// Milliseconds with up to three decimals after the language's decimal point.
QRegularExpression exposurePattern()
{
    // A full match is "100", or up to two digits, the language's decimal point, and one to three
    // digits, for example "12.5". The point is escaped so that it is taken literally.
    return QRegularExpression(QStringLiteral("100|([0-9]{0,2}[%1][0-9]{1,3})")
                                  .arg(QRegularExpression::escape(CLanguage::numberLocale().decimalPoint())));
}
// A level is "100" or at most two digits, which covers 0 to 100.
const QRegularExpression kLevelPattern(QStringLiteral("100|[0-9]{0,2}"));

} // namespace

CCameraParamConfig::CCameraParamConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CCameraParamConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CCameraParamConfig"));
    // The record is registered with the base, and m_record points at it for direct field access.
    initRecord(ConfigCameraParam, &m_record);

    ui->setupUi(this);
    adoptCommandButtons(this, ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    for (QLineEdit *e : {ui->lineEditExposureModeTimeLower, ui->lineEditExposureModeTimeUpper})
        e->setValidator(new QRegularExpressionValidator(exposurePattern(), e));
    for (QLineEdit *e : {ui->lineEditAGCUpper, ui->lineEditWideDynamicUpper, ui->lineEditAEReference,
                         ui->lineEditClearFogLevel})
        e->setValidator(new QRegularExpressionValidator(kLevelPattern, e));
    const std::pair<QSlider *, QLabel *> sliders[] = {
        {ui->SoftPhotoAdjustSlider, ui->labelSoftPhotoAdjust},
        {ui->horizontalSliderDNCThreshold, ui->labelDNCThresholdValue},
        {ui->horizontalSliderAESensitivity, ui->labelAESensitivityValue},
    };
    for (const auto &[slider, shown] : sliders) {
        QLabel *l = shown;
        // Each label shows its slider's current number as the slider moves.
        connect(slider, &QSlider::valueChanged, l, [l](int v) { l->setText(QString::number(v)); });
    }
    // No clear-fog choice is shown until a reply fills it.
    ui->comboBoxClearFog->setCurrentIndex(-1);
    m_timeGroup = {ui->labelTime, ui->lineEditExposureModeTimeLower, ui->labelDash,
                   ui->lineEditExposureModeTimeUpper, ui->labelMs};
    m_adjustGroup = {ui->labelDayNightAdjust, ui->SoftPhotoAdjustSlider, ui->labelSoftPhotoAdjust};
    m_thresholdGroup = {ui->labelDNCThreshold, ui->horizontalSliderDNCThreshold, ui->labelDNCThresholdValue};
    showRow(m_adjustGroup, false);
    m_modeRow = {ui->labelMode, ui->comboBoxParamMode};
    m_fogRow = {ui->labelClearFog, ui->comboBoxClearFog, ui->labelClearFogLevel, ui->lineEditClearFogLevel};
    m_fisheyeRow = {ui->labelFisheyeSecene, ui->comboBoxFisheyeSecene, ui->labelFisheyeApp,
                    ui->comboBoxFisheyeApp};

    // Each entry gives a widget, whether its offset lies in the video entry (true) or the image
    // entry, its byte offset in that entry, and a scale. With scale 2 (slow shutter), a stored 4
    // shows row 2, and row 3 writes 6. beforeSave pairs m_filled[i] with m_fields[i], so the order
    // of this list matters.
    m_fields = {
        {ui->comboBoxSceneMode, false, offsetof(PYX_CameraImageParam, scene), 1},
        {ui->lineEditAEReference, false, offsetof(PYX_CameraImageParam, aeReference), 1},
        {ui->comboBoxAutoIris, false, offsetof(PYX_CameraImageParam, autoIris), 1},
        {ui->comboBoxBlacklight, false, offsetof(PYX_CameraImageParam, backlight), 1},
        {ui->lineEditAGCUpper, false, offsetof(PYX_CameraImageParam, agcUpper), 1},
        {ui->comboBoxAGC, false, offsetof(PYX_CameraImageParam, agc), 1},
        {ui->comboBoxFlip, false, offsetof(PYX_CameraImageParam, flip), 1},
        {ui->comboBoxMirror, false, offsetof(PYX_CameraImageParam, mirror), 1},
        {ui->comboBoxAntiFlashing, false, offsetof(PYX_CameraImageParam, antiFlashing), 1},
        {ui->comboBoxSlowShutter, false, offsetof(PYX_CameraImageParam, slowShutter), 2},
        {ui->comboBoxIRCUT, false, offsetof(PYX_CameraImageParam, irCut), 1},
        {ui->horizontalSliderDNCThreshold, false, offsetof(PYX_CameraImageParam, dncThreshold), 1},
        {ui->horizontalSliderAESensitivity, false, offsetof(PYX_CameraImageParam, aeSensitivity), 1},
        {ui->comboBoxDayNTLevel, false, offsetof(PYX_CameraImageParam, dayNoiseLevel), 1},
        {ui->comboBoxNightNTLevel, false, offsetof(PYX_CameraImageParam, nightNoiseLevel), 1},
        {ui->comboBoxIRSwap, false, offsetof(PYX_CameraImageParam, irSwap), 1},
        {ui->lineEditWideDynamicUpper, true, offsetof(PYX_CameraVideoParam, wideDynamicLevel), 1},
        {ui->comboBoxWideDynamic, true, offsetof(PYX_CameraVideoParam, wideDynamic), 1},
        {ui->comboBoxVideoProfile, true, offsetof(PYX_CameraVideoParam, videoProfile), 1},
    };

    connect(ui->lineEditExposureModeTimeLower, &QLineEdit::textChanged, this,
            &CCameraParamConfig::onLeExposureModeTimeChanged);
    connect(ui->lineEditExposureModeTimeUpper, &QLineEdit::textChanged, this,
            &CCameraParamConfig::onLeExposureModeTimeChanged);
    connect(ui->comboBoxExposureMode, &QComboBox::currentIndexChanged, this,
            &CCameraParamConfig::onCurrentIndexChangedScene);
    connect(ui->comboBoxDayNightMode, &QComboBox::currentIndexChanged, this,
            &CCameraParamConfig::onCurrentIndexDayNightModeChanged);
    // The AGC upper edit follows the chooser: any row other than 0 enables it. onUpdateConfig sets
    // it again after filling.
    connect(ui->comboBoxAGC, &QComboBox::currentIndexChanged, ui->lineEditAGCUpper,
            [this](int i) { ui->lineEditAGCUpper->setEnabled(i != 0); });
    connect(ui->comboBoxWideDynamic, &QComboBox::currentIndexChanged, ui->lineEditWideDynamicUpper,
            [this](int i) { ui->lineEditWideDynamicUpper->setEnabled(i != 0); });
    connect(ui->comboBoxClearFog, &QComboBox::currentIndexChanged, ui->lineEditClearFogLevel,
            [this](int i) { ui->lineEditClearFogLevel->setEnabled(i != 0); });
}

CCameraParamConfig::~CCameraParamConfig() = default;

int CCameraParamConfig::exposureMicroseconds(const QString &text)
{
    // The text in milliseconds is read through plainDecimal, and 0.0001 is added so that float
    // rounding does not drop a microsecond. Example: "0.1" gives about 100.1, truncated to 100.
    const float micro = (CLanguage::plainDecimal(text).toFloat() + 0.0001f) * 1000;
    // A time beyond what an int holds is refused by the range check, never converted.
    if (std::isnan(micro))
        return 0;
    if (micro >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (micro <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(micro);
}

// Integer division: 2000 µs shows 1/500, and 3000 µs shows 1/333.
QString CCameraParamConfig::shutterText(quint32 microseconds)
{
    // A shutter time of 0 has no fraction to show.
    const QString fraction = microseconds ? QString::number(1000000u / microseconds) : QStringLiteral("?");
    //: A manual shutter time; %1 is the denominator of the fraction of a second.
    return tr("HandOper1/%1").arg(fraction);
}

int CCameraParamConfig::channel() const
{
    const int channel = boundDevice().channel();
    // Channels outside 0..63 give -1. Every caller checks for that before it indexes the tables or
    // computes a base.
    return channel >= 0 && channel < 64 ? channel : -1;
}

int CCameraParamConfig::imageBase() const
{
    // Example: channel 2 starts two image entries past the start of the image table.
    return kImageTable + int(sizeof(PYX_CameraImageParam)) * channel();
}

int CCameraParamConfig::videoBase() const
{
    return kVideoTable + int(sizeof(PYX_CameraVideoParam)) * channel();
}

void CCameraParamConfig::showRow(const QList<QWidget *> &row, bool shown)
{
    for (QWidget *w : row)
        w->setVisible(shown);
}

void CCameraParamConfig::onCurrentIndexChangedScene(int index)
{
    showRow(m_timeGroup, index == 0);
}

void CCameraParamConfig::onLeExposureModeTimeChanged()
{
    // When the lower time exceeds the upper one, the upper field is set to the lower text. Typing
    // an upper value below the lower one therefore snaps back.
    if (CLanguage::plainDecimal(ui->lineEditExposureModeTimeLower->text()).toDouble()
            - CLanguage::plainDecimal(ui->lineEditExposureModeTimeUpper->text()).toDouble()
        > 0)
        ui->lineEditExposureModeTimeUpper->setText(ui->lineEditExposureModeTimeLower->text());
}

void CCameraParamConfig::switchDayNightRow(int value)
{
    // Mode values 0 to 2 show the threshold slider; any other value shows the soft photo adjust
    // row.
    const bool threshold = value >= 0 && value <= 2;
    showRow(m_adjustGroup, !threshold);
    showRow(m_thresholdGroup, threshold);
}

void CCameraParamConfig::onCurrentIndexDayNightModeChanged(int index)
{
    // The mode is read from item data, not from the row, because rows may have been skipped.
    switchDayNightRow(index >= 0 ? ui->comboBoxDayNightMode->itemData(index).toInt() : 0);
}

QVariant CCameraParamConfig::state(QWidget *w) const
{
    // The state gives a comparable snapshot: the row for choosers, the value for sliders, and the
    // text for edits. Any other widget gives an invalid QVariant.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentIndex();
    if (auto *s = qobject_cast<QSlider *>(w))
        return s->value();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return QVariant();
}

void CCameraParamConfig::onUpdateConfig(int configId, long loginId, int channelNo, char *data, int ok)
{
    if (!isOwnReply(configId, loginId, channelNo))
        return;
    qCDebug(lcDevConfig) << "Update CameraParam Config";
    CConfigPageBase::onUpdateConfig(configId, loginId, channelNo, data, ok);
    if (channel() < 0) {
        // The whole device has no image entries: nothing to show or to send.
        setControlsEnabled(false);
        return;
    }
    PYX_CameraParamAll &r = *m_record;
    const PYX_CameraImageParam &image = r.image[channel()];
    const PYX_CameraVideoParam &video = r.video[channel()];

    // Shutter times, longest first, compared unsigned; at most the list's room.
    ui->comboBoxExposureMode->blockSignals(true);
    ui->comboBoxExposureMode->clear();
    ui->comboBoxExposureMode->addItem(tr("Auto"));
    // The count is clamped to the list's room, so a bad count never reads past the shutter array.
    const int shutters = std::clamp(r.shutterCount, 0, PYX_MaxShutterTimes);
    for (int i = 0; i < shutters; ++i) {
        // This selection sort reorders the record's own array longest first, and that order is
        // what a save sends back. Example: {1000, 4000, 2000} becomes {4000, 2000, 1000}, listed
        // after Auto as 1/250, 1/500 and 1/1000.
        for (int j = i + 1; j < shutters; ++j) {
            if (r.shutterTimes[j] > r.shutterTimes[i])
                std::swap(r.shutterTimes[i], r.shutterTimes[j]);
        }
    }
    for (int i = 0; i < shutters; ++i)
        ui->comboBoxExposureMode->addItem(shutterText(r.shutterTimes[i]));
    ui->comboBoxExposureMode->blockSignals(false);
    // The index is set after unblocking. The direct call below also runs the slot, because no
    // signal comes when the index does not change.
    ui->comboBoxExposureMode->setCurrentIndex(
        image.exposureMode >= 0 && image.exposureMode < ui->comboBoxExposureMode->count() ? image.exposureMode
                                                                                          : -1);
    onCurrentIndexChangedScene(ui->comboBoxExposureMode->currentIndex());
    // When both limits are 0, the fields show the full range, 0 to 80 ms.
    if (image.exposureLower == 0 && image.exposureUpper == 0) {
        ui->lineEditExposureModeTimeLower->setText(QStringLiteral("0"));
        ui->lineEditExposureModeTimeUpper->setText(CLanguage::decimal(80.0, 1));
    } else {
        ui->lineEditExposureModeTimeLower->setText(CLanguage::decimal(image.exposureLower / 1000.0, 3));
        ui->lineEditExposureModeTimeUpper->setText(CLanguage::decimal(image.exposureUpper / 1000.0, 3));
    }
    // These texts are what exposureEdited compares against.
    m_lowerFilled = ui->lineEditExposureModeTimeLower->text();
    m_upperFilled = ui->lineEditExposureModeTimeUpper->text();

    // Day and night.
    ui->comboBoxDayNightMode->blockSignals(true);
    ui->comboBoxDayNightMode->clear();
    for (const DayNightMode &m : kDayNight) {
        // A mode with an ability is decided by the device's ability alone; otherwise the record's
        // capability byte decides, and -1 means always offered.
        const bool offered = m.ability ? boundDevice().hasAbility(*m.ability)
                                       : (m.capability < 0 || r.capabilities[m.capability] != 0);
        if (offered)
            ui->comboBoxDayNightMode->addItem(tr(m.text), m.value);
    }
    ui->comboBoxDayNightMode->blockSignals(false);
    // Capability byte 6 decides whether the soft photo slider and its label are filled from the
    // record.
    if (r.capabilities[6]) {
        showNumber(ui->SoftPhotoAdjustSlider, video.dayNightLevel);
        ui->labelSoftPhotoAdjust->setText(QString::number(video.dayNightLevel));
    }
    switchDayNightRow(image.dayNightMode);
    // If the stored mode is not offered, the chooser stays on the row that filling left, which is
    // the first row when any mode was added.
    const int dayNightRow = ui->comboBoxDayNightMode->findData(image.dayNightMode);
    if (dayNightRow >= 0) {
        ui->comboBoxDayNightMode->blockSignals(true);
        ui->comboBoxDayNightMode->setCurrentIndex(dayNightRow);
        ui->comboBoxDayNightMode->blockSignals(false);
    }
    // Day/night is snapshotted apart from m_filled, and beforeSave compares it on its own.
    m_dayNightFilled = state(ui->comboBoxDayNightMode);

    for (const Field &f : std::as_const(m_fields)) {
        const int at = (f.video ? videoBase() : imageBase()) + f.offset;
        if (auto *c = qobject_cast<QComboBox *>(f.widget)) {
            const int value = readInt(at);
            // A scale-2 value is halved by an unsigned shift to get the row; a row outside the
            // list leaves nothing chosen.
            const int index = f.scale == 2 ? int(quint32(value) >> 1) : value;
            c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
        } else {
            // Sliders and edits are shown through showNumber with the same computed offset.
            showNumber(f.widget, at, 4);
        }
    }
    // The upper edits are enabled only on row 1 and only when the reply succeeded.
    ui->lineEditAGCUpper->setEnabled(ok && ui->comboBoxAGC->currentIndex() == 1);
    ui->lineEditWideDynamicUpper->setEnabled(ok && ui->comboBoxWideDynamic->currentIndex() == 1);

    showRow(m_modeRow, boundDevice().hasAbility(Ability::CameraParamMode));
    if (boundDevice().hasAbility(Ability::CameraParamMode))
        ui->comboBoxParamMode->setCurrentIndex(video.paramMode >= 0 && video.paramMode < 4 ? video.paramMode
                                                                                           : -1);

    showRow(m_fogRow, r.capabilities[2] != 0);
    if (r.capabilities[2]) {
        const PYX_ClearFogParam &fog = r.clearFog[channel()];
        // Only 0 and 1 select a row; any other value leaves nothing chosen.
        ui->comboBoxClearFog->setCurrentIndex(fog.on <= 1 ? fog.on : -1);
        showNumber(ui->lineEditClearFogLevel, fog.level);
        ui->lineEditClearFogLevel->setEnabled(ok && ui->comboBoxClearFog->currentIndex() == 1);
    }
    showRow(m_fisheyeRow, r.capabilities[4] != 0);
    if (r.capabilities[4]) {
        ui->comboBoxFisheyeApp->setCurrentIndex(
            r.fisheyeMounting >= 0 && r.fisheyeMounting < 3 ? r.fisheyeMounting : -1);
        // The scene list is rebuilt for the record's mounting each time a reply arrives.
        ui->comboBoxFisheyeSecene->clear();
        for (const FisheyeScene &s : kFisheyeScenes) {
            if (s.mounting == r.fisheyeMounting)
                ui->comboBoxFisheyeSecene->addItem(QLatin1String(s.text), s.value);
        }
        const int sceneRow = ui->comboBoxFisheyeSecene->findData(r.fisheyeScene);
        if (sceneRow >= 0)
            ui->comboBoxFisheyeSecene->setCurrentIndex(sceneRow);
    }
    // The mounting chooser is display only, and beforeSave never writes fisheyeMounting.
    ui->comboBoxFisheyeApp->setEnabled(false);
    // This snapshot makes exposureEdited treat a switch to Auto from another row as an edit.
    m_exposureFilledAuto = ui->comboBoxExposureMode->currentIndex() == 0;
    m_filled.clear();
    for (const Field &f : std::as_const(m_fields))
        m_filled << state(f.widget);
    // The order defines the indices beforeSave uses after the fields: extra is the parameter mode,
    // extra+1 clear fog, extra+2 fog level, extra+3 soft photo slider, extra+4 fisheye scene, and
    // extra+5 exposure mode.
    m_filled << state(ui->comboBoxParamMode) << state(ui->comboBoxClearFog)
             << state(ui->lineEditClearFogLevel) << state(ui->SoftPhotoAdjustSlider)
             << state(ui->comboBoxFisheyeSecene) << state(ui->comboBoxExposureMode);
}

bool CCameraParamConfig::saveCameraParam()
{
    onSaveConfig();
    // The result is true when onSaveConfig did not refuse the save.
    return !saveRefused();
}

bool CCameraParamConfig::exposureEdited() const
{
    // Limits count as edited when either text differs from the filled one or when Auto was not the
    // mode at filling.
    return ui->lineEditExposureModeTimeLower->text() != m_lowerFilled
           || ui->lineEditExposureModeTimeUpper->text() != m_upperFilled || !m_exposureFilledAuto;
}

QString CCameraParamConfig::validate()
{
    if (channel() < 0)
        return tr("Nothing was saved: the whole device has no image settings.");
    const int lower = exposureMicroseconds(ui->lineEditExposureModeTimeLower->text());
    const int upper = exposureMicroseconds(ui->lineEditExposureModeTimeUpper->text());
    // The range is checked only in Auto with edited limits. "0.05" gives 50 µs and is refused,
    // "80" gives 80000 and passes, and "80.001" gives 80001 and is refused.
    if (ui->comboBoxExposureMode->currentIndex() == 0 && exposureEdited()
        && (lower < kExposureLowest || lower > kExposureHighest || upper < kExposureLowest
            || upper > kExposureHighest))
        return tr("The exposure time must be more than 0.1 ms and less than 80 ms");
    return QString();
}

void CCameraParamConfig::beforeSave()
{
    if (channel() < 0)
        return;
    PYX_CameraParamAll &r = *m_record;
    PYX_CameraImageParam &image = r.image[channel()];
    PYX_CameraVideoParam &video = r.video[channel()];
    // The same condition as validate, so only limits that passed the range check are written.
    if (ui->comboBoxExposureMode->currentIndex() == 0 && exposureEdited()) {
        image.exposureLower = exposureMicroseconds(ui->lineEditExposureModeTimeLower->text());
        image.exposureUpper = exposureMicroseconds(ui->lineEditExposureModeTimeUpper->text());
    }
    // Controls the operator left as they were keep the bytes read.
    auto changed = [this](int i, QWidget *w) { return i >= m_filled.size() || state(w) != m_filled.at(i); };
    // A field with no snapshot counts as changed and is written.
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field &f = m_fields.at(i);
        if (!changed(i, f.widget))
            continue;
        const int at = (f.video ? videoBase() : imageBase()) + f.offset;
        if (auto *c = qobject_cast<QComboBox *>(f.widget)) {
            // With no row chosen, nothing is written; otherwise the value is the row times the
            // scale.
            if (c->currentIndex() >= 0)
                writeInt(at, c->currentIndex() * f.scale);
        } else if (auto *s = qobject_cast<QSlider *>(f.widget)) {
            writeInt(at, s->value());
        } else if (auto *e = qobject_cast<QLineEdit *>(f.widget)) {
            // Empty or non-numeric text is written as 0.
            writeInt(at, int(e->text().toUInt()));
        }
    }
    const int extra = int(m_fields.size());
    if (state(ui->comboBoxDayNightMode) != m_dayNightFilled
        && ui->comboBoxDayNightMode->currentIndex() >= 0) {
        // The mode comes from item data. smartAlert is set to 1 for mode 3 and to 0 for any other
        // mode.
        image.dayNightMode = ui->comboBoxDayNightMode->currentData().toInt();
        r.smartAlert[channel()] = image.dayNightMode == 3 ? 1 : 0;
    }
    if (boundDevice().hasAbility(Ability::CameraParamMode) && changed(extra, ui->comboBoxParamMode)
        && ui->comboBoxParamMode->currentIndex() >= 0)
        video.paramMode = ui->comboBoxParamMode->currentIndex();
    // The exposure mode is the row itself, with 0 meaning Auto.
    if (changed(extra + 5, ui->comboBoxExposureMode) && ui->comboBoxExposureMode->currentIndex() >= 0)
        image.exposureMode = ui->comboBoxExposureMode->currentIndex();
    if (r.capabilities[2]) {
        if (changed(extra + 1, ui->comboBoxClearFog) && ui->comboBoxClearFog->currentIndex() >= 0)
            r.clearFog[channel()].on = ui->comboBoxClearFog->currentIndex() != 0 ? 1 : 0;
        if (changed(extra + 2, ui->lineEditClearFogLevel))
            r.clearFog[channel()].level = ui->lineEditClearFogLevel->text().toInt();
    }
    // The scene is written as the chosen item's data value.
    if (r.capabilities[4] && changed(extra + 4, ui->comboBoxFisheyeSecene)
        && ui->comboBoxFisheyeSecene->currentIndex() >= 0)
        r.fisheyeScene = ui->comboBoxFisheyeSecene->currentData().toInt();
    if (boundDevice().hasAbility(Ability::SoftPhotoAdjust) && changed(extra + 3, ui->SoftPhotoAdjustSlider))
        video.dayNightLevel = ui->SoftPhotoAdjustSlider->value();
}

namespace {

// Registers the page in the general group at order 40. atBinding offers it for an IPC, or when
// DigitalCameraParam is present and digital is non-zero. atReply also needs a bound device that is
// not unavailable and, on the digital path, a channel at or above analog.
const CPageRegistry::Registration kCameraParamConfigPage(CPageRegistry::describe<CCameraParamConfig>(
    40, {
            {.function = DevFn::CameraParam,
             .group = DevFn::GeneralGroup,
             .order = 40,
             .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Camera Param"),
             .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Camera Param"),
             .icon = "/buttons/CameraParam.png",
             .image = "CameraParam",
             .atBinding =
                 [](const CPanelFacts &f) {
                     return f.ipc || (f.has(Ability::DigitalCameraParam) && f.digital != 0);
                 },
             .atReply =
                 [](const CPanelFacts &f) {
                     return f.bound && !f.unavailable
                            && (f.ipc
                                || (f.has(Ability::DigitalCameraParam) && f.digital != 0
                                    && f.channel >= f.analog));
                 }},
        }));

} // namespace
