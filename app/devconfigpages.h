#ifndef DEVCONFIGPAGES_H
#define DEVCONFIGPAGES_H

// Hands the device configuration screen the makers of its pages, and the page factory
// the maker of the screen (function page 13).
void registerDeviceConfigPages();

#endif // DEVCONFIGPAGES_H
