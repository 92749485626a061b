/*
 * Edits the group column of the search results. createEditor fills a combo box from
 * devicehelpers::readGroups, with each group's text as the entry and its id as item data.
 * setEditorData selects the entry whose text matches the cell exactly; when nothing matches,
 * findText gives -1 and no entry is selected. setModelData writes the shown text to EditRole and
 * the entry's id to GroupIdRole from the same current entry, so a cell's name and id always come
 * from one group.
 */
#include "devices/citemcbgroupdelegate.h"

#include "bridge/itemroles.h"
#include "devices/devicehelpers.h"

#include <QComboBox>

CItemCBGroupDelegate::CItemCBGroupDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    tr("Default Group");
}

QWidget *CItemCBGroupDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    for (const devicehelpers::GroupEntry &g : devicehelpers::readGroups("CItemCBGroupDelegate"))
        box->addItem(g.text, static_cast<qlonglong>(g.id));
    return box;
}

void CItemCBGroupDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly));
}

void CItemCBGroupDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    model->setData(index, box->currentText(), Qt::EditRole);
    model->setData(index, box->currentData(), GroupIdRole);
}

void CItemCBGroupDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
