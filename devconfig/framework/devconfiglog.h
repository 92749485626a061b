#ifndef DEVCONFIGLOG_H
#define DEVCONFIGLOG_H

#include <QLoggingCategory>

// Messages of the device configuration screen and its pages.
Q_DECLARE_LOGGING_CATEGORY(lcDevConfig)

#endif // DEVCONFIGLOG_H
