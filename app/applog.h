#ifndef APPLOG_H
#define APPLOG_H

#include <QLoggingCategory>

// Messages of the start-up frame.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

#endif // APPLOG_H
