// Copies the H.264 video of a file into an AVI file without re-encoding.
#ifndef CPYXREMUX_H
#define CPYXREMUX_H

#include <QString>

class CPyxRemux
{
public:
    // True when FFmpeg reads the file and its video is H.264.
    static bool isH264(const QString &path);
    // Writes target (replacing it) from the H.264 video of source; on failure
    // nothing is left at target and error says why.
    static bool h264ToAvi(const QString &source, const QString &target, QString *error = nullptr);
};

#endif // CPYXREMUX_H
