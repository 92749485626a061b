#include "sidebarpaint.h"

#include <QImage>
#include <QtWidgets/qtwidgetsglobal.h>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

QT_BEGIN_NAMESPACE
Q_WIDGETS_EXPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly,
                                   int transposed = 0);
QT_END_NAMESPACE

double sideBarTextPointSize()
{
    return 10.0;
}

QString shadowedIconCacheKey(const QIcon &icon, QIcon::Mode iconMode, const QRect &rect)
{
    return QStringLiteral("icon %0 %1 %2").arg(icon.cacheKey()).arg(int(iconMode)).arg(rect.height());
}

void paintShadowedIcon(const QIcon &icon, const QRect &rect, QPainter *painter, QIcon::Mode iconMode,
                       int radius, const QColor &color, const QPoint &offset)
{
    const QString key = shadowedIconCacheKey(icon, iconMode, rect);
    QPixmap cache;
    if (!QPixmapCache::find(key, &cache)) {
        QPixmap px = icon.pixmap(rect.size());
        cache = QPixmap(px.size() + QSize(radius * 2, radius * 2));
        cache.fill(Qt::transparent);

        if (iconMode == QIcon::Disabled) {
            QImage im = px.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < im.height(); ++y) {
                auto *scanLine = reinterpret_cast<QRgb *>(im.scanLine(y));
                for (int x = 0; x < im.width(); ++x) {
                    const QRgb pixel = scanLine[x];
                    const int grey = qGray(pixel);
                    scanLine[x] = qRgba(grey, grey, grey, qAlpha(pixel));
                }
            }
            px = QPixmap::fromImage(im);
        }

        QImage tmp(px.size() + QSize(radius * 2, radius * 2 + 1), QImage::Format_ARGB32_Premultiplied);
        tmp.fill(Qt::transparent);
        {
            QPainter tmpPainter(&tmp);
            tmpPainter.setCompositionMode(QPainter::CompositionMode_Source);
            tmpPainter.drawPixmap(QPoint(radius, radius), px);
        }

        QImage blurred(tmp.size(), QImage::Format_ARGB32_Premultiplied);
        blurred.fill(Qt::transparent);
        {
            QPainter blurPainter(&blurred);
            qt_blurImage(&blurPainter, tmp, radius, false, true);
        }
        tmp = blurred;

        {
            QPainter tmpPainter(&tmp);
            tmpPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tmpPainter.fillRect(tmp.rect(), color);
            tmpPainter.fillRect(tmp.rect(), color);
        }

        {
            QPainter cachePainter(&cache);
            cachePainter.drawImage(cache.rect(), tmp);
            cachePainter.drawPixmap(QPoint(radius, radius) + offset, px);
        }
        QPixmapCache::insert(key, cache);
    }

    QRect target = cache.rect();
    target.moveCenter(rect.center());
    painter->drawPixmap(target.topLeft() - offset, cache);
}
