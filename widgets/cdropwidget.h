#ifndef CDROPWIDGET_H
#define CDROPWIDGET_H

#include <QWidget>

class QDropEvent;

// Base of the function pages: accepts a main-window tab dragged onto the page (as a
// move, so the tab bar acts on the result), refuses every other drag, and resets the
// cursor to the arrow when the mouse enters the page.
class CDropWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDropWidget(QWidget *parent = nullptr);

    // A drag this page takes: not started by the page itself, no electronic-map
    // channel ("id") and no item-view data.
    bool isAcceptableDrag(const QDropEvent *event) const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
};

#endif // CDROPWIDGET_H
