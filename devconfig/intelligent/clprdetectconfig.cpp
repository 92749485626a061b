/*
 * Plate-detection alarm page for the bound channel, built the same way as the face page.
 * initRecord binds m_record to the ConfigPlateDetect record. afterFill loads the Enable box, the
 * link rows and the plate settings into a child CLPRConfig, and storeOwnFields reads them back.
 * openOver hands that dialog the record's lprInfo with a snapshot path and runs it modally. A
 * static registration adds it as a tab of CIntelligentAlarmConfig with weight 20, tied to
 * Ability::PlateDetect.
 */
#include "devconfig/intelligent/clprdetectconfig.h"

#include "devconfig/intelligent/cintelligentalarmconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "ui_clprdetectconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/intelligent/clprconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

CLPRDetectConfig::CLPRDetectConfig(QWidget *parent)
    : CSnapshotLinkPage(parent)
    , ui(std::make_unique<Ui::CLPRDetectConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CLPRDetectConfig"));
    ui->setupUi(this);
    // m_record is dereferenced by every override below, so it must be bound here first.
    initRecord(ConfigPlateDetect, &m_record);
    // The record has no sensitivity: the list is shown, not stored.
    fillSensitivity(ui->comboBoxSensitivity);
    // This is a child of the page and stays hidden until openOver runs it with exec().
    m_lprDialog = new CLPRConfig(this);
    m_lprDialog->hide();
    LinkOptions options;
    options.interval = true;
    options.hiddenAlarmOutKept = true;
    setupLinkControls(ui->toolButtonPeriodSetting, options);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this,
            &CLPRDetectConfig::onEnableCheckStatusChanged);
    connect(ui->toolButtonLprSetting, &QToolButton::clicked, this, &CLPRDetectConfig::onBtnLprInfoSetting);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CConfigPageBase::onOK);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CConfigPageBase::onApply);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CConfigPageBase::returnToMainPanel);
    ui->toolButtonLprSetting->setObjectName(QStringLiteral("NormalControlButton"));
    ui->toolButtonPeriodSetting->setObjectName(QStringLiteral("NormalControlButton"));
    // The container's buttons act for the page.
    ui->toolButtonOK->hide();
    ui->toolButtonCancel->hide();
    ui->toolButtonApply->hide();
}

CLPRDetectConfig::~CLPRDetectConfig() = default;

PYX_AlarmLinkInfo *CLPRDetectConfig::linkBlock()
{
    return &m_record->alarmLink;
}

void CLPRDetectConfig::afterFill(bool ok)
{
    LinkRows rows = detectRows(m_record->header);
    rows.showMessage = boundDevice().deviceType() != 2; // not on a camera
    fillDetection(ok, m_record->enable, ui->checkBoxEnable, rows);
    // An empty path loads the block without a picture and makes it the dialog's Cancel point.
    m_lprDialog->setLPRInfo(&m_record->lprInfo, QString());
}

void CLPRDetectConfig::storeOwnFields()
{
    storeFlag(m_record->enable, ui->checkBoxEnable->isChecked());
    // Takes the dialog's current block, which holds any edits its OK or Apply stored.
    m_lprDialog->getLPRInfo(&m_record->lprInfo);
}

void CLPRDetectConfig::onEnableCheckStatusChanged(int state)
{
    // Only Qt::Checked enables; a partly checked state counts as off.
    setChildrenEnabled(state == Qt::Checked, {ui->checkBoxEnable, m_lprDialog});
}

QDialog *CLPRDetectConfig::snapshotDialog() const
{
    return m_lprDialog;
}

void CLPRDetectConfig::openOver(const QString &path)
{
    // The dialog copies lprInfo again here, so edits not kept by a store are dropped each time it
    // opens.
    m_lprDialog->setLPRInfo(&m_record->lprInfo, path);
    m_lprDialog->exec();
}

namespace {

const CPageRegistry::Registration
    kLPRDetectConfigTab(CPageRegistry::describeTab<CLPRDetectConfig, CIntelligentAlarmConfig>(
        20, QT_TRANSLATE_NOOP("CIntelligentAlarmConfig", "Plate Detect"), Ability::PlateDetect));

} // namespace
