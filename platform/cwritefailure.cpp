/*
 * Turns errno values and SQLite result codes into short reasons in the operator's language for
 * failed writes, and formats them after a file name. Error numbers go through a fixed table, with
 * strerror as the fallback. SQLite failures are narrowed by the code first, then by looking at the
 * file, its folder and the free space on its disk.
 */
#include "cwritefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr const char *kContext = "CWriteFailure";
// Free space below which a failed write is put down to a full disk.
constexpr qint64 kFullBelowBytes = 64 * 1024;

// SQLite's primary result codes the operator is told in words.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;

const char *const kDiskFull = QT_TRANSLATE_NOOP("CWriteFailure", "disk full");
const char *const kReadOnly = QT_TRANSLATE_NOOP("CWriteFailure", "read-only");
const char *const kDamaged = QT_TRANSLATE_NOOP("CWriteFailure", "damaged");
const char *const kNotRegularText = QT_TRANSLATE_NOOP("CWriteFailure", "not a regular file");
const char *const kBusy = QT_TRANSLATE_NOOP("CWriteFailure", "busy: another program holds it");

struct Reason
{
    int error;
    const char *text;
};

// Searched in order, and the first entry with the error wins; both EACCES and EPERM read as
// "read-only".
const Reason kReasons[] = {
    {ENOSPC, kDiskFull}, {EDQUOT, kDiskFull}, {EROFS, kReadOnly},
    {EACCES, kReadOnly}, {EPERM, kReadOnly},  {CWriteFailure::kNotRegular, kNotRegularText},
    {EBUSY, kBusy},
};

// In the operator's language: the words reach the toasts.
QString word(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

bool writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

QString CWriteFailure::reason(int error)
{
    for (const Reason &r : kReasons)
        if (r.error == error)
            return word(r.text);
    // Errors outside the table get the system's own text.
    return QString::fromLocal8Bit(std::strerror(error));
}

QString CWriteFailure::accessReason(int error)
{
    // Uses the same context and words as CRegularFile's refused reads, so both places show one
    // translation.
    return error == EACCES || error == EPERM
               ? QCoreApplication::translate("CRegularFile", "permission denied")
               : reason(error);
}

QString CWriteFailure::sqliteReason(const QString &file, int sqliteCode, const QString &sqliteText)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (sqliteCode == kSqliteFull)
        return word(kDiskFull);
    if (isDamage(sqliteCode))
        return word(kDamaged);
    if (isBusy(sqliteCode))
        return word(kBusy);
    // SQLite's own codes decide first. Only then is write access checked, on the file when it
    // exists and on its folder, and the free space after that. With none of these, the SQLite text
    // is passed on.
    if (sqliteCode == kSqliteReadOnly || (QFileInfo::exists(file) && !writable(file)) || !writable(folder))
        return word(kReadOnly);
    if (isFull(folder))
        return word(kDiskFull);
    return sqliteText;
}

int CWriteFailure::sqliteCode(const QString &nativeErrorCode)
{
    bool ok = false;
    // Extended codes keep their primary code in the low byte: 1555 & 0xff gives 19. Text that is
    // no number gives -1.
    const int code = nativeErrorCode.toInt(&ok) & 0xff;
    return ok ? code : -1;
}

bool CWriteFailure::isDamage(int sqliteCode)
{
    return sqliteCode == kSqliteCorrupt || sqliteCode == kSqliteNotADatabase;
}

bool CWriteFailure::isBusy(int sqliteCode)
{
    return sqliteCode == kSqliteBusy || sqliteCode == kSqliteLocked;
}

bool CWriteFailure::isFull(const QString &folder)
{
    struct statvfs fs
    {
    };
    // f_bavail counts blocks free to unprivileged users: 10 blocks of 4096 bytes make 40960, below
    // 65536, so the disk counts as full. A failed statvfs counts as not full.
    return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0
           && qint64(fs.f_bavail) * qint64(fs.f_frsize) < kFullBelowBytes;
}

QString CWriteFailure::text(const QString &file, const QString &reason)
{
    // Gives "file: reason" with the file in native separators.
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), reason);
}
