/*
 * Defines the lcLiveView logging category, named "zul.liveview".
 */
#include "liveviewlog.h"

Q_LOGGING_CATEGORY(lcLiveView, "zul.liveview")
