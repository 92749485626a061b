/*
 * Builds the recording page on the shared schedule base. The base handles the mode buttons and
 * week grid through field offsets into PYX_RecordConfig. This class binds the remaining checkboxes
 * and numbers, and shows optional controls as each reply reports them.
 */
#include "devconfig/media/crecordconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cweeksectiongrid.h"

#include "ui_crecordconfig.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cstddef>

CRecordConfig::CRecordConfig(QWidget *parent)
    : CSchedulePageBase(parent, offsetof(PYX_RecordConfig, recordMode), offsetof(PYX_RecordConfig, sections))
    , ui(std::make_unique<Ui::CRecordConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CRecordConfig"));
    initRecord(ConfigRecord, &m_record);
    ui->setupUi(this);
    // initSchedule finds form children by name, so it must follow setupUi.
    initSchedule();

    using R = PYX_RecordConfig;
    bind(&R::redundancy, ui->checkBoxEnableReduce);
    bind(&R::sdRecord, ui->checkBoxEnableSD);
    bind(&R::usbRecord, ui->checkBoxEnableUSB);
    bind(&R::recordLength, ui->lineEditRecordLen, {.minimum = 0, .maximum = 120});
    bind(&R::preRecord, ui->lineEditPreRecord, {.minimum = 0, .maximum = 30});
}

CRecordConfig::~CRecordConfig() = default;

void CRecordConfig::afterFill(bool ok)
{
    // What the device offers follows every reply.
    grid()->setAlarmColumnVisible(m_record->showAlarm != 0);
    ui->checkBoxEnableSD->setVisible(m_record->showSD != 0);
    ui->checkBoxEnableUSB->setVisible(m_record->showUSB != 0);
    CSchedulePageBase::afterFill(ok);
}

QString CRecordConfig::validate()
{
    if (ui->lineEditRecordLen->text().isEmpty())
        return tr("record length can't empty");
    // Non-numeric text also converts to 0, so "abc" gets the zero message. The schedule checks run
    // only after both pass.
    if (ui->lineEditRecordLen->text().toInt() == 0)
        return tr("record length can't equal zero");
    return CSchedulePageBase::validate();
}

namespace {

// Offered at binding and at reply only when the facts report channelWide.
const CPageRegistry::Registration kRecordConfigPage(CPageRegistry::describe<CRecordConfig>(
    160, {
             {.function = DevFn::RecordConfig,
              .group = DevFn::StorageGroup,
              .order = 170,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Record Config"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Record Config"),
              .icon = "/buttons/RecordSettings.png",
              .image = "RecordSettings",
              .atBinding = [](const CPanelFacts &f) { return f.channelWide(); },
              .atReply = [](const CPanelFacts &f) { return f.channelWide(); }},
         }));

} // namespace
