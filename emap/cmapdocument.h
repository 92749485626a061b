#ifndef CMAPDOCUMENT_H
#define CMAPDOCUMENT_H

#include <QPoint>
#include <QString>

class TiXmlDocument;
class TiXmlElement;

// The user's map file (map.xml) and picture folder: reading, writing and the rules
// that keep both inside the user's folder.
class CMapDocument
{
public:
    // An attribute as text (local 8-bit); empty when absent.
    static QString attribute(const TiXmlElement *element, const char *name);
    // "x:y" of an element's pos, each half signed (0 when not a number); a pos without
    // colon gives its value for both halves, no pos (0, 0).
    static QPoint position(const TiXmlElement *element);
    static QString positionText(const QPoint &point);
    // A camera's id "device_channel": each half a number within int, 0 when it is not.
    struct CameraId
    {
        int device = 0;
        int channel = 0;
    };
    static CameraId cameraId(const QString &id);

    // A new document: declaration, MapInfo with an empty Maps and NextMap id 1.
    static void makeNew(TiXmlDocument &doc);
    // Parses the file into doc; false when it cannot be read or is not well formed.
    static bool load(TiXmlDocument &doc, const QString &path);
    // Writes the document through a temporary file that then replaces the file.
    static bool save(const TiXmlDocument &doc, const QString &path);

    // Gives the root the Maps and NextMap a map needs: a missing root becomes MapInfo,
    // and NextMap's id is raised above every map id in the file.
    static void repair(TiXmlDocument &doc);
    // Map elements below (and including) element, at any depth.
    static int highestMapId(const TiXmlElement *element);
    // The first id after id that no map below root holds; past int's end (or for a
    // negative id) counting starts again at 1.
    static int mapIdAfter(const TiXmlElement *root, int id);

    // A map name that can serve as a file name: not empty, no control character and
    // none of . [ ] % / \ * ? < > |.
    static bool isValidMapName(const QString &name);

    // The user's picture folder: pictures are read and deleted only inside it.
    static void setPictureFolder(const QString &folder);
    static QString pictureFolder();
    // The picture a stored image path names: the file of that name in the picture
    // folder, wherever the path points (another program folder, another user's, none of
    // ours, or out of the folder through "..", its text beginning with the folder's).
    // Empty when the path ends in no usable name ("", ".", "..").
    static QString pictureName(const QString &stored);
    // Deletes the picture the stored path names (a link there, not what it points to).
    static bool removePicture(const QString &stored);

private:
    CMapDocument() = delete;
};

#endif // CMAPDOCUMENT_H
