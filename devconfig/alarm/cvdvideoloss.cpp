/*
 * Edits the video-loss record of the bound channel: just its enable byte plus the shared link
 * block, week schedule included. The constructor ties the record to m_record and wires the link
 * controls; afterFill loads the record into the form, and storeOwnFields writes the enable byte
 * before the base page stores the link block.
 */
#include "devconfig/alarm/cvdvideoloss.h"

#include "devconfig/alarm/cvideodetectconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "ui_cvdvideoloss.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

CVDVideoLoss::CVDVideoLoss(QWidget *parent)
    : CAlarmLinkPage(parent)
    , ui(std::make_unique<Ui::CVDVideoLoss>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVDVideoLoss"));
    ui->setupUi(this);
    // initRecord sets m_record, which linkBlock and the fill and store methods dereference.
    initRecord(ConfigVideoLoss, &m_record);

    setupLinkControls(ui->toolButtoPeriodSetting, LinkOptions());
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CVDVideoLoss::onEnableCheckStatusChanged);
    ui->toolButtoPeriodSetting->setObjectName(QStringLiteral("NormalControlButton"));
}

CVDVideoLoss::~CVDVideoLoss() = default;

PYX_AlarmLinkInfo *CVDVideoLoss::linkBlock()
{
    return &m_record->alarmLink;
}

void CVDVideoLoss::afterFill(bool ok)
{
    // Link rows come from the record header; only the show-message row is then set by device type.
    LinkRows rows = detectRows(m_record->header);
    rows.showMessage = boundDevice().deviceType() != 2; // not on a camera
    fillDetection(ok, m_record->enable, ui->checkBoxEnable, rows);
}

void CVDVideoLoss::storeOwnFields()
{
    storeFlag(m_record->enable, ui->checkBoxEnable->isChecked());
}

void CVDVideoLoss::onEnableCheckStatusChanged(int state)
{
    // The enable box itself stays usable so the alarm can be turned on again.
    setChildrenEnabled(state == Qt::Checked, {ui->checkBoxEnable});
}

namespace {

// Adds this page as a tab of the video-detection function, offered only with the VideoLoss
// ability.
const CPageRegistry::Registration
    kVDVideoLossTab(CPageRegistry::describeTab<CVDVideoLoss, CVideoDetectConfig>(
        30, QT_TRANSLATE_NOOP("CVideoDetectConfig", "Video Loss"), Ability::VideoLoss));

} // namespace
