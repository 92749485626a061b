#include "liveview/floatingpanel.h"

#include "core/skin.h"
#include "widgets/cdialogtitle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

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
    // Right of the pane, else left of it, else inside its right edge; kept on the screen.
    const QRect area = screen->availableGeometry();
    int x = pane.right() + 1;
    if (x + panel->width() > area.right() + 1)
        x = pane.left() - panel->width();
    if (x < area.left())
        x = pane.right() + 1 - panel->width();
    x = qBound(area.left(), x, qMax(area.left(), area.right() + 1 - panel->width()));
    const int y = qBound(area.top(), pane.top(), qMax(area.top(), area.bottom() + 1 - panel->height()));
    panel->move(x, y);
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
