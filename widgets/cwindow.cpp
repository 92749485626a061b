/*
 * Frameless top-level panel that paints its own title band and body, and leaves dragging to a
 * CWindowDragger child made once in the constructor and owned by the window.
 */
#include "widgets/cwindow.h"

#include "core/skin.h"
#include "widgets/cwindowdragger.h"

#include <QLinearGradient>
#include <QPainter>

CWindow::CWindow(QWidget *parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Children laid out in the contents rect start 38 px from the top and 6 px from the other
    // sides.
    setContentsMargins(6, 38, 6, 6);
    new CWindowDragger(this);
}

void CWindow::paintEvent(QPaintEvent *)
{
    constexpr int kBand = 55;
    QPainter painter(this);

    QLinearGradient gradient(0, 0, 0, kBand);
    gradient.setColorAt(0, skinColor(9));
    gradient.setColorAt(1, skinColor(10));
    painter.fillRect(QRect(0, 0, width(), kBand), gradient);

    painter.fillRect(QRect(0, kBand + 1, width(), height() - kBand - 1), skinColor(22));

    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, kBand, width(), 3), skinColor(3));
    painter.setOpacity(1.0);

    QFont f = font();
    f.setPointSize(15);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(QColor(57, 57, 57));
    painter.drawText(QRect(0, 0, width(), kBand), Qt::AlignCenter, windowTitle());
}
