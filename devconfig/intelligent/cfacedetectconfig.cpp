/*
 * Face-detection alarm page for the bound channel, built on CSnapshotLinkPage. The base is given
 * the address of m_record through initRecord and later calls afterFill, which loads the Enable
 * box, the link rows and the area dialog, and storeOwnFields, which writes them back. The
 * detection area is edited in a child CFaceDetectSelectAreaConfig. openOver hands it the record's
 * area with a snapshot path and runs it modally. A static registration adds the page as a tab of
 * CIntelligentAlarmConfig, tied to Ability::FaceDetect.
 */
#include "devconfig/intelligent/cfacedetectconfig.h"

#include "devconfig/intelligent/cintelligentalarmconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "ui_cfacedetectconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/intelligent/cfacedetectselectareaconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

CFaceDetectConfig::CFaceDetectConfig(QWidget *parent)
    : CSnapshotLinkPage(parent)
    , ui(std::make_unique<Ui::CFaceDetectConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CFaceDetectConfig"));
    ui->setupUi(this);
    // m_record is dereferenced by linkBlock, afterFill, storeOwnFields and openOver, so it must be
    // bound before any of them runs.
    initRecord(ConfigFaceDetect, &m_record);
    // The record has no sensitivity: the list is shown, not stored.
    fillSensitivity(ui->comboBoxSensitivity);
    // This is a child of the page and stays hidden until openOver runs it with exec().
    m_areaDialog = new CFaceDetectSelectAreaConfig(this);
    m_areaDialog->hide();
    LinkOptions options;
    options.interval = true;
    options.hiddenAlarmOutKept = true;
    setupLinkControls(ui->toolButtonPeriodSetting, options);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this,
            &CFaceDetectConfig::onEnableCheckStatusChanged);
    connect(ui->toolButtonDetectAreaSetting, &QToolButton::clicked, this,
            &CFaceDetectConfig::onBtnLprInfoSetting);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CConfigPageBase::onOK);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CConfigPageBase::onApply);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CConfigPageBase::returnToMainPanel);
    ui->toolButtonDetectAreaSetting->setObjectName(QStringLiteral("NormalControlButton"));
    ui->toolButtonPeriodSetting->setObjectName(QStringLiteral("NormalControlButton"));
    // The container's buttons act for the page.
    ui->toolButtonOK->hide();
    ui->toolButtonCancel->hide();
    ui->toolButtonApply->hide();
}

CFaceDetectConfig::~CFaceDetectConfig() = default;

PYX_AlarmLinkInfo *CFaceDetectConfig::linkBlock()
{
    return &m_record->alarmLink;
}

void CFaceDetectConfig::afterFill(bool ok)
{
    LinkRows rows = detectRows(m_record->header);
    rows.showMessage = boundDevice().deviceType() != 2; // not on a camera
    fillDetection(ok, m_record->enable, ui->checkBoxEnable, rows);
    // An empty path gives the dialog the record's area with no picture, so it also resets the
    // dialog's Cancel point to this area.
    m_areaDialog->setDetectArea(&m_record->area, QString());
}

void CFaceDetectConfig::storeOwnFields()
{
    storeFlag(m_record->enable, ui->checkBoxEnable->isChecked());
    // Reads whatever the dialog holds now: a drawn area kept by its OK, or the opening area that
    // its Cancel put back.
    m_areaDialog->getDetectArea(&m_record->area);
}

void CFaceDetectConfig::onEnableCheckStatusChanged(int state)
{
    // Only Qt::Checked enables; a partly checked state counts as off.
    setChildrenEnabled(state == Qt::Checked, {ui->checkBoxEnable, m_areaDialog});
}

QDialog *CFaceDetectConfig::snapshotDialog() const
{
    return m_areaDialog;
}

void CFaceDetectConfig::openOver(const QString &path)
{
    // The path lets the dialog load the snapshot when it shows. exec() blocks until its OK or
    // Cancel.
    m_areaDialog->setDetectArea(&m_record->area, path);
    m_areaDialog->exec();
}

namespace {

// Tab weight 30, beside 20 for the plate tab, under the container's translation context.
const CPageRegistry::Registration
    kFaceDetectConfigTab(CPageRegistry::describeTab<CFaceDetectConfig, CIntelligentAlarmConfig>(
        30, QT_TRANSLATE_NOOP("CIntelligentAlarmConfig", "Face Detect"), Ability::FaceDetect));

} // namespace
