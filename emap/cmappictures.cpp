/*
 * Loads map pictures from the picture folder through a CMapFolder and keeps decoded pixmaps in a
 * process-wide cache keyed by file identity. Pictures larger than kMaxSide on a side are decoded
 * scaled down and given a device pixel ratio so they show at their own size. When the cache would
 * pass kMaxBytes, unused entries are dropped first; if that is not enough a grey placeholder with
 * the reason is returned and nothing is cached.
 */
#include "emap/cmappictures.h"

#include "emap/cmapdocument.h"
#include "emap/cmapfolder.h"
#include "emap/emaplog.h"
#include "platform/cregularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <sys/stat.h>

namespace {

struct Held
{
    QPixmap picture;
    // Estimated at 4 bytes per pixel of the decoded size.
    qint64 bytes = 0;
};

QHash<QString, Held> &held()
{
    static QHash<QString, Held> pictures;
    return pictures;
}

qint64 total()
{
    qint64 sum = 0;
    for (const Held &h : std::as_const(held()))
        sum += h.bytes;
    return sum;
}

// One opened file's key: its identity, size and time, so a replaced file is read again.
QString keyOf(const QFile &file)
{
    struct stat st
    {
    };
    // An empty key means the picture is read but never cached.
    if (::fstat(file.handle(), &st) != 0)
        return QString();
    return QStringLiteral("%1:%2|%3|%4.%5")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec);
}

// The size decoded: the picture's own, scaled down to fit kMaxSide.
QSize decodedSize(const QSize &own)
{
    // A picture 2·kMaxSide wide and kMaxSide high decodes as kMaxSide by kMaxSide/2.
    if (own.width() <= CMapPictures::kMaxSide && own.height() <= CMapPictures::kMaxSide)
        return own;
    return own.scaled(CMapPictures::kMaxSide, CMapPictures::kMaxSide, Qt::KeepAspectRatio)
        .expandedTo(QSize(1, 1));
}

// A small grey picture with the reason, shown at the picture's own size.
QPixmap placeholder(const QSize &own, const QString &why)
{
    const QSize small = own.scaled(640, 640, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage image(small, QImage::Format_RGB32);
    image.fill(QColor(96, 96, 96));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, why);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // For own 3200×1600 the placeholder is 640×320 with ratio 0.2, so it still takes 3200×1600 on
    // the map.
    pixmap.setDevicePixelRatio(double(small.width()) / own.width());
    return pixmap;
}

} // namespace

QPixmap CMapPictures::load(const QString &name, QString *refusal)
{
    if (refusal)
        refusal->clear();
    if (name.isEmpty())
        return QPixmap();
    // The folder is opened on each call, so a link put in its place later is refused then too.
    const CMapFolder folder(CMapDocument::pictureFolder());
    QFile file;
    QString reason;
    const CRegularFile::Result opened = folder.openPicture(file, name, &reason);
    if (opened == CRegularFile::Result::NotRegular)
        qCWarning(lcEMap).noquote()
            << QStringLiteral("not a regular file, not read: %1 (%2)").arg(folder.shownPath(name), reason);
    if (opened != CRegularFile::Result::Ok)
        return QPixmap();
    const QString key = keyOf(file);
    const auto found = held().constFind(key);
    if (!key.isEmpty() && found != held().constEnd())
        return found->picture;

    QImageReader reader(&file, QFileInfo(name).suffix().toLatin1());
    const QSize own = reader.size();
    if (!reader.canRead() || !own.isValid())
        return QPixmap();
    const QSize size = decodedSize(own);
    // A decoded 1000×500 picture counts as 2,000,000 bytes.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (total() + bytes > kMaxBytes)
        releaseUnused();
    if (total() + bytes > kMaxBytes) {
        const QString why =
            QCoreApplication::translate(
                "CMapPictures", "The map pictures in use take more than %1 MB: this picture is not shown.")
                .arg(kMaxBytes / (1024 * 1024));
        if (refusal)
            *refusal = why;
        return placeholder(own, why);
    }
    // Readers without scaling of their own decode the whole picture first, within
    // the reader's allocation limit, and scale it then.
    if (size != own)
        reader.setScaledSize(size);
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    QPixmap picture = QPixmap::fromImage(image);
    // The ratio is decoded width over own width, so a scaled picture keeps its own logical size.
    picture.setDevicePixelRatio(double(picture.width()) / own.width());
    if (!key.isEmpty())
        held().insert(key, Held{picture, bytes});
    return picture;
}

qint64 CMapPictures::heldBytes()
{
    return total();
}

int CMapPictures::heldCount()
{
    return int(held().size());
}

void CMapPictures::releaseUnused()
{
    for (auto it = held().begin(); it != held().end();) {
        // Detached means only the cache holds the pixmap's data, so no caller still shows it.
        if (it->picture.isDetached())
            it = held().erase(it);
        else
            ++it;
    }
}
