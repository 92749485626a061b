/*
 * A sub-map marker that labels itself "Map:" plus its element's name and draws the map icon.
 */
#include "emap/cmapimageitem.h"

#include "emap/cmapdocument.h"

#include <QPainter>
#include <QPixmap>

CMapImageItem::CMapImageItem(TiXmlElement *element, bool editable, QGraphicsItem *parent)
    : CMapLabelItem(element, editable, parent)
{
    // The base constructor runs only its own refreshLabel, so this label is set here.
    refreshLabel();
}

void CMapImageItem::refreshLabel()
{
    setLabel(QStringLiteral("%1:%2").arg(tr("Map"), CMapDocument::attribute(element(), "name")));
}

void CMapImageItem::drawIcon(QPainter *painter)
{
    painter->drawPixmap(iconPos(), QPixmap(QStringLiteral(":/images/map.png")));
}
