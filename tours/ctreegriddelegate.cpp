/*
 * Paints the border lines first and then hands the cell to the standard painting; save and restore
 * keep the gray pen from reaching it.
 */
#include "tours/ctreegriddelegate.h"

#include <QPainter>
#include <QPen>

CTreeGridDelegate::CTreeGridDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CTreeGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::gray);
    painter->setPen(pen);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CTreeGridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Each cell grows by 2 pixels in width and 6 in height over the standard size.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(2, 6);
}
