/*
 * Layout helpers for the rule editors: they centre a dialog on the primary screen, read a child's
 * geometry once the layout has settled, and scale a snapshot's height to a width.
 */
#include "devconfig/intelligent/ruledialog.h"

#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *dialog)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the dialog stays where it is.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

QRect placedGeometry(QWidget *child)
{
    if (QWidget *window = child->window(); window && window->layout())
        window->layout()->activate();
    return child->geometry();
}

int snapshotHeight(const QString &path, int width)
{
    if (path.isEmpty())
        return 0;
    const QImage image(path);
    const QPixmap pixmap(path);
    if (pixmap.isNull() || image.width() <= 0)
        return 0;
    // Widened to 64 bits before multiplying. For example, a 704×576 picture shown 352 wide gives
    // 288.
    return int(qint64(image.height()) * width / image.width());
}
