#include "cuserdataset.h"

#include "capppaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

const QString CUserDataSet::MapsFolder = QStringLiteral("maps");

namespace {

bool hasSuffix(const QString &name, std::initializer_list<const char *> suffixes)
{
    for (const char *suffix : suffixes)
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList plainFiles(const QString &folder, bool (*accept)(const QString &))
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &info : entries)
        if (!accept || accept(info.fileName()))
            names << info.fileName();
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QString comparable(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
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
    return CAppPaths::resolve(folder, MapsFolder);
}

QStringList CUserDataSet::mapPictures(const QString &folder)
{
    const QString maps = mapsFolder(folder);
    return QFileInfo(maps).isDir() && !QFileInfo(maps).isSymLink() ? plainFiles(maps, &isMapPictureName)
                                                                   : QStringList();
}

QStringList CUserDataSet::mapFolderFiles(const QString &folder)
{
    const QString maps = mapsFolder(folder);
    return QFileInfo(maps).isDir() && !QFileInfo(maps).isSymLink() ? plainFiles(maps, nullptr)
                                                                   : QStringList();
}

bool CUserDataSet::overlaps(const QString &a, const QString &b)
{
    const QString x = comparable(a);
    const QString y = comparable(b);
    const auto inside = [](const QString &path, const QString &folder) {
        return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    };
    return x == y || inside(x, y) || inside(y, x);
}

bool CUserDataSet::copyFile(const QString &from, const QString &to, bool verify, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(from, source.errorString()));
    QSaveFile target(to);
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1: %2").arg(to, target.errorString()));
    QCryptographicHash read(QCryptographicHash::Sha256);
    QByteArray chunk;
    qint64 copied = 0;
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        read.addData(chunk);
        if (target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return fail(QStringLiteral("%1: %2").arg(to, target.errorString()));
        }
        copied += chunk.size();
    }
    if (source.error() != QFileDevice::NoError || copied != source.size()) {
        target.cancelWriting();
        return fail(QStringLiteral("%1: %2").arg(from, source.errorString()));
    }
    // QSaveFile flushes the data to the disk before it renames.
    if (!target.commit())
        return fail(QStringLiteral("%1: %2").arg(to, target.errorString()));
    if (!verify)
        return true;
    QFile written(to);
    if (!written.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(to, written.errorString()));
    QCryptographicHash back(QCryptographicHash::Sha256);
    if (!back.addData(&written) || back.result() != read.result())
        return fail(QStringLiteral("%1: the copy differs from %2").arg(to, from));
    return true;
}
