#include "cmyfilterproxymodel.h"

CMyFilterProxyModel::CMyFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setRecursiveFilteringEnabled(true);
    // The rows below a matching row stay too: a found device keeps its channels.
    setAutoAcceptChildRows(true);
}

void CMyFilterProxyModel::setHideAll(bool hideAll)
{
    if (m_hideAll == hideAll)
        return;
    m_hideAll = hideAll;
    invalidateFilter();
}

bool CMyFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_hideAll)
        return false;
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}
