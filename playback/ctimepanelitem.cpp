#include "playback/ctimepanelitem.h"

#include "playback/ctimeaxle.h"

#include <QPainter>

namespace {

// Red on black: 5.25:1.
const QColor kLabelBacking(Qt::black);

// The drawn end of a span: milliseconds dropped; midnight stands for the last second
// of the end's own date.
QDateTime drawnEnd(const QDateTime &end)
{
    const QTime t = end.time();
    const QTime cut(t.hour(), t.minute(), t.second());
    return QDateTime(end.date(), cut == QTime(0, 0, 0) ? QTime(23, 59, 59) : cut);
}

CTimePanelItem::TimeSpan makeSpan(const QDateTime &begin, const QDateTime &end, const QColor &colour)
{
    return {begin, end, colour, begin.toSecsSinceEpoch(), drawnEnd(end).toSecsSinceEpoch()};
}

} // namespace

CTimePanelItem::CTimePanelItem(CTimeAxle *axle, int row)
    : QFrame(nullptr)
    , m_axle(axle)
    , m_row(row)
{
    setFixedHeight(20);
}

void CTimePanelItem::addTime(const QDateTime &begin, const QDateTime &end, const QColor &colour)
{
    m_spans.append(makeSpan(begin, end, colour));
}

void CTimePanelItem::addHighlight(const QDateTime &begin, const QDateTime &end)
{
    m_highlights.append(makeSpan(begin, end, QColor(255, 235, 156, 255)));
}

void CTimePanelItem::clearHighlight()
{
    m_highlights.clear();
}

void CTimePanelItem::setCurrentTime(const QDateTime &t)
{
    m_currentTime = t;
    update();
}

void CTimePanelItem::clear()
{
    m_currentTime = QDateTime();
    m_spans.clear();
    m_highlights.clear();
}

void CTimePanelItem::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The row's outline at half strength, as its four edges filled: a stroked rectangle at
    // an opacity goes through the raster engine's threaded fills, whose hand-offs took
    // far longer than the drawing (the same pixels).
    QColor outline = painter.pen().color();
    outline.setAlphaF(outline.alphaF() * 0.5f);
    const int bottom = height() - 3;
    painter.fillRect(QRect(0, 0, width(), 1), outline);
    painter.fillRect(QRect(0, bottom, width(), 1), outline);
    painter.fillRect(QRect(0, 1, 1, bottom - 1), outline);
    painter.setOpacity(0.5);
    const int left = 0;
    const int right = width();
    for (const QList<TimeSpan> *list : {&m_spans, &m_highlights}) {
        for (const TimeSpan &span : *list) {
            const int x1 = m_axle->secsToX(span.beginSecs);
            const int x2 = m_axle->secsToX(span.drawnEndSecs);
            // Only what falls on the row is filled.
            if (x2 < left || x1 > right)
                continue;
            painter.fillRect(QRect(QPoint(qMax(x1, left - 1), 0), QPoint(qMin(x2, right + 1), height() - 4)),
                             span.colour);
        }
    }
    painter.setOpacity(1);
    painter.setPen(m_cursorColour);
    // A row without a current time shows its cursor at 00:00:01 of the scale's date.
    const QDateTime cursor =
        m_currentTime.isValid() ? m_currentTime : QDateTime(m_axle->centreTime().date(), QTime(0, 0, 1));
    const int x = m_axle->timeToX(cursor);
    // The time on a dark backing of its own, readable over any span colour.
    const QString label = cursor.time().toString(QStringLiteral("hh:mm:ss"));
    const QRect textRect = painter.fontMetrics().boundingRect(label).translated(x, height() / 2);
    painter.fillRect(textRect.adjusted(-2, 0, 2, 0), kLabelBacking);
    painter.drawText(x, height() / 2, label);
    painter.drawLine(x, 0, x, height());
}
