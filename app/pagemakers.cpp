/*
 * Registers the capture dialog as the factory's capture viewer maker.
 */
#include "pagemakers.h"

#include "liveview/ccapturedialog.h"
#include "mainwindow/cfuncwidgetmanager.h"

void registerPageMakers()
{
    CFuncWidgetManager::setCaptureViewerMaker([] { return new CCaptureDialog; });
}
