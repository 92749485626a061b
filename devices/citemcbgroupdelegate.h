/*
 * Declares the group-column delegate of the search results. It overrides QStyledItemDelegate's
 * four editor hooks, so a cell is edited in a combo box of groups that covers the cell exactly and
 * stores both the group name and the group id.
 */
#ifndef CITEMCBGROUPDELEGATE_H
#define CITEMCBGROUPDELEGATE_H

#include <QStyledItemDelegate>

// Group column of the search results: a list of the device groups.
class CItemCBGroupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CItemCBGroupDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

#endif // CITEMCBGROUPDELEGATE_H
