/*
 * Defines and inspects a user's data set: the data files (*.db, *.ini, *.xml) at the top of a
 * folder and the map pictures in its maps subfolder. Listings come from plainFiles, sorted by
 * nameOrder, and feed the backup tests, the case-clash check and the picture lists. rawFileNames
 * reads names as bytes so that unusableNames can find names that are not UTF-8. checkContent sends
 * a file to the checker picked by its suffix in kReadKinds. copyFile opens the target's folder,
 * lets copyInto write, commit and optionally read back the copy, then syncs the folder once;
 * callers of copyInto must do that sync themselves.
 */
#include "cuserdataset.h"

#include "capppaths.h"
#include "cboundedfile.h"
#include "visibletext.h"
#include "platform/cnewfile.h"
#include "platform/cregularfile.h"
#include "platform/cwritefailure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

#include <sqlite3.h>
#include <tinyxml.h>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString CUserDataSet::MapsFolder = QStringLiteral("maps");
const QString CUserDataSet::MapFile = QStringLiteral("map.xml");
// canonicalName returns these exact spellings, so restored program files get the names the program
// reads.
const QStringList CUserDataSet::ProgramFiles = {QStringLiteral("logs.db"), QStringLiteral("config.ini"),
                                                QStringLiteral("map.xml"), QStringLiteral("preview.xml"),
                                                QStringLiteral("DecoderXml.xml")};
// Suffixes appended to a database's full name, as in "logs.db-wal".
const QStringList CUserDataSet::DatabaseCompanions = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                                      QStringLiteral("-shm")};

namespace {

// Case-insensitive, so "A.PNG" matches ".png"; a name that is only the suffix, such as ".db",
// matches too.
bool hasSuffix(const QString &name, std::initializer_list<const char *> suffixes)
{
    for (const char *suffix : suffixes)
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

// Without regard to case; names equal that way in a fixed order.
bool nameOrder(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Ties are broken by the case-sensitive comparison, so "A.db" sorts before "a.db". The order
    // is strict, and a listing sorts the same way every time.
    return c != 0 ? c < 0 : a < b;
}

QStringList plainFiles(const QString &folder, bool (*accept)(const QString &))
{
    QStringList names;
    // Returns early because QDir with an empty path would list the current directory.
    if (folder.isEmpty())
        return names;
    // Hidden takes dot files too; NoSymLinks and Files leave out links and folders. A null accept
    // takes every name.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &info : entries)
        if (!accept || accept(info.fileName()))
            names << info.fileName();
    std::sort(names.begin(), names.end(), &nameOrder);
    return names;
}

// The names of the list that equal another of it without regard to case, with prefix.
QStringList clashing(const QStringList &names, const QString &prefix)
{
    // Counts by case-folded name, then lists every member of each group in input order: for
    // "a.png", "A.PNG", "b.png" it gives the first two.
    QHash<QString, int> counts;
    for (const QString &name : names)
        ++counts[name.toCaseFolded()];
    QStringList out;
    for (const QString &name : names)
        if (counts.value(name.toCaseFolded()) > 1)
            out << prefix + name;
    return out;
}

// Why a file of a set cannot be taken, in the operator's language.
QString said(const char *text)
{
    // The texts are marked with QT_TRANSLATE_NOOP in this same context, so lookups match the
    // catalogue.
    return QCoreApplication::translate("CUserDataSet", text);
}

// Shared texts, used both by the content checks and by copyInto.
const char *const kNotRegularFile = QT_TRANSLATE_NOOP("CUserDataSet", "not a regular file");
const char *const kCannotBeRead = QT_TRANSLATE_NOOP("CUserDataSet", "cannot be read");

// "pragma integrity_check" on the file alone: opened read-only as immutable, so SQLite
// neither looks for companions nor writes anything; the first problem it names.
QString sqliteProblem(const QString &path)
{
    // The destructor finalizes and closes on every return path. Both SQLite calls accept null, so
    // an open or prepare that fails needs no special case.
    struct Connection
    {
        sqlite3 *db = nullptr;
        sqlite3_stmt *check = nullptr;
        ~Connection()
        {
            sqlite3_finalize(check);
            sqlite3_close(db);
        }
        // SQLite's own text only where the operator has no words for its code.
        QString reason() const
        {
            // Codes accepted by CWriteFailure::isDamage get the translated text; any other code
            // gets SQLite's message for the connection.
            return CWriteFailure::isDamage(sqlite3_errcode(db))
                       ? said(QT_TRANSLATE_NOOP("CUserDataSet", "not a database, or a damaged one"))
                       : QString::fromUtf8(sqlite3_errmsg(db));
        }
    } c;
    // The absolute path is percent-encoded with '/' kept, so a '?', '#' or '%' in the path cannot
    // end the path part of the URI or be read as a parameter.
    const QByteArray uri =
        "file:" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/") + "?immutable=1";
    // A failed open still leaves a handle in c.db, so reason() can read its error code.
    if (sqlite3_open_v2(uri.constData(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(c.db, "pragma integrity_check", -1, &c.check, nullptr) != SQLITE_OK)
        return c.reason();
    // Only the first row is looked at: the check returns the single row "ok" when it finds
    // nothing, else one row per problem.
    const int rc = sqlite3_step(c.check);
    if (rc != SQLITE_ROW)
        return rc == SQLITE_DONE ? said(QT_TRANSLATE_NOOP("CUserDataSet", "no result of the integrity check"))
                                 : c.reason();
    const QString first = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(c.check, 0)));
    return first == QLatin1String("ok") ? QString() : first;
}

// Reads the whole file within the readers' limit; empty when it could, else the reason.
QString readWithin(const QString &path, qint64 limit, const char *kind, QByteArray *data)
{
    // Each outcome of CBoundedFile::read becomes a reason; Ok falls through to the empty result.
    switch (CBoundedFile::read(path, limit, data)) {
    case CBoundedFile::Result::Missing: return said(kCannotBeRead);
    case CBoundedFile::Result::NotRegular: return said(kNotRegularFile);
    case CBoundedFile::Result::TooLarge:
        // The limit is shown in whole MiB: a limit of 16777216 bytes appears as 16. %1 takes the
        // translated kind.
        return said(QT_TRANSLATE_NOOP("CUserDataSet", "larger than the %1 limit of %2 MB"))
            .arg(said(kind))
            .arg(limit >> 20);
    case CBoundedFile::Result::Ok: break;
    }
    return QString();
}

QString xmlProblem(const QString &path)
{
    QByteArray data;
    if (QString problem =
            readWithin(path, CBoundedFile::XmlLimit, QT_TRANSLATE_NOOP("CUserDataSet", "XML"), &data);
        !problem.isEmpty())
        return problem;
    // Nesting is checked before parsing, so TinyXML is never given a document deeper than the
    // bound.
    if (!CBoundedFile::xmlDepthWithin(data, CBoundedFile::XmlDepthLimit))
        return said(QT_TRANSLATE_NOOP("CUserDataSet", "nested deeper than the XML limit of %1 levels"))
            .arg(CBoundedFile::XmlDepthLimit);
    // Line ends as the readers leave them.
    data.replace("\r\n", "\n");
    // Runs after the CRLF pass, so "\r\n" becomes one "\n" and only lone CRs remain to be turned
    // into "\n".
    data.replace('\r', '\n');
    TiXmlDocument doc;
    doc.Parse(data.constData());
    // Parse reads a C string and stops at the first NUL, so any bytes after one go unparsed; a NUL
    // is reported on its own. TinyXML's description takes precedence when both apply.
    if (data.contains('\0') || doc.Error())
        return said(QT_TRANSLATE_NOOP("CUserDataSet", "not well-formed XML (%1)"))
            .arg(doc.Error() ? QString::fromUtf8(doc.ErrorDesc())
                             : said(QT_TRANSLATE_NOOP("CUserDataSet", "NUL byte")));
    return QString();
}

QString settingsProblem(const QString &path)
{
    QByteArray data;
    if (QString problem = readWithin(path, CBoundedFile::SettingsLimit,
                                     QT_TRANSLATE_NOOP("CUserDataSet", "settings"), &data);
        !problem.isEmpty())
        return problem;
    if (data.contains('\0'))
        return said(QT_TRANSLATE_NOOP("CUserDataSet", "not a settings file (NUL bytes)"));
    // The settings reader is pointed at CBoundedFile::settingsPath(path); any status other than
    // NoError, whether an access error or a format error, fails the file.
    if (QSettings(CBoundedFile::settingsPath(path), QSettings::IniFormat).status() != QSettings::NoError)
        return said(QT_TRANSLATE_NOOP("CUserDataSet", "not a well-formed settings file"));
    return QString();
}

QString comparable(const QString &path)
{
    // canonicalFilePath resolves links but is empty for a path that does not exist; such a path
    // falls back to its cleaned absolute form.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

bool isControl(QChar c)
{
    // Counts line and paragraph separators as control characters, as well as the Cc category.
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
           || c.category() == QChar::Separator_Paragraph;
}

// A name the program could never have made: not UTF-8, or holding a line break or another
// control character.
bool isUnusable(const QByteArray &raw)
{
    const QString name = QString::fromUtf8(raw);
    // fromUtf8 replaces invalid sequences, so re-encoding differs from the raw bytes when they are
    // not UTF-8: "caf\xe9" comes back with a replacement character in place of 0xE9.
    return name.toUtf8() != raw || std::any_of(name.cbegin(), name.cend(), &isControl);
}

// A name for a message: bytes that are not UTF-8 escaped, and what VisibleText escapes.
QString shownName(const QByteArray &raw)
{
    const QString name = QString::fromUtf8(raw);
    QString out;
    // For names that are not UTF-8, printable ASCII is kept and every other byte becomes "\x" and
    // two lowercase hex digits, so 0xE9 shows as "\xe9".
    if (name.toUtf8() != raw) {
        for (const char byte : raw) {
            const auto b = static_cast<unsigned char>(byte);
            out += b >= 0x20 && b < 0x7f ? QString(QLatin1Char(byte))
                                         : QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
        }
        return out;
    }
    return VisibleText::of(name);
}

// Names of the regular files directly in folder that accept takes, as their bytes.
QList<QByteArray> rawFileNames(const QString &folder, bool (*accept)(const QString &))
{
    // Uses POSIX directory calls so each name arrives as its bytes, which isUnusable needs to see.
    QList<QByteArray> names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        struct stat st
        {
        };
        // fstatat is relative to the open directory and does not follow links, so a link fails
        // S_ISREG. "." and ".." are folders and drop out, and an entry whose stat fails is
        // skipped. accept gets the UTF-8 decoding, which is enough for the ASCII suffixes.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && accept(QString::fromUtf8(entry->d_name)))
            names << QByteArray(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

} // namespace

bool CUserDataSet::isDataFileName(const QString &name)
{
    return hasSuffix(name, {".db", ".ini", ".xml"});
}

bool CUserDataSet::isMapPictureName(const QString &name)
{
    return hasSuffix(name, {".bmp", ".png", ".jpg"});
}

QStringList CUserDataSet::dataFiles(const QString &folder)
{
    return plainFiles(folder, &isDataFileName);
}

QString CUserDataSet::mapsFolder(const QString &folder)
{
    // The subfolder is located by CAppPaths::resolve rather than by joining the name.
    return CAppPaths::resolve(folder, MapsFolder);
}

QStringList CUserDataSet::mapPictures(const QString &folder)
{
    const QString maps = mapsFolder(folder);
    // A maps entry that is a link or not a folder yields no pictures.
    return QFileInfo(maps).isDir() && !QFileInfo(maps).isSymLink() ? plainFiles(maps, &isMapPictureName)
                                                                   : QStringList();
}

QStringList CUserDataSet::mapFolderFiles(const QString &folder)
{
    // Joined with this exact spelling, unlike mapPictures, which goes through mapsFolder.
    const QString maps = folder + QLatin1Char('/') + MapsFolder;
    return QFileInfo(maps).isDir() && !QFileInfo(maps).isSymLink() ? plainFiles(maps, nullptr)
                                                                   : QStringList();
}

bool CUserDataSet::holdsBackup(const QString &folder)
{
    const QStringList names = dataFiles(folder);
    // Only names that are data-file names and also program files count: a folder holding only
    // "notes.ini" has none, one holding "LOGS.DB" has one.
    const bool programFile = std::any_of(names.cbegin(), names.cend(), [](const QString &name) {
        return ProgramFiles.contains(name, Qt::CaseInsensitive);
    });
    return programFile || !mapPictures(folder).isEmpty();
}

bool CUserDataSet::holdsMaps(const QString &folder)
{
    const QStringList names = dataFiles(folder);
    return names.contains(MapFile, Qt::CaseInsensitive) || !mapPictures(folder).isEmpty();
}

QString CUserDataSet::canonicalName(const QString &name)
{
    // Case-insensitive lookup that returns the list's own spelling, so "Config.INI" gives
    // "config.ini".
    for (const QString &own : ProgramFiles)
        if (own.compare(name, Qt::CaseInsensitive) == 0)
            return own;
    return name;
}

QStringList CUserDataSet::caseClashes(const QString &folder)
{
    // Data-file clashes are reported without a prefix.
    QStringList out = clashing(dataFiles(folder), QString());
    QStringList maps;
    // Collects every subfolder whose name equals "maps" without regard to case. If there are two,
    // such as "maps" and "Maps", both are reported and the pictures are not compared, since either
    // folder could be the one meant.
    const QStringList folders =
        QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : folders)
        if (name.compare(MapsFolder, Qt::CaseInsensitive) == 0)
            maps << name;
    std::sort(maps.begin(), maps.end(), &nameOrder);
    if (maps.size() > 1)
        out << maps;
    else
        out << clashing(mapPictures(folder), MapsFolder + QLatin1Char('/'));
    return out;
}

QStringList CUserDataSet::unusableNames(const QString &folder)
{
    QStringList out;
    for (const QByteArray &raw : rawFileNames(folder, &isDataFileName))
        if (isUnusable(raw))
            out << shownName(raw);
    const QString maps = mapsFolder(folder);
    if (QFileInfo(maps).isDir() && !QFileInfo(maps).isSymLink())
        for (const QByteArray &raw : rawFileNames(maps, &isMapPictureName))
            if (isUnusable(raw))
                out << MapsFolder + QLatin1Char('/') + shownName(raw);
    // A plain case-sensitive sort, unlike the nameOrder used by the listings.
    out.sort();
    return out;
}

QString CUserDataSet::listedNames(const QStringList &names)
{
    // Six names give the first four joined by ", " followed by ", ..."; an empty list gives an
    // empty string.
    constexpr int kShown = 4;
    QStringList shown;
    for (const QString &name : names.mid(0, kShown))
        shown << VisibleText::of(name);
    QString text = shown.join(QStringLiteral(", "));
    if (names.size() > kShown)
        text += QStringLiteral(", ...");
    return text;
}

QStringList CUserDataSet::pictureNamesOf(const QString &mapFile)
{
    QStringList names;
    TiXmlDocument doc;
    // An unreadable or malformed file, as loadXml judges it, yields no names.
    if (!CBoundedFile::loadXml(doc, mapFile))
        return names;
    // Depth first; the reader bounds the nesting.
    QList<const TiXmlElement *> pending;
    if (doc.RootElement())
        pending << doc.RootElement();
    while (!pending.isEmpty()) {
        // An explicit stack instead of recursion; children are pushed in order and taken from the
        // end, so names come in reverse sibling order, not document order. Duplicates are kept.
        const TiXmlElement *element = pending.takeLast();
        // The map page writes the picture's full path in the local encoding.
        if (const char *image = element->Attribute("image"))
            names << QFileInfo(QString::fromLocal8Bit(image)).fileName();
        for (const TiXmlElement *child = element->FirstChildElement(); child;
             child = child->NextSiblingElement())
            pending << child;
    }
    return names;
}

bool CUserDataSet::overlaps(const QString &a, const QString &b)
{
    const QString x = comparable(a);
    const QString y = comparable(b);
    const auto inside = [](const QString &path, const QString &folder) {
        // The appended '/' keeps "/data/a" from counting as inside "/data/ab"; a folder that
        // already ends in '/', such as "/", is used as is.
        return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    };
    return x == y || inside(x, y) || inside(y, x);
}

bool CUserDataSet::copyFile(const QString &from, const QString &to, bool verify, QString *error)
{
    QByteArray name;
    QString reason;
    // Opens the folder that holds the target; name and reason are filled in by
    // CRegularFile::openFolderOf.
    const int folder = CRegularFile::openFolderOf(to, &name, &reason);
    if (folder < 0) {
        if (error)
            *error = CWriteFailure::text(to, reason);
        return false;
    }
    // The folder is synced only when the copy succeeded, and the descriptor is closed on both
    // paths.
    const bool copied = copyInto(from, folder, to, verify, error) && CNewFile::syncFolder(folder);
    ::close(folder);
    return copied;
}

bool CUserDataSet::copyInto(const QString &from, int folder, const QString &to, bool verify, QString *error)
{
    const auto fail = [&](const QString &file, const QString &reason) {
        if (error)
            *error = CWriteFailure::text(file, reason);
        return false;
    };
    QFile source;
    // Any result other than Ok or NotRegular, a missing file for instance, is reported as
    // unreadable.
    switch (CRegularFile::open(source, from)) {
    case CRegularFile::Result::Ok: break;
    case CRegularFile::Result::NotRegular: return fail(from, said(kNotRegularFile));
    default: return fail(from, said(kCannotBeRead));
    }
    // Owner-only from before the first byte is written, never through a link at to.
    const QString name = QFileInfo(to).fileName();
    // A copy cut off is of no use: it leaves nothing.
    CNewFile target(CNewFile::InPlace::Refuse, CNewFile::Leftover::None);
    if (!target.open(folder, name))
        return fail(to, target.reason());
    // Hashes the bytes as they are read, so verification compares the copy with what was actually
    // copied, not with the source's current content.
    QCryptographicHash read(QCryptographicHash::Sha256);
    QByteArray chunk;
    qint64 copied = 0;
    // Reads 1 MiB chunks. An empty read ends the loop both at end of file and on error, which is
    // why the error is checked after the loop.
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        read.addData(chunk);
        if (!target.write(chunk))
            return fail(to, target.reason());
        copied += chunk.size();
    }
    // A byte count that differs from the source's size catches a short read, or a source that
    // changed length during the copy.
    if (source.error() != QFileDevice::NoError || copied != source.size())
        return fail(from, said(kCannotBeRead));
    // Flushed to the disk before it takes the name.
    if (!target.commit(CNewFile::FolderSync::Later))
        return fail(to, target.reason());
    if (!verify)
        return true;
    // The copy at the name, never what a link there leads to.
    const int back = ::openat(folder, QFile::encodeName(name).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    QFile written;
    struct stat st
    {
    };
    // Rejects anything but a regular file with exactly one link, so a hard link to another file
    // cannot stand in for the copy.
    if (back < 0 || ::fstat(back, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1
        || !written.open(back, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // The QFile takes over the descriptor only when its open succeeds; otherwise the
        // descriptor is closed here.
        if (back >= 0)
            ::close(back);
        return fail(to, said(kCannotBeRead));
    }
    QCryptographicHash readBack(QCryptographicHash::Sha256);
    // addData reads the device to its end and returns false on a read failure.
    if (!readBack.addData(&written) || readBack.result() != read.result())
        return fail(to, said(QT_TRANSLATE_NOOP("CUserDataSet", "the copy differs from %1")).arg(from));
    return true;
}

namespace {

// The kinds of file the program reads, each checked as it is read.
const struct
{
    // Suffixes are compared without regard to case in checkContent, and the first match wins.
    QLatin1String suffix;
    QString (*problem)(const QString &path);
} kReadKinds[] = {
    {QLatin1String(".db"), sqliteProblem},
    {QLatin1String(".xml"), xmlProblem},
    {QLatin1String(".ini"), settingsProblem},
};

} // namespace

QString CUserDataSet::checkFile(const QString &path)
{
    // A path that CRegularFile::absentOrRegular accepts goes on to the content check.
    if (!CRegularFile::absentOrRegular(path))
        return said(kNotRegularFile);
    return checkContent(path);
}

QString CUserDataSet::checkContent(const QString &path)
{
    // Only the file's own name is matched, so a folder called "x.db" in the path has no effect.
    const QString name = QFileInfo(path).fileName();
    for (const auto &kind : kReadKinds)
        if (name.endsWith(kind.suffix, Qt::CaseInsensitive))
            return kind.problem(path);
    // Names with none of the suffixes pass unchecked.
    return QString();
}
