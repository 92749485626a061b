#ifndef RESTORELOG_H
#define RESTORELOG_H

#include <QLoggingCategory>

// Messages of the restore procedure and of Quillon.
Q_DECLARE_LOGGING_CATEGORY(lcRestore)

#endif // RESTORELOG_H
