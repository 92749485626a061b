/*
 * Keeps the list of asked restores as a small text file in the data folder, always rewritten
 * whole: each change reads every entry through read(), edits the list in memory and hands it to
 * write(), which replaces the file or removes it once the list is empty. An instance owns one
 * entry, named by m_id from ask() on; counted() and forget() touch only that entry and do nothing
 * once m_id is empty. Every call reaches the file only through the data folder's descriptor, never
 * through a path.
 */
#include "crestorerequest.h"

#include "crestorejournal.h"

#include "platform/cnewfile.h"
#include "platform/cwritefailure.h"
#include "restore/restorelog.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kRequestHeader = "quillon-request 1";
const QByteArray kAskedState = "asked";
const QByteArray kRestoredState = "restored";
// More than any number of requests a data folder is left with: read no further.
constexpr qint64 kRequestLimit = 256 * 1024;

// Percent-encoding keeps spaces and newlines out of a field, so each line still splits on ' ' and
// '\n'; '/' is left as it is, so "/media/my backup" is written as "/media/my%20backup".
QByteArray requestField(const QString &text)
{
    // A folder's name no longer than a path can be: an argument of any length is kept bounded.
    return QFile::encodeName(text.left(PATH_MAX)).toPercentEncoding("/");
}

QString fromRequestField(const QByteArray &field)
{
    return QFile::decodeName(QByteArray::fromPercentEncoding(field));
}

} // namespace

const QString CRestoreRequest::FileName = QStringLiteral("restore.request");

CRestoreRequest::CRestoreRequest(const QString &programFolder)
    : m_programFolder(programFolder)
{
}

bool CRestoreRequest::ask(int data, const QString &userFolder, const QString &source, QString *error)
{
    // Id128 gives 32 hex digits with no braces or dashes, so the id never holds a space.
    m_id = QUuid::createUuid().toByteArray(QUuid::Id128);
    // The entries of other runs are read first and written back with this one, since write()
    // replaces the whole file.
    QList<Entry> entries = read(data);
    entries << Entry{m_id, userName(userFolder), source, false, {}};
    if (write(data, entries, error))
        return true;
    // With no id, counted() and forget() do nothing for a request that was never written.
    m_id.clear();
    return false;
}

QString CRestoreRequest::userName(const QString &userFolder)
{
    // canonicalFilePath() is empty for a path that does not exist; then the name is taken from the
    // path as given.
    const QString real = QFileInfo(userFolder).canonicalFilePath();
    return QFileInfo(real.isEmpty() ? userFolder : real).fileName();
}

void CRestoreRequest::counted(int data, int userFolder)
{
    if (m_id.isEmpty())
        return;
    struct stat st
    {
    };
    // The folder is named by its device and inode; with no descriptor, or when fstat fails, it
    // stays empty and the line gets no fifth field.
    const QByteArray folder =
        userFolder >= 0 && ::fstat(userFolder, &st) == 0
            ? QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino))
            : QByteArray();
    QList<Entry> entries = read(data);
    for (Entry &e : entries) {
        if (e.id != m_id)
            continue;
        e.restored = true;
        e.folder = folder;
    }
    if (QString error; !write(data, entries, &error)) {
        qCWarning(lcRestore).noquote()
            << "the restore's request cannot be recorded as done, so it goes:" << error;
        // A request left at "asked" would have restored data told as not restored, so it is
        // removed instead.
        forget(data);
    }
}

void CRestoreRequest::forget(int data)
{
    if (m_id.isEmpty())
        return;
    remove(data, {m_id});
    m_id.clear();
}

QList<CRestoreRequest::Entry> CRestoreRequest::read(int data)
{
    QList<Entry> entries;
    if (data < 0)
        return entries;
    // The program's own file only: a link, a pipe or another's file at its name holds nothing.
    const int fd =
        ::openat(data, qPrintable(FileName), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return entries;
    struct stat st
    {
    };
    QFile file;
    // O_NONBLOCK keeps a pipe at the name from blocking the open; a second hard link, another
    // owner or anything but a plain file yields no entries.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return entries;
    }
    // The newline after the last entry leaves an empty last piece, which the field check below
    // skips.
    const QList<QByteArray> lines = file.read(kRequestLimit).split('\n');
    if (lines.isEmpty() || lines.first() != kRequestHeader)
        return entries;
    for (const QByteArray &line : lines.mid(1)) {
        const QList<QByteArray> fields = line.split(' ');
        // Malformed lines are skipped one by one; fields.value(4) is empty when the line has only
        // four fields.
        if (fields.size() < 4 || fields.size() > 5 || fields.at(0).isEmpty()
            || (fields.at(1) != kAskedState && fields.at(1) != kRestoredState))
            continue;
        entries << Entry{fields.at(0), fromRequestField(fields.at(2)), fromRequestField(fields.at(3)),
                         fields.at(1) == kRestoredState, fields.value(4)};
    }
    return entries;
}

void CRestoreRequest::remove(int data, const QList<QByteArray> &ids) const
{
    QList<Entry> entries = read(data);
    const qsizetype before = entries.size();
    entries.removeIf([&](const Entry &e) { return ids.contains(e.id); });
    // When no id matched, the file is left untouched.
    if (entries.size() == before)
        return;
    if (QString error; !write(data, entries, &error))
        qCWarning(lcRestore).noquote() << "the restore's requests cannot be updated:" << error;
}

bool CRestoreRequest::write(int data, const QList<Entry> &entries, QString *error) const
{
    const QString shown = m_programFolder + QStringLiteral("/data");
    // What a making cut off left is of no use.
    CNewFile::removeLeftovers(data, FileName);
    if (entries.isEmpty()) {
        // An empty list removes the file; a file already gone counts as done.
        if (::unlinkat(data, qPrintable(FileName), 0) == 0 || errno == ENOENT)
            return true;
        *error = CWriteFailure::text(shown + QLatin1Char('/') + FileName, CWriteFailure::reason(errno));
        return false;
    }
    // An entry becomes for example "<id> asked admin /media/my%20backup".
    QByteArray text = kRequestHeader + '\n';
    for (const Entry &e : entries)
        text += e.id + ' ' + (e.restored ? kRestoredState : kAskedState) + ' ' + requestField(e.user) + ' '
                + requestField(e.source) + (e.folder.isEmpty() ? QByteArray() : ' ' + e.folder) + '\n';
    return CRestoreJournal::makeOwn(data, shown, FileName, text, error);
}
