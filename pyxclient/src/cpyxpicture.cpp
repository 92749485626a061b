/*
 * Draws the synthetic pictures that panes and captures show: a seeded landscape per seed, the part
 * of it that a view's pan, tilt and zoom select, focus blur, iris wash and colour adjustment, and
 * the text overlay with a moving square. makeScene builds a scene from a seed. visiblePart picks a
 * rectangle of it, zoomPart narrows that rectangle, and viewImage scales the result to the output
 * size. drawOverlay paints the channel, device, time, stream and playback texts, and can reuse a
 * PyxTextCache so unchanged strings are not laid out again. Text is drawn only when a
 * QGuiApplication exists; otherwise only the band background and the square are painted.
 */
#include "cpyxpicture.h"

#include "pyxtext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

// Colour of the moving square that drawOverlay paints at the bottom edge of each frame.
constexpr QRgb kSquareColour = 0xFFFFF000;

// Font size is one eighteenth of the height, kept within 8..40 pixels: 720 high gives 40, 288
// gives 16, and 100 gives 5, which is raised to 8.
int fontPixelsFor(QSize size)
{
    return std::clamp(size.height() / 18, 8, 40);
}

// key holds the string last prepared into text, so an unchanged string is drawn without a new
// layout. It is prepared with the painter's current font, so the font must be set before the call.
void drawCachedText(QPainter &p, QStaticText &text, const QString &value, QString *key, QPointF pos)
{
    if (*key != value) {
        *key = value;
        text.setText(value);
        text.prepare(QTransform(), p.font());
    }
    p.drawStaticText(pos, text);
}

} // namespace

// The generator is seeded from a stable hash, so one seed always gives the same scene. All drawing
// uses the kSceneWidth by kSceneHeight coordinates scaled to the image, so a smaller size shows
// the same layout shrunk. Each rnd call consumes the sequence, so adding, removing or reordering a
// draw changes everything drawn after it.
QImage CPyxPicture::makeScene(const QByteArray &seed, QSize size)
{
    QImage img(size.boundedTo(QSize(kSceneWidth, kSceneHeight)), QImage::Format_RGB32);
    pyx::SeededRandom rnd(pyx::stableHash(seed));
    QPainter p(&img);
    p.scale(double(img.width()) / kSceneWidth, double(img.height()) / kSceneHeight);
    const int hue = rnd.range(0, 359);
    // The horizon lies 230..300 units down in scene coordinates; sky, clouds, buildings and the
    // road are all measured from it.
    const int horizon = rnd.range(230, 300);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor::fromHsv(hue, 140, 200));
    sky.setColorAt(1, QColor::fromHsv(hue, 50, 250));
    p.fillRect(QRect(0, 0, kSceneWidth, horizon), sky);
    // Clouds.
    for (int i = rnd.range(3, 7); i > 0; --i) {
        const int cx = rnd.range(0, kSceneWidth);
        const int cy = rnd.range(10, horizon / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPoint(cx, cy), rnd.range(30, 80), rnd.range(10, 24));
    }
    // Ground in bands, so that every movement shows.
    const int groundHue = (hue + 120) % 360;
    // The ground is filled in 18-unit strips that alternate between two brightness values, 95 and
    // 120.
    for (int y = horizon, band = 0; y < kSceneHeight; y += 18, ++band)
        p.fillRect(QRect(0, y, kSceneWidth, 18), QColor::fromHsv(groundHue, 90, band % 2 ? 95 : 120));
    // Buildings with windows along the horizon.
    for (int x = 0; x < kSceneWidth;) {
        // Buildings follow one another, since x advances by the whole width w, while each wall is
        // w - 4 wide, leaving a 4-unit gap.
        const int w = rnd.range(40, 110);
        const int h = rnd.range(60, horizon - 20);
        const QColor wall = QColor::fromHsv(rnd.range(0, 359), rnd.range(30, 120), rnd.range(90, 200));
        p.fillRect(QRect(x, horizon - h, w - 4, h), wall);
        // Windows sit on a 14-unit vertical and 12-unit horizontal grid inside the wall. Each one
        // is randomly lit or drawn as a darker shade of the wall.
        for (int wy = horizon - h + 8; wy < horizon - 12; wy += 14)
            for (int wx = x + 6; wx < x + w - 14; wx += 12)
                p.fillRect(QRect(wx, wy, 6, 8),
                           rnd.range(0, 2) == 0 ? QColor(255, 230, 120) : wall.darker(170));
        x += w;
    }
    // A road towards the horizon.
    const int roadX = rnd.range(300, 660);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 76));
    // The road is a trapezoid 340 units wide at the bottom edge and 40 at the horizon.
    p.drawPolygon(QPolygon({QPoint(roadX - 170, kSceneHeight), QPoint(roadX + 170, kSceneHeight),
                            QPoint(roadX + 20, horizon), QPoint(roadX - 20, horizon)}));
    for (int y = horizon + 10; y < kSceneHeight; y += 40)
        p.fillRect(QRect(roadX - 2, y, 4, 18), QColor(240, 240, 240));
    // Trees and posts.
    for (int i = rnd.range(8, 16); i > 0; --i) {
        const int tx = rnd.range(0, kSceneWidth);
        const int ty = rnd.range(horizon + 20, kSceneHeight - 10);
        // Trees lower in the picture are larger: ty = horizon + 80 gives r = 18.
        const int r = 8 + (ty - horizon) / 8;
        p.fillRect(QRect(tx - 2, ty - r / 2, 5, r), QColor(90, 60, 30));
        p.setBrush(QColor::fromHsv(rnd.range(90, 140), 200, rnd.range(90, 160)));
        p.drawEllipse(QPoint(tx, ty - r), r, r);
    }
    return img;
}

// Without PTZ the whole scene is returned, because zoom 1 and pan 0.5 put a full-size rectangle at
// 0,0. With PTZ the rectangle is half the scene divided by a zoom kept within 1..4, and pan and
// tilt in 0..1 slide it from one edge to the other. Example: an 800x600 scene at zoom 2 gives
// 200x150; pan 1 gives x = 600, and tilt 0.5 gives y = 225.
QRectF CPyxPicture::visiblePart(QSize scene, bool ptz, const PyxView &view)
{
    const double sw = scene.width();
    const double sh = scene.height();
    const double zoom = ptz ? std::clamp(view.zoom, 1.0, 4.0) : 1.0;
    const double w = (ptz ? sw / 2 : sw) / zoom;
    const double h = (ptz ? sh / 2 : sh) / zoom;
    const double pan = ptz ? std::clamp(view.pan, 0.0, 1.0) : 0.5;
    const double tilt = ptz ? std::clamp(view.tilt, 0.0, 1.0) : 0.5;
    return QRectF(pan * (sw - w), tilt * (sh - h), w, h);
}

// f is given in fractions of part: part (100,50,400,300) with f (0.25,0.5,0.5,0.5) gives
// (200,200,200,150).
QRectF CPyxPicture::zoomPart(const QRectF &part, const QRectF &f)
{
    return QRectF(part.x() + f.x() * part.width(), part.y() + f.y() * part.height(), f.width() * part.width(),
                  f.height() * part.height());
}

// An empty size gives a null image. A null scene gives a flat dark grey frame that still receives
// blur and iris.
QImage CPyxPicture::viewImage(const QImage &scene, const QRectF &part, QSize size, const PyxView &view)
{
    if (size.isEmpty())
        return QImage();
    QImage out(size, QImage::Format_RGB32);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (scene.isNull())
            out.fill(QColor(30, 30, 30));
        else
            p.drawImage(QRectF(0, 0, size.width(), size.height()), scene, part);
    }
    // Blur is made by shrinking and then enlarging the frame by 1 + 7·|focus|. Focus 0.5 gives
    // 4.5, so 640x360 passes through 142x80. At or below 0.02 the frame is left sharp.
    const double blur = std::fabs(view.focus);
    if (blur > 0.02) {
        const double factor = 1.0 + blur * 7.0;
        const QImage small =
            out.scaled(qMax(1, int(size.width() / factor)), qMax(1, int(size.height() / factor)),
                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        out = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
    }
    // Positive iris washes towards white and negative towards black, at opacity 1.6·|iris| capped
    // at 0.8. Iris -0.25 gives black at 0.4.
    if (std::fabs(view.iris) > 0.01) {
        QPainter p(&out);
        p.setOpacity(std::min(0.8, std::fabs(view.iris) * 1.6));
        p.fillRect(out.rect(), view.iris > 0 ? Qt::white : Qt::black);
    }
    return out;
}

// 64 in all four slots means no change, the same default that PyxPaintState holds.
bool CPyxPicture::neutralColour(const int32_t colour[4])
{
    return colour[0] == 64 && colour[1] == 64 && colour[2] == 64 && colour[3] == 64;
}

// c holds brightness, contrast, saturation and hue, each neutral at 64. Brightness adds (c0-64)·2,
// contrast scales about 128 by c1/64, saturation is c2/64, and hue turns by (c3-64)/64·π. Example
// {80,64,64,64}: the matrix is the identity and the table adds 32, so 230 becomes 255. Other
// formats are converted because the loop reads scan lines as QRgb.
void CPyxPicture::applyColour(QImage &image, const int32_t c[4])
{
    if (neutralColour(c) || image.isNull())
        return;
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const double bright = (c[0] - 64) * 2.0;
    const double contrast = c[1] / 64.0;
    const double sat = c[2] / 64.0;
    const double angle = (c[3] - 64) / 64.0 * M_PI;
    const double cs = std::cos(angle);
    const double sn = std::sin(angle);
    // Hue rotation about the grey axis, then saturation towards the luma.
    const double h[3][3] = {
        {0.213 + cs * 0.787 - sn * 0.213, 0.715 - cs * 0.715 - sn * 0.715, 0.072 - cs * 0.072 + sn * 0.928},
        {0.213 - cs * 0.213 + sn * 0.143, 0.715 + cs * 0.285 + sn * 0.140, 0.072 - cs * 0.072 - sn * 0.283},
        {0.213 - cs * 0.213 - sn * 0.787, 0.715 - cs * 0.715 + sn * 0.715, 0.072 + cs * 0.928 + sn * 0.072}};
    const double luma[3] = {0.299, 0.587, 0.114};
    // m is the saturation matrix times the hue matrix, so each pixel needs one 3x3 product. The
    // hue rotation acts first, and a saturation of 0 makes every row the luma weights, giving
    // grey.
    double m[3][3];
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            double v = 0;
            for (int j = 0; j < 3; ++j)
                v += ((1 - sat) * luma[j] + (r == j ? sat : 0.0)) * h[j][k];
            m[r][k] = v;
        }
    // The table applies contrast, then brightness, after the matrix, and clamps to 0..255.
    uint8_t lut[256];
    for (int v = 0; v < 256; ++v)
        lut[v] = uint8_t(std::clamp(int(std::lround((v - 128) * contrast + 128 + bright)), 0, 255));
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double rgb[3] = {double(qRed(line[x])), double(qGreen(line[x])), double(qBlue(line[x]))};
            int out[3];
            for (int r = 0; r < 3; ++r)
                out[r] = lut[std::clamp(int(m[r][0] * rgb[0] + m[r][1] * rgb[1] + m[r][2] * rgb[2]), 0, 255)];
            line[x] = qRgb(out[0], out[1], out[2]);
        }
    }
}

// The side is a thirtieth of the height, at least 3. The square moves a width/80 step per frame
// and wraps over width minus side. Example 640x360: side 12, step 8, travel 628; frame 100 gives
// 800 % 628 = 172, so the rectangle is (172,347,12,12).
QRect CPyxPicture::squareRect(QSize size, int64_t frameNo)
{
    const int s = qMax(3, size.height() / 30);
    const int step = qMax(1, size.width() / 80);
    const int travel = qMax(1, size.width() - s);
    const int x = int((frameNo % 1000000) * step % travel);
    return QRect(x, size.height() - s - 1, s, s);
}

void CPyxPicture::drawOverlay(QPainter &p, QSize size, const PyxOverlay &o, PyxTextCache *cache)
{
    const int fs = fontPixelsFor(size);
    const int m = qMax(2, fs / 3);
    const QRect square = squareRect(size, o.frameNo);
    const bool text = canDrawText();
    QFont font;
    int lineStep = fs + fs / 4;
    if (text) {
        font = p.font();
        font.setPixelSize(fs);
        font.setBold(true);
        lineStep = QFontMetrics(font).height();
    }
    // The playback band starts 62% down and is 1.4 lines tall; without text a line is taken as
    // 1.25 times the font size.
    const QRect bandRect(0, int(size.height() * 0.62), size.width(), int(lineStep * 1.4));
    // Prepared texts depend on the font, so a new size or font size empties the whole cache.
    if (cache && (cache->size != size || cache->fontPixels != fs)) {
        *cache = PyxTextCache();
        cache->size = size;
        cache->fontPixels = fs;
    }
    if (text) {
        p.setFont(font);
        p.setPen(QColor(255, 255, 255));
    }
    if (o.playback) {
        p.fillRect(bandRect, QColor(0, 0, 0, 140));
        if (text) {
            QString band =
                QStringLiteral("PLAYBACK  %1  %2").arg(timeText(o.timeSeconds), speedText(o.speed));
            if (o.paused)
                band += QStringLiteral("  PAUSED");
            if (cache) {
                if (cache->band != band) {
                    cache->band = band;
                    cache->bandText.setText(band);
                    cache->bandText.prepare(QTransform(), font);
                }
                const QSizeF bs = cache->bandText.size();
                p.drawStaticText(QPointF((size.width() - bs.width()) / 2,
                                         bandRect.top() + (bandRect.height() - bs.height()) / 2),
                                 cache->bandText);
            } else {
                p.drawText(bandRect, Qt::AlignCenter, band);
            }
        }
    }
    // A band-only overlay stops here, without names, time or the square.
    if (o.bandOnly)
        return;
    if (text) {
        // The stream text sits one line above the square, with a margin between them.
        const QPointF streamPos(m, square.top() - m - lineStep);
        if (cache) {
            drawCachedText(p, cache->nameText[0], o.channelName, &cache->names[0], QPointF(m, m));
            drawCachedText(p, cache->nameText[1], o.deviceName, &cache->names[1], QPointF(m, m + lineStep));
            if (cache->timeSeconds != o.timeSeconds) {
                cache->timeSeconds = o.timeSeconds;
                cache->timeText.setText(timeText(o.timeSeconds));
                cache->timeText.prepare(QTransform(), font);
            }
            p.drawStaticText(QPointF(size.width() - m - cache->timeText.size().width(), m), cache->timeText);
            drawCachedText(p, cache->streamText, o.streamText, &cache->stream, streamPos);
        } else {
            const QFontMetrics fm(font);
            const QString time = timeText(o.timeSeconds);
            p.drawText(QPointF(m, m + fm.ascent()), o.channelName);
            p.drawText(QPointF(m, m + lineStep + fm.ascent()), o.deviceName);
            p.drawText(QPointF(size.width() - m - fm.horizontalAdvance(time), m + fm.ascent()), time);
            p.drawText(streamPos + QPointF(0, fm.ascent()), o.streamText);
        }
    }
    p.fillRect(square, QColor::fromRgb(kSquareColour));
}

// Draws on a copy, so base is left untouched, and uses no text cache.
QImage CPyxPicture::compose(const QImage &base, const PyxOverlay &o)
{
    QImage img = base.copy();
    if (img.format() != QImage::Format_RGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    drawOverlay(p, img.size(), o, nullptr);
    return img;
}

void CPyxPicture::drawLost(QPainter &p, QSize size)
{
    p.fillRect(QRect(QPoint(0, 0), size), QColor(36, 36, 40));
    if (!canDrawText())
        return;
    QFont font = p.font();
    font.setPixelSize(fontPixelsFor(size));
    p.setFont(font);
    p.setPen(QColor(220, 80, 80));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("Connection lost"));
}

QString CPyxPicture::timeText(int64_t seconds)
{
    // Shown in local time.
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// 1024 stands for normal speed: 2048 gives "2x" and 512 gives "1/2x". Zero or negative values use
// 1 as the divisor, giving "1/1024x".
QString CPyxPicture::speedText(int speed)
{
    if (speed >= 1024)
        return QStringLiteral("%1x").arg(speed / 1024);
    return QStringLiteral("1/%1x").arg(1024 / qMax(1, speed));
}

// Stream 0 is MAIN and any other value SUB: (1,704,576) gives "SUB 704×576".
QString CPyxPicture::streamText(int stream, int width, int height)
{
    return QStringLiteral("%1 %2%3%4")
        .arg(stream == 0 ? QStringLiteral("MAIN") : QStringLiteral("SUB"))
        .arg(width)
        .arg(QChar(0x00D7))
        .arg(height);
}

// Fonts need a GUI application, so a plain QCoreApplication or no application at all makes this
// false.
bool CPyxPicture::canDrawText()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
