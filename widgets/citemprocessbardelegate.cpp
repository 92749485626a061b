#include "citemprocessbardelegate.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>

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

    const QRect bar = barRect(option.rect, progress);
    painter->save();
    painter->setBrush(progress == FailedProgress ? QBrush(Qt::red) : QBrush(Qt::green));
    painter->setPen(Qt::transparent);
    painter->drawRect(bar);

    // Each part of the text in the colour that reads on what lies under it: black on the
    // bright bar, the view's own text colour beside it.
    const bool selected = option.state & QStyle::State_Selected;
    const QString text = progressText(index.data(Qt::EditRole).toString(), progress);
    painter->setFont(option.font);
    const QRegion cell(option.rect);
    const struct
    {
        QRegion area;
        QColor colour;
    } parts[] = {
        {cell.intersected(bar), QColor(Qt::black)},
        {cell.subtracted(bar), option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text)}};
    for (const auto &part : parts) {
        painter->save();
        painter->setClipRegion(part.area, Qt::IntersectClip);
        painter->setPen(part.colour);
        painter->drawText(option.rect, Qt::AlignCenter, text);
        painter->restore();
    }
    painter->restore();
}

QSize CItemProcessbarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return shownSize(option, index);
}

QSize CItemProcessbarDelegate::shownSize(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The room the text takes with its percentage, so that a view can make the cell that wide.
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    shown.text = progressText(index.data(Qt::EditRole).toString(), index.data(Qt::UserRole).toInt());
    // A cell of no text of its own still shows its percentage.
    if (!shown.text.isEmpty())
        shown.features |= QStyleOptionViewItem::HasDisplay;
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &shown, QSize(), view);
}
