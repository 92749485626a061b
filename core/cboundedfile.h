#ifndef CBOUNDEDFILE_H
#define CBOUNDEDFILE_H

#include <QByteArray>
#include <QString>

class QImage;
class QTranslator;
class TiXmlDocument;

// Reading files from outside within fixed bounds. Every limit lies far above what
// the program writes itself; a file beyond one is treated as damaged, as if it
// could not be read, and a warning line names it. Only regular files are read
// (CRegularFile): a pipe, device, socket or folder in a file's place is refused
// without blocking, with a warning line naming it.
class CBoundedFile
{
public:
    // Text settings files (INI, version file, style sheet).
    static constexpr qint64 SettingsLimit = 1024 * 1024;
    // XML files (skin, saved view).
    static constexpr qint64 XmlLimit = 4 * 1024 * 1024;
    // Translation catalogues and pictures.
    static constexpr qint64 CatalogueLimit = 64 * 1024 * 1024;
    // Deepest element nesting an XML file may have.
    static constexpr int XmlDepthLimit = 64;

    enum class Result
    {
        Ok,
        Missing, // absent or unreadable
        TooLarge,
        NotRegular // a pipe, device, socket or folder
    };

    // The name to give QSettings, which opens the file itself: path when it is absent or
    // a regular file, else empty (reads give the defaults, sync() reports an access error).
    static QString settingsPath(const QString &path);

    // Reads the whole file when it holds at most limit bytes.
    static Result read(const QString &path, qint64 limit, QByteArray *out);

    // Whether the elements of an XML text nest no deeper than limit. Counts every
    // start tag that is not closed in place; comments, declarations, CDATA and
    // quoted attribute values are skipped, so the count is never below the real depth.
    static bool xmlDepthWithin(const QByteArray &xml, int limit);

    // The permissions of a copy: the source's, as QFile::copy gives them, or owner-only
    // (0600) from the copy's creation on.
    enum class CopyMode
    {
        SourcePermissions,
        OwnerOnly,
    };

    // Copies a regular file to a new file (an existing one is never replaced); false when
    // from is no regular file or the copy fails (then nothing is left at to).
    static bool copy(const QString &from, const QString &to, CopyMode mode = CopyMode::SourcePermissions);

    // Loads a translation catalogue read within the limit; the translator keeps the bytes.
    static bool loadTranslator(QTranslator &translator, const QString &path);

    // A picture read within the limit; a null image when it cannot be read.
    static QImage loadImage(const QString &path);

    // Parses an XML file into doc (as TiXmlDocument::LoadFile does, line ends
    // normalised) when it is within the size and depth limits. False when the file
    // is missing, beyond a limit (with a warning) or not well formed.
    static bool loadXml(TiXmlDocument &doc, const QString &path);

    // Moves a damaged file aside as "<path>.bad", replacing an older one. False when
    // the file stays where it is.
    static bool setAside(const QString &path);

    // The warning line for a file treated as damaged.
    static void warnDamaged(const QString &path, const char *why);

private:
    CBoundedFile() = delete;
};

#endif // CBOUNDEDFILE_H
