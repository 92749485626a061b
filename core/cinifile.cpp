#include "cinifile.h"

#include "capppaths.h"
#include "cboundedfile.h"
#include "csavecheck.h"
#include "platform/cregularfile.h"
#include "platform/cwritefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

QString resolvedPath(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_WIN
    return absolute;
#else
    if (QFileInfo::exists(absolute))
        return absolute;
    const QString root = QDir::rootPath();
    return CAppPaths::resolve(root, absolute.mid(root.size()));
#endif
}

// A file over the size limit is damaged: it is moved aside as "<name>.bad" and the
// program goes on as with a missing file. When it cannot be moved, nothing of it is
// read (an empty path: reads give the defaults, writes go nowhere). A pipe, device,
// socket or folder in the file's place is never opened (QSettings would wait on a pipe
// for a writer): the same empty path.
// Why a settings file the program makes for itself is not used: a symbolic link or hard
// link in its place, or its folder a link. Empty when it may be used or is absent (or is
// some other thing, told as such).
QString linkRefusal(const QString &path)
{
    QFile probe;
    QString reason;
    struct stat st
    {
    };
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0
                   && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
                   && CRegularFile::open(probe, path, CRegularFile::Links::Refuse, &reason)
                          == CRegularFile::Result::NotRegular
               ? reason
               : QString();
}

QString checkedPath(const QString &path, CRegularFile::Links links)
{
    const QString resolved = CBoundedFile::settingsPath(resolvedPath(path));
    if (links == CRegularFile::Links::Refuse && !linkRefusal(resolved).isEmpty())
        return QString();
    const QFileInfo info(resolved);
    if (!info.isFile() || info.size() <= CBoundedFile::SettingsLimit)
        return resolved;
    CBoundedFile::warnDamaged(resolved, "larger than the limit");
    return CBoundedFile::setAside(resolved) ? resolved : QString();
}

// A user's name, or the number when the system knows no name for it.
QString userName(uid_t uid)
{
    struct passwd entry
    {
    };
    struct passwd *found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString modeText(mode_t mode)
{
    return QStringLiteral("%1").arg(uint(mode & 07777), 4, 8, QLatin1Char('0'));
}

// The folder on the way to path that the program may not enter, with its status.
QString blockingFolder(const QString &path, struct stat *st)
{
    QStringList folders;
    for (QString f = QFileInfo(path).absolutePath(); !folders.contains(f); f = QFileInfo(f).path())
        folders.prepend(f);
    for (const QString &f : std::as_const(folders)) {
        const QByteArray name = QFile::encodeName(f);
        if (::faccessat(AT_FDCWD, name.constData(), X_OK, AT_EACCESS) != 0
            && ::stat(name.constData(), st) == 0)
            return f;
    }
    return QString();
}

inline QString fold(const QString &name)
{
    return name.toCaseFolded();
}

} // namespace

CIniFile::CIniFile(const QString &path, CRegularFile::Links links)
    : m_path(path)
    , m_settings(checkedPath(path, links), QSettings::IniFormat)
{
}

QString CIniFile::readFault(const QString &path)
{
    const QString file = resolvedPath(path);
    const QByteArray name = QFile::encodeName(file);
    struct stat st
    {
    };
    int error = 0;
    QString where;
    QString reason = linkRefusal(file);
    if (!reason.isEmpty()) {
        return QCoreApplication::translate("CIniFile", "The settings file %1 cannot be read:")
                   .arg(QDir::toNativeSeparators(file))
               + QLatin1Char('\n') + reason + QLatin1Char('\n')
               + QCoreApplication::translate(
                   "CIniFile", "The program goes on with its default settings and saves none there.");
    }
    if (::stat(name.constData(), &st) == 0) {
        // A folder, pipe, socket or device in its place is never opened (nothing waits on it).
        if (!S_ISREG(st.st_mode)) {
            reason =
                QCoreApplication::translate("CIniFile", "%1, not a regular file")
                    .arg(QCoreApplication::translate("CRegularFile", CRegularFile::typeName(st.st_mode)));
        } else {
            const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                return QString();
            }
            error = errno;
        }
    } else {
        error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return QString();
        where = blockingFolder(file, &st);
        if (where.isEmpty())
            return QString();
    }
    if (reason.isEmpty())
        reason = CWriteFailure::accessReason(error);
    const QString owner = userName(st.st_uid);
    const QString runsAs = userName(::geteuid());
    const QString detail =
        where.isEmpty()
            ? QCoreApplication::translate("CIniFile", "%1 (owner %2, mode %3; this program runs as %4)")
                  .arg(reason, owner, modeText(st.st_mode), runsAs)
            : QCoreApplication::translate("CIniFile",
                                          "%1: the folder %2 (owner %3, mode %4; this program runs as %5)")
                  .arg(reason, QDir::toNativeSeparators(where), owner, modeText(st.st_mode), runsAs);
    return QCoreApplication::translate("CIniFile", "The settings file %1 cannot be read:")
               .arg(QDir::toNativeSeparators(file))
           + QLatin1Char('\n') + detail + QLatin1Char('\n')
           + QCoreApplication::translate(
               "CIniFile", "The program goes on with its default settings and saves none there.");
}

QString CIniFile::fileName() const
{
    return m_settings.fileName();
}

void CIniFile::buildIndex() const
{
    if (m_indexed)
        return;
    m_keys.clear();
    const QStringList keys = m_settings.allKeys();
    for (const QString &key : keys)
        m_keys[fold(key)].append(key);
    m_indexed = true;
}

QString CIniFile::existingKey(const QString &key) const
{
    if (m_settings.contains(key))
        return key;
    buildIndex();
    const auto it = m_keys.constFind(fold(key));
    return it == m_keys.constEnd() || it->isEmpty() ? QString() : it->constFirst();
}

bool CIniFile::contains(const QString &key) const
{
    return !existingKey(key).isEmpty();
}

QVariant CIniFile::value(const QString &key, const QVariant &defaultValue) const
{
    const QString existing = existingKey(key);
    return existing.isEmpty() ? defaultValue : m_settings.value(existing, defaultValue);
}

bool CIniFile::boolValue(const QString &key, bool defaultValue) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return defaultValue;
    if (v.typeId() == QMetaType::QStringList)
        return true; // unquoted text with a comma: not empty, so true
    return v.toBool();
}

int CIniFile::intValue(const QString &key, int defaultValue) const
{
    const QVariant v = value(key);
    bool ok = false;
    int result = 0;
    if (v.typeId() == QMetaType::QString)
        result = v.toString().trimmed().toInt(&ok);
    else if (v.isValid() && v.typeId() != QMetaType::QStringList)
        result = v.toInt(&ok);
    return ok ? result : defaultValue;
}

QString CIniFile::textValue(const QString &key, const QString &defaultValue) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return defaultValue;
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

CIniFile::~CIniFile()
{
    if (m_pending)
        sync();
}

void CIniFile::markWritten()
{
    // Settings files may hold a remembered login: only the user reads them. Made private
    // before the first write, so the written file keeps the mode.
    if (!m_written)
        CAppPaths::makePrivateFile(fileName());
    m_written = true;
    m_pending = true;
}

void CIniFile::setValue(const QString &key, const QVariant &value)
{
    markWritten();
    buildIndex();
    const QString folded = fold(key);
    const QStringList spellings = m_keys.value(folded);
    for (const QString &spelling : spellings)
        m_settings.remove(spelling);
    m_settings.setValue(key, value);
    m_keys[folded] = QStringList{key};
}

void CIniFile::remove(const QString &key)
{
    markWritten();
    buildIndex();
    const QString folded = fold(key);
    const QString prefix = folded + QLatin1Char('/');
    for (auto it = m_keys.constBegin(); it != m_keys.constEnd(); ++it) {
        if (it.key() == folded || it.key().startsWith(prefix)) {
            for (const QString &spelling : it.value())
                m_settings.remove(spelling);
        }
    }
    m_indexed = false;
}

QStringList CIniFile::allKeys() const
{
    return m_settings.allKeys();
}

QStringList CIniFile::childKeys(const QString &group) const
{
    const qsizetype skip = group.isEmpty() ? 0 : group.size() + 1;
    QStringList result;
    const QStringList keys = m_settings.allKeys();
    for (const QString &key : keys) {
        if (skip > 0
            && (key.size() <= skip || key.at(skip - 1) != QLatin1Char('/')
                || QStringView(key).left(skip - 1).compare(group, Qt::CaseInsensitive) != 0))
            continue;
        const QString rest = key.mid(skip);
        if (!rest.isEmpty() && !rest.contains(QLatin1Char('/')))
            result.append(rest);
    }
    return result;
}

bool CIniFile::sync()
{
    const bool pending = std::exchange(m_pending, false);
    bool saved = true;
    if (pending && fileName().isEmpty()) { // refused when opened: no file of its own to write
        const QString linked = linkRefusal(resolvedPath(m_path));
        saved = CSaveCheck::fail(
            m_path, !linked.isEmpty()
                        ? linked
                        : CSaveCheck::reasonFor(QFileInfo(m_path).isFile() ? QString() : m_path));
    } else if (pending)
        saved = CSaveCheck::sync(m_settings);
    else
        m_settings.sync();
    if (m_written)
        CAppPaths::makePrivateFile(fileName());
    m_indexed = false; // the file may have been read again
    return saved && m_settings.status() == QSettings::NoError;
}
