/*
 * Builds and registers the Encode Config function: a tab widget whose only tab is the media page,
 * a snapshot page that is created hidden and never added as a tab, and Apply, OK and Cancel docked
 * in a command bar. The constructor wires relays both ways. Bit-rate values, qualified rates and
 * save results go in to the pages, while stream-value requests and the snapshot page's get and
 * save go out as this widget's signals. Apply saves whichever tab is current, OK saves and then
 * leaves unless the page reports the save refused, and Cancel only leaves.
 */
#include "devconfig/media/cencodeconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/ccommandbar.h"
#include "devconfig/media/cencodemediaconfig.h"
#include "devconfig/media/cencodesnapshotconfig.h"

#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

CEncodeConfig::CEncodeConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeConfig"));
    auto *grid = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The tab widget spans four columns, so the spacer and the three buttons of row 1 sit under
    // it.
    grid->addWidget(m_tabs, 0, 0, 1, 4);
    m_media = new CEncodeMediaConfig(this);
    m_tabs->addTab(m_media, tr("Media"));
    m_snapshot = new CEncodeSnapShotConfig(this);
    m_snapshot->hide();
    auto *spacer = new QFrame(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(spacer, 1, 0);
    // Indices 0, 1 and 2 are Apply, OK and Cancel; the connections below rely on that order.
    QToolButton *buttons[3];
    const QString texts[] = {tr("Apply"), tr("OK"), tr("Cancel")};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QToolButton(this);
        buttons[i]->setText(texts[i]);
        buttons[i]->setFixedSize(80, 35);
        grid->addWidget(buttons[i], 1, 1 + i);
    }
    connect(buttons[0], &QToolButton::clicked, this, &CEncodeConfig::onApply);
    connect(buttons[1], &QToolButton::clicked, this, &CEncodeConfig::onOk);
    connect(buttons[2], &QToolButton::clicked, this, &CEncodeConfig::onConcel);
    connect(m_snapshot, &CConfigPageBase::getConfig, this, &CEncodeConfig::getConfig);
    connect(m_snapshot, &CConfigPageBase::saveConfig, this, &CEncodeConfig::saveConfig);
    connect(this, &CEncodeConfig::updateEncodeBitRateValue, m_media,
            &CEncodeMediaConfig::onUpdateEncodeBitRateValue);
    connect(this, &CEncodeConfig::updateQualifiedRate, m_media, &CEncodeMediaConfig::onUpdateQualifiedRate);
    connect(m_media, &CEncodeMediaConfig::getCodeStearmValue, this, &CEncodeConfig::getCodeStearmValue);
    connect(m_media, &CEncodeMediaConfig::getCodeStreamValueByFrameChanged, this,
            &CEncodeConfig::getCodeStreamValueByFrameChanged);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CEncodeConfig::tabCurrentChanged);
    // Every save result reaches both pages, the hidden snapshot page included.
    connect(this, &CEncodeConfig::notifySaveConfigResult, m_media, &CConfigPageBase::onNotifySavedResult);
    connect(this, &CEncodeConfig::notifySaveConfigResult, m_snapshot, &CConfigPageBase::onNotifySavedResult);
    for (QToolButton *b : buttons)
        b->setObjectName(QStringLiteral("NormalControlButton"));
    CCommandBar::dock(this, {buttons[0], buttons[1], buttons[2]});
}

void CEncodeConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each show starts again on the first tab.
    if (event->type() == QEvent::Show)
        m_tabs->setCurrentIndex(0);
}

void CEncodeConfig::onApply()
{
    // A current widget that is not a CConfigPageBase saves nothing.
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CEncodeConfig::onOk()
{
    onApply();
    // A refused save keeps the operator on the page with the reason.
    auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget());
    // With no page to ask, OK still returns to the main panel.
    if (!page || !page->saveRefused())
        emit returnToMainPanel();
}

void CEncodeConfig::onConcel()
{
    emit returnToMainPanel();
}

void CEncodeConfig::tabCurrentChanged(int) {}

namespace {

const CPageRegistry::Registration kEncodeConfigPage(CPageRegistry::describe<CEncodeConfig>(
    20, {
            {.function = DevFn::EncodeConfig,
             .group = DevFn::GeneralGroup,
             .order = 30,
             .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Encode Config"),
             .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Encode Config"),
             .icon = "/buttons/EncodeConfig.png",
             .image = "EncodeConfig",
             .atBinding =
                 [](const CPanelFacts &f) {
                     // Offered at binding for an IPC, or for a bound device that has the
                     // DigitalEncode ability or whose channel is below the analog count. After the
                     // reply it is kept only if that reply reports encode and is not marked
                     // unavailable.
                     return f.ipc || (f.bound && (f.has(Ability::DigitalEncode) || f.channel < f.analog));
                 },
             .atReply = [](const CPanelFacts &f) { return f.encode && !f.unavailable; }},
        }));

} // namespace
