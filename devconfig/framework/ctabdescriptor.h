#ifndef CTABDESCRIPTOR_H
#define CTABDESCRIPTOR_H

#include "bridge/pyxabilities.h"

class CConfigPageBase;
class CDeviceConfigWidget;
class QWidget;

// One tab of a tab container, declared in the tab page's own source.
struct CTabDescriptor
{
    // A tab every device has.
    static constexpr Ability Always = Ability(-1);

    const char *container; // the container's class name
    int order;             // place among the container's tabs
    const char *title;     // translated in the container's context
    Ability ability;       // the ability byte that offers the tab, or Always
    const char *className;
    CConfigPageBase *(*make)(QWidget *parent);
    // Links the page's requests to the hub.
    void (*link)(QWidget *page, CDeviceConfigWidget *hub);
};

#endif // CTABDESCRIPTOR_H
