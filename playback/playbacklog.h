#ifndef PLAYBACKLOG_H
#define PLAYBACKLOG_H

#include <QLoggingCategory>

// Messages of the playback page.
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

#endif // PLAYBACKLOG_H
