#ifndef CDETECTAREAGRID_H
#define CDETECTAREAGRID_H

#include <QPixmap>
#include <QString>
#include <QWidget>

// A grid of cells over a snapshot: up to 36 x 36 cells, each watched or not, edited with
// the mouse. The two kinds differ in what a drag does and in how cells are drawn.
class CDetectAreaGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxCells = 36;

    CDetectAreaGrid(QWidget *parent, int width, int height);

    void setBackgroundImage(const QString &path);
    // False and no change unless both counts are 1..36.
    bool setGridSize(short rows, short columns);
    void setCellSelected(int row, int column, bool selected);
    bool isCellSelected(int row, int column) const;
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // A cell's rectangle: the last row and column reach the grid's edges.
    QRect cellRect(int row, int column) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The rectangle from the press cell to (row, column), both corners included.
    virtual void dragTo(int top, int left, int bottom, int right) = 0;
    virtual void pressed() {}
    virtual void drawCells(QPainter &painter) = 0;

    // The row or column under a coordinate (-1 for none); a border belongs to the upper
    // or left cell.
    int hit(int at, int size, int count) const;

    bool m_cells[MaxCells][MaxCells] = {};
    int m_pressRow = -1;
    int m_pressColumn = -1;

private:
    int m_rows = 12;
    int m_columns = 16;
    QPoint m_last;
    QString m_path;
    QPixmap m_picture;
};

#endif // CDETECTAREAGRID_H
