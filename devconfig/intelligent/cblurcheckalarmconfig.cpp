/*
 * Implements the blur-detection tab of the intelligent-alarm container on the alarm-link page
 * base. The constructor ties the page to the blur-detect record, binds its two number edits and
 * sets up the linkage controls. It also hides the channel picker and the page's own buttons. The
 * three overrides expose the record's linkage block and fill and store its enable flag. A static
 * Registration at the end adds the page to the container's tab list.
 */
#include "devconfig/intelligent/cblurcheckalarmconfig.h"

#include "devconfig/intelligent/cintelligentalarmconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "ui_cblurcheckalarmconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <cstddef>

CBlurCheckAlarmConfig::CBlurCheckAlarmConfig(QWidget *parent)
    : CAlarmLinkPage(parent)
    , ui(std::make_unique<Ui::CBlurCheckAlarmConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CBlurCheckAlarmConfig"));
    ui->setupUi(this);
    ui->labelChannel->hide();
    ui->comboBoxChannel->hide();
    initRecord(ConfigBlurDetect, &m_record);
    // Shown and sent as decimal integers.
    bind(&PYX_BlurCheckConfig::checkFrequency, ui->lineEditCheckFrequency);
    // Level is held to 1 through 6; no range is given for the frequency.
    bind(&PYX_BlurCheckConfig::level, ui->lineEditLevel, {.minimum = 1, .maximum = 6});
    setupLinkControls(ui->toolButtoPeriodSetting, LinkOptions());
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this,
            &CBlurCheckAlarmConfig::onEnableCheckStatusChanged);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CConfigPageBase::onOK);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CConfigPageBase::onApply);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CConfigPageBase::returnToMainPanel);
    ui->toolButtoPeriodSetting->setObjectName(QStringLiteral("NormalControlButton"));
    // The container's buttons act for the page.
    ui->toolButtonOK->hide();
    ui->toolButtonCancel->hide();
    ui->toolButtonApply->hide();
}

CBlurCheckAlarmConfig::~CBlurCheckAlarmConfig() = default;

PYX_AlarmLinkInfo *CBlurCheckAlarmConfig::linkBlock()
{
    return &m_record->alarmLink;
}

void CBlurCheckAlarmConfig::afterFill(bool ok)
{
    LinkRows rows = detectRows(m_record->header);
    // The rows come from the record header, and only the message row is decided here.
    rows.showMessage = boundDevice().deviceType() != 2; // not on a camera
    fillDetection(ok, m_record->enable, ui->checkBoxEnable, rows);
}

void CBlurCheckAlarmConfig::storeOwnFields()
{
    storeFlag(m_record->enable, ui->checkBoxEnable->isChecked());
}

void CBlurCheckAlarmConfig::onEnableCheckStatusChanged(int state)
{
    // Checked enables; unchecked or partly checked disables.
    setChildrenEnabled(state == Qt::Checked,
                       {ui->checkBoxEnable, ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel});
}

void CBlurCheckAlarmConfig::onStateChanged(int state)
{
    // Any nonzero state, partly checked included, enables the edit.
    ui->lineEditCheckFrequency->setEnabled(state != 0);
}

namespace {

// Order 10 sets its place among the container's tabs. The title is translated in the container's
// context, and the tab shows only when the bound device has the blur-detect ability.
const CPageRegistry::Registration
    kBlurCheckAlarmConfigTab(CPageRegistry::describeTab<CBlurCheckAlarmConfig, CIntelligentAlarmConfig>(
        10, QT_TRANSLATE_NOOP("CIntelligentAlarmConfig", "Blur Detect"), Ability::BlurDetect));

} // namespace
