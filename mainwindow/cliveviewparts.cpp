/*
 * Holds the three part makers in function-local statics and forwards each request to its maker
 * unchanged. setMakers replaces all three at once; ready tells whether every one is set.
 */
#include "mainwindow/cliveviewparts.h"

#include "mainwindow/cdevicetreeport.h"
#include "mainwindow/csplitstripport.h"
#include "mainwindow/cvideoareaport.h"

namespace {

CLiveViewParts::VideoAreaMaker &videoAreaMaker()
{
    static CLiveViewParts::VideoAreaMaker maker;
    return maker;
}

CLiveViewParts::DeviceTreeMaker &deviceTreeMaker()
{
    static CLiveViewParts::DeviceTreeMaker maker;
    return maker;
}

CLiveViewParts::SplitStripMaker &splitStripMaker()
{
    static CLiveViewParts::SplitStripMaker maker;
    return maker;
}

} // namespace

void CLiveViewParts::setMakers(VideoAreaMaker videoArea, DeviceTreeMaker deviceTree,
                               SplitStripMaker splitStrip)
{
    videoAreaMaker() = std::move(videoArea);
    deviceTreeMaker() = std::move(deviceTree);
    splitStripMaker() = std::move(splitStrip);
}

bool CLiveViewParts::ready()
{
    return videoAreaMaker() && deviceTreeMaker() && splitStripMaker();
}

CVideoAreaPort *CLiveViewParts::videoArea(QWidget *parent)
{
    // Debug builds assert on an unset maker. Otherwise, calling the empty std::function throws
    // std::bad_function_call, so callers check ready first.
    Q_ASSERT(videoAreaMaker());
    return videoAreaMaker()(parent);
}

CDeviceTreePort *CLiveViewParts::deviceTree(QWidget *parent, int treeMode)
{
    Q_ASSERT(deviceTreeMaker());
    return deviceTreeMaker()(parent, treeMode);
}

CSplitStripPort *CLiveViewParts::splitStrip(const QList<int> &paneCounts, QWidget *parent, int mode)
{
    Q_ASSERT(splitStripMaker());
    return splitStripMaker()(paneCounts, parent, mode);
}
