#ifndef CPAGEDESCRIPTOR_H
#define CPAGEDESCRIPTOR_H

#include "devconfig/framework/cpanelfacts.h"
#include "devconfig/framework/devfunction.h"

#include <vector>

class CDeviceConfigWidget;
class QWidget;

// One page of the configuration screen, declared in the page's own source: how it is
// made and linked to the hub, and the function panel buttons that open it.
struct CPageDescriptor
{
    // Whether a button is shown, from the bound device's facts.
    using Rule = bool (*)(const CPanelFacts &);

    struct Button
    {
        DevFn::Function function;
        DevFn::Group group;
        int order;         // place among the buttons of the group
        const char *text;  // translated in the CDeviceConfigWidget context
        const char *hover; // likewise
        const char *icon;  // the icon's path in the skin
        const char *image; // the name of the button's images
        Rule atBinding;    // at binding; null leaves the button as it is
        Rule atReply;      // at the ability reply; null leaves the button as it is
        // Stands in for another button of the same text: hidden until a binding shows it.
        bool standIn = false;
    };

    const char *className;
    int order; // place in the screen's page stack
    QWidget *(*make)(QWidget *parent);
    // Links the page's requests to the hub.
    void (*link)(QWidget *page, CDeviceConfigWidget *hub);
    std::vector<Button> buttons;
};

#endif // CPAGEDESCRIPTOR_H
