#ifndef LOGFIXTURE_H
#define LOGFIXTURE_H

#include "bridge/csqllogmanager.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

// A client log entry of that kind and sub-type at that time, as the writers build it.
inline PYX_LogInfo logEntry(int kind, int subType, const QDateTime &at, int device = 3, int channel = 1,
                            const char *info = "", int state = 0)
{
    PYX_LogInfo e;
    std::memset(&e, 0, sizeof(e));
    e.logKind = kind;
    e.subType = subType;
    e.year = at.date().year();
    e.month = at.date().month();
    e.day = at.date().day();
    e.hour = at.time().hour();
    e.minute = at.time().minute();
    e.second = at.time().second();
    e.deviceId = device;
    e.channel = channel;
    e.reserved112 = -1;
    std::strncpy(e.info, info, sizeof(e.info) - 1);
    e.state = state;
    return e;
}

// A test's own log: a new temporary folder, and the file in it (by its relative name)
// that the next manager uses. False when the folder cannot be made.
inline bool startTestLog(std::unique_ptr<QTemporaryDir> *dir, QString *file, const QString &relative)
{
    *dir = std::make_unique<QTemporaryDir>();
    *file = (*dir)->filePath(relative);
    CSqlLogManager::setDatabaseFile(*file);
    return (*dir)->isValid();
}

// Ends the manager and forgets the test's log.
inline void endTestLog(std::unique_ptr<QTemporaryDir> *dir)
{
    CSqlLogManager::UnInstance();
    CSqlLogManager::setDatabaseFile(QString());
    dir->reset();
}

#endif // LOGFIXTURE_H
