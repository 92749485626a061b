#ifndef CDQMOTIONDETECTAREA_H
#define CDQMOTIONDETECTAREA_H

#include "devconfig/alarm/cdetectareagrid.h"

// One rectangle: a drag selects exactly the cells between the press cell and the
// current one, drawn as a red outline.
class CDQMotionDetectArea : public CDetectAreaGrid
{
    Q_OBJECT
public:
    CDQMotionDetectArea(QWidget *parent, int width, int height);

protected:
    void dragTo(int top, int left, int bottom, int right) override;
    void drawCells(QPainter &painter) override;
};

#endif // CDQMOTIONDETECTAREA_H
