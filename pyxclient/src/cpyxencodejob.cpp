/*
 * Wraps one CPyxVideoEncoder for a single file. open prepares the folder and the encoder, write
 * renders each frame from a cached scaled picture plus its overlay, and close or discard finish
 * the file.
 */
#include "cpyxencodejob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool CPyxEncodeJob::open(const QString &path, int width, int height, int fps)
{
    m_path = path;
    m_failed = false;
    m_base = QImage();
    m_sceneKey = -1;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A failed open leaves m_failed set and no file on disk.
    if (!m_encoder.open(path, width, height, fps, &m_error)) {
        m_failed = true;
        QFile::remove(path);
        return false;
    }
    return true;
}

bool CPyxEncodeJob::write(const QImage &scene, const QRectF &part, const PyxView &view,
                          const PyxOverlay &overlay)
{
    if (m_failed || !m_encoder.isOpen())
        return false;
    // The scaled picture is rebuilt only when the scene (by cacheKey), the part or the view
    // changes, so frames of one still scene cost only the overlay drawing.
    if (m_base.isNull() || m_sceneKey != scene.cacheKey() || m_part != part || !(m_view == view)) {
        m_base = CPyxPicture::viewImage(scene, part, QSize(m_encoder.width(), m_encoder.height()), view);
        m_sceneKey = scene.cacheKey();
        m_part = part;
        m_view = view;
    }
    if (!m_encoder.write(CPyxPicture::compose(m_base, overlay))) {
        m_failed = true;
        m_error = QStringLiteral("the video cannot be written");
        return false;
    }
    return true;
}

bool CPyxEncodeJob::close()
{
    // A job that was never opened reports only whether it failed.
    if (!m_encoder.isOpen())
        return !m_failed;
    const bool ok = m_encoder.close() && !m_failed;
    m_base = QImage();
    return ok;
}

void CPyxEncodeJob::discard()
{
    m_encoder.abandon();
    m_base = QImage();
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}
