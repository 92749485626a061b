#ifndef QTVWALL_H
#define QTVWALL_H

#include <QGraphicsView>

// A view of the video wall; the decoder page shows the wall in a plain QGraphicsView.
class QTVWall : public QGraphicsView
{
    Q_OBJECT

public:
    explicit QTVWall(QWidget *parent = nullptr);

protected:
    void dropEvent(QDropEvent *event) override;
};

#endif // QTVWALL_H
