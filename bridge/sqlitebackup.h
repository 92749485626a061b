#ifndef SQLITEBACKUP_H
#define SQLITEBACKUP_H

#include <QString>

// Copies an SQLite database through SQLite's online backup, so a writer working on the
// source meanwhile never leaves a torn copy: the copy is built under a temporary name
// beside the target and renamed over it only when complete. error receives the reason
// of a failure.
bool sqliteOnlineBackup(const QString &from, const QString &to, QString *error);

#endif // SQLITEBACKUP_H
