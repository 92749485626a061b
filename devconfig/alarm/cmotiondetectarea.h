#ifndef CMOTIONDETECTAREA_H
#define CMOTIONDETECTAREA_H

#include "devconfig/alarm/cdetectareagrid.h"

// Cells flipped one by one: a press flips its cell, a drag flips every cell the growing
// rectangle sweeps, once per press. Unwatched cells are covered with the area colour.
class CMotionDetectArea : public CDetectAreaGrid
{
    Q_OBJECT
public:
    CMotionDetectArea(QWidget *parent, int width, int height);

protected:
    void dragTo(int top, int left, int bottom, int right) override;
    void drawCells(QPainter &painter) override;
    void pressed() override;

private:
    // Cells that may still flip during the current press.
    bool m_toggled[MaxCells][MaxCells] = {};
};

#endif // CMOTIONDETECTAREA_H
