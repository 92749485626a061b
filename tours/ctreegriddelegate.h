#ifndef CTREEGRIDDELEGATE_H
#define CTREEGRIDDELEGATE_H

#include <QStyledItemDelegate>

// Draws each cell with a gray right and bottom edge, so a tree reads as a grid.
class CTreeGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTreeGridDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif // CTREEGRIDDELEGATE_H
