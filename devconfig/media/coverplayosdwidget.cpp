/*
 * Implements a draggable overlay tag. The text is painted directly in a fixed font while the inner
 * label stays hidden, and mouse drags move the widget within bounds set by setOverlayText. The
 * anchor means the tag's top-left between drags and the global press position during one; the page
 * reads it after release.
 */
#include "devconfig/media/coverplayosdwidget.h"

#include "core/cmainini.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

COverplayOSDWidget::COverplayOSDWidget(QWidget *parent, int kind)
    : QWidget(parent)
    , m_kind(kind)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(p);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_label = new QLabel(this);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_label, 0, 0);
    // The label only holds the text; what is seen comes from paintEvent.
    m_label->hide();
    setObjectName(QStringLiteral("OverPlayOSDLabel"));
    // The caption height of the original platform is 22 pixels: the size stays as set.
    m_fontSize = CMainIni::getGuiFontSize();
}

void COverplayOSDWidget::setOverlayText(const QRect &area, const QString &text)
{
    m_minX = area.left();
    m_minY = area.top();
    // Bounds keep the whole tag inside area at the size it has when this is called.
    m_maxX = area.left() + area.width() - width();
    m_maxY = area.top() + area.height() - height();
    m_text = text;
    m_label->setText(text);
    m_startGeometry = geometry();
    m_anchor = geometry().topLeft();
    update();
}

QFont COverplayOSDWidget::textFont() const
{
    QFont font(QStringLiteral("Microsoft-YaHei"));
    font.setPointSize(m_fontSize);
    return font;
}

int COverplayOSDWidget::textWidth() const
{
    return QFontMetrics(textFont()).horizontalAdvance(m_text);
}

void COverplayOSDWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setFont(textFont());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    painter.end();
    QWidget::paintEvent(event);
}

void COverplayOSDWidget::enterEvent(QEnterEvent *)
{
    setCursor(Qt::SizeAllCursor);
}

void COverplayOSDWidget::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void COverplayOSDWidget::mousePressEvent(QMouseEvent *event)
{
    // A second press during a drag is ignored, so the drag keeps its first origin.
    if (m_dragging)
        return;
    m_dragging = true;
    m_anchor = event->globalPosition().toPoint();
    m_startGeometry = geometry();
}

void COverplayOSDWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint p = m_startGeometry.topLeft() + (event->globalPosition().toPoint() - m_anchor);
    // The minimum is applied before the maximum, so when area is smaller than the tag the maximum
    // wins.
    int x = p.x() < m_minX ? m_minX : p.x();
    if (p.x() > m_maxX)
        x = m_maxX;
    int y = p.y() < m_minY ? m_minY : p.y();
    if (p.y() > m_maxY)
        y = m_maxY;
    move(x, y);
}

void COverplayOSDWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
    m_startGeometry = geometry();
    m_anchor = geometry().topLeft();
}
