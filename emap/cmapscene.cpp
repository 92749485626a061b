/*
 * Holds one map as a graphics scene: a background picture plus one item per identified child
 * element of the map's XML element, kept in m_items by id. loadPicture or done sets the
 * background, and loadItems rebuilds the items and stores the element that later calls edit.
 * Placing or removing an item updates both m_items and the document, then emits updateItems so
 * views such as the thumbnail can redraw their dots. Removal by id also drops a sub-map's picture
 * and asks the view to forget that map.
 */
#include "emap/cmapscene.h"

#include "emap/cemapview.h"
#include "emap/cmapdocument.h"
#include "emap/cmapimageitem.h"
#include "emap/cmappictures.h"
#include "emap/cmaplabelitem.h"
#include "emap/emaplog.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>

#include <tinyxml.h>

namespace {
// Scene units left around the picture when loadPicture sets the background, so items can lie
// beyond the picture's edges.
constexpr int kMargin = 500;
} // namespace

CMapScene::CMapScene(QObject *view, bool editMode, bool isSubMap)
    : QGraphicsScene(view)
    , m_view(view)
    , m_editMode(editMode)
    , m_isSubMap(isSubMap)
{
    setObjectName(QStringLiteral("CMapScene"));
}

void CMapScene::setBackground(const QPixmap &picture, bool withMargin)
{
    // The old background item is taken out of the scene before deletion, so at most one background
    // is held at a time.
    if (m_background) {
        QGraphicsScene::removeItem(m_background);
        delete m_background;
        m_background = nullptr;
    }
    // The picture's own size: a picture decoded smaller is drawn to it.
    const QSizeF own = picture.deviceIndependentSize();
    // Example: a 1600 x 1200 picture gives the scene rect (-500, -500, 2600, 2200).
    if (withMargin)
        setSceneRect(-kMargin, -kMargin, own.width() + 2 * kMargin, own.height() + 2 * kMargin);
    m_background = addPixmap(picture);
    m_background->setPos(0, 0);
}

QPixmap *CMapScene::loadPicture(const QString &stored)
{
    const QPixmap picture = CMapPictures::load(CMapDocument::pictureName(stored), &m_pictureRefusal);
    if (picture.isNull()) {
        qCDebug(lcEMap).noquote() << tr("Load picture from %1 false!").arg(stored);
        return nullptr;
    }
    // A non-empty refusal means load gave a placeholder; it is still shown, but the reason is
    // logged.
    if (!m_pictureRefusal.isEmpty())
        qCWarning(lcEMap).noquote() << stored << m_pictureRefusal;
    m_picture = picture;
    setBackground(m_picture, true);
    return &m_picture;
}

void CMapScene::done(QString path)
{
    const QPixmap picture = CMapPictures::load(CMapDocument::pictureName(path), &m_pictureRefusal);
    if (picture.isNull()) {
        qCDebug(lcEMap).noquote() << tr("Load picture from %1 false!").arg(path);
        return;
    }
    m_picture = picture;
    // No margin is added here, and the z value of -1 puts the background behind the items.
    setBackground(m_picture, false);
    m_background->setZValue(-1);
}

void CMapScene::place(QGraphicsWidget *item, const QString &id, const QPoint &at)
{
    item->setPos(at);
    addItem(item);
    // Label items need the scene hookup and their id after being added to the scene.
    if (auto *label = qobject_cast<CMapLabelItem *>(item)) {
        label->connectToScene();
        label->setItemId(id);
    }
    m_items.insert(id, item);
}

CMapScene *CMapScene::loadItems(TiXmlElement *mapElement)
{
    // Set up again (a sub-map was added): the items are made anew from the element.
    for (QGraphicsWidget *old : std::as_const(m_items))
        delete old;
    m_items.clear();
    auto *view = qobject_cast<CEMapView *>(m_view);
    for (TiXmlElement *child = mapElement ? mapElement->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        const QString id = CMapDocument::attribute(child, "id");
        // Children without an id attribute get no item.
        if (!child->Attribute("id"))
            continue;
        CMapLabelItem *item = nullptr;
        if (qstrcmp(child->Value(), "Map") == 0) {
            item = new CMapImageItem(child, m_editMode);
            // A Map child also makes the view set up that sub-map's own scene.
            if (view)
                view->setMapScene(child, false, false);
        } else {
            item = new CMapLabelItem(child, m_editMode);
        }
        // The new item was already built, so it is deleted here rather than leaked.
        if (m_items.contains(id)) {
            // A second element with the same id: the first one keeps the place.
            delete item;
            continue;
        }
        place(item, id, CMapDocument::position(child));
    }
    m_mapElement = mapElement;
    return this;
}

bool CMapScene::addElementItem(TiXmlElement *element, int x, int y)
{
    // Rejects an element without an id, an id already placed, and any element other than Camera.
    // The position is written into the element before it joins the map element.
    if (!element || !element->Attribute("id"))
        return false;
    const QString id = CMapDocument::attribute(element, "id");
    // Only cameras are dropped onto a map.
    if (m_items.contains(id) || qstrcmp(element->Value(), "Camera") != 0)
        return false;
    element->SetAttribute("pos", CMapDocument::positionText(QPoint(x, y)).toLocal8Bit().constData());
    place(new CMapLabelItem(element, m_editMode), id, QPoint(x, y));
    if (m_mapElement)
        m_mapElement->LinkEndChild(element);
    emit updateItems(m_items);
    return true;
}

QStringList CMapScene::subMapIds() const
{
    QStringList ids;
    for (const TiXmlElement *child = m_mapElement ? m_mapElement->FirstChildElement("Map") : nullptr; child;
         child = child->NextSiblingElement("Map"))
        ids << CMapDocument::attribute(child, "id");
    return ids;
}

void CMapScene::setEditMode(bool on)
{
    for (QGraphicsWidget *item : std::as_const(m_items)) {
        if (auto *label = qobject_cast<CMapLabelItem *>(item)) {
            label->setEditable(on);
            label->update();
        }
    }
    m_editMode = on;
}

void CMapScene::removeElementAndPicture()
{
    if (!m_mapElement)
        return;
    CMapDocument::removePicture(CMapDocument::attribute(m_mapElement, "image"));
    // In TinyXML, RemoveChild also deletes the node, so both branches free the element and
    // everything below it.
    if (TiXmlNode *parent = m_mapElement->Parent())
        parent->RemoveChild(m_mapElement);
    else
        delete m_mapElement;
    m_mapElement = nullptr;
}

void CMapScene::removeItem(QString index)
{
    if (!m_items.contains(index))
        return;
    // Only direct Map children are checked; a matching one loses its picture file before the item
    // goes.
    for (TiXmlElement *child = m_mapElement ? m_mapElement->FirstChildElement("Map") : nullptr; child;
         child = child->NextSiblingElement("Map")) {
        if (CMapDocument::attribute(child, "id") == index) {
            CMapDocument::removePicture(CMapDocument::attribute(child, "image"));
            // The sub-map's own scene holds elements that go with it.
            if (auto *view = qobject_cast<CEMapView *>(m_view))
                view->forgetMap(index);
        }
    }
    removeItem(static_cast<QGraphicsItem *>(m_items.value(index)));
    emit itemRemove(index);
}

void CMapScene::updateItem(QString index, QString)
{
    if (auto *label = qobject_cast<CMapLabelItem *>(m_items.value(index)))
        label->refreshLabel();
}

void CMapScene::removeItem(QGraphicsItem *item)
{
    QString id;
    bool found = false;
    // Reverse lookup by pointer, because m_items is keyed by id; an item that is not held is
    // ignored.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value() == item) {
            id = it.key();
            found = true;
            break;
        }
    }
    if (!found || !item)
        return;
    // The label takes its element out of the document before the item is deleted.
    if (auto *label = qobject_cast<CMapLabelItem *>(static_cast<QGraphicsWidget *>(item)))
        label->removeElement();
    m_items.remove(id);
    QGraphicsScene::removeItem(item);
    delete item;
    emit itemChanged();
    emit updateItems(m_items);
}

void CMapScene::removeAll()
{
    // Each pass removes the first held item through the pointer overload, which emits the change
    // signals once per item.
    while (!m_items.isEmpty())
        removeItem(static_cast<QGraphicsItem *>(m_items.first()));
}

void CMapScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    // Accepting drag entry and movement lets a drop reach the scene anywhere, not only over items.
    event->accept();
}

void CMapScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}
