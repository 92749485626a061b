/*
 * Lets the user flip motion-detection cells by pressing and dragging over the grid, and paints the
 * cells. A press arms every cell except the pressed one for flipping. Each drag step flips the
 * armed cells inside the swept rectangle and disarms them, so a cell flips at most once per press
 * however often the rectangle grows or shrinks. Drawing covers each unselected cell with the area
 * colour and outlines every cell.
 */
#include "devconfig/alarm/cmotiondetectarea.h"

#include "core/skin.h"

#include <QPainter>

CMotionDetectArea::CMotionDetectArea(QWidget *parent, int width, int height)
    : CDetectAreaGrid(parent, width, height)
{
}

void CMotionDetectArea::pressed()
{
    // Re-arms the whole grid so a new press may flip any cell again.
    for (auto &row : m_toggled)
        for (bool &cell : row)
            cell = true;
    // The pressed cell stays disarmed, so a drag passing over it never flips it here.
    if (m_pressRow >= 0 && m_pressColumn >= 0)
        m_toggled[m_pressRow][m_pressColumn] = false;
}

void CMotionDetectArea::dragTo(int top, int left, int bottom, int right)
{
    // Both bounds are capped at MaxCells; a rectangle of rows 1..2 and columns 0..1 flips four
    // armed cells, and a later step covering rows 1..3 flips only the two new cells of row 3.
    for (int r = top; r <= bottom && r < MaxCells; ++r) {
        for (int c = left; c <= right && c < MaxCells; ++c) {
            if (!m_toggled[r][c])
                continue;
            m_toggled[r][c] = false;
            m_cells[r][c] = !m_cells[r][c];
        }
    }
}

void CMotionDetectArea::drawCells(QPainter &painter)
{
    const QColor area = skinColor(34);
    // A 3-pixel white outline goes around every cell, whether selected or not.
    painter.setPen(QPen(QColor(255, 255, 255), 3));
    for (int r = 0; r < rows(); ++r) {
        for (int c = 0; c < columns(); ++c) {
            const QRect cell = cellRect(r, c);
            if (!isCellSelected(r, c))
                painter.fillRect(cell, area);
            painter.drawRect(cell);
        }
    }
}
