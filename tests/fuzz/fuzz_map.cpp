// The user's map file map.xml: read, repaired as the map page does, and every element's
// id, camera id and position read; a new map id is taken as adding a map would. The
// first maps are drawn in the thumbnail as the map view feeds it: their items as dots,
// zoomed in and out and centred on the first items' places and the map's own.
#include "fuzzcommon.h"

#include "emap/cmapdocument.h"
#include "emap/cthumbnail.h"

#include <QApplication>
#include <QGraphicsWidget>
#include <QImage>
#include <QPixmap>

#include <tinyxml.h>

#include <memory>
#include <vector>

namespace {

constexpr int kMapsDrawn = 2;
constexpr std::size_t kItemsDrawn = 64;
// The view centres on this many items' places (and the map's own) at each zoom.
constexpr std::size_t kCentres = 1;
constexpr int kPictureSide = 97;
constexpr int kAspectSteps = 8;
const double kZooms[] = {0.5, 3, 1e9};

qint64 walk(const TiXmlElement *element, int depth)
{
    qint64 sink = 0;
    for (const TiXmlElement *e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const QPoint at = CMapDocument::position(e);
        const CMapDocument::CameraId camera = CMapDocument::cameraId(CMapDocument::attribute(e, "id"));
        sink += qint64(at.x()) + at.y() + camera.device + (qint64(camera.channel) + 1);
        sink += CMapDocument::isValidMapName(CMapDocument::attribute(e, "name")) ? 1 : 0;
        if (depth < 64)
            sink += walk(e, depth + 1);
    }
    return sink;
}

CThumbnail &thumbnail()
{
    static QWidget host;
    static CThumbnail *thumb = new CThumbnail(&host);
    return *thumb;
}

// The thumbnail alone (its button is the style's to draw).
void draw(CThumbnail &thumb, QImage &canvas)
{
    thumb.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
}

// One map in the thumbnail; the picture's size and the view's aspect come from the map's
// own place, so small pictures (large factors) and odd shapes are drawn too.
qint64 drawMap(const TiXmlElement *map)
{
    static QImage canvas(256, 256, QImage::Format_RGB32);
    CThumbnail &thumb = thumbnail();
    const QPoint place = CMapDocument::position(map);
    thumb.resetThumbnail();
    thumb.setAspect(double(1 + qAbs(place.y() % kAspectSteps)) / (1 + qAbs(place.x() % kAspectSteps)));
    QPixmap picture(1 + qAbs(place.x() % kPictureSide), 1 + qAbs(place.y() % kPictureSide));
    picture.fill(Qt::darkGreen);
    thumb.setMapPixmap(picture);
    thumb.showHide(true);
    std::vector<std::unique_ptr<QGraphicsWidget>> owned;
    QMap<QString, QGraphicsWidget *> items;
    for (const TiXmlElement *e = map->FirstChildElement(); e && owned.size() < kItemsDrawn;
         e = e->NextSiblingElement()) {
        owned.push_back(std::make_unique<QGraphicsWidget>());
        owned.back()->setPos(CMapDocument::position(e));
        items.insert(QString::number(owned.size()), owned.back().get());
    }
    thumb.updateItems(items);
    qint64 sink = 0;
    for (const double zoom : kZooms) {
        thumb.scaled(zoom);
        for (std::size_t i = 0; i < owned.size() && i < kCentres; ++i) {
            thumb.translate(owned[i]->pos().toPoint());
            draw(thumb, canvas);
            sink += thumb.offset().x();
        }
        thumb.translate(place);
        draw(thumb, canvas);
    }
    return sink + canvas.pixel(0, 0);
}

qint64 drawMaps(const TiXmlElement *element, int &left)
{
    qint64 sink = 0;
    for (const TiXmlElement *map = element->FirstChildElement("Map"); map && left > 0;
         map = map->NextSiblingElement("Map")) {
        --left;
        sink += drawMap(map) + drawMaps(map, left);
    }
    return sink;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int appArgc = 1;
    static char name[] = "fuzz";
    static char *appArgv[] = {argc && *argc > 0 ? (*argv)[0] : name, nullptr};
    new QApplication(appArgc, appArgv);
    fuzz::programFolder(argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("data/users/admin/map.xml"), data, size);
    TiXmlDocument doc;
    if (!CMapDocument::load(doc, path))
        CMapDocument::makeNew(doc);
    CMapDocument::repair(doc);
    const TiXmlElement *root = doc.RootElement();
    qint64 sink = walk(root, 0);
    const int highest = CMapDocument::highestMapId(root);
    sink += CMapDocument::mapIdAfter(root, highest);
    if (const TiXmlElement *next = root->FirstChildElement("NextMap"))
        sink += CMapDocument::mapIdAfter(root, CMapDocument::attribute(next, "id").toInt());
    int left = kMapsDrawn;
    if (const TiXmlElement *maps = root->FirstChildElement("Maps"))
        sink += drawMaps(maps, left);
    fuzz::keep(sink);
    return 0;
}
