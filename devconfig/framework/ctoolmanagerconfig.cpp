#include "devconfig/framework/ctoolmanagerconfig.h"

#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/ctabcontainer.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>

CToolManagerConfig::CToolManagerConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CToolManagerConfig"));
    new QGridLayout(this);
    QWidget *resume = CDeviceConfigWidget::makePage(QStringLiteral("CResumeDefaultConfig"), this);
    QWidget *users = CDeviceConfigWidget::makePage(QStringLiteral("CUserManagerConfig"), this);
    QWidget *other = CDeviceConfigWidget::makePage(QStringLiteral("COtherToolFunctionConfig"), this);
    struct Relay
    {
        QObject *from;
        const char *signal;
        QObject *to;
        const char *method;
    };
    const Relay relays[] = {
        {this, SIGNAL(updateUserManagerResult(long, int, int, int)), users,
         SLOT(onUpdateUserManagerResult(long, int, int, int))},
        {this, SIGNAL(updateUserManagerInfo(long, int, int, char *, int)), users,
         SLOT(onUpdateUserManagerInfo(long, int, int, char *, int))},
        {this, SIGNAL(updateDeviceExportConfig(long, int, int, char *, int)), other,
         SLOT(onUpdateExportDeviceConfig(long, int, int, char *, int))},
        {other, SIGNAL(startUpgrade(char *, int, int)), this, SIGNAL(startUpgrade(char *, int, int))},
        {other, SIGNAL(returnToMainPanel()), this, SIGNAL(returnToMainPanel())},
        {this, SIGNAL(updateDeviceImportConfigResult(long, int, int, int)), other,
         SLOT(onUpdateDeviceImportConfigResult(long, int, int, int))},
    };
    for (const Relay &r : relays) {
        const QByteArray method = QMetaObject::normalizedSignature(r.method + 1);
        const QByteArray signal = QMetaObject::normalizedSignature(r.signal + 1);
        if (r.from->metaObject()->indexOfSignal(signal.constData()) >= 0
            && r.to->metaObject()->indexOfMethod(method.constData()) >= 0)
            connect(r.from, r.signal, r.to, r.method);
    }
    m_tabs = CTabContainer::build(this);
    m_tabs->addTab(resume, tr("Resume Default"));
    m_tabs->addTab(users, tr("User Manager"));
    m_tabs->addTab(other, tr("Other Function"));
    connect(m_tabs, &QTabWidget::currentChanged, this, &CToolManagerConfig::onTabChanged);
}

void CToolManagerConfig::onApply()
{
    CTabContainer::applyCurrent(m_tabs);
}

void CToolManagerConfig::onOk()
{
    onApply();
    emit returnToMainPanel();
}

void CToolManagerConfig::onCancel() {}

void CToolManagerConfig::onTabChanged(int) {}

void CToolManagerConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() == QEvent::Show)
        m_tabs->setCurrentIndex(0);
}
