// One video file being written on the I/O thread: the encoder and the channel's
// picture scaled once to the file's size, over which each frame's overlay is drawn.
#ifndef CPYXENCODEJOB_H
#define CPYXENCODEJOB_H

#include "cpyxpicture.h"
#include "cpyxvideoencoder.h"

#include <QImage>
#include <QRectF>
#include <QString>

class CPyxEncodeJob
{
public:
    bool open(const QString &path, int width, int height, int fps);
    // Appends one frame: the part of the scene seen through view, with the overlay.
    bool write(const QImage &scene, const QRectF &part, const PyxView &view, const PyxOverlay &overlay);
    // Closes the file; false when writing failed at any point.
    bool close();
    // Closes and deletes the file.
    void discard();

    bool failed() const { return m_failed; }
    bool isOpen() const { return m_encoder.isOpen(); }
    int frames() const { return m_encoder.framesWritten(); }
    QString path() const { return m_path; }
    QString error() const { return m_error; }

private:
    CPyxVideoEncoder m_encoder;
    QString m_path;
    QString m_error;
    QImage m_base;
    qint64 m_sceneKey = -1;
    QRectF m_part;
    PyxView m_view;
    bool m_failed = false;
};

#endif // CPYXENCODEJOB_H
