#ifndef CITEMDEVICENAMEDELEGATE_H
#define CITEMDEVICENAMEDELEGATE_H

#include <QStyledItemDelegate>

// Name column of the added devices: a line edit whose placeholder carries the row
// number, which the page reads back when the editor closes.
class CItemDeviceNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CItemDeviceNameDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

#endif // CITEMDEVICENAMEDELEGATE_H
