#ifndef CEMAPPARTS_H
#define CEMAPPARTS_H

#include <functional>

class QTreeView;
class QWidget;

// The live view's device tree view, made for the map page by the program (its pane grid
// comes through CLiveViewParts).
// The tree reports leftClicked(QModelIndex), rightClicked(QModelIndex),
// triggerBackContext() and dragStart(long, int, int) as the device tree does.
class CEMapParts
{
public:
    using TreeMaker = std::function<QTreeView *(QWidget *parent, int treeMode)>;

    static void setTreeMaker(TreeMaker maker);

    // A device tree of that mode; a plain tree view when the program set no maker.
    static QTreeView *makeTree(QWidget *parent, int treeMode);

private:
    CEMapParts() = delete;
};

#endif // CEMAPPARTS_H
