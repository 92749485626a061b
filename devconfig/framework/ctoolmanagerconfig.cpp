/*
 * Builds the maintenance screen from three registered pages and wires them to this widget. The
 * hub's replies arrive as this widget's own signals and are relayed to the user and other-function
 * pages only if those pages have the matching interfaces. The other-function page's upgrade and
 * return requests go out as this widget's signals. The tabs sit in the shared Apply, OK and Cancel
 * frame, whose buttons act on the current tab's page.
 */
#include "devconfig/framework/ctoolmanagerconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/iusermanagerpage.h"
#include "devconfig/framework/ctabcontainer.h"

#include <QGridLayout>
#include <QMetaMethod>
#include <QShowEvent>
#include <QTabWidget>

CToolManagerConfig::CToolManagerConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CToolManagerConfig"));
    new QGridLayout(this);
    // make gives a plain named widget for a class that never registered, so every relay and cast
    // below has to cope with a page that lacks the interface.
    QWidget *resume = CPageRegistry::make(QStringLiteral("CResumeDefaultConfig"), this);
    QWidget *users = CPageRegistry::make(QStringLiteral("CUserManagerConfig"), this);
    QWidget *other = CPageRegistry::make(QStringLiteral("COtherToolFunctionConfig"), this);
    using Self = CToolManagerConfig;
    CPageRegistry::relay(this, &Self::updateUserManagerResult, users,
                         &IUserManagerPage::onUpdateUserManagerResult);
    CPageRegistry::relay(this, &Self::updateUserManagerInfo, users,
                         &IUserManagerPage::onUpdateUserManagerInfo);
    CPageRegistry::relay(this, &Self::updateDeviceExportConfig, other,
                         &IConfigTransferPage::onUpdateExportDeviceConfig);
    CPageRegistry::relay(this, &Self::updateDeviceImportConfigResult, other,
                         &IConfigTransferPage::onUpdateDeviceImportConfigResult);
    // The other-function page's upgrade request: its signal of the same signature.
    const QMetaMethod upgrade = QMetaMethod::fromSignal(&Self::startUpgrade);
    // The signal is looked up by its signature, not connected by type, so any page class that
    // declares startUpgrade with the same arguments links. A result of -1 means the page has no
    // such signal and nothing is connected.
    const int asked = other->metaObject()->indexOfSignal(upgrade.methodSignature().constData());
    if (asked >= 0)
        connect(other, other->metaObject()->method(asked), this, upgrade);
    if (auto *page = qobject_cast<CConfigPageBase *>(other))
        connect(page, &CConfigPageBase::returnToMainPanel, this, &Self::returnToMainPanel);
    m_tabs = CTabContainer::frame(
        this, [this] { onApply(); }, [this] { onOk(); },
        [this] {
            onCancel();
            emit returnToMainPanel();
        });
    m_tabs->addTab(resume, tr("Resume Default"));
    m_tabs->addTab(users, tr("User Manager"));
    m_tabs->addTab(other, tr("Other Function"));
    connect(m_tabs, &QTabWidget::currentChanged, this, &CToolManagerConfig::onTabChanged);
}

void CToolManagerConfig::onApply()
{
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CToolManagerConfig::onOk()
{
    // Unlike CTabContainer::onOk, this leaves for the panel even when the page refused its save.
    onApply();
    emit returnToMainPanel();
}

void CToolManagerConfig::onCancel() {}

void CToolManagerConfig::onTabChanged(int) {}

void CToolManagerConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each show opens on the first tab, whichever tab was current when the widget was hidden.
    if (event->type() == QEvent::Show)
        m_tabs->setCurrentIndex(0);
}
