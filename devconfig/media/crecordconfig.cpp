#include "devconfig/media/crecordconfig.h"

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
    initSchedule();

    using B = CFieldBinding;
    addBinding({.mapping = B::Flag,
                .offset = offsetof(PYX_RecordConfig, redundancy),
                .width = 1,
                .widget = ui->checkBoxEnableReduce});
    addBinding({.mapping = B::Flag,
                .offset = offsetof(PYX_RecordConfig, sdRecord),
                .width = 1,
                .widget = ui->checkBoxEnableSD});
    addBinding({.mapping = B::Flag,
                .offset = offsetof(PYX_RecordConfig, usbRecord),
                .width = 1,
                .widget = ui->checkBoxEnableUSB});
    addBinding({.mapping = B::Number,
                .offset = offsetof(PYX_RecordConfig, recordLength),
                .widget = ui->lineEditRecordLen,
                .minimum = 0,
                .maximum = 120});
    addBinding({.mapping = B::Number,
                .offset = offsetof(PYX_RecordConfig, preRecord),
                .widget = ui->lineEditPreRecord,
                .minimum = 0,
                .maximum = 30});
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
    if (ui->lineEditRecordLen->text().toInt() == 0)
        return tr("record length can't equal zero");
    return CSchedulePageBase::validate();
}
