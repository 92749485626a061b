#ifndef CMYLISTVIEW_H
#define CMYLISTVIEW_H

#include <QListView>

// A list view that reports right-button presses on its current row.
class CMyListView : public QListView
{
    Q_OBJECT

public:
    explicit CMyListView(QWidget *parent = nullptr);

signals:
    void rightClicked(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif // CMYLISTVIEW_H
