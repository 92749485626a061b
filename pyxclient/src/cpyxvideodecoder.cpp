/*
 * Decodes one video stream of a file through FFmpeg and gives random access by frame index. open
 * decodes the first picture and either scans every packet to count frames and key frames or
 * estimates the count from the stream header. frameAt reuses the current decoder position when it
 * can; otherwise reposition reopens the input and skips packets up to the nearest earlier key
 * frame. Frame indices are treated as video packet indices throughout.
 */
#include "cpyxvideodecoder.h"

#include "cpyxvideoencoder.h"

#include "platform/cregularfile.h"

#include <QByteArray>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace {

void setDecodeError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Keeps a played file's memory to a few pictures of this size.
constexpr int kMaxLongSide = 7680;
constexpr int kMaxShortSide = 4320;

double rateOf(AVRational r)
{
    // A missing or zero rate gives 0, so callers can fall back to another rate.
    return r.num > 0 && r.den > 0 ? double(r.num) / double(r.den) : 0.0;
}

} // namespace

bool CPyxVideoDecoder::pictureSizeAllowed(int width, int height)
{
    // The check works either way round: 3840x2160 and 4320x7680 pass, while 8000x100 is refused
    // because its long side exceeds 7680.
    return width > 0 && height > 0 && qMax(width, height) <= kMaxLongSide
           && qMin(width, height) <= kMaxShortSide;
}

QString CPyxVideoDecoder::pictureSizeRefusal()
{
    return QStringLiteral("the pictures are larger than %1 x %2").arg(kMaxLongSide).arg(kMaxShortSide);
}

CPyxVideoDecoder::~CPyxVideoDecoder()
{
    close();
}

bool CPyxVideoDecoder::open(const QString &path, bool scan, QString *error)
{
    CPyxVideoEncoder::quietLogs();
    close();
    m_path = path;
    if (!openInput(error))
        return false;
    QImage first;
    // Decoding the first picture shows that the file really decodes and gives the actual picture
    // size.
    if (!decodeNext(true, &first) || first.isNull()) {
        setDecodeError(error, QStringLiteral("no picture can be decoded"));
        close();
        return false;
    }
    m_width = first.width();
    m_height = first.height();
    m_last = first;
    m_lastIndex = 0;
    if (scan) {
        if (!scanPackets()) {
            setDecodeError(error, QStringLiteral("the file cannot be read"));
            close();
            return false;
        }
    } else {
        const AVStream *st = m_format->streams[m_stream];
        int64_t frames = st->nb_frames;
        // Without a scan, the count comes from the header or from the duration in microseconds:
        // 10,000,000 at 25 fps gives 250 frames, and the result is never below 1.
        if (frames <= 0 && m_format->duration > 0)
            frames = int64_t(double(m_format->duration) / AV_TIME_BASE * m_fps);
        m_frameCount = int(std::clamp<int64_t>(frames, 1, INT32_MAX));
    }
    return true;
}

void CPyxVideoDecoder::close()
{
    closeInput();
    sws_freeContext(m_sws);
    m_sws = nullptr;
    m_frameCount = 0;
    m_keyFrames.clear();
    m_last = QImage();
    m_lastIndex = -1;
}

int64_t CPyxVideoDecoder::durationMs() const
{
    return m_fps > 0 ? int64_t(double(m_frameCount) * 1000.0 / m_fps) : 0;
}

bool CPyxVideoDecoder::openInput(QString *error)
{
    closeInput();
    const QByteArray file = m_path.toLocal8Bit();
    // Anything other than a regular file, such as a directory or device, is refused before FFmpeg
    // opens it.
    if (!CRegularFile::absentOrRegular(m_path)) {
        setDecodeError(error, QStringLiteral("not a regular file"));
        return false;
    }
    if (avformat_open_input(&m_format, file.constData(), nullptr, nullptr) < 0) {
        m_format = nullptr;
        setDecodeError(error, QStringLiteral("the file cannot be opened"));
        return false;
    }
    if (avformat_find_stream_info(m_format, nullptr) < 0) {
        setDecodeError(error, QStringLiteral("the file holds no readable stream"));
        closeInput();
        return false;
    }
    const AVCodec *codec = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec) {
        setDecodeError(error, QStringLiteral("the file holds no decodable video"));
        closeInput();
        return false;
    }
    const AVStream *st = m_format->streams[m_stream];
    // The size is checked here only if the header states a width; convert checks every decoded
    // frame as well.
    if (st->codecpar->width > 0 && !pictureSizeAllowed(st->codecpar->width, st->codecpar->height)) {
        setDecodeError(error, pictureSizeRefusal());
        closeInput();
        return false;
    }
    m_codec = avcodec_alloc_context3(codec);
    if (!m_codec || avcodec_parameters_to_context(m_codec, st->codecpar) < 0) {
        setDecodeError(error, QStringLiteral("out of memory"));
        closeInput();
        return false;
    }
    m_codec->thread_count = 1;
    if (avcodec_open2(m_codec, codec, nullptr) < 0) {
        setDecodeError(error, QStringLiteral("the video cannot be decoded"));
        closeInput();
        return false;
    }
    m_codecName = QString::fromLatin1(codec->name);
    // The average rate is preferred, then the base rate; anything outside 1 to 240 fps falls back
    // to 25.
    double fps = rateOf(st->avg_frame_rate);
    if (fps <= 0)
        fps = rateOf(st->r_frame_rate);
    m_fps = fps >= 1 && fps <= 240 ? fps : 25.0;
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    m_packetsRead = 0;
    m_nextFrame = 0;
    m_inputEnded = false;
    return m_frame && m_packet;
}

void CPyxVideoDecoder::closeInput()
{
    // These FFmpeg free calls accept null and reset the pointers, so closeInput can run on a
    // half-opened input.
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    if (m_format)
        avformat_close_input(&m_format);
    m_format = nullptr;
    m_stream = -1;
}

bool CPyxVideoDecoder::scanPackets()
{
    // open has already consumed packets, so the scan reads from a freshly opened input.
    if (!openInput(nullptr))
        return false;
    m_keyFrames.clear();
    int count = 0;
    while (av_read_frame(m_format, m_packet) >= 0) {
        if (m_packet->stream_index == m_stream) {
            // The first video packet counts as a key frame even without the flag, so the list
            // always starts with 0 and frameAt always finds a starting point.
            if ((m_packet->flags & AV_PKT_FLAG_KEY) || count == 0)
                m_keyFrames.push_back(count);
            ++count;
        }
        av_packet_unref(m_packet);
    }
    m_frameCount = qMax(1, count);
    // The input is reopened again so decoding restarts at packet 0 after the scan has reached the
    // end.
    return openInput(nullptr);
}

bool CPyxVideoDecoder::reposition(int keyFrame)
{
    // Going backwards is only possible by reopening: with 300 packets read, key frame 250 means
    // reopening and skipping 250 video packets.
    if (keyFrame < m_packetsRead || !m_codec) {
        if (!openInput(nullptr))
            return false;
    }
    while (m_packetsRead < keyFrame) {
        if (av_read_frame(m_format, m_packet) < 0)
            return false;
        if (m_packet->stream_index == m_stream)
            ++m_packetsRead;
        av_packet_unref(m_packet);
    }
    // The flush discards frames buffered from before the jump, so the next frame decoded belongs
    // to keyFrame.
    avcodec_flush_buffers(m_codec);
    m_nextFrame = keyFrame;
    m_inputEnded = false;
    return true;
}

bool CPyxVideoDecoder::decodeNext(bool keep, QImage *out)
{
    if (!m_codec)
        return false;
    for (;;) {
        const int rc = avcodec_receive_frame(m_codec, m_frame);
        if (rc == 0) {
            ++m_nextFrame;
            if (keep)
                *out = convert();
            av_frame_unref(m_frame);
            return true;
        }
        // EAGAIN means the decoder needs more input. Any other error, or EAGAIN after the input
        // has ended, means no frames are left.
        if (rc != AVERROR(EAGAIN) || m_inputEnded)
            return false;
        for (;;) {
            if (av_read_frame(m_format, m_packet) < 0) {
                m_inputEnded = true;
                // A null packet puts the decoder into draining mode, so the frames it still holds
                // come out before EOF.
                avcodec_send_packet(m_codec, nullptr);
                break;
            }
            if (m_packet->stream_index != m_stream) {
                av_packet_unref(m_packet);
                continue;
            }
            ++m_packetsRead;
            // A damaged packet is skipped; the next one is tried.
            const int sent = avcodec_send_packet(m_codec, m_packet);
            av_packet_unref(m_packet);
            if (sent >= 0)
                break;
        }
    }
}

QImage CPyxVideoDecoder::convert()
{
    const int w = m_frame->width;
    const int h = m_frame->height;
    if (!pictureSizeAllowed(w, h))
        return QImage();
    // The cached context is reused while size and format stay the same. BGRA byte order matches
    // QImage's RGB32 layout on little-endian hosts.
    m_sws = sws_getCachedContext(m_sws, w, h, AVPixelFormat(m_frame->format), w, h, AV_PIX_FMT_BGRA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_sws)
        return QImage();
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    uint8_t *dst[1] = {image.bits()};
    const int dstStride[1] = {int(image.bytesPerLine())};
    sws_scale(m_sws, m_frame->data, m_frame->linesize, 0, h, dst, dstStride);
    return image;
}

QImage CPyxVideoDecoder::frameAt(int index)
{
    if (!m_format || m_frameCount <= 0)
        return QImage();
    index = std::clamp(index, 0, m_frameCount - 1);
    if (index == m_lastIndex)
        return m_last;
    int key = 0;
    // The key frame is the last one at or before index: with key frames {0, 50, 100} and index 75,
    // upper_bound points at 100, so decoding starts at 50.
    const auto it = std::upper_bound(m_keyFrames.begin(), m_keyFrames.end(), index);
    if (it != m_keyFrames.begin())
        key = *(it - 1);
    // Decoding continues forward from the current position unless the target lies behind it or a
    // key frame lies beyond it, where jumping is cheaper than decoding through.
    if (index < m_nextFrame || key > m_nextFrame) {
        if (!reposition(key))
            return m_last;
    }
    QImage image;
    while (m_nextFrame <= index) {
        // Only the target frame is converted; the frames before it are decoded and discarded.
        if (!decodeNext(m_nextFrame == index, &image))
            break;
    }
    // If decoding fails, the previous picture stays cached and is returned.
    if (!image.isNull()) {
        m_last = image;
        m_lastIndex = index;
    }
    return m_last;
}
