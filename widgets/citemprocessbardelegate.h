#ifndef CITEMPROCESSBARDELEGATE_H
#define CITEMPROCESSBARDELEGATE_H

#include <QStyledItemDelegate>

// Paints a progress bar with a percentage in a table cell. The progress is an integer
// in thousandths under Qt::UserRole; -1000 marks a failed operation (full red bar).
class CItemProcessbarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int FailedProgress = -1000;

    explicit CItemProcessbarDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The size the cell's text with its percentage needs in the option's view.
    QSize shownSize(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // The bar's rectangle inside a cell rectangle for a progress value.
    static QRect barRect(const QRect &cell, int progress);
    // The cell's text followed by the percentage where one is shown.
    static QString progressText(const QString &text, int progress);
};

#endif // CITEMPROCESSBARDELEGATE_H
