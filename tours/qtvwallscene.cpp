/*
 * Keeps a map from device id to decoder item for the scheme on show; each item points at one of
 * the scheme's window records, which the scheme owns. loadPreProgram builds items from those
 * records, a drop of decoder nodes appends new records and items, and removeDecoder deletes both.
 * The scheme pointer is borrowed: the scene does not delete the scheme.
 */
#include "tours/qtvwallscene.h"

#include "bridge/itemroles.h"
#include "core/skin.h"
#include "tours/cdecoderitem.h"
#include "tours/modeldragnodes.h"
#include "tours/spreprogram.h"
#include "widgets/fancymessagebox.h"

#include <QBrush>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

namespace {

constexpr SkinColorRole kWallBackRole = 33; // "#TVWallSceneBack"
constexpr int kWallDecoderType = 3;
constexpr int kDecoderTreeNumber = DecoderTree;

} // namespace

QTVWallScene::QTVWallScene(QObject *parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(QBrush(skinColor(kWallBackRole), Qt::SolidPattern));
}

QStringList QTVWallScene::mimeTypes() const
{
    return {QLatin1String(kModelDragFormat)};
}

void QTVWallScene::setEditable(bool editable)
{
    m_editable = editable;
    for (CDecoderItem *item : std::as_const(m_items))
        item->setEditable(editable);
}

void QTVWallScene::addItem(CDecoderItem *item, long deviceId)
{
    // QMap::insert replaces an entry under the same id, so callers check contains first to keep
    // one item per decoder.
    QGraphicsScene::addItem(item);
    connect(item, &CDecoderItem::doubleClicked, this, &QTVWallScene::doubleClicked);
    connect(item, &CDecoderItem::rightClicked, this, &QTVWallScene::rightClicked);
    m_items.insert(deviceId, item);
}

void QTVWallScene::loadPreProgram(sPreProgram *scheme)
{
    if (!scheme)
        return;
    // Only the mapped items go; the previous scheme and its windows are untouched.
    clear();
    m_scheme = scheme;
    for (sPreProgramWnd *wnd : std::as_const(scheme->windows)) {
        // A second window of one decoder stays in the record without an item.
        if (m_items.contains(wnd->deviceId))
            continue;
        auto *item = new CDecoderItem;
        item->setWnd(wnd);
        addItem(item, wnd->deviceId);
    }
}

void QTVWallScene::clear()
{
    // Hides QGraphicsScene::clear: items not in the map stay in the scene.
    for (CDecoderItem *item : std::as_const(m_items)) {
        removeItem(item);
        delete item;
    }
    m_items.clear();
}

bool QTVWallScene::removeDecoder(long deviceId)
{
    CDecoderItem *item = m_items.take(deviceId);
    if (!item)
        return false;
    sPreProgramWnd *wnd = item->wnd();
    removeItem(item);
    delete item;
    // Without a scheme the window record is neither removed nor deleted.
    if (m_scheme && wnd) {
        m_scheme->windows.removeOne(wnd);
        delete wnd;
    }
    return true;
}

void QTVWallScene::onDeviceDisconnect(long deviceId)
{
    if (CDecoderItem *item = m_items.value(deviceId, nullptr))
        item->setFillColor(CDecoderItem::kOfflineColor);
}

void QTVWallScene::onDeviceConnect(long deviceId)
{
    if (CDecoderItem *item = m_items.value(deviceId, nullptr))
        item->setFillColor(CDecoderItem::kOnlineColor);
}

void QTVWallScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsScene::dragEnterEvent(event);
    if (event->mimeData() && event->mimeData()->hasFormat(QLatin1String(kModelDragFormat))) {
        const auto nodes = modelDragNodes(event->mimeData());
        // Any model drag is accepted here so move events follow; only the type of the last dragged
        // node decides whether moves are accepted everywhere.
        m_dragIsDecoder =
            !nodes.isEmpty() && nodes.last().value(TreeDeviceTypeRole).toInt() == kWallDecoderType;
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }
}

void QTVWallScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (m_dragIsDecoder)
        event->accept();
    else
        QGraphicsScene::dragMoveEvent(event);
}

void QTVWallScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // Nothing is added outside edit mode; the user is told instead and the base handler is
    // skipped.
    if (!m_editable) {
        FancyMessageBox::showMessage(tr("Not Edit Status!"));
        return;
    }
    if (!m_scheme || !event->mimeData())
        return;
    if (event->mimeData()->hasFormat(mimeTypes().constFirst())) {
        bool allDone = true;
        for (const QMap<int, QVariant> &node : modelDragNodes(event->mimeData())) {
            // A node of another type stops the loop; decoders added from earlier nodes stay on the
            // wall.
            if (node.value(TreeDeviceTypeRole).toInt() != kWallDecoderType) {
                event->ignore();
                allDone = false;
                break;
            }
            const long deviceId = long(node.value(IdRole).toLongLong());
            // A decoder already on the wall, or a node from another tree, ends the drop at once
            // without the base handler; earlier nodes stay added.
            if (m_items.contains(deviceId) || node.value(TreeIdRole).toInt() != kDecoderTreeNumber) {
                event->ignore();
                return;
            }
            const QString name = node.value(NameRole).toString();
            auto *item = new CDecoderItem(name);
            auto *wnd = new sPreProgramWnd;
            wnd->deviceId = deviceId;
            wnd->name = name;
            // Each new window is 100 x 80 at the drop point: a drop at (250.7, 40.2) gives 250,
            // 40, 100, 80, and all nodes of one drop share it.
            wnd->rect = QRect(int(event->scenePos().x()), int(event->scenePos().y()), 100, 80);
            m_scheme->windows.append(wnd);
            item->setWnd(wnd);
            item->setEditable(true);
            addItem(item, deviceId);
        }
        if (allDone) {
            event->setDropAction(Qt::IgnoreAction);
            event->accept();
        }
    }
    QGraphicsScene::dropEvent(event);
}
