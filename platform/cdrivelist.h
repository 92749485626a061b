#ifndef CDRIVELIST_H
#define CDRIVELIST_H

#include <QStringList>

// The local drives a recording could go to: the mount points of real file systems
// (pseudo file systems left out), each a root path ending in "/", in the system's order.
// A mount point containing "," is not offered. The system drive is the one holding the
// root file system. Tests replace the list and the sizes.
class CDriveList
{
public:
    struct Space
    {
        qint64 totalBytes = 0;
        qint64 freeBytes = 0;
    };

    static QStringList roots();
    static bool isSystemDrive(const QString &root);
    // Sizes of the file system holding root; false (and zeros) when they cannot be read.
    static bool space(const QString &root, Space *out);
    // Whether the folder "qelmtest/" can be created at root (it must not exist yet); it is
    // removed again at once.
    static bool probeWritable(const QString &root);

    // Test hooks: the drive list, the system drive and the sizes of given roots in place
    // of the real ones; an empty list restores the real drives.
    static void setTestDrives(const QStringList &roots, const QString &systemRoot = QString());
    // A negative total makes the size query of that root fail.
    static void setTestSpace(const QString &root, qint64 totalBytes, qint64 freeBytes);
    static void clearTestSpace();

private:
    CDriveList() = delete;
};

#endif // CDRIVELIST_H
