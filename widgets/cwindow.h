#ifndef CWINDOW_H
#define CWINDOW_H

#include <QFrame>

// Frameless panel window with a painted title band, dragged by any area that no child
// widget covers.
class CWindow : public QFrame
{
    Q_OBJECT

public:
    explicit CWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // CWINDOW_H
