#include "emap/cmappictures.h"

#include "emap/emaplog.h"
#include "platform/cregularfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

struct Held
{
    QPixmap picture;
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

// One file's key: its real path, size and time, so a replaced file is read again.
QString keyOf(const QFileInfo &info)
{
    return info.canonicalFilePath() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
           + QString::number(info.lastModified().toMSecsSinceEpoch());
}

// The size decoded: the picture's own, scaled down to fit kMaxSide.
QSize decodedSize(const QSize &own)
{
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
    pixmap.setDevicePixelRatio(double(small.width()) / own.width());
    return pixmap;
}

} // namespace

QPixmap CMapPictures::load(const QString &path, QString *refusal)
{
    if (refusal)
        refusal->clear();
    if (path.isEmpty())
        return QPixmap();
    // A link is not followed: the picture is the folder's own file.
    const QFileInfo info(path);
    if (info.isSymLink()) {
        qCWarning(lcEMap).noquote() << QStringLiteral("not a regular file, not read: %1 (a link)").arg(path);
        return QPixmap();
    }
    QFile file;
    if (CRegularFile::open(file, path) != CRegularFile::Result::Ok)
        return QPixmap();
    const QString key = keyOf(info);
    const auto found = held().constFind(key);
    if (found != held().constEnd())
        return found->picture;

    QImageReader reader(&file, QFileInfo(path).suffix().toLatin1());
    const QSize own = reader.size();
    if (!reader.canRead() || !own.isValid())
        return QPixmap();
    const QSize size = decodedSize(own);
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
    picture.setDevicePixelRatio(double(picture.width()) / own.width());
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
        if (it->picture.isDetached())
            it = held().erase(it);
        else
            ++it;
    }
}
