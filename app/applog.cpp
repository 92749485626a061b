/*
 * Defines the lcApp logging category under the name zul.app.
 */
#include "applog.h"

Q_LOGGING_CATEGORY(lcApp, "zul.app")
