#ifndef DEVCONFIGPAGES_H
#define DEVCONFIGPAGES_H

// Hands the page factory the maker of the device configuration screen (function page 13),
// whose pages register themselves.
void registerDeviceConfigPages();

#endif // DEVCONFIGPAGES_H
