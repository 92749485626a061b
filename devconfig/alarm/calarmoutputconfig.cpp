/*
 * Shows each alarm output's mode as three radio buttons (0 auto, 1 manual, 2 closed) in a button
 * group of its own, next to a read-only status check box, with three "All" buttons that set one
 * mode on every shown output. The constructor finds the widgets by their form names and files them
 * in per-mode lists indexed by output. afterFill shows only as many rows as the record reports, at
 * most eight, and checks each reported mode; beforeSave writes the checked modes back. A toggle on
 * a row recomputes whether that mode's All button is checked, and a toggle on an All button sets
 * that mode on all shown rows.
 */
#include "devconfig/alarm/calarmoutputconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "ui_calarmoutputconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devconfiglog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

CAlarmOutputConfig::CAlarmOutputConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CAlarmOutputConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmOutputConfig"));
    ui->setupUi(this);
    initRecord(ConfigAlarmOutput, &m_record);
    for (int n = 1; n <= MaxOutputs; ++n) {
        auto *group = new QButtonGroup(this);
        for (int mode = 0; mode < 3; ++mode) {
            // Form names are radioButton<output>_<mode+1>; for example, output 3 closed is
            // radioButton3_3, which lands at m_modes[2][2].
            auto *button = findChild<QRadioButton *>(QStringLiteral("radioButton%1_%2").arg(n).arg(mode + 1));
            m_modes[mode] << button;
            group->addButton(button);
        }
        m_groups << group;
        m_status << findChild<QCheckBox *>(QStringLiteral("checkBox%1").arg(n));
        // The first output's label has the plain name "label"; the later ones are label_2 to
        // label_8.
        m_labels << findChild<QLabel *>(n == 1 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(n));
    }
    m_all[0] = ui->radioButton0_1;
    m_all[1] = ui->radioButton0_2;
    m_all[2] = ui->radioButton0_3;
    // The All buttons are not auto-exclusive, so code can uncheck them with setChecked(false);
    // allToggled clears the other two itself.
    for (QRadioButton *all : m_all)
        all->setAutoExclusive(false);
    for (QRadioButton *b : std::as_const(m_modes[0]))
        connect(b, &QRadioButton::toggled, this, &CAlarmOutputConfig::onAutoBtnToggled);
    for (QRadioButton *b : std::as_const(m_modes[1]))
        connect(b, &QRadioButton::toggled, this, &CAlarmOutputConfig::onManualBtnToggled);
    for (QRadioButton *b : std::as_const(m_modes[2]))
        connect(b, &QRadioButton::toggled, this, &CAlarmOutputConfig::onCloseBtnToggled);
    // The status boxes only mirror what the device reports, so they stay disabled; afterFill
    // disables them again after each fill.
    for (QCheckBox *status : std::as_const(m_status))
        status->setEnabled(false);
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->radioButton0_1, &QRadioButton::toggled, this, &CAlarmOutputConfig::onAutoAllToggled);
    connect(ui->radioButton0_2, &QRadioButton::toggled, this, &CAlarmOutputConfig::onManualAllToggled);
    connect(ui->radioButton0_3, &QRadioButton::toggled, this, &CAlarmOutputConfig::onCloseAllToggled);
}

CAlarmOutputConfig::~CAlarmOutputConfig() = default;

int CAlarmOutputConfig::shownOutputs() const
{
    // Keeps the row count in 0..8 whatever the device sends; for example, 12 gives 8 rows and -1
    // gives none.
    return std::clamp(m_record->alarmOutCount, 0, int(MaxOutputs));
}

void CAlarmOutputConfig::afterFill(bool ok)
{
    qCDebug(lcDevConfig, "update AlarmOutputConfig");
    const int shown = shownOutputs();
    // With a single output, either on the device or in the record, the All column is hidden.
    const bool all = boundDevice().alarmOutputs() > 1 && shown > 1;
    ui->labelAll->setVisible(all);
    for (QRadioButton *b : m_all)
        b->setVisible(all);
    for (int i = 0; i < MaxOutputs; ++i) {
        const bool visible = i < shown;
        for (const QList<QRadioButton *> &mode : m_modes)
            mode[i]->setVisible(visible);
        m_status[i]->setVisible(visible);
        m_labels[i]->setVisible(visible);
    }
    for (int i = 0; i < shown; ++i) {
        const PYX_AlarmOutEntry &e = m_record->outputs[i];
        if (e.mode >= 0 && e.mode <= 2) {
            m_modes[e.mode][i]->setChecked(true);
        } else {
            // No mode of the three: no button of the output is checked.
            m_groups[i]->setExclusive(false);
            for (const QList<QRadioButton *> &mode : m_modes)
                mode[i]->setChecked(false);
            m_groups[i]->setExclusive(true);
        }
        m_status[i]->setChecked(e.status != 0);
    }
    for (QCheckBox *status : std::as_const(m_status))
        status->setEnabled(false);
    if (!ok)
        setControlsEnabled(false);
}

void CAlarmOutputConfig::beforeSave()
{
    // An output without a checked mode keeps its mode; the status is the device's report.
    for (int i = 0; i < shownOutputs(); ++i) {
        // A row with no checked mode writes nothing, so that output keeps the mode it was read
        // with.
        for (int mode = 0; mode < 3; ++mode) {
            if (m_modes[mode][i]->isChecked())
                m_record->outputs[i].mode = mode;
        }
    }
}

QString CAlarmOutputConfig::validate()
{
    // An output count of 0 or below, once clamped, leaves no row to save; an empty string means
    // the page passed.
    if (shownOutputs() < 1)
        return tr("Nothing was saved: the device reports no alarm output.");
    return QString();
}

void CAlarmOutputConfig::allToggled(int mode, bool checked)
{
    // Each row that changes fires its toggled signal and so buttonToggled, which re-evaluates the
    // All buttons of the mode gained and of the mode lost.
    for (int i = 0; i < shownOutputs(); ++i)
        m_modes[mode][i]->setChecked(checked);
    if (!checked)
        return;
    // Only a check clears the other two All buttons; an uncheck leaves them as they are.
    for (int other = 0; other < 3; ++other) {
        if (other != mode)
            m_all[other]->setChecked(false);
    }
}

void CAlarmOutputConfig::buttonToggled(int mode)
{
    const int shown = shownOutputs();
    int checked = 0;
    for (int i = 0; i < shown; ++i)
        checked += m_modes[mode][i]->isChecked() ? 1 : 0;
    // With 4 outputs shown and 3 on auto, All auto is unchecked; once all 4 are on auto it is
    // checked. With no output shown it stays unchecked.
    m_all[mode]->setChecked(shown > 0 && checked == shown);
}

void CAlarmOutputConfig::onAutoAllToggled(bool checked)
{
    allToggled(0, checked);
}

void CAlarmOutputConfig::onManualAllToggled(bool checked)
{
    allToggled(1, checked);
}

void CAlarmOutputConfig::onCloseAllToggled(bool checked)
{
    allToggled(2, checked);
}

void CAlarmOutputConfig::onAutoBtnToggled(bool)
{
    buttonToggled(0);
}

void CAlarmOutputConfig::onManualBtnToggled(bool)
{
    buttonToggled(1);
}

void CAlarmOutputConfig::onCloseBtnToggled(bool)
{
    buttonToggled(2);
}

namespace {

// The page is offered for a device-wide binding with the AlarmInOut ability and at least one alarm
// output; after the reply it also needs the device to be available and f.encode to be set.
const CPageRegistry::Registration kAlarmOutputConfigPage(CPageRegistry::describe<CAlarmOutputConfig>(
    120, {
             {.function = DevFn::AlarmOutput,
              .group = DevFn::AlarmGroup,
              .order = 140,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Output"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Output"),
              .icon = "/buttons/AlarmOut.png",
              .image = "AlarmOut",
              .atBinding =
                  [](const CPanelFacts &f) {
                      return f.has(Ability::AlarmInOut) && f.deviceWide() && f.alarmOut > 0;
                  },
              .atReply =
                  [](const CPanelFacts &f) {
                      return f.has(Ability::AlarmInOut) && f.deviceWide() && f.alarmOut > 0 && !f.unavailable
                             && f.encode;
                  }},
         }));

} // namespace
