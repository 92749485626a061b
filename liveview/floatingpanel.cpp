#include "liveview/floatingpanel.h"

#include "core/skin.h"
#include "widgets/cdialogtitle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace {
// Room between a panel placed inside its anchor and the anchor's edges.
constexpr int kPanelInset = 8;
} // namespace

CDialogTitle *makePanelTitle(QWidget *panel, const QString &title)
{
    auto *bar = new CDialogTitle(panel);
    bar->setMinButtonHidden(true);
    bar->setTitleColor(skinTitleTextColor());
    bar->setSkinPath(skinPath());
    bar->hideMaxButton();
    bar->setFixedHeight(20);
    bar->setTitle(title);
    return bar;
}

void centreOnPrimaryScreen(QWidget *panel)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int x = qMax(area.left(), (area.width() - panel->width()) / 2);
    const int y = qMax(area.top(), (area.height() - panel->height()) / 2);
    panel->move(x, y);
}

void placeBesideAnchor(QWidget *panel, const QWidget *anchor)
{
    if (!anchor || !anchor->isVisible()) {
        centreOnPrimaryScreen(panel);
        return;
    }
    const QRect pane(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QScreen *screen = QGuiApplication::screenAt(pane.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Beside the whole window where the screen has room, so that nothing of the page is
    // covered (the device tree lies beside the pane grid); else inside the grid's top right
    // corner. Always on the screen.
    const QRect area = screen->availableGeometry();
    const QRect outer = anchor->window()->frameGeometry();
    QPoint at(pane.right() + 1 - panel->width() - kPanelInset, pane.top() + kPanelInset);
    if (outer.right() + panel->width() <= area.right())
        at = QPoint(outer.right() + 1, pane.top());
    else if (outer.left() - panel->width() >= area.left())
        at = QPoint(outer.left() - panel->width(), pane.top());
    at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - panel->width())));
    at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - panel->height())));
    panel->move(at);
}

void placeAtAnchorEdge(QWidget *strip, const QWidget *anchor)
{
    if (!anchor)
        return;
    const int x = qMax(0, anchor->width() - strip->width());
    const int y = qMax(0, (anchor->height() - strip->height()) / 2);
    const QPoint at = anchor->mapToGlobal(QPoint(x, y));
    QWidget *parent = strip->parentWidget();
    const QPoint target = parent && !strip->isWindow() ? parent->mapFromGlobal(at) : at;
    if (strip->pos() != target)
        strip->move(target);
}
