/*
 * Defines the playback page's logging category for filtering rules.
 */
#include "playbacklog.h"

Q_LOGGING_CATEGORY(lcPlayback, "zul.playback")
