#include "devconfig/media/csnapconfig.h"

#include "devconfig/framework/deviceconfigid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstddef>

CSnapConfig::CSnapConfig(QWidget *parent)
    : CSchedulePageBase(parent, offsetof(PYX_SnapConfig, snapMode), offsetof(PYX_SnapConfig, sections))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSnapConfig"));
    initRecord(ConfigSnap, &m_record);

    auto *row = new QHBoxLayout;
    auto *pre = new QLabel(tr("Pre Snap"), this);
    pre->setObjectName(QStringLiteral("labelPreRecord"));
    m_preSnap = new QLineEdit(this);
    m_preSnap->setObjectName(QStringLiteral("lineEditPreRecord"));
    m_preSnap->setMaximumWidth(80);
    m_preSnap->setContextMenuPolicy(Qt::NoContextMenu);
    m_preSnap->setValidator(new QIntValidator(1, 3, m_preSnap));
    auto *unit = new QLabel(tr("Pictures"), this);
    unit->setObjectName(QStringLiteral("labelSeconds"));
    row->addWidget(pre);
    row->addWidget(m_preSnap);
    row->addWidget(unit);
    row->addStretch();
    layout()->addLayout(row, 0, 0, 1, 6);

    buildSchedule(1, "CSnapConfig");

    // Carried by the form, never seen and without a function.
    auto *snap = new QLabel(tr("Snap"), this);
    snap->setObjectName(QStringLiteral("labelSnap"));
    auto *snapSetting = new QToolButton(this);
    snapSetting->setText(tr("SnapSetting"));
    snapSetting->setObjectName(QStringLiteral("toolButtonSnapSetting"));
    snap->hide();
    snapSetting->hide();

    connect(m_preSnap, &QLineEdit::textChanged, this, &CSnapConfig::onPrePictureChanged);
    addBinding({.mapping = CFieldBinding::Number,
                .offset = offsetof(PYX_SnapConfig, preSnapCount),
                .widget = m_preSnap});
}

void CSnapConfig::onPrePictureChanged(const QString &text)
{
    const int count = text.toInt();
    if (count > 3)
        m_preSnap->setText(QStringLiteral("3"));
    else if (count < 1)
        m_preSnap->setText(QStringLiteral("1"));
}
