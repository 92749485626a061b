/*
 * Moves its window by presses the window itself gets. eventFilter first asks the window system to
 * run the move. Otherwise it tracks the offset itself across press, moves and release.
 */
#include "widgets/cwindowdragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

CWindowDragger::CWindowDragger(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool CWindowDragger::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton || m_window->childAt(me->position().toPoint()))
            return false;
        QWindow *handle = m_window->isWindow() ? m_window->windowHandle() : nullptr;
        // When the window system accepts, it runs the drag, no moves arrive here, and m_dragging
        // stays false.
        if (handle && handle->startSystemMove()) {
            m_dragging = false;
            return true;
        }
        m_dragging = true;
        m_cursorAtPress = me->globalPosition().toPoint();
        m_windowAtPress = m_window->pos();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        // The button is up but no release was seen here, so the drag ends.
        if (!(me->buttons() & Qt::LeftButton)) {
            m_dragging = false;
            return false;
        }
        // With the window at (100,100) pressed at (300,120), a cursor at (310,150) moves it to
        // (110,130).
        m_window->move(m_windowAtPress + me->globalPosition().toPoint() - m_cursorAtPress);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (!m_dragging || me->button() != Qt::LeftButton)
            return false;
        m_dragging = false;
        return true;
    }
    default: return false;
    }
}
