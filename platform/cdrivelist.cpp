/*
 * Lists the mount points of real file systems, tells which one holds "/", reads their sizes and
 * checks that a folder can be made at a root. Every query first looks at one process-wide test
 * state under its mutex. A non-empty test list replaces both the drive list and the system drive.
 * Test sizes are looked up per root on their own, whether or not a test list is set.
 */
#include "cdrivelist.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStorageInfo>

namespace {

// The mutex guards the other three fields; roots being empty or not decides between test and real
// drives.
struct TestState
{
    QMutex mutex;
    QStringList roots;
    QString systemRoot;
    QHash<QString, CDriveList::Space> spaces;
};

TestState &testState()
{
    // A function-local static is built on first use, and C++ makes that first build thread-safe.
    static TestState state;
    return state;
}

bool isPseudoFileSystem(const QByteArray &type)
{
    // Matched exactly against the type bytes QStorageInfo reports, so any type not in the set
    // (e.g. "ext4") counts as real.
    static const QSet<QByteArray> pseudo = {
        "proc",        "sysfs",     "devtmpfs", "devpts",         "tmpfs",
        "ramfs",       "cgroup",    "cgroup2",  "securityfs",     "pstore",
        "bpf",         "debugfs",   "tracefs",  "configfs",       "fusectl",
        "mqueue",      "hugetlbfs", "autofs",   "binfmt_misc",    "efivarfs",
        "rpc_pipefs",  "nsfs",      "squashfs", "overlayfs-meta", "fuse.gvfsd-fuse",
        "fuse.portal", "nfsd",
    };
    return pseudo.contains(type);
}

QString withSlash(QString path)
{
    // Example: "/media/usb" becomes "/media/usb/", while "/" stays "/", so roots compare equal
    // whatever form the system gives.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QStringList CDriveList::roots()
{
    {
        TestState &t = testState();
        // The lock lives only in this block, so it is released before the system is queried.
        QMutexLocker lock(&t.mutex);
        if (!t.roots.isEmpty())
            return t.roots;
    }
    QStringList out;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || isPseudoFileSystem(volume.fileSystemType()))
            continue;
        const QString root = withSlash(volume.rootPath());
        // The same root mounted more than once is offered once, in the order first seen.
        if (root.contains(QLatin1Char(',')) || out.contains(root))
            continue;
        out << root;
    }
    return out;
}

bool CDriveList::isSystemDrive(const QString &root)
{
    {
        TestState &t = testState();
        QMutexLocker lock(&t.mutex);
        if (!t.roots.isEmpty())
            return root == t.systemRoot;
    }
    // A root without the trailing slash (e.g. "/mnt") never matches, so callers pass roots as
    // roots() returns them.
    return withSlash(QStorageInfo::root().rootPath()) == root;
}

bool CDriveList::space(const QString &root, Space *out)
{
    *out = Space();
    {
        TestState &t = testState();
        QMutexLocker lock(&t.mutex);
        // Exact string match, so "/mnt" and "/mnt/" are different entries.
        const auto it = t.spaces.constFind(root);
        if (it != t.spaces.constEnd()) {
            if (it->totalBytes < 0)
                return false;
            *out = *it;
            return true;
        }
    }
    const QStorageInfo volume(root);
    if (!volume.isValid() || !volume.isReady())
        return false;
    out->totalBytes = volume.bytesTotal();
    out->freeBytes = volume.bytesFree();
    return true;
}

bool CDriveList::probeWritable(const QString &root)
{
    // The name is appended directly, so root must end in "/" for the folder to land inside it.
    const QString probe = root + QStringLiteral("qelmtest/");
    QDir dir;
    if (!dir.mkdir(probe))
        return false;
    // The rmdir result is ignored: the answer rests only on the mkdir.
    dir.rmdir(probe);
    return true;
}

void CDriveList::setTestDrives(const QStringList &roots, const QString &systemRoot)
{
    TestState &t = testState();
    QMutexLocker lock(&t.mutex);
    t.roots = roots;
    t.systemRoot = systemRoot;
}

void CDriveList::setTestSpace(const QString &root, qint64 totalBytes, qint64 freeBytes)
{
    TestState &t = testState();
    QMutexLocker lock(&t.mutex);
    t.spaces.insert(root, Space{totalBytes, freeBytes});
}

void CDriveList::clearTestSpace()
{
    TestState &t = testState();
    QMutexLocker lock(&t.mutex);
    t.spaces.clear();
}
