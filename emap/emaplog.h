#ifndef EMAPLOG_H
#define EMAPLOG_H

#include <QLoggingCategory>

// Messages of the electronic map page.
Q_DECLARE_LOGGING_CATEGORY(lcEMap)

#endif // EMAPLOG_H
