/*
 * Shows one ballast's record in the dialog and rebuilds it from the widgets on Save. initLightSet
 * unpacks a PYX_EBM_Cfg into the widgets: preset levels, control-mode bits, switch times,
 * protection temperature in the chosen unit, illumination and the two action indices.
 * setBtnClicked packs them back into m_cfg, fills the text getters and accepts. The clock widget
 * shows m_deviceTime, so setDeviceTime must come before initLightSet for the offset to match.
 * Checkbox slots keep remote and time exclusive and allow at most one of temperature and
 * illumination.
 */
#include "lighting/clightcontroldialog.h"

#include "ui_clightcontroldialog.h"

#include "core/skin.h"
#include "lighting/lightingrules.h"
#include "widgets/cnumberfield.h"

#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Untranslated here; fillActions looks each one up through QCoreApplication::translate in the same
// context.
const char *const kActions[] = {QT_TRANSLATE_NOOP("cLightControlDialog", "Shut down"),
                                QT_TRANSLATE_NOOP("cLightControlDialog", "Adjust the brightness")};

// Fills a combo with four items, number outer and action inner: index 0 is Shut down 1, 1 is
// Adjust the brightness 1, 2 is Shut down 2, 3 is Adjust the brightness 2. tempAction and
// illAction store this index, so this order is the stored value.
void fillActions(QComboBox *box)
{
    for (int k = 1; k <= 2; ++k)
        for (const char *action : kActions)
            box->addItem(QStringLiteral("%1 %2")
                             .arg(QCoreApplication::translate("cLightControlDialog", action))
                             .arg(k));
}

// Control-mode bits; LightingRules::kFahrenheitBit (16) is the fifth. Time plus temperature in
// Fahrenheit packs to 2 + 4 + 16 = 22.
constexpr int kLightRemoteBit = 1;
constexpr int kTimeBit = 2;
constexpr int kLightTempBit = 4;
constexpr int kLightIllBit = 8;

} // namespace

CLightControlDialog::CLightControlDialog(int channelIndex, QWidget *parent)
    : CBoxDialog(QStringLiteral("cLightControlDialog"), parent)
    , ui(new Ui::cLightControlDialog)
    , m_channelIndex(channelIndex)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("cLightControlDialog"));
    closeButton()->hide(); // Cancel closes the dialog
    setWindowTitle(tr("Light Control Config"));
    setWindowIcon(QIcon(skinPath() + QStringLiteral("/icons/zul.png")));
    ui->dateTimeEdit_system->setCalendarPopup(true);
    ui->dateTimeEdit_system->setDateTime(QDateTime::currentDateTime());
    ui->label_channelNum->setObjectName(QStringLiteral("CHANNELNUM"));
    setStyleSheet(QStringLiteral("#cLightControlDialog{border:1px solid "
                                 "rgb(255,255,255);color:rgb(255,255,255);background-color:rgb(50,68,65);}#"
                                 "CHANNELNUM{font-size:18px;}"));
    // Preset levels are percentages from 0 to 100; CNumberField::checkAll in setBtnClicked
    // enforces the declared ranges before any field is read.
    for (QLineEdit *edit : {ui->lineEdit_A, ui->lineEdit_B, ui->lineEdit_C, ui->lineEdit_D})
        CNumberField::declare(edit, 0, 100);
    // Until initLightSet runs, the presets show the defaults in m_levels, and the name comes from
    // the zeroed m_cfg or, when that is empty, from m_nameText.
    setPower();

    using D = CLightControlDialog;
    // clicked fires only on user action, not on setChecked, so the pairing slots never trigger
    // each other.
    connect(ui->checkBox_remote, &QCheckBox::clicked, this, &D::checkBtnRemoteClicked);
    connect(ui->checkBox_time, &QCheckBox::clicked, this, &D::checkBtnTimeClicked);
    connect(ui->checkBox_temp, &QCheckBox::clicked, this, &D::checkBtnTempClicked);
    connect(ui->checkBox_lllumination, &QCheckBox::clicked, this, &D::checkBtnLlluminationClicked);
    connect(ui->lineEdit_CName, &QLineEdit::textChanged, this, &D::OnControlNameChange);
    connect(ui->BtnSet, &QToolButton::clicked, this, &D::setBtnClicked);
    connect(ui->cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    // Only the operator's edit of the clock changes the offset on Save.
    connect(ui->dateTimeEdit_system, &QDateTimeEdit::dateTimeChanged, this, [this] { m_timeEdited = true; });

    ui->comboBox_temp->addItem(tr("Celsius"));
    ui->comboBox_temp->addItem(tr("Fahrenheit"));
    // Converts the shown temperature on every index change; initLightSet blocks this signal
    // because it converts the loaded value itself.
    connect(ui->comboBox_temp, &QComboBox::currentIndexChanged, this, &D::tempModeChanged);
    for (QTimeEdit *edit : {ui->timeEdit_Open, ui->timeEdit_Close})
        edit->setObjectName(QStringLiteral("TIMEEDIT"));
    ui->dateTimeEdit_system->setObjectName(QStringLiteral("TIMEEDIT"));
    ui->timeEdit_Open->setTime(QTime(18, 0));
    ui->timeEdit_Close->setTime(QTime(6, 0));
    ui->lineEdit_temp->setText(QStringLiteral("55"));
    // The protection field allows 0 to 1000 in whichever unit is shown, while the stored value is
    // always Celsius.
    CNumberField::declare(ui->lineEdit_temp, 0, 1000);
    CNumberField::declare(ui->lineEdit_lllumination, 0, 65535);

    fillActions(ui->comboBox_tempSet);
    connect(ui->comboBox_tempSet, &QComboBox::currentIndexChanged, this, &D::tempControlModelChange);
    QPalette cyan = ui->label_channelNum->palette();
    cyan.setColor(QPalette::WindowText, QColor(20, 220, 220));
    ui->label_channelNum->setPalette(cyan);
    ui->label_channelNum->setText(QStringLiteral("%1%2").arg(tr("CH")).arg(channelIndex + 1));
    ui->lineEdit_lllumination->setText(QStringLiteral("1000"));
    fillActions(ui->comboBox_llluminationSet);
    connect(ui->comboBox_llluminationSet, &QComboBox::currentIndexChanged, this, &D::lightControlModelChange);
}

CLightControlDialog::~CLightControlDialog()
{
    delete ui;
}

void CLightControlDialog::showEvent(QShowEvent *) {}

void CLightControlDialog::setPower()
{
    QLineEdit *edits[4] = {ui->lineEdit_A, ui->lineEdit_B, ui->lineEdit_C, ui->lineEdit_D};
    for (int k = 0; k < 4; ++k)
        edits[k]->setText(QStringLiteral("%1").arg(m_levels[k]));
    const QString name = LightingRules::ballastName(m_cfg);
    ui->lineEdit_CName->setText(name.isEmpty() ? m_nameText : name);
}

void CLightControlDialog::getPower()
{
    QLineEdit *edits[4] = {ui->lineEdit_A, ui->lineEdit_B, ui->lineEdit_C, ui->lineEdit_D};
    for (int k = 0; k < 4; ++k)
        m_levels[k] = edits[k]->text().toInt();
}

void CLightControlDialog::setUnitLabel(bool fahrenheit)
{
    // Kept as 0 or 1 for the fahrenheit() getter.
    m_fahrenheit = fahrenheit ? 1 : 0;
    ui->label_temp->setText(fahrenheit ? tr("F") : tr("C"));
}

void CLightControlDialog::initLightSet(PYX_EBM_Cfg cfg)
{
    // The whole record is kept, so fields this dialog does not show go back unchanged on Save.
    m_cfg = cfg;
    m_levels[0] = cfg.levelA;
    m_levels[1] = cfg.levelB;
    m_levels[2] = cfg.levelC;
    m_levels[3] = cfg.levelD;
    setPower();
    // Bit 1 decides remote versus time, and exactly one of the two boxes ends up checked.
    const bool remote = cfg.controlMode & kLightRemoteBit;
    ui->checkBox_remote->setChecked(remote);
    ui->checkBox_time->setChecked(!remote);
    // Strips the Fahrenheit bit before comparing with the temperature and illumination bits.
    // Example: controlMode 26 (2 + 8 + 16) gives m = 10, which checks illumination only; 22 gives
    // m = 6, which checks temperature only.
    const int m = cfg.controlMode > LightingRules::kFahrenheitBit
                      ? cfg.controlMode - LightingRules::kFahrenheitBit
                      : cfg.controlMode;
    ui->checkBox_lllumination->setChecked(m >= kLightIllBit);
    ui->checkBox_temp->setChecked(m >= kLightTempBit && m < kLightIllBit);
    {
        // Blocked so that loading the device time does not set m_timeEdited through the lambda
        // connected in the constructor.
        const QSignalBlocker block(ui->dateTimeEdit_system);
        ui->dateTimeEdit_system->setDateTime(m_deviceTime);
    }
    m_timeEdited = false;
    // Seconds from the PC clock to the device clock; an invalid device time leaves 0. Save keeps
    // this value unless the operator edits the clock.
    m_clockOffset = m_deviceTime.isValid() ? int(QDateTime::currentDateTime().secsTo(m_deviceTime)) : 0;
    ui->timeEdit_Open->setTime(QTime(cfg.onHour, cfg.onMinute));
    ui->timeEdit_Close->setTime(QTime(cfg.offHour, cfg.offMinute));
    ui->lineEdit_lllumination->setText(QStringLiteral("%1").arg(cfg.illuminationSet));
    // The loaded value is converted once: the unit's own slot does not run here.
    const bool fahrenheit = uint32_t(cfg.controlMode) >= uint32_t(LightingRules::kFahrenheitBit);
    {
        // Blocked so that tempModeChanged does not convert the value a second time.
        const QSignalBlocker block(ui->comboBox_temp);
        ui->comboBox_temp->setCurrentIndex(fahrenheit ? 1 : 0);
    }
    setUnitLabel(fahrenheit);
    // The trailing space is why setBtnClicked and tempModeChanged trim before toInt. Example: 55
    // Celsius shows as 131 in Fahrenheit mode (55 * 1.8 + 32 + 0.5 = 131.5, truncated).
    ui->lineEdit_temp->setText(QStringLiteral("%1 ").arg(
        fahrenheit ? LightingRules::toFahrenheit(cfg.protectTemperature) : cfg.protectTemperature));
    // These calls fire tempControlModelChange and lightControlModelChange, which write the same
    // index back into m_cfg.
    ui->comboBox_tempSet->setCurrentIndex(cfg.tempAction);
    ui->comboBox_llluminationSet->setCurrentIndex(cfg.illAction);
}

void CLightControlDialog::setBtnClicked()
{
    // A field outside its declared range stops Save and leaves the dialog open with m_cfg
    // untouched.
    if (!CNumberField::checkAll(this))
        return;
    getPower();
    // The mode is rebuilt from zero, so any bit the boxes do not represent is dropped.
    int mode = 0;
    if (ui->checkBox_time->isChecked()) {
        mode += kTimeBit;
        m_modeText = tr("TimeC");
    } else {
        mode += kLightRemoteBit;
        m_modeText = tr("RemoteC");
    }
    // Temperature takes precedence over illumination. With neither box checked,
    // m_illuminationChosen keeps its previous value.
    if (ui->checkBox_temp->isChecked()) {
        mode += kLightTempBit;
        m_modeText += tr("+ TempC");
        m_illuminationChosen = 0;
    } else if (ui->checkBox_lllumination->isChecked()) {
        mode += kLightIllBit;
        m_illuminationChosen = 1;
        m_modeText += tr("+ illC");
    }
    // m_valueText holds the temperature text only briefly; the illumination text replaces it
    // below, so valueText() reports illumination.
    m_valueText = ui->lineEdit_temp->text();
    const int entered = m_valueText.trimmed().toInt();
    // A Fahrenheit entry is stored as Celsius, with the unit kept in the mode bit. Example: 131
    // becomes (131 - 32) / 1.8 + 0.5 = 55.5, truncated to 55.
    if (ui->comboBox_temp->currentIndex() == 1) {
        mode += LightingRules::kFahrenheitBit;
        m_cfg.protectTemperature = LightingRules::fromFahrenheit(entered);
    } else {
        m_cfg.protectTemperature = entered;
    }
    m_valueText = ui->lineEdit_lllumination->text();
    m_cfg.illuminationSet = m_valueText.toInt();
    m_cfg.controlMode = mode;
    m_cfg.levelA = m_levels[0];
    m_cfg.levelB = m_levels[1];
    m_cfg.levelC = m_levels[2];
    m_cfg.levelD = m_levels[3];
    m_nameText = ui->lineEdit_CName->text();
    LightingRules::setBallastName(m_cfg, m_nameText);
    m_cfg.offHour = int8_t(ui->timeEdit_Close->time().hour());
    m_cfg.offMinute = int8_t(ui->timeEdit_Close->time().minute());
    m_cfg.onHour = int8_t(ui->timeEdit_Open->time().hour());
    m_cfg.onMinute = int8_t(ui->timeEdit_Open->time().minute());
    // Without an edit, the offset from initLightSet stands, so time spent with the dialog open
    // does not shift the device clock.
    if (m_timeEdited) {
        m_deviceTime = ui->dateTimeEdit_system->dateTime();
        m_clockOffset = int(QDateTime::currentDateTime().secsTo(m_deviceTime));
    }
    accept();
}

void CLightControlDialog::tempModeChanged(int index)
{
    // Converts the shown number in place, treating it as the other unit: 55 becomes 131 when
    // switching to Fahrenheit, and 131 becomes 55 when switching back.
    const int t = ui->lineEdit_temp->text().trimmed().toInt();
    if (index != 0) {
        ui->lineEdit_temp->setText(QStringLiteral("%1").arg(LightingRules::toFahrenheit(t)));
        setUnitLabel(true);
    } else {
        ui->lineEdit_temp->setText(QStringLiteral("%1").arg(LightingRules::fromFahrenheit(t)));
        setUnitLabel(false);
    }
}

void CLightControlDialog::tempControlModelChange(int index)
{
    // An index from 0 to 3 in fillActions order, stored as it is.
    m_cfg.tempAction = index;
}

void CLightControlDialog::lightControlModelChange(int index)
{
    m_cfg.illAction = index;
}

void CLightControlDialog::checkBtnRemoteClicked()
{
    // Keeps exactly one of remote and time checked: unchecking one checks the other.
    ui->checkBox_time->setChecked(!ui->checkBox_remote->isChecked());
}

void CLightControlDialog::checkBtnTimeClicked()
{
    ui->checkBox_remote->setChecked(!ui->checkBox_time->isChecked());
}

void CLightControlDialog::checkBtnTempClicked()
{
    // Temperature and illumination may both be off but never both on; the box just clicked stays
    // and the other clears.
    if (ui->checkBox_temp->isChecked() && ui->checkBox_lllumination->isChecked())
        ui->checkBox_lllumination->setChecked(false);
}

void CLightControlDialog::checkBtnLlluminationClicked()
{
    if (ui->checkBox_temp->isChecked() && ui->checkBox_lllumination->isChecked())
        ui->checkBox_temp->setChecked(false);
}

void CLightControlDialog::OnControlNameChange()
{
    ui->label_Set->setText(ui->lineEdit_CName->text() + tr("parameter settings"));
}

void CLightControlDialog::updateTime()
{
    // Not blocked, so this marks the clock as edited, and Save then sets the offset to about zero.
    ui->dateTimeEdit_system->setDateTime(QDateTime::currentDateTime());
}
