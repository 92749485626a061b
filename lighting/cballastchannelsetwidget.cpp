/*
 * Shows and edits one ballast channel of a lighting controller. Records arrive through
 * decInfoChange or updateDevInfo, and sensor readings through updateBallastStatus. Both are
 * reduced to a Shown and drawn by show, which also decides whether the controls are enabled and
 * which mode labels appear. User actions (presets A–D, the slider, OFF, the settings dialog)
 * change this channel's entry in m_cfgCopy and hand it on with ballastCfgChange after asking for
 * polling to stop. A 500 ms timer drives the blinking labels and, under automatic control, asks
 * for a refresh when the controller clock reaches a switch time; the settings dialog opens only
 * after setDialog's refresh request has brought back a fresh record.
 */
#include "lighting/cballastchannelsetwidget.h"

#include "ui_cballastchannelsetwidget.h"

#include "lighting/clightcontroldialog.h"
#include "lighting/lightinglog.h"
#include "lighting/lightingrules.h"
#include "widgets/captionfit.h"

#include <QSignalBlocker>
#include <QTimer>

#include <cstring>

namespace {

const QColor kGreen(16, 177, 8);
const QColor kCyan(20, 220, 220);
// Mode values tested in show: the value 1 as a flag selects remote rather than timed control,
// while 4 and 8 are compared as thresholds, not masked.
constexpr int kRemoteBit = 1;
constexpr int kTempBit = 4;
constexpr int kIllBit = 8;

// A power of 0 and a power of 255 both count as off.
bool isOff(int power)
{
    return power == 0 || power == 255;
}

// Modes 0 and 255 mark the channel abnormal, and show disables the controls for them.
bool isAbnormalMode(int mode)
{
    return mode == 0 || mode == 255;
}

// Zero-padded hours and minutes, e.g. 7 and 5 give "07:05".
QString clockText(int hour, int minute)
{
    return QString::asprintf("%02d:%02d", hour, minute);
}

// Widgets renamed for the style sheet keep their form name in this property.
void rename(QWidget *w, const char *name)
{
    w->setProperty("formName", w->objectName());
    // The shared name lets one #WLabel, #StatusLabel or #BallastBtn selector in the style sheet
    // reach many widgets at once.
    w->setObjectName(QLatin1String(name));
}

} // namespace

// The dialog has no Qt parent, so the destructor deletes it. m_channelIndex is clamped into the
// ballast table, so channel 0 or a channel above the table still indexes m_cfgCopy->cfg.
CBallastChannelSetWidget::CBallastChannelSetWidget(QWidget *parent, int channel)
    : QWidget(parent)
    , ui(new Ui::CBallastChannelSet)
    , m_lightDialog(new CLightControlDialog(channel - 1, nullptr))
    , m_channelIndex(qBound(0, channel - 1, LightingRules::kBallasts - 1))
    , m_cfgCopy(new PYX_EBM_CfgAll)
    , m_blinkTimer(new QTimer(this))
{
    ui->setupUi(this);
    // Zeroing makes the first updateDevInfo draw a record with power 0 and mode 0, which shows as
    // OFF and abnormal.
    std::memset(m_cfgCopy, 0, sizeof *m_cfgCopy);
    // Default title, e.g. channel 2 gives "2" followed by the translated text; updateDevInfo
    // replaces it when ballastName yields a non-empty name.
    m_titleText = QStringLiteral("%1%2").arg(channel).arg(tr("Control bus"));
    for (QWidget *w : {static_cast<QWidget *>(ui->label_title), static_cast<QWidget *>(ui->label),
                       static_cast<QWidget *>(ui->label_14), static_cast<QWidget *>(ui->label_2),
                       static_cast<QWidget *>(ui->label_4), static_cast<QWidget *>(ui->label_7),
                       static_cast<QWidget *>(ui->label_8), static_cast<QWidget *>(ui->label_5),
                       static_cast<QWidget *>(ui->label_Ctype)})
        rename(w, "WLabel");
    for (QWidget *w : {ui->label_3, ui->label_runstatus, ui->label_bootTime, ui->label_channelStatus,
                       ui->label_shutdownTime, ui->label_tempcontrol, ui->label_status})
        rename(w, "StatusLabel");
    for (QWidget *w : {ui->btnA, ui->btnB, ui->btnC, ui->btnD, ui->btnSet, ui->btnRefresh, ui->btnOpen})
        rename(w, "BallastBtn");
    setStyleSheet(QStringLiteral(
        "#BallastBtn{border-radius:6px;border:1px "
        "solid;border-color:rgb(111,111,111);background-color:rgb(24,104,170);color:rgb(255,255,255);}#"
        "BallastBtn:disabled{border-radius:6px;border:1px "
        "solid;color:rgb(111,111,111);background-color:rgb(204,255,255);}#BallastBtn::hover{border-radius:"
        "6px;"
        "border:1px "
        "solid;border-color:rgb(255,255,255);background-color:rgb(212,159,46);color:rgb(0,0,0)}#"
        "BallastBtn::checked{border-radius:6px;border:1px "
        "solid;border-color:rgb(255,255,255);background-color:rgb(212,159,46);color:rgb(0,0,0)}#WLabel{"
        "color:rgb(255,255,255);font-size:16px}#StatusLabel{font-size:18px}"));

    using W = CBallastChannelSetWidget;
    connect(ui->btnA, &QToolButton::clicked, this, &W::btnAClicked);
    connect(ui->btnB, &QToolButton::clicked, this, &W::btnBClicked);
    connect(ui->btnC, &QToolButton::clicked, this, &W::btnCClicked);
    connect(ui->btnD, &QToolButton::clicked, this, &W::btnDClicked);
    connect(ui->btnOpen, &QToolButton::clicked, this, &W::btnOpenClicked);
    connect(ui->btnRefresh, &QToolButton::clicked, this, &W::btnReFreshClicked);
    // The five buttons are checkable so that checkOnly can mark the preset or OFF that matches the
    // current power; btnSet stays uncheckable.
    for (QToolButton *b : {ui->btnA, ui->btnB, ui->btnC, ui->btnD, ui->btnOpen}) {
        b->setCheckable(true);
        b->setChecked(false);
    }
    connect(m_blinkTimer, &QTimer::timeout, this, &W::blinkStatus);
    // The timer runs for the widget's whole life; blinkStatus decides on each tick what, if
    // anything, to change.
    m_blinkTimer->start(kBlinkMs);
    // This range is replaced by level D..level A in every updateDevInfo, including the call just
    // below.
    ui->horizontalSlider->setRange(0, 100);
    ui->horizontalSlider->setSingleStep(1);
    ui->horizontalSlider->setPageStep(1);
    updateDevInfo(m_cfgCopy->cfg[m_channelIndex]);
    ui->label_title->setText(m_titleText);
    connect(ui->btnSet, &QToolButton::clicked, this, &W::setDialog);
    // Dragging only updates the local copy and the labels; the change is handed over on release,
    // through powerSave.
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &W::powerStatusChange);
    connect(ui->horizontalSlider, &QSlider::sliderReleased, this, &W::powerSave);
    // powerChange routes a percentage through the same path that the slider uses.
    connect(this, &W::powerChange, this, &W::powerStatusChange);
    m_fahrenheit = false;
    colour(ui->label_3, kCyan);
    // The controls stay disabled until a record with a normal mode arrives.
    setControlsEnabled(false);
    ui->btnRefresh->hide();
    // Its captions whole in the style sheet's larger font and in every language.
    ensurePolished();
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setMinimumWidth(captionWidth({button}, button->minimumWidth()));
    // Invalidating the layout makes it recompute its minimum from the widened buttons before the
    // widget's own minimum width is taken from it.
    layout()->invalidate();
    setMinimumWidth(layoutWidth(this, minimumWidth()));
}

// m_lightDialog has no Qt parent and m_cfgCopy is a plain allocation, so both are deleted here;
// m_blinkTimer goes with its parent.
CBallastChannelSetWidget::~CBallastChannelSetWidget()
{
    delete m_lightDialog;
    delete m_cfgCopy;
    delete ui;
}

void CBallastChannelSetWidget::colour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Enables or disables all user controls together; labels are not affected.
void CBallastChannelSetWidget::setControlsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->btnSet), static_cast<QWidget *>(ui->btnA),
                       static_cast<QWidget *>(ui->btnB), static_cast<QWidget *>(ui->btnC),
                       static_cast<QWidget *>(ui->btnD), static_cast<QWidget *>(ui->btnOpen),
                       static_cast<QWidget *>(ui->horizontalSlider)})
        w->setEnabled(on);
}

// Checks at most one of the five buttons, and nullptr unchecks all of them.
void CBallastChannelSetWidget::checkOnly(QAbstractButton *button)
{
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(ui->btnA), static_cast<QAbstractButton *>(ui->btnB),
          static_cast<QAbstractButton *>(ui->btnC), static_cast<QAbstractButton *>(ui->btnD),
          static_cast<QAbstractButton *>(ui->btnOpen)})
        b->setChecked(b == button);
}

// The controller's clock is local time shifted by m_clockOffset seconds.
QDateTime CBallastChannelSetWidget::controllerTime() const
{
    return QDateTime::currentDateTime().addSecs(m_clockOffset);
}

void CBallastChannelSetWidget::showOff()
{
    ui->btnOpen->setText(tr("OFF"));
    ui->label_status->setText(tr("OFF"));
    colour(ui->label_status, Qt::red);
    {
        // Showing OFF never writes a power of its own.
        const QSignalBlocker block(ui->horizontalSlider);
        ui->horizontalSlider->setValue(0);
    }
    ui->label_14->setText(tr("0 %"));
}

void CBallastChannelSetWidget::show(const Shown &s, bool fromRecord)
{
    if (!isOff(s.power)) {
        // Power is carried in hundredths of a percent: 5000 gives 50 %, and the first preset whose
        // level equals 50 is checked, or none if no preset matches.
        const int p = s.power / 100;
        {
            const QSignalBlocker block(ui->horizontalSlider);
            ui->horizontalSlider->setValue(p);
        }
        ui->label_status->setText(QStringLiteral("%1 %").arg(p));
        ui->label_14->setText(QStringLiteral("%1 %").arg(p));
        colour(ui->label_status, kGreen);
        QAbstractButton *presets[4] = {ui->btnA, ui->btnB, ui->btnC, ui->btnD};
        QAbstractButton *match = nullptr;
        for (int k = 0; k < 4 && !match; ++k)
            if (m_levels[k] == p)
                match = presets[k];
        checkOnly(match);
    } else {
        showOff();
        checkOnly(ui->btnOpen);
    }
    colour(ui->label_3, kCyan);
    colour(ui->label_tempcontrol, kGreen);
    ui->label_bootTime->setText(clockText(s.onHour, s.onMinute));
    ui->label_shutdownTime->setText(clockText(s.offHour, s.offMinute));
    colour(ui->label_bootTime, kGreen);
    colour(ui->label_shutdownTime, kGreen);
    // By default the value shown is the unconverted protect temperature; the illumination and
    // Fahrenheit branches below replace it.
    QString reading = QStringLiteral("%1 ").arg(s.protectTemperature);
    // m_modeText is rebuilt from scratch on each call, e.g. "RemoteC" followed by "+ TempC".
    m_modeText.clear();
    if (!isAbnormalMode(s.controlMode)) {
        m_abnormal = false;
        setControlsEnabled(true);
        ui->label_channelStatus->setText(tr("channelNormal"));
        // A normal state is shown by hiding the status label, and blinkStatus keeps it hidden
        // while m_abnormal is false.
        ui->label_channelStatus->hide();
        // Without the remote flag the channel runs on its switch times, which are then drawn in
        // yellow.
        if (s.controlMode & kRemoteBit) {
            m_modeText += tr("RemoteC");
        } else {
            m_modeText += tr("TimeC");
            colour(ui->label_bootTime, Qt::yellow);
            colour(ui->label_shutdownTime, Qt::yellow);
        }
        // When controlMode exceeds kFahrenheitBit, that amount is subtracted before the
        // thresholds. The tests are by value, so a remainder of 12 counts as illumination, 6 as
        // temperature and 2 as neither.
        const int m = s.controlMode > LightingRules::kFahrenheitBit
                          ? s.controlMode - LightingRules::kFahrenheitBit
                          : s.controlMode;
        if (m >= kIllBit) {
            m_autoControl = true;
            colour(ui->label_tempcontrol, Qt::yellow);
            m_modeText += tr("+ illC");
            ui->label_3->setText(tr("Lux"));
            colour(ui->label_3, kCyan);
            reading = QStringLiteral("%1 ").arg(s.illuminationSet);
            ui->label_Ctype->setText(tr("illumination control"));
        } else if (m >= kTempBit) {
            m_autoControl = true;
            colour(ui->label_tempcontrol, Qt::yellow);
            m_modeText += tr("+ TempC");
            // Fahrenheit applies when the mode carries the Fahrenheit offset or when the device
            // page has set m_fahrenheit from its sensors.
            if (s.controlMode > LightingRules::kFahrenheitBit || m_fahrenheit) {
                ui->label_3->setText(tr("F"));
                reading = QStringLiteral("%1 ").arg(LightingRules::toFahrenheit(s.protectTemperature));
            } else {
                ui->label_3->setText(tr("C"));
            }
            colour(ui->label_3, kCyan);
            ui->label_Ctype->setText(tr("temp control"));
        } else {
            // Only the illumination and temperature modes set m_autoControl, which lets
            // blinkStatus ask for refreshes at the switch times.
            m_autoControl = false;
        }
    } else {
        ui->label_channelStatus->setText(tr("channelAbnormal"));
        colour(ui->label_channelStatus, Qt::red);
        ui->label_channelStatus->show();
        // An abnormal channel shows neither a preset nor OFF as selected.
        checkOnly(nullptr);
        setControlsEnabled(false);
        m_abnormal = true;
    }
    Q_UNUSED(fromRecord);
    // A run status of 224 or 225 starts the blinking of the value and unit labels.
    m_valueBlink = s.runStatus == 224 || s.runStatus == 225;
    ui->label_runstatus->setText(m_modeText);
    colour(ui->label_runstatus, kGreen);
    ui->label_tempcontrol->setText(reading);
}

// A null table is ignored. Otherwise the whole table is copied, so m_cfgCopy matches the device
// page, and then this channel's entry is drawn.
void CBallastChannelSetWidget::decInfoChange(PYX_EBM_CfgAll *cfg)
{
    if (!cfg)
        return;
    std::memcpy(m_cfgCopy, cfg, sizeof *m_cfgCopy);
    updateDevInfo(cfg->cfg[m_channelIndex]);
}

// Stores cfg as this channel's entry, takes its presets, bounds the slider and draws the entry. If
// setDialog asked for it, the fresh entry then opens the settings dialog modally. On Accepted, the
// dialog's entry and clock offset replace the stored ones and the entry is drawn again; that call
// only draws, since m_dialogPending is already false. Polling is then asked to stop and the entry
// is handed on with refresh flag 0. On cancel the entry is left unchanged.
void CBallastChannelSetWidget::updateDevInfo(PYX_EBM_Cfg cfg)
{
    qCDebug(lcLighting) << "updateDevInfo:" << m_channelIndex + 1;
    emit ballastStatusThreadControl(true);
    PYX_EBM_Cfg &own = m_cfgCopy->cfg[m_channelIndex];
    own = cfg;
    const QString name = LightingRules::ballastName(cfg);
    if (!name.isEmpty())
        ui->label_title->setText(name);
    m_levels[0] = cfg.levelA;
    m_levels[1] = cfg.levelB;
    m_levels[2] = cfg.levelC;
    m_levels[3] = cfg.levelD;
    {
        // The record's own power stays as the controller sent it.
        const QSignalBlocker block(ui->horizontalSlider);
        // For example, levels A=100 and D=20 give a slider range of 20..100.
        ui->horizontalSlider->setRange(cfg.levelD, cfg.levelA);
    }
    show(Shown{cfg.power, cfg.onHour, cfg.onMinute, cfg.offHour, cfg.offMinute, cfg.protectTemperature,
               cfg.illuminationSet, cfg.controlMode, cfg.runStatus},
         true);
    if (m_dialogPending) {
        m_dialogPending = false;
        m_lightDialog->setNameText(ui->label_title->text());
        m_lightDialog->setDeviceTime(controllerTime());
        m_lightDialog->initLightSet(own);
        if (m_lightDialog->exec() == QDialog::Accepted) {
            own = m_lightDialog->cfg();
            m_clockOffset = m_lightDialog->clockOffset();
            updateDevInfo(own);
            emit ballastStatusThreadControl(false);
            emit ballastCfgChange(&m_cfgCopy->cfg[m_channelIndex], m_channelIndex, m_clockOffset, 0);
        }
        return;
    }
    // Without a pending dialog, polling is asked to run.
    emit ballastStatusThreadControl(true);
}

void CBallastChannelSetWidget::updateBallastStatus(PYX_EBMSensorInfo *sensor)
{
    if (!sensor)
        return;
    const int k = m_channelIndex;
    // Sensor times pack hour and minute as hour*100+minute, so 1830 gives 18:30; each array is
    // indexed by this channel.
    show(Shown{sensor->ballastPower[k], sensor->ballastOnTime[k] / 100, sensor->ballastOnTime[k] % 100,
               sensor->ballastOffTime[k] / 100, sensor->ballastOffTime[k] % 100,
               sensor->ballastTemperature[k], sensor->ballastIllumination[k], sensor->ballastMode[k],
               sensor->ballastRunStatus[k]},
         false);
}

// Shows OFF, blanks the times and mode text, and unchecks all buttons. The presets, the slider
// range and m_cfgCopy are left as they were.
void CBallastChannelSetWidget::clearBallastCfg()
{
    showOff();
    ui->label_bootTime->clear();
    ui->label_shutdownTime->clear();
    ui->label_runstatus->clear();
    checkOnly(nullptr);
}

// Stores percent*100 as the entry's power, so 40 % becomes 4000, which show divides by 100 again.
// A preset with an equal level is checked; if none matches and the value is 0, OFF is checked;
// otherwise nothing stays checked.
void CBallastChannelSetWidget::powerStatusChange(int percent)
{
    // Setting the slider to the value it already holds emits no valueChanged, so the call arriving
    // through the slider's own signal goes no deeper.
    ui->horizontalSlider->setValue(percent);
    m_cfgCopy->cfg[m_channelIndex].power = percent * 100;
    ui->label_14->setText(QStringLiteral("%1 %").arg(percent));
    ui->label_status->setText(QStringLiteral("%1 %").arg(percent));
    colour(ui->label_status, kGreen);
    QAbstractButton *presets[4] = {ui->btnA, ui->btnB, ui->btnC, ui->btnD};
    QAbstractButton *match = nullptr;
    for (int k = 0; k < 4 && !match; ++k)
        if (m_levels[k] == percent)
            match = presets[k];
    if (!match && percent == 0)
        match = ui->btnOpen;
    checkOnly(match);
}

// Every user change ends here. Polling is asked to stop, then the device page gets a pointer to
// this channel's entry in m_cfgCopy along with the refresh flag.
void CBallastChannelSetWidget::handOver(int refreshFlag)
{
    emit ballastStatusThreadControl(false);
    emit ballastCfgChange(&m_cfgCopy->cfg[m_channelIndex], m_channelIndex, m_clockOffset, refreshFlag);
}

// Checking the clicked preset after powerStatusChange matters when two presets share a level. With
// A and B both at 50, powerStatusChange would check A, and this call moves the check to B.
void CBallastChannelSetWidget::presetClicked(int preset)
{
    QAbstractButton *presets[4] = {ui->btnA, ui->btnB, ui->btnC, ui->btnD};
    powerStatusChange(m_levels[preset]);
    checkOnly(presets[preset]);
    handOver(1);
}

void CBallastChannelSetWidget::btnAClicked()
{
    presetClicked(0);
}

void CBallastChannelSetWidget::btnBClicked()
{
    presetClicked(1);
}

void CBallastChannelSetWidget::btnCClicked()
{
    presetClicked(2);
}

void CBallastChannelSetWidget::btnDClicked()
{
    presetClicked(3);
}

// Called only on release, so a drag hands over one change rather than one per step.
void CBallastChannelSetWidget::powerSave()
{
    handOver(1);
}

// The power 0 is written here directly because showOff blocks the slider's signal.
void CBallastChannelSetWidget::btnOpenClicked()
{
    showOff();
    m_cfgCopy->cfg[m_channelIndex].power = 0;
    checkOnly(ui->btnOpen);
    handOver(1);
}

// Does not open the dialog itself. It marks the dialog pending, stops polling and asks for a fresh
// record; updateDevInfo opens the dialog when that record arrives.
void CBallastChannelSetWidget::setDialog()
{
    m_dialogPending = true;
    emit ballastStatusThreadControl(false);
    emit refreshBtnClicked(m_channelIndex);
}

void CBallastChannelSetWidget::btnReFreshClicked()
{
    emit refreshBtnClicked(m_channelIndex);
}

// Each tick toggles the value and unit labels while m_valueBlink holds (red, then hidden, so one
// cycle takes two ticks). It does the same for the channel status label while m_abnormal holds;
// otherwise those labels are shown and hidden respectively. Under automatic control it also
// compares the controller's hour and minute with this entry's switch times.
void CBallastChannelSetWidget::blinkStatus()
{
    if (m_valueBlink) {
        if (m_valueBlinkPhase) {
            colour(ui->label_tempcontrol, Qt::red);
            ui->label_tempcontrol->show();
            ui->label_3->show();
            m_valueBlinkPhase = false;
        } else {
            ui->label_tempcontrol->hide();
            ui->label_3->hide();
            m_valueBlinkPhase = true;
        }
    } else {
        ui->label_tempcontrol->show();
        ui->label_3->show();
    }
    if (m_abnormal) {
        if (m_statusBlinkPhase) {
            m_statusBlinkPhase = false;
            colour(ui->label_channelStatus, Qt::red);
            ui->label_channelStatus->show();
        } else {
            ui->label_channelStatus->hide();
            m_statusBlinkPhase = true;
        }
    } else {
        ui->label_channelStatus->hide();
    }
    if (!m_autoControl)
        return;
    const QDateTime t = controllerTime();
    const PYX_EBM_Cfg &own = m_cfgCopy->cfg[m_channelIndex];
    const int h = t.time().hour();
    const int m = t.time().minute();
    if ((h == own.onHour && m == own.onMinute) || (h == own.offHour && m == own.offMinute)) {
        // One refresh per switch minute.
        const QDateTime minute(t.date(), QTime(h, m));
        // With an on time of 18:30, about 120 ticks fall within that minute; only the first of
        // them emits.
        if (minute != m_lastSwitchMinute) {
            m_lastSwitchMinute = minute;
            emit refreshBtnClicked(m_channelIndex);
        }
    }
}

// Any set bit in mask at or above this channel's index counts as abnormal, e.g. index 1 with mask
// 4. Abnormal enables btnSet, and normal disables it.
void CBallastChannelSetWidget::updateChannelStatus(uint mask)
{
    if ((mask >> m_channelIndex) != 0) {
        ui->label_channelStatus->setText(tr("channelAbnormal"));
        ui->btnSet->setEnabled(true);
    } else {
        ui->btnSet->setEnabled(false);
        ui->label_channelStatus->setText(tr("channelNormal"));
    }
}

// Copies the presets, mode text and value from the dialog into the labels. The times are cleared
// rather than taken from the dialog, and m_cfgCopy is not touched.
void CBallastChannelSetWidget::updateData()
{
    for (int k = 0; k < 4; ++k)
        m_levels[k] = m_lightDialog->level(k);
    m_modeText = m_lightDialog->modeText();
    ui->label_runstatus->setText(m_modeText);
    const QString unit = m_lightDialog->illuminationChosen() ? tr("Lux")
                         : m_lightDialog->fahrenheit()       ? tr("F")
                                                             : tr("C");
    ui->label_tempcontrol->setText(QStringLiteral("%1 %2").arg(m_lightDialog->valueText(), unit));
    ui->label_Ctype->setText(m_lightDialog->illuminationChosen() ? tr("illumination control")
                                                                 : tr("temp control"));
    ui->label_bootTime->clear();
    ui->label_shutdownTime->clear();
}
