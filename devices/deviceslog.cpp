/*
 * Defines the devices logging category under the name "zul.devices".
 */
#include "deviceslog.h"

Q_LOGGING_CATEGORY(lcDevices, "zul.devices")
