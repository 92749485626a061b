/*
 * Defines the zul.bridge logging category that the bridge's messages are written to.
 */
#include "bridgelog.h"

Q_LOGGING_CATEGORY(lcBridge, "zul.bridge")
