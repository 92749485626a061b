/*
 * Sets the view's font to 10 points once, at construction, and gives every row a height of 20
 * pixels while keeping the style's width.
 */
#include "liveview/cdevicetreedelegate.h"

#include <QTreeView>

CDeviceTreeDelegate::CDeviceTreeDelegate(QTreeView *view, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_view(view)
{
    if (m_view) {
        QFont font = m_view->font();
        font.setPointSize(10);
        m_view->setFont(font);
    }
}

QSize CDeviceTreeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(20);
    return size;
}
