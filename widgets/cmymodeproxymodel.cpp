/*
 * Keeps a mode number and rejects every source row, so the proxy shows no rows.
 */
#include "cmymodeproxymodel.h"

CMyModeProxyModel::CMyModeProxyModel(int mode, QObject *parent)
    : CMyFilterProxyModel(parent)
    , m_mode(mode)
{
}

bool CMyModeProxyModel::filterAcceptsRow(int, const QModelIndex &) const
{
    return false;
}
