#ifndef LIGHTINGLOG_H
#define LIGHTINGLOG_H

#include <QLoggingCategory>

// Messages of the lighting controller's pages and their status thread.
Q_DECLARE_LOGGING_CATEGORY(lcLighting)

#endif // LIGHTINGLOG_H
