#ifndef DEVICESLOG_H
#define DEVICESLOG_H

#include <QLoggingCategory>

// Messages of the device manager and the batch upgrade pages.
Q_DECLARE_LOGGING_CATEGORY(lcDevices)

#endif // DEVICESLOG_H
