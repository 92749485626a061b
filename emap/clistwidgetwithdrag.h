#ifndef CLISTWIDGETWITHDRAG_H
#define CLISTWIDGETWITHDRAG_H

#include <QListWidget>
#include <QPoint>

using CMyListWidgetItem = QListWidgetItem;

// A list that drags its current item as map drag data (text and item pointer).
class CListWidgetWithDrag : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidgetWithDrag(QWidget *parent = nullptr);

    void performDrag();

signals:
    void itemRclicked(CMyListWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPos;
};

#endif // CLISTWIDGETWITHDRAG_H
