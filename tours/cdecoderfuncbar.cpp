/*
 * Holds three icon buttons whose clicks are passed on as the savePreProgram, saveAsPreProgram and
 * addTourPlan signals. The buttons are placed at fixed x positions on each resize, and the
 * background shape is rebuilt and drawn on every paint.
 */
#include "tours/cdecoderfuncbar.h"

#include "core/skin.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QToolButton>

CDecoderFuncBar::CDecoderFuncBar(QWidget *parent)
    : QFrame(parent)
{
    resize(300, 52);
    const char *const icons[3] = {"/icon/PreProgramSave.png", "/icon/PreProgramResave.png",
                                  "/icon/AddTourPlan.png"};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setFixedSize(42, 42);
        m_buttons[i]->setIconSize(QSize(42, 42));
        m_buttons[i]->setObjectName(QStringLiteral("NormalFunctionToolButton"));
        m_buttons[i]->setIcon(QIcon(skinPath() + QLatin1String(icons[i])));
    }
    connect(m_buttons[0], &QToolButton::clicked, this, &CDecoderFuncBar::savePreProgram);
    connect(m_buttons[1], &QToolButton::clicked, this, &CDecoderFuncBar::saveAsPreProgram);
    connect(m_buttons[2], &QToolButton::clicked, this, &CDecoderFuncBar::addTourPlan);
}

void CDecoderFuncBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // With 42-pixel buttons these positions leave 37-pixel gaps, and the last button ends at 250,
    // inside the 300-pixel bar.
    const int xs[3] = {50, 129, 208};
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->move(xs[i], 0);
}

void CDecoderFuncBar::paintEvent(QPaintEvent *)
{
    // A rounded band from y 21 to 50 with a 2-pixel red outline, filled by a gradient running down
    // the bar's 52-pixel height.
    QPainterPath path(QPointF(265, 25));
    path.arcTo(QRectF(245, 20.5, 20, 10), 0, 90);
    path.lineTo(45, 21);
    path.arcTo(QRectF(35, 20, 20, 10), 90, 90);
    path.lineTo(20, 45);
    path.arcTo(QRectF(20, 40, 10, 10), 180, 90);
    path.lineTo(275, 50);
    path.arcTo(QRectF(270, 40, 10, 10), 270, 90);
    path.closeSubpath();
    QLinearGradient fill(0, 0, 0, 52);
    fill.setColorAt(0, QColor(42, 68, 63));
    fill.setColorAt(1, QColor(25, 25, 25));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(fill);
    p.drawPath(path);
}
