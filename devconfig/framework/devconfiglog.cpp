/*
 * Defines the logging category that the header declares.
 */
#include "devconfig/framework/devconfiglog.h"

Q_LOGGING_CATEGORY(lcDevConfig, "zul.devconfig")
