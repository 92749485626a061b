#ifndef CPLAYBACKPORTS_H
#define CPLAYBACKPORTS_H

#include <functional>

class CPlaybackGridPort;
class CPlaybackTreePort;
class QWidget;

// Makers of the pane grid and the device trees of the playback page, set by the
// program before the page is built. The port is a child of parent; so is its widget.
class CPlaybackPorts
{
public:
    using GridMaker =
        std::function<CPlaybackGridPort *(QWidget *parent, int wndType, int firstWndNo, int count)>;
    using TreeMaker = std::function<CPlaybackTreePort *(QWidget *parent, int treeMode)>;

    static void setGridMaker(GridMaker maker);
    static void setTreeMaker(TreeMaker maker);
    // Null when no maker is set.
    static CPlaybackGridPort *makeGrid(QWidget *parent, int wndType, int firstWndNo, int count);
    static CPlaybackTreePort *makeTree(QWidget *parent, int treeMode);

private:
    CPlaybackPorts() = delete;
};

#endif // CPLAYBACKPORTS_H
