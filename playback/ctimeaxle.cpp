/*
 * Draws a horizontal time scale: the date on top and hh:mm labels at every m_labelStepSecs, spaced
 * m_labelStepPx apart. The scale is centred on m_originTime and shifted by the pan offset
 * m_offsetPx. updateScale derives the pixel scale from the width and m_visibleSpan. pan, zoomIn
 * and zoomOut change the offset and span. timeToX, secsToX and xToTime convert between times and x
 * positions.
 */
#include "playback/ctimeaxle.h"

#include "core/skin.h"
#include "playback/playbackrecords.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

CTimeAxle::CTimeAxle(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TimeAxle"));
    setMouseTracking(true);
    // Half a label's width is kept clear at each end, so labels drawn at the edges fit.
    m_halfLabelWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("00:00")) / 2;
    m_originTime = QDateTime(QDate::currentDate(), QTime(12, 0, 0));
    m_centreTime = m_originTime;
    m_centreSecs = m_centreTime.toSecsSinceEpoch();
    m_drawWidth = qMax(1.0, width() - 2 * m_halfLabelWidth);
    updateScale(false);
}

void CTimeAxle::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A scale narrower than its labels keeps one pixel to draw on.
    m_drawWidth = qMax(1.0, width() - 2 * m_halfLabelWidth);
    updateScale(false);
}

void CTimeAxle::updateScale(bool repaint)
{
    // Example: with m_drawWidth 600, the centre is x 300, labels sit 50 px apart (600/12), and
    // each pixel covers m_visibleSpan/600 seconds.
    m_centreX = std::floor(m_drawWidth / 2 + 0.5);
    m_labelStepPx = static_cast<int>(m_drawWidth / 12 + 0.5);
    m_secsPerPixel = m_visibleSpan / m_drawWidth;
    if (repaint)
        update();
}

// The seconds gap between whole label steps counted by label time and by pixel scale. It keeps
// times read off the axis in line with the labels when rounding makes these differ; it is 0 for no
// offset or zero spacing.
double CTimeAxle::stepCorrection(double v) const
{
    if (v == 0 || m_labelStepPx == 0)
        return 0;
    const double a = std::floor(v / m_labelStepPx);
    return a * m_labelStepSecs - a * m_secsPerPixel * m_labelStepPx;
}

int CTimeAxle::timeToX(QDateTime t) const
{
    // An invalid time is rebuilt on the centre date, at midnight if its own time is invalid.
    if (!t.isValid())
        t = QDateTime(m_centreTime.date(), t.time().isValid() ? t.time() : QTime(0, 0));
    return secsToX(t.toSecsSinceEpoch());
}

int CTimeAxle::secsToX(qint64 secs) const
{
    return static_cast<int>(static_cast<double>(secs - m_centreSecs) / m_secsPerPixel + m_centreX
                            + m_halfLabelWidth - 3);
}

QDateTime CTimeAxle::xToTime(int x) const
{
    // Measured from the centre less the pan offset, so x is read against the unpanned origin.
    const double v = x - m_centreX - m_offsetPx - m_halfLabelWidth + 1;
    return m_originTime.addSecs(static_cast<qint64>(v * m_secsPerPixel + stepCorrection(v)));
}

void CTimeAxle::pan(double dx)
{
    // The offset is kept in whole pixels; fractions of dx are dropped at each call.
    m_offsetPx = static_cast<int>(m_offsetPx + dx);
    m_panCorrection = stepCorrection(m_offsetPx);
    m_centreTime = m_originTime.addSecs(static_cast<qint64>(-m_secsPerPixel * m_offsetPx - m_panCorrection));
    m_centreSecs = m_centreTime.toSecsSinceEpoch();
    update();
}

void CTimeAxle::setDate(const QDate &date)
{
    m_originTime.setDate(date);
    m_centreTime.setDate(date);
    m_centreSecs = m_centreTime.toSecsSinceEpoch();
    update();
}

// Doubles the span and label step up to kFullSpan. The offset is halved so the same time stays
// under the same pixel.
void CTimeAxle::zoomOut()
{
    if (m_visibleSpan >= kFullSpan)
        return;
    m_visibleSpan *= 2;
    m_labelStepSecs *= 2;
    updateScale(true);
    m_offsetPx /= 2;
    update();
}

// Halves the span and label step down to kShortestSpan; the offset is doubled to match.
void CTimeAxle::zoomIn()
{
    if (m_visibleSpan <= kShortestSpan)
        return;
    m_visibleSpan /= 2;
    m_labelStepSecs /= 2;
    updateScale(true);
    m_offsetPx *= 2;
    update();
}

void CTimeAxle::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(skinColor(PlaybackRecords::TitleTextRole));
    painter.setFont(font());
    painter.translate(0, 15);
    painter.drawText(static_cast<int>(m_centreX - 40), 0,
                     m_originTime.date().toString(QStringLiteral("yyyy-MM-dd")));
    painter.translate(0, 15);

    const int step = static_cast<int>(m_labelStepSecs);
    const QTime start = m_originTime.time();
    auto drawLabel = [&](const QTime &t, int x) {
        painter.drawText(x, 0, t.toString(QStringLiteral("hh:mm")));
        const int tick = static_cast<int>(x + m_halfLabelWidth - 1);
        painter.drawLine(tick, 6, tick, 10);
        return tick;
    };
    // With zero spacing the loops below would never advance, so nothing more is drawn.
    if (m_labelStepPx <= 0)
        return;
    // Labels run right from the panned centre until a tick passes the right edge, then left from
    // the centre until one falls below x 0.
    QTime t = start;
    int x = static_cast<int>(m_offsetPx + m_centreX);
    int tick = 0;
    while (tick < width()) {
        tick = drawLabel(t, x);
        t = t.addSecs(step);
        x += m_labelStepPx;
    }
    t = start;
    x = static_cast<int>(m_offsetPx + m_centreX);
    tick = 0;
    while (tick >= 0) {
        tick = drawLabel(t, x);
        t = t.addSecs(-step);
        x -= m_labelStepPx;
    }
}
