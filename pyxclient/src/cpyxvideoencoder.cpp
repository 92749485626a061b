/*
 * Writes pictures to a raw H.264 file with libx264. open sets up the muxer, encoder, output file
 * and one reusable YUV420P frame; write scales each picture into that frame, encodes it and passes
 * every finished packet through drain to the file. close flushes the encoder and writes the
 * trailer, abandon drops the file without finishing it, and release frees everything. After any
 * encode or write error, m_failed makes later writes refuse until the next open.
 */
#include "cpyxvideoencoder.h"

#include <QByteArray>
#include <QImage>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <mutex>

namespace {

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof(text));
    return QString::fromLocal8Bit(text);
}

void setEncodeError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

void CPyxVideoEncoder::quietLogs()
{
    static std::once_flag once;
    // Runs once per process, so only fatal FFmpeg messages are printed, whether the encoder or the
    // decoder starts first.
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

CPyxVideoEncoder::~CPyxVideoEncoder()
{
    abandon();
}

bool CPyxVideoEncoder::open(const QString &path, int width, int height, int fps, QString *error)
{
    quietLogs();
    abandon();
    if (width < 2 || height < 2 || fps < 1) {
        setEncodeError(error, QStringLiteral("invalid picture size or rate"));
        return false;
    }
    // Both sizes are rounded up to even because YUV420P halves the chroma planes: 641x481 becomes
    // 642x482.
    m_width = (width + 1) & ~1;
    m_height = (height + 1) & ~1;
    m_path = path;
    m_frames = 0;
    m_failed = false;

    const QByteArray file = path.toLocal8Bit();
    int rc = avformat_alloc_output_context2(&m_format, nullptr, "h264", file.constData());
    if (rc < 0 || !m_format) {
        setEncodeError(error, avError(rc));
        release();
        return false;
    }
    const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        setEncodeError(error, QStringLiteral("the x264 encoder is not available"));
        release();
        return false;
    }
    m_codec = avcodec_alloc_context3(codec);
    m_codec->width = m_width;
    m_codec->height = m_height;
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // With a time base of 1/fps, each frame's pts is simply its frame number.
    m_codec->time_base = AVRational{1, fps};
    m_codec->framerate = AVRational{fps, 1};
    // A key frame every two seconds: every 50 frames at 25 fps, and a value of at least 1.
    m_codec->gop_size = qMax(1, fps * 2);
    // With no B-frames and zerolatency tuning, each frame's packet comes out right after the frame
    // is sent, so write can drain at once.
    m_codec->max_b_frames = 0;
    m_codec->thread_count = 1;
    av_opt_set(m_codec->priv_data, "preset", "ultrafast", 0);
    av_opt_set(m_codec->priv_data, "tune", "zerolatency", 0);
    av_opt_set(m_codec->priv_data, "crf", "28", 0);
    rc = avcodec_open2(m_codec, codec, nullptr);
    if (rc < 0) {
        setEncodeError(error, avError(rc));
        release();
        return false;
    }
    m_stream = avformat_new_stream(m_format, nullptr);
    if (!m_stream) {
        setEncodeError(error, QStringLiteral("cannot add a video stream"));
        release();
        return false;
    }
    m_stream->time_base = m_codec->time_base;
    avcodec_parameters_from_context(m_stream->codecpar, m_codec);
    rc = avio_open(&m_format->pb, file.constData(), AVIO_FLAG_WRITE);
    if (rc < 0) {
        setEncodeError(error, avError(rc));
        release();
        return false;
    }
    rc = avformat_write_header(m_format, nullptr);
    if (rc < 0) {
        setEncodeError(error, avError(rc));
        release();
        return false;
    }
    m_frame = av_frame_alloc();
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = m_width;
    m_frame->height = m_height;
    if (av_frame_get_buffer(m_frame, 0) < 0) {
        setEncodeError(error, QStringLiteral("out of memory"));
        release();
        return false;
    }
    m_packet = av_packet_alloc();
    return true;
}

bool CPyxVideoEncoder::write(const QImage &picture)
{
    if (!m_format || m_failed || picture.isNull())
        return false;
    // Other image formats are converted to 32-bit RGB first so the scaler always reads BGRA bytes.
    const QImage source =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
            ? picture
            : picture.convertToFormat(QImage::Format_RGB32);
    // The scaler is rebuilt only when the source size changes; it always scales to the encoder's
    // fixed size.
    if (!m_sws || m_swsWidth != source.width() || m_swsHeight != source.height()) {
        sws_freeContext(m_sws);
        m_sws = sws_getContext(source.width(), source.height(), AV_PIX_FMT_BGRA, m_width, m_height,
                               AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        m_swsWidth = source.width();
        m_swsHeight = source.height();
        if (!m_sws) {
            m_failed = true;
            return false;
        }
    }
    // The encoder may still reference the frame's buffer, so a writable copy is requested before
    // the frame is overwritten.
    if (av_frame_make_writable(m_frame) < 0) {
        m_failed = true;
        return false;
    }
    const uint8_t *srcData[1] = {source.constBits()};
    const int srcStride[1] = {int(source.bytesPerLine())};
    sws_scale(m_sws, srcData, srcStride, 0, source.height(), m_frame->data, m_frame->linesize);
    // The counter gives the presentation time and also tells close whether anything was written.
    m_frame->pts = m_frames++;
    if (avcodec_send_frame(m_codec, m_frame) < 0) {
        m_failed = true;
        return false;
    }
    return drain();
}

bool CPyxVideoEncoder::drain()
{
    for (;;) {
        const int rc = avcodec_receive_packet(m_codec, m_packet);
        // EAGAIN means the encoder needs more frames and EOF means it has been fully flushed; both
        // end the drain without error.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return true;
        if (rc < 0) {
            m_failed = true;
            return false;
        }
        // Timestamps are converted from the codec's time base to the stream's, which the muxer may
        // have changed while writing the header.
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        const int wrc = av_write_frame(m_format, m_packet);
        av_packet_unref(m_packet);
        if (wrc < 0) {
            m_failed = true;
            return false;
        }
    }
}

bool CPyxVideoEncoder::close()
{
    if (!m_format)
        return false;
    bool ok = !m_failed;
    // Sending a null frame flushes the encoder, so drain collects the packets it still held.
    if (m_codec && avcodec_send_frame(m_codec, nullptr) >= 0)
        ok = drain() && ok;
    if (av_write_trailer(m_format) < 0)
        ok = false;
    if (m_format->pb && avio_closep(&m_format->pb) < 0)
        ok = false;
    release();
    // The file counts as good only if nothing failed and at least one frame was written.
    return ok && m_frames > 0;
}

void CPyxVideoEncoder::abandon()
{
    // The file is closed without a trailer, so an abandoned output is left unfinished.
    if (m_format && m_format->pb)
        avio_closep(&m_format->pb);
    release();
}

void CPyxVideoEncoder::release()
{
    sws_freeContext(m_sws);
    m_sws = nullptr;
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    if (m_format) {
        if (m_format->pb)
            avio_closep(&m_format->pb);
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    m_stream = nullptr;
}
