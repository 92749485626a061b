/*
 * Accepts drags that carry the kMimeType format over the scroll area and turns a drop into an
 * addDevicePlanByDrag signal; any other drag is handled by QScrollArea.
 */
#include "cscrollarea.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

CScrollArea::CScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setAcceptDrops(true);
}

void CScrollArea::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kMimeType))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QScrollArea::dragEnterEvent(event);
}

void CScrollArea::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMimeType))) {
        QScrollArea::dropEvent(event);
        return;
    }
    const QStringList parts =
        QString::fromLocal8Bit(event->mimeData()->data(QLatin1String(kMimeType))).split(QLatin1Char('_'));
    const long deviceId = parts.value(0).toLong();
    const int channel = parts.value(1).toInt();
    emit addDevicePlanByDrag(deviceId, channel);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}
