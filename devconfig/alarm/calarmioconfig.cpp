/*
 * Hosts the alarm input page and the alarm output page as two tabs in a tab frame whose Apply, OK
 * and Cancel act on whichever tab is current. The two pages are created on the first show and
 * reused after that; each show adds them again and selects the input tab. Apply saves the current
 * page. OK saves and then returns to the main panel unless that page refused the save. Cancel
 * returns without saving.
 */
#include "devconfig/alarm/calarmioconfig.h"

#include "devconfig/alarm/calarminputconfig.h"
#include "devconfig/alarm/calarmoutputconfig.h"
#include "devconfig/framework/ctabcontainer.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>

CAlarmIOConfig::CAlarmIOConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmIOConfig"));
    new QGridLayout(this);
    m_tabs = CTabContainer::frame(
        this, [this] { onApply(); }, [this] { onOk(); },
        [this] {
            onCancel();
            emit returnToMainPanel();
        });
}

void CAlarmIOConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // Clearing first keeps a repeated show from adding the same pages twice; clearing a QTabWidget
    // removes tabs without deleting their pages.
    m_tabs->clear();
    if (!m_input) {
        m_input = new CAlarmInputConfig(this);
        m_output = new CAlarmOutputConfig(this);
    }
    m_tabs->addTab(m_input, tr("Alarm Input"));
    m_tabs->addTab(m_output, tr("Alarm Output"));
    m_tabs->setCurrentIndex(0);
}

void CAlarmIOConfig::onApply()
{
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CAlarmIOConfig::onOk()
{
    onApply();
    auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget());
    if (!page || !page->saveRefused())
        emit returnToMainPanel();
}

void CAlarmIOConfig::onCancel() {}
