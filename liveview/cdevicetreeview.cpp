/*
 * Turns mouse gestures on the device tree into signals. A press lets the base view set the current
 * item and records the left-press position and the drag source, then emits leftClicked or
 * rightClicked. A release in the check strip toggles the check, and moving far enough from the
 * press emits dragStart with what the press recorded.
 */
#include "liveview/cdevicetreeview.h"

#include "bridge/cmodelmanager.h"
#include "liveview/devicetreetypes.h"
#include "liveview/liveviewlog.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {
// Width of the check-box strip at an item's left edge, both ends included.
constexpr int kCheckStrip = 25;
} // namespace

CDeviceTreeView::CDeviceTreeView(QWidget *parent, int treeMode)
    : QTreeView(parent)
    , m_treeMode(treeMode)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    // Device names are serial numbers and addresses, which differ at their end.
    setTextElideMode(Qt::ElideMiddle);
}

void CDeviceTreeView::selectIndex(const QModelIndex &index)
{
    setCurrentIndex(index);
    // Behaves like a user click. An invalid index, as when the device is not found, is emitted
    // too.
    emit leftClicked(index);
}

void CDeviceTreeView::selectDevice(long deviceId)
{
    CModelManager *manager = CModelManager::Instance();
    const QStandardItem *item = manager->findDeviceItem(PlainTree, deviceId);
    selectIndex(item ? item->index() : QModelIndex());
}

void CDeviceTreeView::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first, so currentIndex is the row just pressed.
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->pos();
    updateDragSource();

    const QModelIndex current = currentIndex();
    // A press outside the current item's rectangle, such as on empty space, emits nothing.
    if (current.isValid() && !visualRect(current).contains(event->pos()))
        return;
    if (!current.isValid())
        return;
    // buttons() must equal one button exactly; a press made while another button is held emits
    // nothing.
    if (event->buttons() == Qt::RightButton)
        emit rightClicked(current);
    else if (event->buttons() == Qt::LeftButton)
        emit leftClicked(current);
}

void CDeviceTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    const QRect rect = visualRect(index);
    if (index.isValid() && index.data(Qt::CheckStateRole).isValid()) {
        const int x = event->pos().x();
        // The strip runs from the item's left edge to 25 pixels right of it, 26 pixels in all.
        // Unchecked becomes Checked and anything else, partial included, becomes Unchecked.
        // Returning early skips the base handler.
        if (x >= rect.left() && x <= rect.left() + kCheckStrip) {
            const auto state = index.data(Qt::CheckStateRole).value<Qt::CheckState>();
            const Qt::CheckState next = state == Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
            model()->setData(index, next, Qt::CheckStateRole);
            emit checkChanged(index);
            return;
        }
    }
    if (!index.isValid() && event->button() == Qt::RightButton)
        emit triggerBackContext();
    QTreeView::mouseReleaseEvent(event);
}

void CDeviceTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // Tested on every move, so each move past the threshold with the left button down calls
    // startDrag again.
    if ((event->buttons() & Qt::LeftButton)
        && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        startDrag();
    QTreeView::mouseMoveEvent(event);
}

void CDeviceTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
}

void CDeviceTreeView::updateDragSource()
{
    // Device 0 and channel -1 mean nothing to drag. A disconnected device is reset to 0 below, and
    // an IPC device drags as channel 0.
    m_dragDeviceId = 0;
    m_dragChannel = -1;
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    const int kind = index.data(NodeTypeRole).toInt();
    if (kind == ChannelNodeType) {
        m_dragDeviceId = index.data(ConnectedRole).toLongLong();
        m_dragChannel = index.data(IdRole).toInt();
    } else if (kind == DeviceNodeType) {
        m_dragDeviceId = index.data(IdRole).toLongLong();
        if (index.data(IpcRole).toInt() == 1)
            m_dragChannel = 0;
        if (index.data(ConnectedRole).toInt() < 1)
            m_dragDeviceId = 0;
    }
}

void CDeviceTreeView::startDrag()
{
    qCDebug(lcLiveView) << "startDrag:" << m_dragDeviceId << m_dragChannel;
    // Only ids of 1 or more, and only in live or Kalendo mode.
    if (m_dragDeviceId >= 1 && (m_treeMode == LiveTreeMode || m_treeMode == KalendoTreeMode))
        emit dragStart(m_dragDeviceId, m_dragChannel, m_treeMode);
}
