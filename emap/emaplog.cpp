/*
 * Defines the electronic map page's logging category, named zul.emap.
 */
#include "emaplog.h"

Q_LOGGING_CATEGORY(lcEMap, "zul.emap")
