/*
 * Shows two lines of red text on black, each drawn once into a cached picture and copied into its
 * own half of the label. setLines stores the texts, measures them and splits the label into two
 * halves, so it must come after the label has its final size. While scrolling, a timer moves the
 * rectangle of any line wider than the label two pixels to the left on each tick and puts it back
 * at the start once its end has come in.
 */
#include "plate/clprledscreenlabel.h"

#include "core/cmainini.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTimerEvent>

CLprLedScreenLabel::CLprLedScreenLabel(QWidget *parent)
    : QLabel(parent)
{
}

CLprLedScreenLabel::~CLprLedScreenLabel()
{
    stopScroll();
}

// Measures with the label's font but paints at kPaintPointSize, so the width is scaled to the
// paint size: 120 pixels at a GUI font size of 10 become 120 * 25 / 10 = 300.
int CLprLedScreenLabel::scaledWidth(const QString &line) const
{
    // The configured GUI font size is taken as the label font's point size; a size of
    // 0 scales nothing.
    const int width = fontMetrics().horizontalAdvance(line);
    const int fontSize = CMainIni::getGuiFontSize();
    return fontSize > 0 ? width * kPaintPointSize / fontSize : width;
}

void CLprLedScreenLabel::setLines(const QString &first, const QString &second)
{
    m_first = first;
    m_second = second;
    // The picture cache is rebuilt only when a size changes, so it is dropped here; otherwise a
    // new text of the same size would keep showing the old picture.
    m_pictures[0] = m_pictures[1] = QPixmap();
    m_firstWidth = scaledWidth(first);
    m_secondWidth = scaledWidth(second);
    const int half = height() / 2;
    m_firstRect = QRect(0, 0, width(), half);
    m_secondRect = QRect(0, half, width(), half);
}

void CLprLedScreenLabel::startScroll()
{
    // Only one timer runs; a second one would double the scroll speed.
    if (m_timerId == 0)
        m_timerId = startTimer(kTickMs);
}

void CLprLedScreenLabel::stopScroll()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

QRect CLprLedScreenLabel::scrollRect(QRect rect, int textWidth) const
{
    // A line that fits is never moved and stays centred in its half.
    if (width() >= textWidth)
        return rect;
    // For a label of 150 and text of 300, the left edge steps 0, -2, ..., -162; there the end
    // (138) lies more than 10 pixels inside the label, so it starts over at 0.
    if (rect.left() + textWidth < width() - 10)
        rect.setLeft(0);
    else
        rect.setLeft(rect.left() - 2);
    // setLeft keeps the right edge and shrinks the rectangle, so the width is set back to the text
    // width; the first step after setLines also widens the rectangle from the label width to the
    // text width.
    rect.setWidth(textWidth);
    return rect;
}

void CLprLedScreenLabel::timerEvent(QTimerEvent *event)
{
    // update only schedules a repaint for later, so the paint that follows already uses the
    // rectangles moved below.
    update();
    m_firstRect = scrollRect(m_firstRect, m_firstWidth);
    m_secondRect = scrollRect(m_secondRect, m_secondWidth);
    QLabel::timerEvent(event);
}

const QPixmap &CLprLedScreenLabel::linePicture(int index, const QString &line, const QSize &size)
{
    QPixmap &picture = m_pictures[index];
    // A picture is redrawn only when the rectangle's size changes, which for a scrolling line
    // happens once, after its first step.
    if (picture.size() != size) {
        picture = QPixmap(size);
        picture.fill(QColor(0, 0, 0));
        QPainter painter(&picture);
        QFont font = QApplication::font();
        font.setPointSize(kPaintPointSize);
        font.setBold(false);
        painter.setFont(font);
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, line);
    }
    return picture;
}

void CLprLedScreenLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0));
        if (!m_first.isEmpty() && !m_firstRect.isEmpty())
            painter.drawPixmap(m_firstRect.topLeft(), linePicture(0, m_first, m_firstRect.size()));
        if (!m_second.isEmpty() && !m_secondRect.isEmpty())
            painter.drawPixmap(m_secondRect.topLeft(), linePicture(1, m_second, m_secondRect.size()));
    }
    QLabel::paintEvent(event);
}
