#ifndef LIVEVIEWLOG_H
#define LIVEVIEWLOG_H

#include <QLoggingCategory>

// Messages of the video area, the device tree and the live-view pages.
Q_DECLARE_LOGGING_CATEGORY(lcLiveView)

#endif // LIVEVIEWLOG_H
