// The user's map file map.xml: read, repaired as the map page does, and every element's
// id, camera id and position read; a new map id is taken as adding a map would.
#include "fuzzcommon.h"

#include "emap/cmapdocument.h"

#include <tinyxml.h>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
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
    fuzz::keep(sink);
    return 0;
}
