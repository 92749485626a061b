#include "crestorejournal.h"

#include "platform/cnewfile.h"
#include "platform/cregularfile.h"
#include "core/cuserdataset.h"
#include "restore/crestorejob.h"
#include "restore/restorelog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kHeader = "quillon-journal 3";
// Earlier journals: names percent-encoded but 1 for a file both going and coming; and,
// of the previous version, names as they are.
const QByteArray kOneKindHeader = "quillon-journal 2";
const QByteArray kPlainHeader = "quillon-journal 1";

// The fields of the second line, after the user folder.
const QByteArray kWriterField = "writer";
const QByteArray kWorkField = "work";
const QByteArray kUserField = "user";
const QByteArray kIdField = "id";
const QByteArray kDoneField = "done";

const QByteArray kMarkHeader = "quillon-mark 1";

// The kinds of an entry's line.
const QByteArray kOnlyNew = "0 ";
const QByteArray kOnlyOld = "1 ";
const QByteArray kOldAndNew = "2 ";

// A path the journal may name: a name, or one in maps; never a way out of the folders.
bool isOwnPath(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > 2 || (parts.size() == 2 && parts.first() != CUserDataSet::MapsFolder))
        return false;
    return std::none_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
               || part.contains(QChar(0));
    });
}

} // namespace

const QString CRestoreJournal::FileName = QStringLiteral("journal");
const QString CRestoreJournal::MarkName = QStringLiteral("restore.mark");

bool CRestoreJournal::makeOwn(int folder, const QString &shown, const QString &name, const QByteArray &text,
                              QString *error, const QString &point)
{
    const QString path = shown + QLatin1Char('/') + name;
    CNewFile file(CNewFile::InPlace::Replace);
    const bool written = file.open(folder, name) && file.write(text);
    if (written && !point.isEmpty())
        CRestoreJob::testPoint(point);
    if (!written || !file.commit()) {
        *error = QCoreApplication::translate("CRestoreJournal", "%1 cannot be written (%2)")
                     .arg(path, file.reason());
        return false;
    }
    if (const char *replaced = file.replaced())
        qCWarning(lcRestore).noquote() << path
                                              + QStringLiteral(": %1 in its place was replaced; nothing was "
                                                               "written through it")
                                                    .arg(QLatin1String(replaced));
    return true;
}

QByteArray CRestoreJournal::encodedName(const QString &path)
{
    return QFile::encodeName(path).toPercentEncoding("/");
}

CRestoreJournal::Read CRestoreJournal::read(const QString &work)
{
    *this = CRestoreJournal();
    QFile file;
    if (CRegularFile::open(file, work + QLatin1Char('/') + FileName) != CRegularFile::Result::Ok)
        return Read::Missing;
    const QByteArray header = file.readLine().trimmed();
    // The previous version wrote names as they are, so a name holding a line break could
    // pass for lines of its own: of its journal only the files moved aside are taken
    // (old/ proves them), never a removal.
    const bool plain = header == kPlainHeader;
    // Only this version's journal tells a file that goes and comes from one that goes.
    const bool namesNewFiles = header == kHeader;
    if (!plain && !namesNewFiles && header != kOneKindHeader)
        return Read::Malformed;
    // The user folder (an absolute path), then, of this version, the fields. A journal
    // without that line is no writing of the restore: its first entry is never taken for it.
    const QByteArray second = file.readLine();
    if (!second.startsWith('/') || !second.endsWith('\n'))
        return Read::Malformed;
    const QList<QByteArray> fields = second.trimmed().split(' ');
    userFolder = QFile::decodeName(plain ? fields.first() : QByteArray::fromPercentEncoding(fields.first()));
    for (const QByteArray &field : fields.mid(1)) {
        const qsizetype is = field.indexOf('=');
        const QByteArray key = field.left(is);
        const QByteArray value = is < 0 ? QByteArray() : field.mid(is + 1);
        if (key == kWriterField)
            writer = QString::fromLatin1(value);
        else if (key == kWorkField)
            workId = value;
        else if (key == kUserField)
            userId = value;
        else if (key == kIdField)
            restoreId = value;
        else if (key == kDoneField)
            done = value == "1";
    }
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Written whole or not at all: a last line cut short is no writing of the restore.
        if (!line.endsWith('\n') && !plain)
            return Read::Malformed;
        if (line.endsWith('\n'))
            line.chop(1);
        const bool both = namesNewFiles && line.startsWith(kOldAndNew);
        const bool flagged =
            line.size() >= 3 && (line.startsWith(kOnlyOld) || line.startsWith(kOnlyNew) || both);
        const QByteArray name = line.mid(kOnlyOld.size());
        const QString path = QFile::decodeName(plain ? name : QByteArray::fromPercentEncoding(name));
        // Only names of the set, never a way out of the folders.
        if (!flagged || !isOwnPath(path) || (!plain && encodedName(path) != name)) {
            if (plain)
                continue;
            return Read::Malformed;
        }
        const bool hadOld = both || line.startsWith(kOnlyOld);
        if (plain && !hadOld) {
            qCWarning(lcRestore).noquote()
                << "a journal of the previous version leaves" << path << "in place";
            continue;
        }
        entries.append(Entry{path, hadOld, both || !hadOld});
    }
    return Read::Ok;
}

QByteArray CRestoreJournal::readMark(const QString &userFolder, QString *work)
{
    // The program's own file: a link in its place is named and not read through. Opened here
    // rather than by CRegularFile's refusing opener, which takes the /proc/self/fd/N a
    // user folder is reached by for a linked folder.
    const QString path = userFolder + QLatin1Char('/') + MarkName;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            qCWarning(lcRestore).noquote() << path << ": a symbolic link, not read";
        return QByteArray();
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        if (S_ISREG(st.st_mode))
            qCWarning(lcRestore).noquote() << path << ": a hard link, not read";
        ::close(fd);
        return QByteArray();
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(fd);
        return QByteArray();
    }
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    if (lines.size() < 3 || lines.at(0) != kMarkHeader || lines.at(1).isEmpty())
        return QByteArray();
    if (work)
        *work = QFile::decodeName(QByteArray::fromPercentEncoding(lines.at(2)));
    return lines.at(1);
}

bool CRestoreJournal::writeMark(int userFolder, const QString &shown, const QString &work,
                                QString *error) const
{
    return makeOwn(userFolder, shown, MarkName,
                   kMarkHeader + '\n' + restoreId + '\n' + encodedName(work) + '\n', error,
                   QStringLiteral("marking"));
}

bool CRestoreJournal::write(int work, const QString &shown, QString *error) const
{
    // The second line, of which earlier versions read only the user folder: who writes the
    // journal, for which folders and which restore, so that neither a restore that runs
    // nor a journal of other data is rolled back.
    QByteArray text = kHeader + '\n' + encodedName(userFolder);
    const auto field = [&text](const QByteArray &key, const QByteArray &value) {
        if (!value.isEmpty())
            text += ' ' + key + '=' + value;
    };
    field(kWriterField, writer.toLatin1());
    field(kWorkField, workId);
    field(kUserField, userId);
    field(kIdField, restoreId);
    field(kDoneField, done ? QByteArray("1") : QByteArray());
    text += '\n';
    for (const Entry &e : entries)
        text += (!e.hadOld ? kOnlyNew : e.staged ? kOldAndNew : kOnlyOld) + encodedName(e.path) + '\n';
    return makeOwn(work, shown, FileName, text, error);
}

QString CRestoreJournal::user() const
{
    const QString name = QFileInfo(userFolder).fileName();
    const bool plain = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
                       && !name.contains(QChar(0));
    return plain ? name : QString();
}
