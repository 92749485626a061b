/*
 * Keeps one process-wide tree factory in a function-local static; makeTree uses it when one is set
 * and otherwise builds a plain QTreeView.
 */
#include "emap/cemapparts.h"

#include <QTreeView>

namespace {
CEMapParts::TreeMaker &treeMaker()
{
    static CEMapParts::TreeMaker maker;
    return maker;
}

} // namespace

void CEMapParts::setTreeMaker(TreeMaker maker)
{
    treeMaker() = std::move(maker);
}

QTreeView *CEMapParts::makeTree(QWidget *parent, int treeMode)
{
    if (treeMaker())
        return treeMaker()(parent, treeMode);
    return new QTreeView(parent);
}
