#ifndef CORELOG_H
#define CORELOG_H

#include <QLoggingCategory>

// Messages of settings, paths, version checks and the other core services.
Q_DECLARE_LOGGING_CATEGORY(lcCore)

#endif // CORELOG_H
