#ifndef SHEETDELEGATE_H
#define SHEETDELEGATE_H

#include <QItemDelegate>

class QTreeView;

// Paints the top-level rows of a tree as category header bars; no view installs it.
class SheetDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    SheetDelegate(QTreeView *view, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTreeView *m_view;
};

#endif // SHEETDELEGATE_H
