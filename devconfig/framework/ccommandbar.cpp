#include "devconfig/framework/ccommandbar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>

namespace {

// Removes a widget from whichever layout of the page holds it.
void takeOutOfLayouts(QWidget *page, QWidget *widget)
{
    QList<QLayout *> layouts = page->findChildren<QLayout *>();
    if (page->layout())
        layouts.prepend(page->layout());
    for (QLayout *layout : layouts) {
        if (layout->indexOf(widget) >= 0)
            layout->removeWidget(widget);
    }
}

} // namespace

CCommandBar::CCommandBar(QWidget *page)
    : QWidget(page)
    , m_page(page)
{
    setObjectName(QStringLiteral("CommandBar"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(Margin);
    page->installEventFilter(this);
}

CCommandBar *CCommandBar::of(const QWidget *page)
{
    return page ? page->findChild<CCommandBar *>(QStringLiteral("CommandBar"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

CCommandBar *CCommandBar::dock(QWidget *page, const QList<QAbstractButton *> &buttons)
{
    CCommandBar *bar = of(page);
    if (!bar)
        bar = new CCommandBar(page);
    for (QAbstractButton *button : buttons) {
        if (!button)
            continue;
        // A new parent hides a widget: a button the page hid stays hidden, the rest show.
        const bool hidden = button->isHidden();
        takeOutOfLayouts(page, button);
        button->setParent(bar);
        bar->m_row->addWidget(button);
        button->setHidden(hidden);
        button->installEventFilter(bar);
    }
    bar->fitButtons();
    bar->reserveRoom();
    bar->raise();
    return bar;
}

void CCommandBar::fitButtons()
{
    const QList<QAbstractButton *> buttons = findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    int width = ButtonWidth;
    // The caption's hint in the button's own font and padding.
    for (QAbstractButton *button : buttons)
        width = std::max(width, button->sizeHint().width());
    for (QAbstractButton *button : buttons)
        button->setFixedSize(width, ButtonHeight);
    adjustSize();
    place();
}

void CCommandBar::reserveRoom()
{
    // The page's own layout ends above the bar.
    if (QLayout *layout = m_page->layout()) {
        QMargins margins = layout->contentsMargins();
        margins.setBottom(std::max(margins.bottom(), ButtonHeight + 2 * Margin));
        layout->setContentsMargins(margins);
    }
}

void CCommandBar::place()
{
    const QSize size = sizeHint();
    setGeometry(m_page->width() - size.width() - Margin, m_page->height() - size.height() - Margin,
                size.width(), size.height());
}

bool CCommandBar::eventFilter(QObject *watched, QEvent *event)
{
    // A font or style that changes may need wider buttons.
    if (watched != m_page && watched->parent() == this) {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            fitButtons();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == m_page) {
        // Captions set after docking are measured when the page shows.
        if (event->type() == QEvent::Show)
            fitButtons();
        else if (event->type() == QEvent::Resize)
            place();
        else if (event->type() == QEvent::LayoutRequest)
            reserveRoom();
    }
    return QWidget::eventFilter(watched, event);
}
