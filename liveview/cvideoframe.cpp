/*
 * Holds a pane's inner frame state. It keeps a copy of the latest buffer fed through
 * slot_BufferChanged and three image paths, of which the small kind paints the second. An optional
 * rubber-band overlay is created on first use and kept sized to the frame.
 */
#include "liveview/cvideoframe.h"

#include "liveview/crubberbandoverlay.h"
#include "liveview/liveviewlog.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>

namespace {

// Marker of the small frame's diagnostic lines.
const char *const kImageTrace = "CVideoFrame------>>>>>>";

} // namespace

CVideoFrame::CVideoFrame(QWidget *surface, int kind)
    : QFrame(surface)
    , m_kind(kind)
{
}

void CVideoFrame::setRubberBand(const QPoint &p1, const QPoint &p2)
{
    // The overlay is created only for a non-empty band; once made it stays, and equal corners just
    // clear it.
    if (!m_rubberBand) {
        if (p1 == p2)
            return;
        m_rubberBand = new CRubberBandOverlay(this);
        m_rubberBand->setGeometry(rect());
        m_rubberBand->show();
    }
    m_rubberBand->setCorners(p1, p2);
}

void CVideoFrame::slot_BufferChanged(ulong buffer, int width, int height, int length)
{
    // 0 drops the copy and frees its bytes; 1 marks no buffer but keeps the allocation; any other
    // value is read as the address of length bytes.
    if (buffer == 0) {
        m_width = m_height = m_length = 0;
        m_buffer.clear();
        m_hasBuffer = false;
        qCDebug(lcLiveView) << "on slot_bufferChange()-->NULL == dwBuffer";
    } else if (buffer == 1) {
        m_hasBuffer = false;
        m_width = m_height = m_length = 0;
        qCDebug(lcLiveView) << "on slot_bufferChange()-->1 == dwBuffer";
    } else if (length > 0) {
        // The array is resized only when width, height or length differ, so a steady stream reuses
        // one allocation.
        if (width != m_width || height != m_height || length != m_length) {
            m_buffer.resize(length);
            m_width = width;
            m_height = height;
            m_length = length;
        }
        memcpy(m_buffer.data(), reinterpret_cast<const void *>(buffer), size_t(length));
        m_hasBuffer = true;
    }
    // Sent on every call, including when a non-positive length left everything unchanged.
    emit setWndStatus(m_hasBuffer ? 1 : 0);
}

void CVideoFrame::slot_setImageBack(int flag, int, QString first, QString second, QString third, char *,
                                    char *)
{
    m_showImage = flag != 0;
    m_paths[0] = first;
    m_paths[1] = second;
    m_paths[2] = third;
    update();
}

void CVideoFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_kind != SmallKind || !m_showImage)
        return;
    if (m_paths[1].isEmpty()) {
        qCDebug(lcLiveView) << kImageTrace << "return FilePath Null";
        return;
    }
    const QImage image(m_paths[1]);
    if (image.isNull()) {
        qCDebug(lcLiveView) << kImageTrace << "return Image Null";
        return;
    }
    QPainter painter(this);
    // Scaled to the frame inset by one pixel on each side: a 200x150 frame gets a 198x148 image
    // drawn from (0,0).
    painter.drawImage(QPoint(0, 0), image.scaled(rect().adjusted(1, 1, -1, -1).size()));
}

void CVideoFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_rubberBand)
        m_rubberBand->setGeometry(rect());
}
