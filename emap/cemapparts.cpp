#include "emap/cemapparts.h"

#include "emap/cmapvideoarea.h"

#include <QTreeView>

namespace {
CEMapParts::TreeMaker &treeMaker()
{
    static CEMapParts::TreeMaker maker;
    return maker;
}

CEMapParts::VideoMaker &videoMaker()
{
    static CEMapParts::VideoMaker maker;
    return maker;
}
} // namespace

void CEMapParts::setTreeMaker(TreeMaker maker)
{
    treeMaker() = std::move(maker);
}

void CEMapParts::setVideoMaker(VideoMaker maker)
{
    videoMaker() = std::move(maker);
}

QTreeView *CEMapParts::makeTree(QWidget *parent, int treeMode)
{
    if (treeMaker())
        return treeMaker()(parent, treeMode);
    return new QTreeView(parent);
}

CMapVideoArea *CEMapParts::makeVideoArea(QWidget *parent)
{
    return videoMaker() ? videoMaker()(parent) : nullptr;
}
