#ifndef CBOUNDEDFILE_H
#define CBOUNDEDFILE_H

#include <QByteArray>
#include <QString>

class TiXmlDocument;

// Reading files from outside within fixed bounds. Every limit lies far above what
// the program writes itself; a file beyond one is treated as damaged, as if it
// could not be read, and a warning line names it.
class CBoundedFile
{
public:
    // Text settings files (INI, version file, style sheet).
    static constexpr qint64 SettingsLimit = 1024 * 1024;
    // XML files (skin, saved view).
    static constexpr qint64 XmlLimit = 4 * 1024 * 1024;
    // Deepest element nesting an XML file may have.
    static constexpr int XmlDepthLimit = 64;

    enum class Result
    {
        Ok,
        Missing, // absent or unreadable
        TooLarge
    };

    // Reads the whole file when it holds at most limit bytes.
    static Result read(const QString &path, qint64 limit, QByteArray *out);

    // Whether the elements of an XML text nest no deeper than limit. Counts every
    // start tag that is not closed in place; comments, declarations, CDATA and
    // quoted attribute values are skipped, so the count is never below the real depth.
    static bool xmlDepthWithin(const QByteArray &xml, int limit);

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
