/*
 * Takes face frames from any thread into fixed buffers, lets a saver thread copy and publish each
 * new frame through CGlobalLogic, and in the GUI thread saves each present face as a PNG and lists
 * it. setFaceFrame writes the buffers under m_mutex and then raises m_newFrame. saverLoop consumes
 * that flag, copies the buffers into a Frame kept in m_published and passes pointers into that
 * copy on. SetAllAiFaceInfo releases older Frames once one of them arrives. The saver starts in
 * the constructor and must be stopped before the buffers and Frames are destroyed, which the
 * destructor does.
 */
#include "caifacerightinfowidget.h"

#include "faceattributes.h"
#include "bridge/cgloballogic.h"
#include "core/cboundedfile.h"
#include "core/cmythread.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QListWidget>
#include <QMutexLocker>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kItemHeight = 110;
constexpr int kSaverStopWaitMs = 200;
// Frames published and not yet shown; the saver waits beyond this.
constexpr size_t kMaxPending = 4;

} // namespace

CAiFaceRightInfoWidget::CAiFaceRightInfoWidget(QWidget *parent)
    : QWidget(parent)
    , m_faces(kMaxFrameFaces)
    , m_picture(size_t(MaxWidth) * MaxHeight * 3)
    , m_saver(new CMyThread(this))
    , m_female(tr("Female"))
    , m_male(tr("Male"))
    , m_list(new QListWidget(this))
{
    // The buffers are sized once for the largest frame, kMaxFrameFaces records and 4096 × 2048 × 3
    // bytes, so setFaceFrame never reallocates; the records start zeroed.
    std::memset(m_faces.data(), 0, m_faces.size() * sizeof(PYX_AIFaceInfo_CV_Face));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list->setMovement(QListView::Static);
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(85, 85));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_list->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    layout->addWidget(m_list);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::emitSetAiFaceInfo, this,
            &CAiFaceRightInfoWidget::SetAllAiFaceInfo);

    // The saver gets this widget as its argument, and m_stop is cleared before start so the loop
    // runs from its first check.
    m_saver->setThreadFunc(&CAiFaceRightInfoWidget::saverThreadEntry, this);
    m_stop = false;
    m_saver->start();
}

CAiFaceRightInfoWidget::~CAiFaceRightInfoWidget()
{
    // Stopped first so the saver neither reads the buffers nor publishes a new Frame while the
    // members are being destroyed.
    stopSaver();
    // Frames already handed on are delivered while their copies still exist.
    if (QThread::currentThread() == thread())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void CAiFaceRightInfoWidget::stopSaver()
{
    // Waits 200 ms, then without limit, so the call returns only after the thread has ended.
    m_stop = true;
    // The loop sleeps 1 ms between passes; the buffers must not go while it runs.
    if (!m_saver->wait(kSaverStopWaitMs))
        m_saver->wait();
}

bool CAiFaceRightInfoWidget::setFaceFrame(int count, const PYX_AIFaceInfo_CV_Face *faces,
                                          const unsigned char *picture, int width, int height, int newFrame)
{
    // The pixel count is multiplied in 64 bits so a huge width and height cannot overflow past the
    // check. A refused frame leaves the buffers and the flag unchanged.
    if (count < 1 || count > kMaxFrameFaces || !faces || !picture || width <= 0 || height <= 0
        || qint64(width) * height > qint64(MaxWidth) * MaxHeight)
        return false;
    {
        QMutexLocker lock(&m_mutex);
        m_count = count;
        m_width = width;
        m_height = height;
        // Records past count are zeroed so the fixed-size copy in saverLoop carries no faces from
        // an earlier frame.
        std::memcpy(m_faces.data(), faces, size_t(count) * sizeof(PYX_AIFaceInfo_CV_Face));
        std::memset(m_faces.data() + count, 0,
                    size_t(kMaxFrameFaces - count) * sizeof(PYX_AIFaceInfo_CV_Face));
        // The picture is width × height × 3 bytes with rows packed without padding, which the
        // stride in saveFace assumes.
        std::memcpy(m_picture.data(), picture, size_t(width) * size_t(height) * 3);
    }
    // Set after the copy: the saver never sees the flag before the frame.
    m_newFrame.store(newFrame, std::memory_order_release);
    return true;
}

int CAiFaceRightInfoWidget::saverThreadEntry(void *widget)
{
    if (widget)
        static_cast<CAiFaceRightInfoWidget *>(widget)->saverLoop();
    return 0;
}

void CAiFaceRightInfoWidget::saverLoop()
{
    while (!m_stop.load()) {
        bool backlog = false;
        {
            std::lock_guard<std::mutex> g(m_publishLock);
            backlog = m_published.size() >= kMaxPending;
        }
        // While four or more Frames are published, the flag stays set, so the latest frame is
        // taken once the receivers catch up. Frames written in the meantime overwrite the buffers,
        // and only the newest is published.
        if (!backlog && m_newFrame.exchange(0, std::memory_order_acq_rel) != 0) {
            // The receivers read a copy, never the buffers setFaceFrame writes.
            auto frame = std::make_unique<Frame>();
            {
                QMutexLocker lock(&m_mutex);
                frame->count = m_count;
                frame->width = m_width;
                frame->height = m_height;
                frame->faces = m_faces;
                // Only the frame's own bytes are copied, while faces copies all kMaxFrameFaces
                // records.
                frame->picture.assign(m_picture.begin(), m_picture.begin() + size_t(m_width) * m_height * 3);
            }
            // The raw pointer stays valid after the move because the Frame lives in m_published
            // until SetAllAiFaceInfo erases it.
            Frame *published = frame.get();
            {
                std::lock_guard<std::mutex> g(m_publishLock);
                m_published.push_back(std::move(frame));
            }
            CGlobalLogic::Instance()->setAiFaceInfo(published->count, published->faces.data(),
                                                    published->picture.data(), published->width,
                                                    published->height);
        }
        CMyThread::sleep(1);
    }
}

void CAiFaceRightInfoWidget::onGetMaxShowFaceInfoNum(int height)
{
    // Example: a 500-pixel-high widget gives 500 / 110 = 4 items.
    m_maxShow = height / kItemHeight;
}

QString CAiFaceRightInfoWidget::snapshotFile(int faceIndex) const
{
    // The name depends only on the face's index within its frame, so each frame overwrites the
    // files of the one before.
    return CGlobalLogic::Instance()->getCapturePath() + QStringLiteral("/face_image_%1.png").arg(faceIndex);
}

bool CAiFaceRightInfoWidget::saveFace(const PYX_AIFaceInfo_CV_Face &face, int index,
                                      const unsigned char *picture, int width, int height) const
{
    // The rectangle is clipped to the picture; the width goes down to whole 32-bit words.
    const int left = std::clamp(face.left, 0, width);
    const int top = std::clamp(face.top, 0, height);
    const int right = std::clamp(face.right, 0, width);
    const int bottom = std::clamp(face.bottom, 0, height);
    // Example: left 10 and right 53 give 43, cut to 40.
    const int cutWidth = (right - left) / 4 * 4;
    const int cutHeight = bottom - top;
    if (cutWidth <= 0 || cutHeight <= 0)
        return false;
    QImage cut(cutWidth, cutHeight, QImage::Format_RGB888);
    const size_t stride = size_t(width) * 3;
    for (int y = 0; y < cutHeight; ++y) {
        const unsigned char *from = picture + size_t(top + y) * stride + size_t(left) * 3;
        unsigned char *to = cut.scanLine(y);
        for (int x = 0; x < cutWidth; ++x) {
            // The first and third byte of each pixel are exchanged, so the source stores its
            // channels in the reverse of RGB888's order.
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    cut.save(snapshotFile(index), "PNG");
    return true;
}

void CAiFaceRightInfoWidget::SetAllAiFaceInfo(int count, PYX_AIFaceInfo_CV_Face *faces,
                                              unsigned char *picture, int width, int height)
{
    {
        // Frames of ours published before this one are shown by every receiver by now.
        std::lock_guard<std::mutex> g(m_publishLock);
        // The Frame is matched by its faces pointer; a frame that is not found in m_published
        // erases nothing.
        const auto mine =
            std::find_if(m_published.begin(), m_published.end(),
                         [faces](const std::unique_ptr<Frame> &f) { return f->faces.data() == faces; });
        if (mine != m_published.end())
            m_published.erase(m_published.begin(), mine);
    }
    // Invalid input still reports frameHandled(0), so followers get one signal for each delivery.
    if (count < 1 || count > kMaxFrameFaces || !faces || !picture || width <= 0 || height <= 0) {
        emit frameHandled(0);
        return;
    }
    QDir().mkpath(CGlobalLogic::Instance()->getCapturePath());
    QList<int> saved;
    for (int k = 0; k < count; ++k) {
        // Faces aged 0 or below, or whose clipped rectangle is empty, are neither saved nor
        // listed.
        if (faces[k].age > 0 && saveFace(faces[k], k, picture, width, height))
            saved << k;
    }
    if (saved.isEmpty()) {
        emit frameHandled(0);
        return;
    }
    // The row limit is recomputed from the current height before each frame is listed.
    onGetMaxShowFaceInfoNum(this->height());
    int added = 0;
    for (const int k : std::as_const(saved)) {
        if (added >= m_maxShow)
            break;
        // Example: with m_maxShow 4, four items and two saved faces, each pass drops item 3 and
        // inserts at the top, leaving four items with the new ones first and the last saved face
        // on top. With m_maxShow 0, nothing is added.
        while (m_list->count() >= m_maxShow)
            delete m_list->takeItem(m_maxShow - 1);
        // The icon is read back from the PNG that saveFace has just written.
        auto *item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(CBoundedFile::loadImage(snapshotFile(k)))),
            QStringLiteral("%1 %2").arg(faces[k].gender > 0 ? m_male : m_female).arg(faces[k].age));
        item->setSizeHint(QSize(98, 105));
        m_list->insertItem(0, item);
        ++added;
    }
    emit frameHandled(added);
}
