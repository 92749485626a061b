#ifndef CLIVEVIEWPARTS_H
#define CLIVEVIEWPARTS_H

#include <QList>

#include <functional>

class CDeviceTreePort;
class CSplitStripPort;
class CVideoAreaPort;
class QWidget;

// Where pages outside the live view get its video area, device tree panel and split
// strip: the program sets the makers at start, before any page is built. Each made part
// is a child of the given parent widget (its port too), so it lives as long as the parent.
class CLiveViewParts
{
public:
    using VideoAreaMaker = std::function<CVideoAreaPort *(QWidget *parent)>;
    using DeviceTreeMaker = std::function<CDeviceTreePort *(QWidget *parent, int treeMode)>;
    using SplitStripMaker =
        std::function<CSplitStripPort *(const QList<int> &paneCounts, QWidget *parent, int mode)>;

    static void setMakers(VideoAreaMaker videoArea, DeviceTreeMaker deviceTree, SplitStripMaker splitStrip);
    static bool ready();

    static CVideoAreaPort *videoArea(QWidget *parent);
    static CDeviceTreePort *deviceTree(QWidget *parent, int treeMode);
    static CSplitStripPort *splitStrip(const QList<int> &paneCounts, QWidget *parent, int mode);
};

#endif // CLIVEVIEWPARTS_H
