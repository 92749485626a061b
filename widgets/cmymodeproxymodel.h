#ifndef CMYMODEPROXYMODEL_H
#define CMYMODEPROXYMODEL_H

#include "cmyfilterproxymodel.h"

// A filter proxy with a mode number that accepts no row.
class CMyModeProxyModel : public CMyFilterProxyModel
{
    Q_OBJECT

public:
    explicit CMyModeProxyModel(int mode, QObject *parent = nullptr);

    int mode() const { return m_mode; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_mode;
};

#endif // CMYMODEPROXYMODEL_H
