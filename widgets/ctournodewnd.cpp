/*
 * Draws a tour tile's window split: the button paints its own face, then paintEvent fills the
 * inside gray and draws the lines splitLines derives from m_wndNum and the current size in white.
 */
#include "widgets/ctournodewnd.h"

#include <QLine>
#include <QPainter>
#include <QPen>

CTourNodeWnd::CTourNodeWnd(QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("TourNodeWnd"));
}

QList<QLine> CTourNodeWnd::splitLines(int n, int w, int h)
{
    QList<QLine> lines;
    int k = 0;
    // Square counts use a k-by-k grid. Counts 6 and 8 draw one large window in the top-left
    // corner, two thirds or three quarters of each side, with small cells along the right and
    // bottom.
    switch (n) {
    case 4: k = 2; break;
    case 9: k = 3; break;
    case 16: k = 4; break;
    case 25: k = 5; break;
    case 36: k = 6; break;
    case 64: k = 8; break;
    case 6:
        return {QLine(2 * w / 3, h / 3, w, h / 3), QLine(0, 2 * h / 3, w, 2 * h / 3),
                QLine(w / 3, 2 * h / 3, w / 3, h), QLine(2 * w / 3, 0, 2 * w / 3, h)};
    case 8:
        return {QLine(3 * w / 4, h / 4, w, h / 4),         QLine(3 * w / 4, 2 * h / 4, w, 2 * h / 4),
                QLine(0, 3 * h / 4, w, 3 * h / 4),         QLine(w / 4, 3 * h / 4, w / 4, h),
                QLine(2 * w / 4, 3 * h / 4, 2 * w / 4, h), QLine(3 * w / 4, 0, 3 * w / 4, h)};
    // Any other count, 1 included, draws no lines.
    default: return lines;
    }
    // For n=9 in a 90x60 picture, k=3, so horizontals fall at y=20, 40, 60 and verticals at x=30,
    // 60, 90.
    for (int i = 1; i <= k; ++i) {
        lines.append(QLine(0, i * h / k, w, i * h / k));
        lines.append(QLine(i * w / k, 0, i * w / k, h));
    }
    return lines;
}

// The button's own look (the skin gives tool buttons an opaque face) goes first, so the
// split stays visible inside its frame.
void CTourNodeWnd::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(Qt::gray));
    painter.setPen(QPen(QColor(255, 255, 255)));
    painter.drawLines(splitLines(m_wndNum, width(), height()));
}
