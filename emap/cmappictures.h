#ifndef CMAPPICTURES_H
#define CMAPPICTURES_H

#include <QPixmap>
#include <QString>

// Map pictures, decoded once per file and shared by every map that names the file. A
// picture is decoded at most kMaxSide pixels on its longer side; its logical size (the
// device pixel ratio) stays the file's own, so positions on the map keep their meaning.
// All pictures held together stay within kMaxBytes; beyond that a map gets a
// placeholder of the same logical size that says why.
class CMapPictures
{
public:
    static constexpr int kMaxSide = 4096;
    static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;

    // The picture of the file of that name in the user's picture folder, opened once,
    // inside the folder itself and never through a link; null when it is no picture, or
    // a link or no regular file (with a warning line). A placeholder comes with its
    // reason in refusal (empty otherwise).
    static QPixmap load(const QString &name, QString *refusal = nullptr);
    // Bytes of decoded pictures held, and the number of pictures.
    static qint64 heldBytes();
    static int heldCount();
    // Drops the pictures no map uses any more.
    static void releaseUnused();

private:
    CMapPictures() = delete;
};

#endif // CMAPPICTURES_H
