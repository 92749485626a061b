#include "devconfig/media/ccameraparamconfig.h"

#include "devconfig/framework/bounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/commandrow.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr int kImageTable = offsetof(PYX_CameraParamAll, image);
constexpr int kVideoTable = offsetof(PYX_CameraParamAll, video);
constexpr int kExposureLowest = 100;    // µs
constexpr int kExposureHighest = 80000; // µs

// Day/night modes: value, text, and what offers it (0 always, 1..7 capability byte,
// 1000 + n ability byte n).
struct DayNightMode
{
    int value;
    const char *text;
    int offeredBy;
};
constexpr DayNightMode kDayNight[] = {
    {0, QT_TRANSLATE_NOOP("CCameraParamConfig", "StarlightInfrared"), -1},
    {1, QT_TRANSLATE_NOOP("CCameraParamConfig", "WiteFullColor"), -1},
    {2, QT_TRANSLATE_NOOP("CCameraParamConfig", "BlackWhite"), -1},
    {3, QT_TRANSLATE_NOOP("CCameraParamConfig", "Smart alert"), 5},
    {4, QT_TRANSLATE_NOOP("CCameraParamConfig", "IntelligentVariableLight"), 6},
    {5, QT_TRANSLATE_NOOP("CCameraParamConfig", "IntelligentInfrared"), 6},
    {6, QT_TRANSLATE_NOOP("CCameraParamConfig", "Plate Detect"), 1174},
};

// Fisheye scenes by mounting.
struct FisheyeScene
{
    int mounting;
    const char *text;
    int value;
};
constexpr FisheyeScene kFisheyeScenes[] = {
    {0, "ORIG", 0}, {0, "R", 1}, {0, "P360_SEPE", 6}, {0, "RRRR_R", 10}, {2, "ORIG", 3},
};

const QRegularExpression kExposurePattern(QStringLiteral("100|([0-9]{0,2}[.][0-9]{1,3})"));
const QRegularExpression kLevelPattern(QStringLiteral("100|[0-9]{0,2}"));

} // namespace

CCameraParamConfig::CCameraParamConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CCameraParamConfig"));
    initRecord(ConfigCameraParam, &m_record);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(15);
    auto label = [this](const QString &text, const char *name = nullptr) {
        auto *l = new QLabel(text, this);
        if (name)
            l->setObjectName(QLatin1String(name));
        return l;
    };
    auto combo = [this](const char *name, const QStringList &items, int width = 150) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        c->setMinimumWidth(qMin(width, 80));
        c->setMaximumWidth(width);
        return c;
    };
    const QStringList offOn{tr("OFF"), tr("ON")};
    auto levelEdit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(150);
        e->setValidator(new QRegularExpressionValidator(kLevelPattern, e));
        return e;
    };
    auto slider = [this](const char *name, int low, int high, int value, QLabel **shown) {
        auto *s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QLatin1String(name));
        s->setRange(low, high);
        s->setPageStep(1);
        s->setValue(value);
        *shown = new QLabel(QString::number(value), this);
        QLabel *l = *shown;
        connect(s, &QSlider::valueChanged, l, [l](int v) { l->setText(QString::number(v)); });
        return s;
    };
    int row = 0;
    auto pair = [&](QWidget *a, QWidget *b, int column) {
        grid->addWidget(a, row, column);
        if (b)
            grid->addWidget(b, row, column + 1);
    };

    // Exposure.
    m_exposure = combo("comboBoxExposureMode", {});
    m_exposure->setFixedWidth(150);
    m_lower = new QLineEdit(this);
    m_lower->setObjectName(QStringLiteral("lineEditExposureModeTimeLower"));
    m_upper = new QLineEdit(this);
    m_upper->setObjectName(QStringLiteral("lineEditExposureModeTimeUpper"));
    auto *timeRow = new QHBoxLayout;
    QLabel *timeLabel = label(tr("Time"));
    QLabel *dash = label(QStringLiteral("--"));
    QLabel *ms = label(tr("ms"));
    for (QLineEdit *e : {m_lower, m_upper}) {
        e->setFixedWidth(80);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setValidator(new QRegularExpressionValidator(kExposurePattern, e));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{timeLabel, m_lower, dash, m_upper, ms})
        timeRow->addWidget(w);
    timeRow->addStretch();
    m_timeGroup = {timeLabel, m_lower, dash, m_upper, ms};
    pair(label(tr("Exposure Mode")), m_exposure, 0);
    grid->addLayout(timeRow, row++, 2, 1, 2);

    // Day and night.
    m_dayNight = combo("comboBoxDayNightMode", {});
    for (int i = 0; i < 6; ++i)
        m_dayNight->addItem(tr(kDayNight[i].text));
    QLabel *adjustShown = nullptr;
    QLabel *thresholdShown = nullptr;
    m_adjust = slider("SoftPhotoAdjustSlider", 1, 5, 3, &adjustShown);
    m_adjustValue = adjustShown;
    auto *threshold = slider("horizontalSliderDNCThreshold", 10, 50, 20, &thresholdShown);
    QLabel *adjustLabel = label(tr("Dayandnightadjustment"));
    QLabel *thresholdLabel = label(tr("DNC Threshold"));
    m_adjustGroup = {adjustLabel, m_adjust, m_adjustValue};
    m_thresholdGroup = {thresholdLabel, threshold, thresholdShown};
    auto *dayNightRow = new QHBoxLayout;
    for (QWidget *w : m_adjustGroup + m_thresholdGroup)
        dayNightRow->addWidget(w);
    pair(label(tr("Day/Night Mode")), m_dayNight, 0);
    grid->addLayout(dayNightRow, row++, 2, 1, 2);
    showRow(m_adjustGroup, false);

    auto *scene = combo("comboBoxSceneMode", {tr("Auto"), tr("Indoor"), tr("Outdoor")});
    scene->setFixedWidth(150);
    pair(label(tr("Scene Mode")), scene, 0);
    ++row;
    auto *profile = combo("comboBoxVideoProfile", {tr("Style1"), tr("Style2"), tr("Style3")});
    auto *slowShutter = combo("comboBoxSlowShutter", {tr("None"), tr("Low"), tr("Middle"), tr("Strong")});
    pair(label(tr("Video Profile")), profile, 0);
    pair(label(tr("Slow shutter")), slowShutter, 2);
    ++row;
    QStringList levels;
    for (int i = 0; i <= 5; ++i)
        levels << QString::number(i);
    auto *dayNt = combo("comboBoxDayNTLevel", levels);
    QStringList nightLevels;
    for (const QString &l : levels)
        nightLevels << tr(l.toLatin1().constData());
    auto *nightNt = combo("comboBoxNightNTLevel", nightLevels);
    pair(label(tr("Day NT Level")), dayNt, 0);
    pair(label(tr("Night NT Level")), nightNt, 2);
    ++row;
    m_agc = combo("comboBoxAGC", offOn);
    m_agcUpper = levelEdit("lineEditAGCUpper");
    pair(label(tr("AGC")), m_agc, 0);
    pair(label(tr("Upper")), m_agcUpper, 2);
    ++row;
    m_wide = combo("comboBoxWideDynamic", offOn);
    m_wideUpper = levelEdit("lineEditWideDynamicUpper");
    pair(label(tr("Wide Dynamic")), m_wide, 0);
    pair(label(tr("Upper")), m_wideUpper, 2);
    ++row;
    auto *aeReference = levelEdit("lineEditAEReference");
    pair(label(tr("AE Reference")), aeReference, 0);
    grid->addWidget(label(tr("(Default 50)")), row++, 2);
    QLabel *sensitivityShown = nullptr;
    auto *sensitivity = slider("horizontalSliderAESensitivity", 1, 10, 5, &sensitivityShown);
    pair(label(tr("AE Sensitivity")), sensitivity, 0);
    grid->addWidget(sensitivityShown, row++, 2);
    m_paramMode = combo("comboBoxParamMode",
                        {tr("NormalMode"), tr("CorridorMode1"), tr("Reflection"), tr("CorridorMode2")});
    QLabel *modeLabel = label(tr("Mode"), "labelMode");
    pair(modeLabel, m_paramMode, 0);
    m_modeRow = {modeLabel, m_paramMode};
    ++row;
    auto *irCut = combo("comboBoxIRCUT", {tr("SyncSwitch"), tr("AutoSwitch")});
    pair(label(tr("IR_CUT")), irCut, 0);
    ++row;
    m_fog = combo("comboBoxClearFog", offOn);
    m_fog->setCurrentIndex(-1);
    m_fogLevel = levelEdit("lineEditClearFogLevel");
    QLabel *fogLabel = label(tr("Clear Fog"), "labelClearFog");
    QLabel *fogLevelLabel = label(tr("Level"), "labelClearFogLevel");
    pair(fogLabel, m_fog, 0);
    pair(fogLevelLabel, m_fogLevel, 2);
    m_fogRow = {fogLabel, m_fog, fogLevelLabel, m_fogLevel};
    ++row;
    m_fisheyeScene = combo("comboBoxFisheyeSecene", {});
    m_fisheyeApp = combo("comboBoxFisheyeApp", {tr("Ceil"), tr("Tabl"), tr("Wall")});
    m_fisheyeApp->setEnabled(false);
    QLabel *sceneLabel = label(tr("Fisheye Secene"), "labelFisheyeSecene");
    QLabel *appLabel = label(tr("Fisheye App"), "labelFisheyeApp");
    pair(sceneLabel, m_fisheyeScene, 0);
    pair(appLabel, m_fisheyeApp, 2);
    m_fisheyeRow = {sceneLabel, m_fisheyeScene, appLabel, m_fisheyeApp};
    ++row;
    QComboBox *switches[6];
    const char *const switchNames[] = {"comboBoxBlacklight", "comboBoxMirror", "comboBoxAntiFlashing",
                                       "comboBoxAutoIris",   "comboBoxFlip",   "comboBoxIRSwap"};
    const QString switchTexts[] = {tr("Backlight"), tr("Mirror"), tr("Anti flashing"),
                                   tr("Auto Iris"), tr("Flip"),   tr("IR Swap")};
    for (int line = 0; line < 2; ++line) {
        auto *h = new QHBoxLayout;
        for (int i = line * 3; i < line * 3 + 3; ++i) {
            switches[i] = combo(switchNames[i], offOn, 50);
            h->addWidget(label(switchTexts[i]));
            h->addWidget(switches[i]);
        }
        h->addStretch();
        grid->addLayout(h, row++, 0, 1, 4);
    }
    grid->setRowStretch(row++, 1);
    grid->addLayout(commandRow(this, QSize(80, 35)), row, 0, 1, 4);

    m_fields = {
        {scene, false, offsetof(PYX_CameraImageParam, scene), 1},
        {aeReference, false, offsetof(PYX_CameraImageParam, aeReference), 1},
        {switches[3], false, offsetof(PYX_CameraImageParam, autoIris), 1},
        {switches[0], false, offsetof(PYX_CameraImageParam, backlight), 1},
        {m_agcUpper, false, offsetof(PYX_CameraImageParam, agcUpper), 1},
        {m_agc, false, offsetof(PYX_CameraImageParam, agc), 1},
        {switches[4], false, offsetof(PYX_CameraImageParam, flip), 1},
        {switches[1], false, offsetof(PYX_CameraImageParam, mirror), 1},
        {switches[2], false, offsetof(PYX_CameraImageParam, antiFlashing), 1},
        {slowShutter, false, offsetof(PYX_CameraImageParam, slowShutter), 2},
        {irCut, false, offsetof(PYX_CameraImageParam, irCut), 1},
        {threshold, false, offsetof(PYX_CameraImageParam, dncThreshold), 1},
        {sensitivity, false, offsetof(PYX_CameraImageParam, aeSensitivity), 1},
        {dayNt, false, offsetof(PYX_CameraImageParam, dayNoiseLevel), 1},
        {nightNt, false, offsetof(PYX_CameraImageParam, nightNoiseLevel), 1},
        {switches[5], false, offsetof(PYX_CameraImageParam, irSwap), 1},
        {m_wideUpper, true, offsetof(PYX_CameraVideoParam, wideDynamicLevel), 1},
        {m_wide, true, offsetof(PYX_CameraVideoParam, wideDynamic), 1},
        {profile, true, offsetof(PYX_CameraVideoParam, videoProfile), 1},
    };

    connect(m_lower, &QLineEdit::textChanged, this, &CCameraParamConfig::onLeExposureModeTimeChanged);
    connect(m_upper, &QLineEdit::textChanged, this, &CCameraParamConfig::onLeExposureModeTimeChanged);
    connect(m_exposure, &QComboBox::currentIndexChanged, this,
            &CCameraParamConfig::onCurrentIndexChangedScene);
    connect(m_dayNight, &QComboBox::currentIndexChanged, this,
            &CCameraParamConfig::onCurrentIndexDayNightModeChanged);
    connect(m_agc, &QComboBox::currentIndexChanged, m_agcUpper,
            [this](int i) { m_agcUpper->setEnabled(i != 0); });
    connect(m_wide, &QComboBox::currentIndexChanged, m_wideUpper,
            [this](int i) { m_wideUpper->setEnabled(i != 0); });
    connect(m_fog, &QComboBox::currentIndexChanged, m_fogLevel,
            [this](int i) { m_fogLevel->setEnabled(i != 0); });
}

int CCameraParamConfig::exposureMicroseconds(const QString &text)
{
    const float value = text.toFloat();
    return static_cast<int>((value + 0.0001f) * 1000);
}

QString CCameraParamConfig::shutterText(quint32 microseconds)
{
    // A shutter time of 0 has no fraction to show.
    const QString fraction = microseconds ? QString::number(1000000u / microseconds) : QStringLiteral("?");
    return tr("HandOper") + QStringLiteral("1/") + fraction;
}

int CCameraParamConfig::channel() const
{
    return g_bindChannel >= 0 && g_bindChannel < 64 ? g_bindChannel : -1;
}

int CCameraParamConfig::imageBase() const
{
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
    if (m_lower->text().toDouble() - m_upper->text().toDouble() > 0)
        m_upper->setText(m_lower->text());
}

void CCameraParamConfig::switchDayNightRow(int value)
{
    const bool threshold = value >= 0 && value <= 2;
    showRow(m_adjustGroup, !threshold);
    showRow(m_thresholdGroup, threshold);
}

void CCameraParamConfig::onCurrentIndexDayNightModeChanged(int index)
{
    switchDayNightRow(index >= 0 ? m_dayNight->itemData(index).toInt() : 0);
}

QVariant CCameraParamConfig::state(QWidget *w) const
{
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
    qDebug() << "Update CameraParam Config";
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
    m_exposure->blockSignals(true);
    m_exposure->clear();
    m_exposure->addItem(tr("Auto"));
    const int shutters = std::clamp(r.shutterCount, 0, PYX_MaxShutterTimes);
    for (int i = 0; i < shutters; ++i) {
        for (int j = i + 1; j < shutters; ++j) {
            if (r.shutterTimes[j] > r.shutterTimes[i])
                std::swap(r.shutterTimes[i], r.shutterTimes[j]);
        }
    }
    for (int i = 0; i < shutters; ++i)
        m_exposure->addItem(shutterText(r.shutterTimes[i]));
    m_exposure->blockSignals(false);
    m_exposure->setCurrentIndex(
        image.exposureMode >= 0 && image.exposureMode < m_exposure->count() ? image.exposureMode : -1);
    onCurrentIndexChangedScene(m_exposure->currentIndex());
    if (image.exposureLower == 0 && image.exposureUpper == 0) {
        m_lower->setText(QStringLiteral("0"));
        m_upper->setText(QStringLiteral("80.0"));
    } else {
        m_lower->setText(QString::asprintf("%0.3f", image.exposureLower / 1000.0));
        m_upper->setText(QString::asprintf("%0.3f", image.exposureUpper / 1000.0));
    }
    m_lowerFilled = m_lower->text();
    m_upperFilled = m_upper->text();

    // Day and night.
    m_dayNight->blockSignals(true);
    m_dayNight->clear();
    for (const DayNightMode &m : kDayNight) {
        const bool offered = m.offeredBy < 0
                             || (m.offeredBy >= 1000 ? deviceHasAbility(m.offeredBy - 1000)
                                                     : r.capabilities[m.offeredBy] != 0);
        if (offered)
            m_dayNight->addItem(tr(m.text), m.value);
    }
    m_dayNight->blockSignals(false);
    if (r.capabilities[6]) {
        m_adjust->setValue(video.dayNightLevel);
        m_adjustValue->setText(QString::number(video.dayNightLevel));
    }
    switchDayNightRow(image.dayNightMode);
    const int dayNightRow = m_dayNight->findData(image.dayNightMode);
    if (dayNightRow >= 0) {
        m_dayNight->blockSignals(true);
        m_dayNight->setCurrentIndex(dayNightRow);
        m_dayNight->blockSignals(false);
    }
    m_dayNightFilled = state(m_dayNight);

    for (const Field &f : std::as_const(m_fields)) {
        const int value = readInt((f.video ? videoBase() : imageBase()) + f.offset);
        if (auto *c = qobject_cast<QComboBox *>(f.widget)) {
            const int index = f.scale == 2 ? int(quint32(value) >> 1) : value;
            c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
        } else if (auto *s = qobject_cast<QSlider *>(f.widget)) {
            s->setValue(value);
        } else if (auto *e = qobject_cast<QLineEdit *>(f.widget)) {
            e->setText(QString::number(value));
        }
    }
    m_agcUpper->setEnabled(ok && m_agc->currentIndex() == 1);
    m_wideUpper->setEnabled(ok && m_wide->currentIndex() == 1);

    showRow(m_modeRow, deviceHasAbility(170));
    if (deviceHasAbility(170))
        m_paramMode->setCurrentIndex(video.paramMode >= 0 && video.paramMode < 4 ? video.paramMode : -1);

    showRow(m_fogRow, r.capabilities[2] != 0);
    if (r.capabilities[2]) {
        const PYX_ClearFogParam &fog = r.clearFog[channel()];
        m_fog->setCurrentIndex(fog.on <= 1 ? fog.on : -1);
        m_fogLevel->setText(QString::number(fog.level));
        m_fogLevel->setEnabled(ok && m_fog->currentIndex() == 1);
    }
    showRow(m_fisheyeRow, r.capabilities[4] != 0);
    if (r.capabilities[4]) {
        m_fisheyeApp->setCurrentIndex(r.fisheyeMounting >= 0 && r.fisheyeMounting < 3 ? r.fisheyeMounting
                                                                                      : -1);
        m_fisheyeScene->clear();
        for (const FisheyeScene &s : kFisheyeScenes) {
            if (s.mounting == r.fisheyeMounting)
                m_fisheyeScene->addItem(QLatin1String(s.text), s.value);
        }
        const int sceneRow = m_fisheyeScene->findData(r.fisheyeScene);
        if (sceneRow >= 0)
            m_fisheyeScene->setCurrentIndex(sceneRow);
    }
    m_fisheyeApp->setEnabled(false);
    m_exposureFilledAuto = m_exposure->currentIndex() == 0;
    m_filled.clear();
    for (const Field &f : std::as_const(m_fields))
        m_filled << state(f.widget);
    m_filled << state(m_paramMode) << state(m_fog) << state(m_fogLevel) << state(m_adjust)
             << state(m_fisheyeScene) << state(m_exposure);
}

bool CCameraParamConfig::saveCameraParam()
{
    onSaveConfig();
    return !saveRefused();
}

bool CCameraParamConfig::exposureEdited() const
{
    return m_lower->text() != m_lowerFilled || m_upper->text() != m_upperFilled || !m_exposureFilledAuto;
}

QString CCameraParamConfig::validate()
{
    if (channel() < 0)
        return tr("Nothing was saved: the whole device has no image settings.");
    const int lower = exposureMicroseconds(m_lower->text());
    const int upper = exposureMicroseconds(m_upper->text());
    if (m_exposure->currentIndex() == 0 && exposureEdited()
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
    if (m_exposure->currentIndex() == 0 && exposureEdited()) {
        image.exposureLower = exposureMicroseconds(m_lower->text());
        image.exposureUpper = exposureMicroseconds(m_upper->text());
    }
    // Controls the operator left as they were keep the bytes read.
    auto changed = [this](int i, QWidget *w) { return i >= m_filled.size() || state(w) != m_filled.at(i); };
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field &f = m_fields.at(i);
        if (!changed(i, f.widget))
            continue;
        const int at = (f.video ? videoBase() : imageBase()) + f.offset;
        if (auto *c = qobject_cast<QComboBox *>(f.widget)) {
            if (c->currentIndex() >= 0)
                writeInt(at, c->currentIndex() * f.scale);
        } else if (auto *s = qobject_cast<QSlider *>(f.widget)) {
            writeInt(at, s->value());
        } else if (auto *e = qobject_cast<QLineEdit *>(f.widget)) {
            writeInt(at, int(e->text().toUInt()));
        }
    }
    const int extra = int(m_fields.size());
    if (state(m_dayNight) != m_dayNightFilled && m_dayNight->currentIndex() >= 0) {
        image.dayNightMode = m_dayNight->currentData().toInt();
        r.smartAlert[channel()] = image.dayNightMode == 3 ? 1 : 0;
    }
    if (deviceHasAbility(170) && changed(extra, m_paramMode) && m_paramMode->currentIndex() >= 0)
        video.paramMode = m_paramMode->currentIndex();
    if (changed(extra + 5, m_exposure) && m_exposure->currentIndex() >= 0)
        image.exposureMode = m_exposure->currentIndex();
    if (r.capabilities[2]) {
        if (changed(extra + 1, m_fog) && m_fog->currentIndex() >= 0)
            r.clearFog[channel()].on = m_fog->currentIndex() != 0 ? 1 : 0;
        if (changed(extra + 2, m_fogLevel))
            r.clearFog[channel()].level = m_fogLevel->text().toInt();
    }
    if (r.capabilities[4] && changed(extra + 4, m_fisheyeScene) && m_fisheyeScene->currentIndex() >= 0)
        r.fisheyeScene = m_fisheyeScene->currentData().toInt();
    if (deviceHasAbility(188) && changed(extra + 3, m_adjust))
        video.dayNightLevel = m_adjust->value();
}
