#ifndef CEMAPPARTS_H
#define CEMAPPARTS_H

#include <functional>

class CMapVideoArea;
class QTreeView;
class QWidget;

// The live view's device tree and pane grid, made for the map page by the program.
// The tree reports leftClicked(QModelIndex), rightClicked(QModelIndex),
// triggerBackContext() and dragStart(long, int, int) as the device tree does.
class CEMapParts
{
public:
    using TreeMaker = std::function<QTreeView *(QWidget *parent, int treeMode)>;
    using VideoMaker = std::function<CMapVideoArea *(QWidget *parent)>;

    static void setTreeMaker(TreeMaker maker);
    static void setVideoMaker(VideoMaker maker);

    // A device tree of that mode; a plain tree view when the program set no maker.
    static QTreeView *makeTree(QWidget *parent, int treeMode);
    // A pane grid, or null when the program set no maker.
    static CMapVideoArea *makeVideoArea(QWidget *parent);

private:
    CEMapParts() = delete;
};

#endif // CEMAPPARTS_H
