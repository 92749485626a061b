/*
 * Builds and checks paths below the program folder. The folder is an override kept in
 * g_programFolder under g_mutex, else the running application's folder or the current one. resolve
 * maps relative paths onto existing entries without regard to case, and linkedDataFolder builds on
 * it. safeName and isInside work on text alone, while makePrivateFolder and makePrivateFile create
 * entries with owner-only modes.
 */
#include "capppaths.h"

#include "platform/cprivatefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QMutex g_mutex;
QString g_programFolder;
} // namespace

// The override wins when set; without a QCoreApplication the current folder stands in, so a call
// made before the application object exists still gets a folder.
QString CAppPaths::programFolder()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_programFolder.isEmpty())
            return g_programFolder;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString CAppPaths::programFile()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QString();
}

void CAppPaths::setProgramFolder(const QString &folder)
{
    QMutexLocker lock(&g_mutex);
    // An empty folder is stored as a null string, which programFolder reads as no override.
    g_programFolder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

// Each component is first tried as spelled, and only when it is missing is the folder listed and
// the first entry equal but for case taken. Once a component matches nothing, the rest are
// appended unchanged, since no folder below it can be listed. "." and ".." are appended as given
// and settled by the final cleanPath. Example: base "/opt/app" and relative "Data/x", with "data"
// on disk holding no "x", give "/opt/app/data/x".
QString CAppPaths::resolve(const QString &base, const QString &relative)
{
    QString current = QDir::cleanPath(base);
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool missing = false;
    for (const QString &part : parts) {
        QString match = part;
        if (!missing && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QDir dir(current);
            if (!dir.exists(part)) {
                missing = true;
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString &entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        match = entry;
                        missing = false;
                        break;
                    }
                }
            }
        }
        current += QLatin1Char('/') + match;
    }
    return QDir::cleanPath(current);
}

// The dot loop only ever changes the first character, so it runs at most once: "..x" becomes "_.x"
// and ".." becomes "_.". A name that is empty or only blanks becomes "_".
QString CAppPaths::safeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            out += QLatin1Char('_');
        else
            out += c;
    }
    while (out.startsWith(QLatin1Char('.')))
        out[0] = QLatin1Char('_');
    if (out.trimmed().isEmpty())
        out = QStringLiteral("_");
    return out;
}

// A relative path is taken against folder. The cleaning is textual, and the added "/" keeps folder
// itself outside, as well as a sibling such as "/a/bc" for folder "/a/b".
bool CAppPaths::isInside(const QString &path, const QString &folder)
{
    const QString p = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    const QString f = QDir::cleanPath(QDir(folder).absolutePath());
    return p.startsWith(f + QLatin1Char('/'));
}

bool CAppPaths::makePrivateFolder(const QString &folder, QString *refusal)
{
    if (refusal)
        refusal->clear();
    const QString clean = QDir::cleanPath(folder);
    // Parents are made with mkpath's usual mode; only the last component is made private.
    if (folder.isEmpty() || !QDir().mkpath(QFileInfo(clean).path()))
        return false;
    // Made 0700, opened as itself and set 0700 through the descriptor: a link, a file or
    // another's folder at its name stays as it is.
    CPrivateFolder::Result result = CPrivateFolder::Result::Ok;
    const int fd = CPrivateFolder::open(clean, CPrivateFolder::Make::Yes, &result);
    if (fd < 0) {
        // A Missing result leaves refusal empty; every other failure is described.
        if (refusal && result != CPrivateFolder::Result::Missing)
            *refusal = CPrivateFolder::reason(result);
        return false;
    }
    ::close(fd);
    return true;
}

bool CAppPaths::makePrivateFile(const QString &file)
{
    if (file.isEmpty())
        return false;
    QFile f(file);
    // A folder or special file in the file's place keeps its mode.
    if (QFileInfo(file).exists() && !QFileInfo(file).isFile())
        return false;
    if (!f.exists()) {
        // Created with the final mode: never readable by others, not even for a moment.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return f.exists() && f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        f.close();
    }
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

QString CAppPaths::linkedDataFolder(const QString &programFolder)
{
    for (const QString &relative : {QStringLiteral("data"), QStringLiteral("data/users")}) {
        const QString folder = resolve(programFolder, relative);
        struct stat st
        {
        };
        // lstat does not follow the last component, so only a folder that is itself a link counts;
        // "data" is tried before "data/users".
        if (::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return folder;
    }
    return QString();
}
