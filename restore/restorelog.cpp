/*
 * Defines the restore logging category under the name "zul.restore".
 */
#include "restorelog.h"

Q_LOGGING_CATEGORY(lcRestore, "zul.restore")
