/*
 * Runs a frameless strip that fades and shrinks to a 12-pixel arrow when the mouse leaves, and
 * returns to 80 pixels at full opacity on any mouse move over it. The fade animates the fader
 * property from its current value to 0 over a second. When it ends, onAnimationFinished collapses
 * the strip, restores full opacity, resizes it and places it at the anchor's edge. A locked strip
 * never collapses.
 */
#include "liveview/cfancytabbar.h"

#include "liveview/floatingpanel.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace {
constexpr int kFadeMs = 1000;
}

CFancyTabBar::CFancyTabBar(QWidget *parent)
    : QFrame(parent)
    , m_animation(new QPropertyAnimation(this, "fader", this))
{
    m_animation->setDuration(kFadeMs);
    m_animation->setEndValue(0.0f);
    // Only the parameterless overload matches finished(), and it always collapses.
    connect(m_animation, &QPropertyAnimation::finished, this,
            qOverload<>(&CFancyTabBar::onAnimationFinished));
    // Without mouse tracking, move events arrive only while a button is held, so the strip would
    // not reopen on hover.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(sizeHint());
}

void CFancyTabBar::setAnchor(QWidget *anchor)
{
    m_anchor = anchor;
    if (!anchor)
        return;
    // Unlocked, the strip becomes the anchor's child; locked, it moves to the anchor's top-right
    // corner in screen coordinates.
    if (!m_locked)
        setParent(anchor);
    else
        move(anchor->mapToGlobal(QPoint(anchor->width(), 0)));
}

void CFancyTabBar::setCollapsed(bool collapsed, bool animate)
{
    if (m_locked && collapsed)
        return;
    if (!animate) {
        m_animation->stop();
        m_fader = 1.0f;
        m_collapsed = collapsed;
        resize(sizeHint());
        update();
    } else if (collapsed) {
        m_animation->setStartValue(m_fader);
        m_animation->start();
    }
}

void CFancyTabBar::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    show();
}

void CFancyTabBar::setFader(float value)
{
    m_fader = value;
    update();
}

QSize CFancyTabBar::sizeHint() const
{
    return isCollapsed() ? QSize(12, 200) : QSize(80, 200);
}

void CFancyTabBar::onAnimationFinished(bool collapse)
{
    m_collapsed = collapse;
    m_fader = 1.0f;
    resize(sizeHint());
    place();
    update();
}

void CFancyTabBar::onAnimationFinished()
{
    onAnimationFinished(true);
}

void CFancyTabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(m_fader);
    if (isCollapsed()) {
        p.fillRect(rect(), Qt::transparent);
        p.drawPixmap(1, height() / 2, QPixmap(QStringLiteral(":/resources/images/arrow_left.png")));
    } else {
        p.fillRect(rect(), QColor(100, 100, 100, static_cast<int>(m_fader * 80)));
    }
}

bool CFancyTabBar::event(QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        m_animation->stop();
        m_fader = 1.0f;
        if (m_collapsed) {
            m_collapsed = false;
            resize(sizeHint());
        }
        update();
        emit mouseEnter();
    } else if (event->type() == QEvent::Leave && !m_locked) {
        setCollapsed(true, true);
    }
    return QFrame::event(event);
}

void CFancyTabBar::place()
{
    placeAtAnchorEdge(this, m_anchor);
}
