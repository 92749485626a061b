#ifndef BRIDGELOG_H
#define BRIDGELOG_H

#include <QLoggingCategory>

// Messages of the bridge, its models and the client log.
Q_DECLARE_LOGGING_CATEGORY(lcBridge)

#endif // BRIDGELOG_H
