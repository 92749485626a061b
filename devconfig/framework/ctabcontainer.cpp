#include "devconfig/framework/ctabcontainer.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/ccommandbar.h"
#include "devconfig/framework/cconfigpagebase.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/ctabdescriptor.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

CTabContainer::CTabContainer(const char *name, QWidget *parent)
    : QWidget(parent)
    , m_name(QLatin1String(name))
    , m_rows(CPageRegistry::tabs(m_name))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_") + m_name);
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_pages.append(nullptr);
    new QGridLayout(this);
    m_tabs = frame(
        this, [this] { onApply(); }, [this] { onOk(); },
        [this] {
            onCancel();
            emit returnToMainPanel();
        });
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
}

CTabContainer::~CTabContainer() = default;

QTabWidget *CTabContainer::frame(QWidget *container, const std::function<void()> &apply,
                                 const std::function<void()> &ok, const std::function<void()> &cancel)
{
    auto *grid = qobject_cast<QGridLayout *>(container->layout());
    if (!grid)
        grid = new QGridLayout(container);
    auto *tabs = new QTabWidget(container);
    // The pane, not the widget: a background rule on the tab widget gives its pages a
    // transparent window colour, which Qt 6 paints black under their texts.
    tabs->setStyleSheet(QStringLiteral("QTabWidget::pane{background:transparent;}"));
    tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(tabs, 0, 0, 1, 4);
    auto *filler = new QFrame(container);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    struct Button
    {
        const char *text;
        const std::function<void()> &clicked;
    };
    // One context for every container: the texts are the same wherever the frame is.
    const Button buttons[] = {{QT_TRANSLATE_NOOP("CTabContainer", "Apply"), apply},
                              {QT_TRANSLATE_NOOP("CTabContainer", "OK"), ok},
                              {QT_TRANSLATE_NOOP("CTabContainer", "Cancel"), cancel}};
    int column = 1;
    QList<QAbstractButton *> row;
    for (const Button &b : buttons) {
        auto *button = new QToolButton(container);
        button->setObjectName(QStringLiteral("NormalControlButton"));
        button->setText(QCoreApplication::translate("CTabContainer", b.text));
        button->setFixedSize(80, 35);
        grid->addWidget(button, 1, column++);
        QObject::connect(button, &QToolButton::clicked, container, b.clicked);
        row << button;
    }
    CCommandBar::dock(container, row);
    return tabs;
}

CConfigPageBase *CTabContainer::page(const char *className) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (qstrcmp(m_rows.at(i)->className, className) == 0)
            return m_pages.at(i);
    }
    return nullptr;
}

void CTabContainer::setVisible(bool visible)
{
    // Brought to the front: the tab row is made while hidden, so only the first tab's
    // page is shown and reads its record.
    if (visible && !isVisible())
        rebuildTabs();
    QWidget::setVisible(visible);
}

void CTabContainer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    if (m_tabs->currentIndex() != 0 || shownRows() != m_shown)
        rebuildTabs();
}

QList<int> CTabContainer::shownRows() const
{
    QList<int> rows;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const Ability ability = m_rows.at(i)->ability;
        if (ability == CTabDescriptor::Always || CBoundDevice::of(this).hasAbility(ability))
            rows << static_cast<int>(i);
    }
    return rows;
}

void CTabContainer::rebuildTabs()
{
    // Removing a tab keeps its page; a page is made once.
    m_shown = shownRows();
    m_tabs->clear();
    const QByteArray context = m_name.toLatin1();
    for (int i : std::as_const(m_shown)) {
        const CTabDescriptor *row = m_rows.at(i);
        CConfigPageBase *&page = m_pages[i];
        if (!page) {
            page = row->make(this);
            emit tabMade(page, row);
        }
        m_tabs->addTab(page, QCoreApplication::translate(context.constData(), row->title));
    }
    m_tabs->setCurrentIndex(0);
}

void CTabContainer::onApply()
{
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CTabContainer::onOk()
{
    auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget());
    onApply();
    // A save refused by the page's checks keeps the operator on the page with the reason.
    if (page && page->saveRefused())
        return;
    emit returnToMainPanel();
}

void CTabContainer::onCancel() {}
