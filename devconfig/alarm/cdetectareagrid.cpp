/*
 * Base widget for the motion area grid. It paints an optional snapshot scaled to the widget, then
 * leaves the cells to drawCells and the drag behaviour to dragTo in subclasses. A press toggles
 * the cell under the cursor and makes it the drag anchor. A move of more than one cell from the
 * last handled point passes the rectangle from the anchor to the current cell to dragTo. Cell
 * state is a fixed 36x36 array, separate from the current row and column counts.
 */
#include "devconfig/alarm/cdetectareagrid.h"

#include "core/cboundedfile.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

CDetectAreaGrid::CDetectAreaGrid(QWidget *parent, int width, int height)
    : QWidget(parent)
{
    setFixedSize(width, height);
}

void CDetectAreaGrid::setBackgroundImage(const QString &path)
{
    m_path = path;
    // A path that fails to load leaves the previous picture in place.
    if (const QImage picture = CBoundedFile::loadImage(path); !picture.isNull())
        m_picture = QPixmap::fromImage(picture);
}

bool CDetectAreaGrid::setGridSize(short rows, short columns)
{
    if (rows < 1 || rows > MaxCells || columns < 1 || columns > MaxCells)
        return false;
    m_rows = rows;
    m_columns = columns;
    return true;
}

void CDetectAreaGrid::setCellSelected(int row, int column, bool selected)
{
    if (row >= 0 && row < MaxCells && column >= 0 && column < MaxCells)
        m_cells[row][column] = selected;
}

bool CDetectAreaGrid::isCellSelected(int row, int column) const
{
    return row >= 0 && row < MaxCells && column >= 0 && column < MaxCells && m_cells[row][column];
}

QRect CDetectAreaGrid::cellRect(int row, int column) const
{
    // For example, 400 pixels across 15 columns gives 26-pixel cells, and the last column takes
    // 400 - 364 = 36.
    const int ch = height() / m_rows;
    const int cw = width() / m_columns;
    const int x = column * cw;
    const int y = row * ch;
    const int w = column == m_columns - 1 ? width() - x : cw;
    const int h = row == m_rows - 1 ? height() - y : ch;
    return QRect(x, y, w, h);
}

int CDetectAreaGrid::hit(int at, int size, int count) const
{
    // For example, with size 100 and count 3 the step is 33: 0..33 gives 0, 34..66 gives 1 and
    // 67..100 gives 2; a point outside 0..size gives -1.
    const int step = size / count;
    for (int i = 0; i < count; ++i) {
        const int upper = i == count - 1 ? size : (i + 1) * step;
        if (i * step <= at && at <= upper)
            return i;
    }
    return -1;
}

void CDetectAreaGrid::mousePressEvent(QMouseEvent *event)
{
    m_last = event->position().toPoint();
    m_pressRow = hit(m_last.y(), height(), m_rows);
    m_pressColumn = hit(m_last.x(), width(), m_columns);
    // pressed runs before the toggle, so a subclass can reset the cells first.
    pressed();
    // A press outside every cell leaves the anchor at -1, and later moves then change nothing.
    if (m_pressRow >= 0 && m_pressColumn >= 0)
        m_cells[m_pressRow][m_pressColumn] = !m_cells[m_pressRow][m_pressColumn];
}

void CDetectAreaGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // The toggle made on press is painted only here, on release.
    update();
    QWidget::mouseReleaseEvent(event);
}

void CDetectAreaGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int cw = width() / m_columns;
    const int ch = height() / m_rows;
    // m_last moves only when the threshold is passed, so small moves add up until they span more
    // than one cell width or height.
    if (std::abs(at.x() - m_last.x()) > cw || std::abs(at.y() - m_last.y()) > ch) {
        m_last = at;
        const int row = hit(at.y(), height(), m_rows);
        const int column = hit(at.x(), width(), m_columns);
        if (row >= 0 && column >= 0 && m_pressRow >= 0 && m_pressColumn >= 0) {
            dragTo(std::min(row, m_pressRow), std::min(column, m_pressColumn), std::max(row, m_pressRow),
                   std::max(column, m_pressColumn));
            update();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CDetectAreaGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), m_picture);
    drawCells(painter);
    QWidget::paintEvent(event);
}
