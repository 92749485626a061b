/*
 * Defines the zul.lighting logging category that lightinglog.h declares.
 */
#include "lightinglog.h"

Q_LOGGING_CATEGORY(lcLighting, "zul.lighting")
