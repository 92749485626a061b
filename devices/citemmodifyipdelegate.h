#ifndef CITEMMODIFYIPDELEGATE_H
#define CITEMMODIFYIPDELEGATE_H

#include <QStyledItemDelegate>

// Address column of the search results: the address editor that changes a found
// device's network settings without logging in. It reports a change through ipSaved.
class CItemModifyIPDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CItemModifyIPDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    static constexpr int EditorWidth = 170;
    static constexpr int EditorHeight = 154;

signals:
    void ipSaved(int row, const QString &ip, int port, const QString &mask, const QString &gateway);

public slots:
    void onCloseEditor(QWidget *editor);
};

#endif // CITEMMODIFYIPDELEGATE_H
