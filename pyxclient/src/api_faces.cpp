// Test hook of the face display: a channel's picture with faces drawn at seeded
// places, and the face records that go with it.
#include "cpyxlibrary.h"
#include "cpyxmedia.h"
#include "pyxtext.h"

#include <pyxclient/PYXSim.h>

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <random>

using namespace pyx;

namespace {

constexpr int kMaxFaces = 30;

// One face: a skin-coloured oval with eyes and a mouth filling its rectangle.
void drawFace(QPainter &p, const QRect &r, const QColor &skin)
{
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(r);
    p.setBrush(QColor(30, 30, 40));
    // Eye radius is an eighth of the face width, never below 1, so a 40-pixel-wide face gets
    // radius-5 eyes centred 30% and 70% across and 40% down.
    const int eye = qMax(1, r.width() / 8);
    p.drawEllipse(QPoint(r.left() + r.width() * 3 / 10, r.top() + r.height() * 2 / 5), eye, eye);
    p.drawEllipse(QPoint(r.left() + r.width() * 7 / 10, r.top() + r.height() * 2 / 5), eye, eye);
    p.setBrush(QColor(150, 40, 50));
    // The mouth starts 30% across and 70% down, spans 2/5 of the width and is a twelfth of the
    // height tall (at least 1 pixel).
    p.drawRect(QRect(r.left() + r.width() * 3 / 10, r.top() + r.height() * 7 / 10, r.width() * 2 / 5,
                     qMax(1, r.height() / 12)));
}

} // namespace

PYX_API int PYXSim_RenderFaceFrame(const char *fleetName, int channel, unsigned int seed, int count,
                                   int width, int height, unsigned char *picture, int pictureSize,
                                   PYX_AIFaceInfo_CV_Face *faces, int faceCapacity)
{
    // Frame size must be 16..4096 wide and 16..2048 high; faces may be null only when faceCapacity
    // is 0, since records are written through it.
    if (!fleetName || !CPyxLibrary::instance().isReady() || width < 16 || height < 16 || width > 4096
        || height > 2048 || count < 0 || faceCapacity < 0 || (faceCapacity > 0 && !faces))
        return PYXResult::InvalidParam;
    // The picture is optional, but when given it must hold 3 bytes per pixel, e.g. 640x480 needs
    // 921600 bytes.
    if (picture && pictureSize < width * height * 3)
        return PYXResult::InvalidParam;
    QByteArray serial;
    {
        CPyxLibrary &l = CPyxLibrary::instance();
        PyxGuard g(l.mutex());
        // Only the serial is copied out under the lock, so the scene lookup and painting below run
        // without holding it; an unknown fleet name or out-of-range channel is rejected here.
        const int index = l.fleet().indexOf(QString::fromUtf8(argText(fleetName, 256)));
        if (index < 0 || channel < 0 || channel >= l.fleet().entries()[index].channelCount())
            return PYXResult::InvalidParam;
        serial = l.fleet().entries()[index].serial;
    }
    // Faces made is the smallest of request, capacity and kMaxFaces: 50 asked with room for 40
    // gives 30.
    const int made = std::min({count, faceCapacity, kMaxFaces});

    // Faces fill the records the same way for the same seed.
    std::mt19937 rng(seed);
    // Returns a value in [low, high] inclusive from the seeded generator; the order of calls below
    // must stay fixed, or the same seed gives different records.
    auto between = [&rng](int low, int high) { return low + int(rng() % unsigned(high - low + 1)); };
    QList<QRect> rects;
    QList<QColor> skins;
    for (int i = 0; i < made; ++i) {
        // Face width lies between a tenth and a fifth of the frame width (at least 8); height is
        // 5/4 of it, capped at the frame height. For 640x480, w=100 gives h=125.
        const int w = between(std::max(8, width / 10), std::max(8, width / 5));
        const int h = std::min(height, w * 5 / 4);
        // The origin range keeps the whole rectangle inside the frame: x in 0..width-w, y in
        // 0..height-h.
        const QRect r(between(0, width - w), between(0, height - h), w, h);
        PYX_AIFaceInfo_CV_Face &face = faces[i];
        // Zeroed first so every record field not set below reads 0.
        std::memset(&face, 0, sizeof face);
        face.left = r.left();
        face.top = r.top();
        // Right and bottom are left+width and top+height, one past the last covered pixel.
        face.right = r.left() + r.width();
        face.bottom = r.top() + r.height();
        face.attribute1 = between(0, 1);
        face.gender = between(0, 1);
        face.attribute2 = between(0, 1);
        face.attribute3 = between(0, 1);
        face.age = between(8, 80);
        rects << r;
        // The skin draws come after the attribute draws in each loop, which is part of the fixed
        // draw order.
        skins << QColor(between(180, 240), between(130, 190), between(100, 150));
    }
    // Without a picture only the records are filled; the draws are the same either way, so records
    // match whether or not a picture is asked for.
    if (!picture)
        return made;

    // The scene is stretched to exactly width x height, ignoring its aspect ratio, and converted
    // to 24-bit RGB for painting.
    const QImage scene = CPyxLibrary::instance().media().scene(serial, channel, false);
    QImage frame = scene.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB888);
    {
        // The painter is scoped so it finishes before the frame is converted below.
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < made; ++i)
            drawFace(p, rects.at(i), skins.at(i));
    }
    // Output is BGR with rows packed back to back; copying row by row skips the padding QImage may
    // add at the end of each scanline.
    const QImage bgr = frame.convertToFormat(QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture + size_t(y) * size_t(width) * 3, bgr.constScanLine(y), size_t(width) * 3);
    return made;
}
