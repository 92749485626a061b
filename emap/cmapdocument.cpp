/*
 * Static helpers over the TinyXML map document. They read attributes and positions, make, load,
 * save and repair the MapInfo, Maps and NextMap skeleton, choose free map ids and check map names.
 * They also find pictures in the folder given to setPictureFolder. That folder is one process-wide
 * value, so it must be set before pictureFolder or removePicture are used.
 */
#include "emap/cmapdocument.h"

#include "core/cboundedfile.h"
#include "core/csavecheck.h"
#include "core/widenumber.h"
#include "emap/cmapfolder.h"

#include <QFileInfo>
#include <QSet>

#include <tinyxml.h>

#include <limits>

namespace {
QString g_pictureFolder;

// Parses trimmed integer text and returns 0 when it does not parse. For example, " 12 " gives 12
// and "ab" gives 0.
int signedHalf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}
} // namespace

QString CMapDocument::attribute(const TiXmlElement *element, const char *name)
{
    const char *value = element ? element->Attribute(name) : nullptr;
    return value ? QString::fromLocal8Bit(value) : QString();
}

// pos is "x:y". Without a colon, the one number is used for both coordinates, so "40" gives
// (40,40); a missing attribute gives (0,0).
QPoint CMapDocument::position(const TiXmlElement *element)
{
    const char *pos = element ? element->Attribute("pos") : nullptr;
    if (!pos)
        return QPoint(0, 0);
    const QString text = QString::fromLocal8Bit(pos);
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return QPoint(signedHalf(text), signedHalf(text));
    return QPoint(signedHalf(text.left(colon)), signedHalf(text.mid(colon + 1)));
}

QString CMapDocument::positionText(const QPoint &point)
{
    return QStringLiteral("%1:%2").arg(point.x()).arg(point.y());
}

// Splits "device_channel": "12_3" gives device 12 and channel 3. A non-numeric start gives device
// 0. A channel that does not parse after the underscore gives 0, and with no underscore the
// channel keeps CameraId's initial value.
CMapDocument::CameraId CMapDocument::cameraId(const QString &id)
{
    const QByteArray text = id.toLatin1();
    CameraId camera;
    QByteArrayView rest;
    if (!WideNumber::leadingInt(text, &camera.device, &rest)) {
        camera.device = 0;
        return camera;
    }
    if (rest.startsWith('_') && !WideNumber::leadingInt(rest.sliced(1), &camera.channel))
        camera.channel = 0;
    return camera;
}

void CMapDocument::makeNew(TiXmlDocument &doc)
{
    doc.Clear();
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("MapInfo");
    root->LinkEndChild(new TiXmlElement("Maps"));
    auto *next = new TiXmlElement("NextMap");
    next->SetAttribute("id", "1");
    root->LinkEndChild(next);
    doc.LinkEndChild(root);
}

bool CMapDocument::load(TiXmlDocument &doc, const QString &path)
{
    // A document that loads but carries a TinyXML error counts as failed.
    return CBoundedFile::loadXml(doc, path) && !doc.Error();
}

bool CMapDocument::save(const TiXmlDocument &doc, const QString &path)
{
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    doc.Accept(&printer);
    // Written in the user folder opened as itself, never through a link in its place or in
    // the file's.
    const QFileInfo file(path);
    const CMapFolder folder(file.path());
    QString reason;
    // On failure, the reason is recorded through CSaveCheck::fail, and its result is returned.
    if (folder.save(file.fileName(), QByteArray(printer.CStr(), qsizetype(printer.Size())), &reason))
        return true;
    return CSaveCheck::fail(path, reason);
}

// Returns the highest id among Map elements at any depth, or 0 when there are none.
int CMapDocument::highestMapId(const TiXmlElement *element)
{
    int highest = 0;
    if (!element)
        return highest;
    if (qstrcmp(element->Value(), "Map") == 0)
        highest = qMax(highest, attribute(element, "id").toInt());
    for (const TiXmlElement *child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        highest = qMax(highest, highestMapId(child));
    return highest;
}

namespace {
void collectMapIds(const TiXmlElement *element, QSet<int> &ids)
{
    if (qstrcmp(element->Value(), "Map") == 0)
        ids.insert(CMapDocument::attribute(element, "id").toInt());
    for (const TiXmlElement *child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        collectMapIds(child, ids);
}
} // namespace

int CMapDocument::mapIdAfter(const TiXmlElement *root, int id)
{
    QSet<int> held;
    if (root)
        collectMapIds(root, held);
    constexpr int kHighest = std::numeric_limits<int>::max();
    // Starts just after id, or at 1 when id is negative or the int maximum. It then steps,
    // wrapping to 1, until it reaches an id no Map holds. For example, with {1, 2, 3} held and id
    // 1, it returns 4.
    int after = id < kHighest && id >= 0 ? id + 1 : 1;
    while (held.contains(after))
        after = after < kHighest ? after + 1 : 1;
    return after;
}

void CMapDocument::repair(TiXmlDocument &doc)
{
    TiXmlElement *root = doc.RootElement();
    if (!root) {
        if (!doc.FirstChild())
            doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
        root = doc.LinkEndChild(new TiXmlElement("MapInfo"))->ToElement();
    }
    if (!root->FirstChildElement("Maps")) {
        // InsertBeforeChild and InsertEndChild copy their argument, so a stack element is enough.
        // Maps is placed before NextMap when NextMap exists.
        const TiXmlElement fresh("Maps");
        if (TiXmlElement *next = root->FirstChildElement("NextMap"))
            root->InsertBeforeChild(next, fresh);
        else
            root->InsertEndChild(fresh);
    }
    TiXmlElement *next = root->FirstChildElement("NextMap");
    if (!next)
        next = root->LinkEndChild(new TiXmlElement("NextMap"))->ToElement();
    // Past the highest id the next is the lowest free one, counted again from 1.
    const int highest = highestMapId(root);
    // NextMap is reset when its id does not exceed an id in use, or when the highest id leaves no
    // room above it.
    if (attribute(next, "id").toInt() <= highest || highest == std::numeric_limits<int>::max())
        next->SetAttribute("id", mapIdAfter(root, highest));
}

bool CMapDocument::isValidMapName(const QString &name)
{
    if (name.isEmpty())
        return false;
    static const QString refused = QStringLiteral(".[]%/\\*?<>|");
    // Control characters and any character in the refused set reject the name.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || refused.contains(c))
            return false;
    return true;
}

void CMapDocument::setPictureFolder(const QString &folder)
{
    g_pictureFolder = folder;
}

QString CMapDocument::pictureFolder()
{
    return g_pictureFolder;
}

QString CMapDocument::pictureName(const QString &stored)
{
    // Only the last path part of the stored image path is used, and only if CMapFolder accepts it
    // as an entry name; otherwise the result is empty.
    const QString name = QFileInfo(stored).fileName();
    return CMapFolder::isEntryName(name) ? name : QString();
}

bool CMapDocument::removePicture(const QString &stored)
{
    return CMapFolder(g_pictureFolder).remove(pictureName(stored));
}
