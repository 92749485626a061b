#ifndef CMYFILTERPROXYMODEL_H
#define CMYFILTERPROXYMODEL_H

#include <QSortFilterProxyModel>

// Filters a tree by the text of column 0. A row stays while it, one of its
// descendants or one of its ancestors matches, so a matching device keeps its group
// and its channels; the hide-all flag hides every row.
class CMyFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CMyFilterProxyModel(QObject *parent = nullptr);

    void setHideAll(bool hideAll);
    bool hideAll() const { return m_hideAll; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_hideAll = false;
};

#endif // CMYFILTERPROXYMODEL_H
