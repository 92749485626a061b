#ifndef CWINDOWDRAGGER_H
#define CWINDOWDRAGGER_H

#include <QObject>
#include <QPoint>

class QWidget;

// Lets the user drag a top-level window by any area that no child widget covers.
// The window system moves the window where it can (QWindow::startSystemMove);
// elsewhere the window follows the mouse until the left button is released.
// Presses on child widgets are left alone, so labels and buttons work as usual.
class CWindowDragger : public QObject
{
    Q_OBJECT

public:
    // Watches window's mouse events; the dragger is a child of window.
    explicit CWindowDragger(QWidget *window);

    bool isDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_dragging = false;
    QPoint m_cursorAtPress;
    QPoint m_windowAtPress;
};

#endif // CWINDOWDRAGGER_H
