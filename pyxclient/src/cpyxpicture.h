// The simulated picture of a channel: the visible part of its scene, colour,
// focus and brightness, and the overlay (names, clock, stream, moving square,
// playback band). Used by the panes and, off the GUI thread, by captures,
// recordings and downloads.
#ifndef CPYXPICTURE_H
#define CPYXPICTURE_H

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QStaticText>
#include <QString>

#include <cstdint>

class QPainter;

// What the overlay shows on one frame.
struct PyxOverlay
{
    QString channelName;
    QString deviceName;
    QString streamText;      // "MAIN 1920×1080"
    int64_t timeSeconds = 0; // shown as local date and time
    int64_t frameNo = 0;     // position of the moving square
    bool playback = false;
    int speed = 1024; // 1/1024
    bool paused = false;
    bool bandOnly = false; // a played file shows its own picture: only the band
};

// Laid-out texts of one pane, kept between paints.
struct PyxTextCache
{
    QSize size;
    int fontPixels = 0;
    QString names[2];
    QStaticText nameText[2];
    int64_t timeSeconds = -1;
    QStaticText timeText;
    QString stream;
    QStaticText streamText;
    QString band;
    QStaticText bandText;
};

// PTZ view of a channel: pan and tilt 0 to 1 across the scene, zoom 1 to 4,
// focus -1 to 1 (blur grows with its distance from 0), iris -0.5 to 0.5.
struct PyxView
{
    double pan = 0.5;
    double tilt = 0.5;
    double zoom = 1.0;
    double focus = 0.0;
    double iris = 0.0;

    bool operator==(const PyxView &o) const
    {
        return pan == o.pan && tilt == o.tilt && zoom == o.zoom && focus == o.focus && iris == o.iris;
    }
};

class CPyxPicture
{
public:
    static constexpr int kSceneWidth = 960;
    static constexpr int kSceneHeight = 540;

    // A scene particular to the seed (device serial and channel), drawn at
    // size (at most 960 × 540).
    static QImage makeScene(const QByteArray &seed, QSize size);
    // Part of the scene shown by a view; a PTZ channel looks at half the scene at zoom 1.
    static QRectF visiblePart(QSize scene, bool ptz, const PyxView &view);
    // A sub-rectangle of part given in fractions of it (digital zoom).
    static QRectF zoomPart(const QRectF &part, const QRectF &fractions);
    // The part scaled to size, with the view's focus blur and iris brightness.
    static QImage viewImage(const QImage &scene, const QRectF &part, QSize size, const PyxView &view);
    // Brightness, contrast, saturation, hue (0 to 128, 64 neutral).
    static void applyColour(QImage &image, const int32_t colour[4]);
    static bool neutralColour(const int32_t colour[4]);

    // The overlay over a picture of size; cache (may be null) keeps laid-out texts.
    static void drawOverlay(QPainter &p, QSize size, const PyxOverlay &o, PyxTextCache *cache = nullptr);
    // The moving square of a frame.
    static QRect squareRect(QSize size, int64_t frameNo);
    // A copy of base with the overlay drawn.
    static QImage compose(const QImage &base, const PyxOverlay &o);
    // The picture of a window that lost its device.
    static void drawLost(QPainter &p, QSize size);

    static QString timeText(int64_t seconds);
    static QString speedText(int speed);
    static QString streamText(int stream, int width, int height);
    // Texts need fonts, which need a GUI application.
    static bool canDrawText();
};

#endif // CPYXPICTURE_H
