/*
 * Draws a drawer header as a gradient bar and turns a left press into pressed(this). The
 * mousePressEvent override never calls the base, so the button never toggles itself; the box
 * checks and unchecks it through setChecked.
 */
#include "cdrawerboxitem.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

CDrawerBoxItem::CDrawerBoxItem(const QString &title, QWidget *page)
    : CMyToolButton(title, nullptr)
{
    setPage(page);
    setAttribute(Qt::WA_Hover);
    setCheckable(true);
    setFixedHeight(25);
    setObjectName(QStringLiteral("DrawerBoxItem"));
}

void CDrawerBoxItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(this);
}

void CDrawerBoxItem::paintEvent(QPaintEvent *)
{
    const QRect r = rect();
    const QBrush buttonBrush = palette().button();
    // Only a plain colour brush supplies the base colour; a gradient or texture brush falls back
    // to a fixed light grey.
    const QColor base = (!buttonBrush.gradient() && buttonBrush.texture().isNull()) ? buttonBrush.color()
                                                                                    : QColor(230, 230, 230);
    const QColor outline = base.darker(150);
    const QColor highlight = base.lighter(130);

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // The vertical gradient runs from slightly lighter to slightly darker than the base. A lighter
    // line on top and a darker line at the bottom edge it.
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, base.lighter(102));
    gradient.setColorAt(1, base.darker(106));
    painter.fillRect(r, gradient);

    painter.setPen(highlight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.setPen(outline);
    painter.drawLine(r.bottomLeft(), r.bottomRight());

    // The text starts 18 px in from the left and ends 4 px before the right edge. It uses the
    // alignment the box set through setTextAlignment.
    style()->drawItemText(&painter, QRect(r.left() + 18, r.top(), r.width() - 22, r.height()),
                          int(m_alignment), palette(), isEnabled(), text(), QPalette::ButtonText);
}
