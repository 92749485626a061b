/*
 * Edits the camera-masking record of the bound channel. The constructor ties the record to
 * m_record, binds the sensitivity list and wires the shared link controls. The base class loads
 * the record into the form through afterFill and writes it back through storeOwnFields and the
 * shared link-block store.
 */
#include "devconfig/alarm/cvdblinddetect.h"

#include "devconfig/alarm/cvideodetectconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "ui_cvdblinddetect.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <cstddef>

CVDBlindDetect::CVDBlindDetect(QWidget *parent)
    : CAlarmLinkPage(parent)
    , ui(std::make_unique<Ui::CVDBlindDetect>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVDBlindDetect"));
    ui->setupUi(this);
    // initRecord sets m_record, so it must come before any use of the record in afterFill or
    // storeOwnFields.
    initRecord(ConfigBlindDetect, &m_record);
    fillSensitivity(ui->comboBoxSensitivity);
    // Levels 1 to 6; a level outside them leaves the list empty and is saved as read.
    bind(&PYX_BlindDetectConfig::sensitivity, ui->comboBoxSensitivity, {.k = 1});
    setupLinkControls(ui->toolButtonPeriodSetting, LinkOptions());
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CVDBlindDetect::onEnableCheckStatusChanged);
    ui->toolButtonPeriodSetting->setObjectName(QStringLiteral("NormalControlButton"));
}

CVDBlindDetect::~CVDBlindDetect() = default;

PYX_AlarmLinkInfo *CVDBlindDetect::linkBlock()
{
    return &m_record->alarmLink;
}

void CVDBlindDetect::afterFill(bool ok)
{
    // The header's support bytes decide which link rows appear; only the show-message row is then
    // adjusted for the device type.
    LinkRows rows = detectRows(m_record->header);
    rows.showMessage = boundDevice().deviceType() != 2; // not on a camera
    fillDetection(ok, m_record->enable, ui->checkBoxEnable, rows);
}

void CVDBlindDetect::storeOwnFields()
{
    // Only the enable byte is written here; the link block is stored by the base page afterwards.
    storeFlag(m_record->enable, ui->checkBoxEnable->isChecked());
}

void CVDBlindDetect::onEnableCheckStatusChanged(int state)
{
    // The enable box itself stays usable, so the user can still switch the alarm back on.
    setChildrenEnabled(state == Qt::Checked, {ui->checkBoxEnable});
}

namespace {

// Adds this page as a tab of the video-detection function, offered only when the bound device has
// the CameraMasking ability.
const CPageRegistry::Registration
    kVDBlindDetectTab(CPageRegistry::describeTab<CVDBlindDetect, CVideoDetectConfig>(
        20, QT_TRANSLATE_NOOP("CVideoDetectConfig", "Camera Masking"), Ability::CameraMasking));

} // namespace
