#ifndef CMAPIMAGEITEM_H
#define CMAPIMAGEITEM_H

#include "emap/cmaplabelitem.h"

// The hot spot of a sub-map on its parent map: "Map:<name>" with the map icon.
class CMapImageItem : public CMapLabelItem
{
    Q_OBJECT

public:
    CMapImageItem(TiXmlElement *element, bool editable, QGraphicsItem *parent = nullptr);

    void refreshLabel() override;
    void drawIcon(QPainter *painter) override;
};

#endif // CMAPIMAGEITEM_H
