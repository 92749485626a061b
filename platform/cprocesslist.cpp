/*
 * Answers questions about processes from /proc: whether one exists and is no zombie, what its
 * executable's file name is, and which of the real user's processes run a given program.
 * identity() joins the boot id, the pid and the start time from /proc/<pid>/stat into one string.
 * runs() rebuilds that string from the pid inside it and compares, so a reused pid or a reboot no
 * longer matches.
 */
#include "cprocesslist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isZombie(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // An unreadable stat file, as when the process has gone, counts as a zombie, so callers treat
    // the process as not running.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // "pid (comm) S ...": the state follows the last ')'.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || close + 2 >= text.size())
        return true;
    // For "42 (a) b) R 1 ..." the last ')' is the one after "b", and the character two places on
    // is 'R'.
    const char state = text.at(close + 2);
    return state == 'Z' || state == 'X';
}

// "pid (comm) S ...": the fields after the last ')', from the state on.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    // The state is field 3 of the line, so field 22, the start time, lands at index 19 here.
    return close < 0 ? QList<QByteArray>() : text.mid(close + 1).simplified().split(' ');
}

// The start time's place among the fields from the state on (field 22 of the line).
constexpr int kStartTimeField = 19;

bool ownedByMe(qint64 pid)
{
    struct stat info;
    const QByteArray path = QStringLiteral("/proc/%1").arg(pid).toLocal8Bit();
    // Compares with the real user id; a pid whose /proc entry cannot be looked at counts as not
    // owned.
    return ::stat(path.constData(), &info) == 0 && info.st_uid == ::getuid();
}

} // namespace

QString CProcessList::executableName(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (target.isEmpty())
        return QString();
    // A replaced or removed program file is shown with this mark.
    const QLatin1String deleted(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFileInfo(target).fileName();
}

QString CProcessList::identity(qint64 pid)
{
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    const QByteArray bootId = boot.open(QIODevice::ReadOnly) ? boot.readAll().trimmed() : QByteArray();
    const QList<QByteArray> fields = pid > 0 ? statFields(pid) : QList<QByteArray>();
    // A missing boot id, a pid of 0 or less, or a line too short to hold the start time gives an
    // empty identity rather than a partial one.
    if (bootId.isEmpty() || fields.size() <= kStartTimeField)
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(QString::fromLatin1(bootId))
        .arg(pid)
        .arg(QString::fromLatin1(fields.at(kStartTimeField)));
}

bool CProcessList::runs(const QString &identity)
{
    // The pid is the second ':' section; an empty or malformed mark gives 0 and is refused.
    const qint64 pid = identity.section(QLatin1Char(':'), 1, 1).toLongLong();
    return !identity.isEmpty() && pid > 0 && CProcessList::identity(pid) == identity && !isZombie(pid);
}

bool CProcessList::isRunning(qint64 pid, const QString &name)
{
    if (pid <= 0 || !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)) || isZombie(pid))
        return false;
    return name.isEmpty() || executableName(pid) == name;
}

QList<qint64> CProcessList::findByExecutableName(const QString &name)
{
    QList<qint64> found;
    if (name.isEmpty())
        return found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Only all-digit entries are processes; other folders in /proc fail the number check.
        if (!number || !ownedByMe(pid))
            continue;
        if (executableName(pid) == name && !isZombie(pid))
            found << pid;
    }
    return found;
}
