#ifndef CDEVICETREEDELEGATE_H
#define CDEVICETREEDELEGATE_H

#include <QStyledItemDelegate>

class QTreeView;

// Fixes the device tree's rows at 20 pixels and its font at 10 points.
class CDeviceTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CDeviceTreeDelegate(QTreeView *view, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTreeView *m_view;
};

#endif // CDEVICETREEDELEGATE_H
