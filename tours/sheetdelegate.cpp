/*
 * Top-level rows get a vertical gradient bar from the view's button colour, with light and dark
 * edge lines and centred, middle-elided text; child rows keep the standard item painting.
 */
#include "tours/sheetdelegate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTreeView>

SheetDelegate::SheetDelegate(QTreeView *view, QObject *parent)
    : QItemDelegate(parent)
    , m_view(view)
{
}

void SheetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    if (index.parent().isValid()) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QBrush button = m_view->palette().brush(QPalette::Button);
    // A button brush that is not a solid colour falls back to a light gray base.
    const QColor base = button.style() == Qt::SolidPattern ? button.color() : QColor(230, 230, 230);
    const QRect r = option.rect;
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, base.lighter(102));
    gradient.setColorAt(1, base.darker(106));
    painter->fillRect(r, gradient);

    const QModelIndex above = m_view->indexAbove(index);
    int top = r.top();
    // When the row above is an expanded top-level row, so no child rows separate them, a dark line
    // is drawn between the bars and the highlight moves down one pixel.
    if (above.isValid() && !above.parent().isValid() && m_view->isExpanded(above)) {
        painter->setPen(base.darker(150));
        painter->drawLine(r.topLeft(), r.topRight());
        ++top;
    }
    painter->setPen(base.lighter(130));
    painter->drawLine(QPoint(r.left(), top), QPoint(r.right(), top));
    painter->setPen(base.darker(130));
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    // The text is inset 18 pixels from the left and 4 from the right before eliding.
    const QRect textRect = r.adjusted(18, 0, -4, 0);
    const QString text = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                       Qt::ElideMiddle, textRect.width());
    painter->setPen(m_view->palette().color(QPalette::ButtonText));
    painter->drawText(textRect, Qt::AlignCenter, text);
}

QSize SheetDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QItemDelegate::sizeHint(option, index) + QSize(2, 4);
}
