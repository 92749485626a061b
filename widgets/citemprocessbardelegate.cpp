#include "citemprocessbardelegate.h"

#include <QPainter>

namespace {

double fraction(int progress)
{
    // Values outside 0..1000 keep the bar inside the cell.
    return progress == CItemProcessbarDelegate::FailedProgress ? 1.0 : qBound(0.0, progress / 1000.0, 1.0);
}

} // namespace

CItemProcessbarDelegate::CItemProcessbarDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QRect CItemProcessbarDelegate::barRect(const QRect &cell, int progress)
{
    return QRect(cell.x() + 2, cell.y() + 2, int((cell.width() - 5) * fraction(progress)), cell.height() - 5);
}

QString CItemProcessbarDelegate::progressText(const QString &text, int progress)
{
    if (fraction(progress) > 0.01 && progress != FailedProgress)
        return text + QStringLiteral("(%1%)").arg(qMin(progress, 1000) / 10);
    return text;
}

void CItemProcessbarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());

    const int progress = index.data(Qt::UserRole).toInt();

    painter->save();
    painter->setBrush(progress == FailedProgress ? QBrush(Qt::red) : QBrush(Qt::green));
    painter->setPen(Qt::transparent);
    painter->drawRect(barRect(option.rect, progress));

    // Black on a bar that reaches the middle, else the view's own text colour.
    const bool onBar = fraction(progress) >= 0.5;
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(onBar ? QColor(Qt::black)
                          : option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter,
                      progressText(index.data(Qt::EditRole).toString(), progress));
    painter->restore();
}

QSize CItemProcessbarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.rect.size();
}
