/*
 * A configuration page for the device's system record. The constructor declares most fields as
 * bind() pairs of record member and widget, and the page base fills and saves them. afterFill
 * covers what binding does not: whether the time zone is visible, the state of the DST button, and
 * a language list built from the names the device reports. beforeSave writes the chosen language
 * number back. Daylight saving rules are edited in a separate dialog that writes straight into the
 * record, and the page is registered for device-wide use in the general group.
 */
#include "devconfig/system/csystemconfig.h"

#include "core/cdatetimeformat.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/cdstsettingdlg.h"
#include "ui_csystemconfig.h"
#include "devconfig/framework/devconfiglog.h"

#include <QDebug>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// The time-zone rows: the offset as a signed hours-and-minutes number.
const int kTimeZones[] = {-1200, -1100, -1000, -900, -800, -700, -600, -500, -400, -330, -300,
                          -200,  -100,  0,     100,  200,  300,  330,  400,  430,  500,  530,
                          545,   600,   630,   700,  800,  900,  930,  1000, 1100, 1200, 1300};

// The languages a device names, by their number.
const char *const kLanguages[] = {
    QT_TRANSLATE_NOOP("CSystemConfig", "English"),     QT_TRANSLATE_NOOP("CSystemConfig", "SimpChinese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "TradChinese"), QT_TRANSLATE_NOOP("CSystemConfig", "Italian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Spanish"),     QT_TRANSLATE_NOOP("CSystemConfig", "Japanese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Russian"),     QT_TRANSLATE_NOOP("CSystemConfig", "French"),
    QT_TRANSLATE_NOOP("CSystemConfig", "German"),      QT_TRANSLATE_NOOP("CSystemConfig", "Portugal"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Turkey"),      QT_TRANSLATE_NOOP("CSystemConfig", "Poland"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Romanian"),    QT_TRANSLATE_NOOP("CSystemConfig", "Hungarian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Finnish"),     QT_TRANSLATE_NOOP("CSystemConfig", "Estonian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Korean"),      QT_TRANSLATE_NOOP("CSystemConfig", "Farsi"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Dansk"),       QT_TRANSLATE_NOOP("CSystemConfig", "Thai"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Greek"),       QT_TRANSLATE_NOOP("CSystemConfig", "Vietnamese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Ukrainian"),   QT_TRANSLATE_NOOP("CSystemConfig", "Brazilian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Hebrew"),      QT_TRANSLATE_NOOP("CSystemConfig", "Indonesian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Arabic"),      QT_TRANSLATE_NOOP("CSystemConfig", "Swedish"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Czech"),       QT_TRANSLATE_NOOP("CSystemConfig", "Bulgarian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Slovakia"),    QT_TRANSLATE_NOOP("CSystemConfig", "Dutch"),
};

using SystemRecord = PYX_SystemConfigInfo;
// The static_asserts fix the slot count and name size, because afterFill computes each language
// name's address as the languages offset plus i times kNameSize.
constexpr int kLanguageSlots = int(std::size(SystemRecord{}.languages));
constexpr int kStandardSlots = int(std::size(SystemRecord{}.videoStandards));
constexpr int kNameSize = int(sizeof(SystemRecord{}.languages[0]));
static_assert(kLanguageSlots == 128 && kStandardSlots == 3 && kNameSize == 64);
static_assert(sizeof(SystemRecord{}.videoStandards[0]) == kNameSize);
// The bound offsets as they were written out before.
static_assert(offsetof(SystemRecord, dstEnabled) == 8756 && offsetof(SystemRecord, dateFormat) == 8744
              && offsetof(SystemRecord, standbyMinutes) == 8732
              && offsetof(SystemRecord, videoStandards) == 8428
              && offsetof(SystemRecord, dateSeparator) == 8748 && offsetof(SystemRecord, timeFormat) == 8752
              && offsetof(SystemRecord, languages) == 232);

} // namespace

// The sign flips and the value becomes minutes. Example: 530 gives -5*60 + -30 = -330, and -330
// gives 3*60 + 30 = 210. Division truncates toward zero, so the hours and the minutes keep the
// same sign.
int CSystemConfig::timeZoneValue(int hoursMinutes)
{
    const int v = -hoursMinutes;
    return v / 100 * 60 + v % 100;
}

CSystemConfig::CSystemConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CSystemConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSystemConfig"));
    // initRecord is given the address of m_record, which afterFill, beforeSave and onBtnDstSetting
    // dereference.
    initRecord(ConfigSystem, &m_record);
    ui->setupUi(this);

    QList<int> zoneValues;
    for (int hm : kTimeZones) {
        // Example: -330 becomes "[UTC-03:30]", 545 becomes "[UTC+05:45]", and 0 becomes
        // "[UTC+00:00]".
        const QString text = QStringLiteral("[UTC%1%2:%3]")
                                 .arg(hm < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                 .arg(std::abs(hm) / 100, 2, 10, QLatin1Char('0'))
                                 .arg(std::abs(hm) % 100, 2, 10, QLatin1Char('0'));
        // zoneValues grows in the same order as the rows, so the binding can map a stored value
        // back to its row.
        ui->comboBoxTimeZone->addItem(tr(text.toLatin1().constData()), hm);
        zoneValues << timeZoneValue(hm);
    }
    // The row order matters: showClockFormat passes these rows' indices on to
    // CDateTimeFormat::device.
    ui->comboBoxDateFormat->addItems({tr("YYMMDD"), tr("MMDDYY"), tr("DDMMYY")});
    ui->comboBoxDateSeparator->addItems({QStringLiteral("."), QStringLiteral("-"), QStringLiteral("/")});
    ui->comboBoxTimeFormat->addItems({tr("24H"), tr("12H")});
    ui->comboBoxOprWhenDiskFull->addItems({tr("StopRecord"), tr("OverWrite")});

    using R = SystemRecord;
    // A time zone that matches no row leaves the list where it is.
    bind(&R::timeZone, ui->comboBoxTimeZone, {.values = zoneValues, .notFound = CFieldBinding::KeepRow});
    bind(&R::dstEnabled, ui->checkBoxDST);
    bind(&R::year, ui->dateEditDate);
    bind(&R::hour, ui->timeEditTime);
    bind(&R::dateFormat, ui->comboBoxDateFormat);
    bind(&R::dateSeparator, ui->comboBoxDateSeparator);
    bind(&R::timeFormat, ui->comboBoxTimeFormat);
    bind(&R::diskFullAction, ui->comboBoxOprWhenDiskFull);
    // The video standard rows come from the record's own name array, limited by its count and
    // decoded with the local codec.
    bind(&R::videoStandard, ui->comboBoxVideoStandard,
         {.names = names(&R::videoStandardCount, &R::videoStandards), .codec = CFieldBinding::LocalCodec});
    // The standby time is held between 0 and 60.
    bind(&R::standbyMinutes, ui->lineEditStandbyTime, {.minimum = 0, .maximum = 60});

    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    ui->toolButtonDSTSetting->setObjectName(QStringLiteral("NormalControlButton"));
    connect(ui->toolButtonDSTSetting, &QToolButton::clicked, this, &CSystemConfig::onBtnDstSetting);
    // The DST button follows the check box while the user edits; afterFill sets it from the record
    // after each read.
    connect(ui->checkBoxDST, &QCheckBox::stateChanged, this, &CSystemConfig::onEnableDst);
    // Changing any of the three format lists redraws both the date and the time editors.
    for (QComboBox *box : {ui->comboBoxDateFormat, ui->comboBoxDateSeparator, ui->comboBoxTimeFormat})
        connect(box, &QComboBox::currentIndexChanged, this, &CSystemConfig::showClockFormat);
    // Called once here so the editors already have a format before the first fill.
    showClockFormat();
}

CSystemConfig::~CSystemConfig() = default;

void CSystemConfig::afterFill(bool)
{
    qCDebug(lcDevConfig) << "updateSystemConfig";
    // The time zone is shown only when the device sets its flag and does not ask for it to be
    // hidden.
    const bool zoneShown = m_record->timeZoneFlag != 0 && m_record->timeZoneHide == 0;
    ui->comboBoxTimeZone->setVisible(zoneShown);
    ui->labelTimeZone->setVisible(zoneShown);
    ui->toolButtonDSTSetting->setEnabled(m_record->dstEnabled != 0);

    // The device's languages that the table knows, with their numbers.
    ui->comboBoxLanguage->clear();
    // A negative count lists nothing, and a count above 128 is cut to 128, so reads never pass the
    // array.
    const int count = std::clamp(m_record->languageCount, 0, kLanguageSlots);
    for (int i = 0; i < count; ++i) {
        // Example: slot 2 starts at 232 + 2*64 = 360 and is read as 64 bytes.
        const QString name = readText(int(offsetof(SystemRecord, languages)) + i * kNameSize, kNameSize);
        // Names not found in kLanguages are skipped. The item data is the table index n, not the
        // device slot i, so that index is the language number.
        for (int n = 0; n < static_cast<int>(std::size(kLanguages)); ++n) {
            if (name == QLatin1String(kLanguages[n])) {
                ui->comboBoxLanguage->addItem(tr(kLanguages[n]), n);
                break;
            }
        }
    }
    // The row whose number equals the record's language is chosen; with no match the first row is
    // used, and an empty list leaves no row selected.
    const int row = ui->comboBoxLanguage->findData(m_record->language);
    ui->comboBoxLanguage->setCurrentIndex(row >= 0 ? row : (ui->comboBoxLanguage->count() > 0 ? 0 : -1));
}

void CSystemConfig::beforeSave()
{
    // No language chosen keeps the one read.
    if (ui->comboBoxLanguage->currentIndex() >= 0)
        m_record->language = ui->comboBoxLanguage->currentData().toInt();
}

void CSystemConfig::showClockFormat()
{
    // The device's clock as the chosen formats write it; a list without a row keeps the
    // language's part.
    const CDateTimeFormat::Style style = CDateTimeFormat::device(
        ui->comboBoxDateFormat->currentIndex(), ui->comboBoxDateSeparator->currentIndex(),
        ui->comboBoxTimeFormat->currentIndex(), CDateTimeFormat::language());
    ui->dateEditDate->setDisplayFormat(CDateTimeFormat::format(style, CDateTimeFormat::Part::Date));
    ui->timeEditTime->setDisplayFormat(CDateTimeFormat::format(style, CDateTimeFormat::Part::Time));
}

void CSystemConfig::onEnableDst(int state)
{
    ui->toolButtonDSTSetting->setEnabled(state == Qt::Checked);
}

void CSystemConfig::onBtnDstSetting()
{
    // Both DST years are set to the clock's year before the dialog opens, so they change even when
    // the user cancels.
    CDSTSettingDlg dialog;
    m_record->dstEnd.year = m_record->year;
    m_record->dstBegin.year = m_record->dstEnd.year;
    dialog.setDSTRules(&m_record->dstBegin, &m_record->dstEnd);
    if (dialog.exec() == QDialog::Accepted) {
        // onSaveConfig runs before getDSTRules and only on acceptance; cancelling leaves the rules
        // as they were.
        dialog.onSaveConfig();
        dialog.getDSTRules(&m_record->dstBegin, &m_record->dstEnd);
    }
}

namespace {

// The page is offered whenever the panel is device-wide; atReply is null.
const CPageRegistry::Registration kSystemConfigPage(CPageRegistry::describe<CSystemConfig>(
    80, {
            {.function = DevFn::SystemConfig,
             .group = DevFn::GeneralGroup,
             .order = 10,
             .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "System Config"),
             .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "System Config"),
             .icon = "/buttons/SystemConfig.png",
             .image = "SystemConfig",
             .atBinding = [](const CPanelFacts &f) { return f.deviceWide(); },
             .atReply = nullptr},
        }));

} // namespace
