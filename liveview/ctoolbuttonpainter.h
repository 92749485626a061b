#ifndef CTOOLBUTTONPAINTER_H
#define CTOOLBUTTONPAINTER_H

#include <QObject>

class QStyleOptionToolButton;
class QToolButton;

// Process-wide event filter that paints tool buttons through the application style with
// a tool-button option of its own making (every painted button carries the sunken state
// and none shows a menu arrow).
class CToolButtonPainter : public QObject
{
public:
    static CToolButtonPainter *instance();
    static void release();

    // The option the painter draws a button with.
    static void initOption(const QToolButton *button, QStyleOptionToolButton *option);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CToolButtonPainter() = default;
    static CToolButtonPainter *s_instance;
};

#endif // CTOOLBUTTONPAINTER_H
