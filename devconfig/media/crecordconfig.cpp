#include "devconfig/media/crecordconfig.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cweeksectiongrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include <cstddef>

namespace {

QLineEdit *numberEdit(QWidget *page, const char *name, int top)
{
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(80);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setValidator(new QIntValidator(0, top, edit));
    return edit;
}

QLabel *label(QWidget *page, const char *name, const QString &text)
{
    auto *l = new QLabel(text, page);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

CRecordConfig::CRecordConfig(QWidget *parent)
    : CSchedulePageBase(parent, offsetof(PYX_RecordConfig, recordMode), offsetof(PYX_RecordConfig, sections))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CRecordConfig"));
    initRecord(ConfigRecord, &m_record);

    auto *checks = new QHBoxLayout;
    auto *redundancy = new QCheckBox(tr("Redundancy"), this);
    redundancy->setObjectName(QStringLiteral("checkBoxEnableReduce"));
    m_sd = new QCheckBox(tr("SD"), this);
    m_sd->setObjectName(QStringLiteral("checkBoxEnableSD"));
    m_usb = new QCheckBox(tr("USB"), this);
    m_usb->setObjectName(QStringLiteral("checkBoxEnableUSB"));
    for (QCheckBox *box : {redundancy, m_sd, m_usb})
        checks->addWidget(box);
    checks->addStretch();
    layout()->addLayout(checks, 0, 0, 1, 6);

    m_length = numberEdit(this, "lineEditRecordLen", 120);
    QLineEdit *preRecord = numberEdit(this, "lineEditPreRecord", 30);
    auto *lengths = new QGridLayout;
    lengths->addWidget(label(this, "labelRecordLen", tr("RecordLen")), 0, 0);
    lengths->addWidget(m_length, 0, 1);
    lengths->addWidget(label(this, "labelMinter", tr("Minute")), 0, 2);
    lengths->addWidget(label(this, "labelPreRecord", tr("PreRecord")), 1, 0);
    lengths->addWidget(preRecord, 1, 1);
    lengths->addWidget(label(this, "labelSecond", tr("Second")), 1, 2);
    lengths->setColumnStretch(3, 1);
    layout()->addLayout(lengths, 1, 0, 1, 6);

    buildSchedule(2, "CRecordConfig");

    using B = CFieldBinding;
    addBinding({.mapping = B::Flag,
                .offset = offsetof(PYX_RecordConfig, redundancy),
                .width = 1,
                .widget = redundancy});
    addBinding(
        {.mapping = B::Flag, .offset = offsetof(PYX_RecordConfig, sdRecord), .width = 1, .widget = m_sd});
    addBinding(
        {.mapping = B::Flag, .offset = offsetof(PYX_RecordConfig, usbRecord), .width = 1, .widget = m_usb});
    addBinding(
        {.mapping = B::Number, .offset = offsetof(PYX_RecordConfig, recordLength), .widget = m_length});
    addBinding({.mapping = B::Number, .offset = offsetof(PYX_RecordConfig, preRecord), .widget = preRecord});
}

void CRecordConfig::afterFill(bool ok)
{
    // What the device offers follows every reply.
    grid()->setAlarmColumnVisible(m_record->showAlarm != 0);
    m_sd->setVisible(m_record->showSD != 0);
    m_usb->setVisible(m_record->showUSB != 0);
    CSchedulePageBase::afterFill(ok);
}

QString CRecordConfig::validate()
{
    if (m_length->text().isEmpty())
        return tr("record length can't empty");
    if (m_length->text().toInt() == 0)
        return tr("record length can't equal zero");
    return CSchedulePageBase::validate();
}
