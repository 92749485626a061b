/*
 * Keeps one grid maker and one tree maker for the whole process, each in a function-local static.
 * makeGrid and makeTree pass their arguments on to these makers, and give null while no maker is
 * set.
 */
#include "playback/cplaybackports.h"

namespace {

CPlaybackPorts::GridMaker &gridMaker()
{
    static CPlaybackPorts::GridMaker maker;
    return maker;
}

CPlaybackPorts::TreeMaker &treeMaker()
{
    static CPlaybackPorts::TreeMaker maker;
    return maker;
}

} // namespace

void CPlaybackPorts::setGridMaker(GridMaker maker)
{
    // A later call replaces the earlier maker. An empty function makes makeGrid give null again.
    gridMaker() = std::move(maker);
}

void CPlaybackPorts::setTreeMaker(TreeMaker maker)
{
    treeMaker() = std::move(maker);
}

CPlaybackGridPort *CPlaybackPorts::makeGrid(QWidget *parent, int wndType, int firstWndNo, int count)
{
    return gridMaker() ? gridMaker()(parent, wndType, firstWndNo, count) : nullptr;
}

CPlaybackTreePort *CPlaybackPorts::makeTree(QWidget *parent, int treeMode)
{
    return treeMaker() ? treeMaker()(parent, treeMode) : nullptr;
}
