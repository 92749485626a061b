/*
 * Paints one day of a week plan as three bands over 24 hour cells. setTimeInfo copies the whole
 * plan and asks for a repaint. paintEvent first fills the empty cells, then the periods of its own
 * day in the band of each type flag, and finally draws the grid lines over them.
 */
#include "ckalendotimweekdaywidget.h"

#include "kalendotime.h"

#include "core/skin.h"

#include <QPainter>

#include <cstring>

namespace {

// Skin roles of the empty cells and of the Normal, Motion and Alarm bands.
constexpr SkinColorRole kCellRole = 14;
// Links a period type flag to the skin colour role of its band; the array order gives the band
// order from top to bottom.
struct Band
{
    int flag;
    SkinColorRole role;
};
constexpr Band kBandsOf[] = {{kalendotime::Normal, 16}, {kalendotime::Motion, 17}, {kalendotime::Alarm, 18}};

} // namespace

CKalendoTimWeekDayWidget::CKalendoTimWeekDayWidget(int day, QWidget *parent)
    : QWidget(parent)
    , m_day(day)
{
    std::memset(&m_info, 0, sizeof(m_info));
}

int CKalendoTimWeekDayWidget::setTimeInfo(const PYX_KalendoTimeInfo *info)
{
    m_info = *info;
    update();
    return 1;
}

void CKalendoTimWeekDayWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int w = width();
    // Height left over after the three bands, half of it above them; the Time Set tab's fixed
    // 42-pixel bar leaves 0.
    const int free = height() - kBands * kBandHeight;
    const int span = w - 2 * kMargin;
    // Skips empty and inverted rectangles, so a period whose end is not after its start draws
    // nothing.
    auto fill = [&](int x1, int y1, int x2, int y2, const QColor &colour) {
        if (x2 > x1 && y2 > y1)
            painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), colour);
    };
    const QColor cell = skinColor(kCellRole);
    // Hour cell j spans span*j/24 to span*(j+1)/24 with a one-pixel inset; for a 492-pixel bar
    // span is 480 and cell 1 is filled from x 27 to 46.
    for (int k = 0; k < kBands; ++k)
        for (int j = 0; j < 24; ++j)
            fill(kMargin + span * j / 24 + 1, kBandHeight * k + free / 2 + 1, kMargin + span * (j + 1) / 24,
                 kBandHeight * (k + 1) + free / 2, cell);
    // A day number outside the plan's range shows only the empty cells and the grid.
    if (m_day >= 0 && m_day < kalendotime::kDays) {
        for (const PYX_KalendoPeriod &period : m_info.days[m_day].periods)
            for (int band = 0; band < kBands; ++band) {
                if (!(period.typeFlags & kBandsOf[band].flag))
                    continue;
                // Seconds of the day map linearly onto the span: with span 480 a start of 3600
                // gives x = 6 + 3600*480/86400 = 26. The product is taken in 64 bits so a very
                // wide bar cannot overflow int.
                fill(kMargin + int(qint64(period.start) * span / 86400), kBandHeight * band + free / 2 + 1,
                     kMargin + int(qint64(period.end) * span / 86400), kBandHeight * (band + 1) + free / 2,
                     skinColor(kBandsOf[band].role));
            }
    }
    painter.setPen(QColor(240, 240, 240));
    const int top = qMax(free, 0) / 2;
    for (int j = 0; j <= kBands; ++j)
        painter.drawLine(kMargin, kBandHeight * j + top, w - kMargin, kBandHeight * j + top);
    for (int h = 0; h <= 24; ++h) {
        const int x = kMargin + span * h / 24;
        painter.drawLine(x, top, x, top + kBands * kBandHeight);
    }
    painter.end();
    QWidget::paintEvent(event);
}
