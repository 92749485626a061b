/*
 * Grid variant in which a drag replaces the whole selection with the rectangle between the anchor
 * and the current cell, and painting draws one red outline rather than marking cells one by one.
 */
#include "devconfig/alarm/cdqmotiondetectarea.h"

#include <QPainter>

CDQMotionDetectArea::CDQMotionDetectArea(QWidget *parent, int width, int height)
    : CDetectAreaGrid(parent, width, height)
{
}

void CDQMotionDetectArea::dragTo(int top, int left, int bottom, int right)
{
    // Every cell outside the rectangle is cleared, including cells beyond the current row and
    // column counts.
    for (int r = 0; r < MaxCells; ++r)
        for (int c = 0; c < MaxCells; ++c)
            m_cells[r][c] = r >= top && r <= bottom && c >= left && c <= right;
}

void CDQMotionDetectArea::drawCells(QPainter &painter)
{
    // The first selected cell, then the widths of the selected cells of its row and the
    // heights of those of its column.
    int firstRow = -1;
    int firstColumn = -1;
    for (int r = 0; r < rows() && firstRow < 0; ++r) {
        for (int c = 0; c < columns(); ++c) {
            if (isCellSelected(r, c)) {
                firstRow = r;
                firstColumn = c;
                break;
            }
        }
    }
    // The outline adds up the selected cells along the first selected cell's row and column; for
    // example, three 25-pixel columns and two 30-pixel rows give a 75x60 box. With nothing
    // selected it stays an empty QRect.
    QRect outline;
    if (firstRow >= 0) {
        const QRect first = cellRect(firstRow, firstColumn);
        int w = 0;
        int h = 0;
        for (int c = 0; c < columns(); ++c)
            w += isCellSelected(firstRow, c) ? cellRect(firstRow, c).width() : 0;
        for (int r = 0; r < rows(); ++r)
            h += isCellSelected(r, firstColumn) ? cellRect(r, firstColumn).height() : 0;
        outline = QRect(first.x(), first.y(), w, h);
    }
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
}
