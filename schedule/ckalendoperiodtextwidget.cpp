/*
 * Paints an hour ruler from 0 to 24 across the widget's width, inset by kMargin on each side, with
 * a number and long tick at each hour and a short tick at each half hour.
 */
#include "ckalendoperiodtextwidget.h"

#include "ui_ckalendoperiodtextwidget.h"

#include <QPainter>
#include <QPalette>

namespace {

constexpr int kLabelWidth = 12;
constexpr int kLabelHeight = 12;
constexpr int kTick = 8;

} // namespace

CKalendoPeriodTextWidget::CKalendoPeriodTextWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CKalendoPeriodTextWidget>())
{
    ui->setupUi(this);
}

CKalendoPeriodTextWidget::~CKalendoPeriodTextWidget() = default;

void CKalendoPeriodTextWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The skin's text colour: black would vanish on a dark skin.
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setPointSize(9);
    font.setWeight(QFont::Light);
    painter.setFont(font);
    const int w = width();
    for (int i = 0; i <= 48; ++i) {
        // 49 ticks split the inner width into 48 half hours; on a 486-pixel widget, tick 24 (hour
        // 12) sits at 6 + 474*24/48 = 243.
        const int x = kMargin + (w - 2 * kMargin) * i / 48;
        if (i % 2) {
            painter.drawLine(x, kLabelHeight + kTick / 2, x, kLabelHeight + kTick);
        } else {
            // The label box starts at the tick offset without the margin; since the box is 12 wide
            // and the margin is 6, it is centred on the tick.
            painter.drawText(QRect((w - 2 * kMargin) * i / 48, 0, kLabelWidth, kLabelHeight), Qt::AlignCenter,
                             QString::number(i / 2));
            painter.drawLine(x, kLabelHeight, x, kLabelHeight + kTick);
        }
    }
}
