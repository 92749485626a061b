// Media helpers of the client library tests: a small fleet with small pictures,
// pane widgets, pixel comparisons, and FFmpeg to read what the library wrote
// and to make sample files of other codecs.
#ifndef PYXMEDIAHELPER_H
#define PYXMEDIAHELPER_H

#include "pyxtesthelper.h"

#include <QApplication>
#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

// Small streams keep the tests cheap: PTZ camera, recorder without PTZ.
inline QByteArray pyxMediaFleet()
{
    // A raw JSON fleet for PyxFixture::start or reset. Only the first device lists a channel in
    // ptz_channels, and no stream is larger than 320x176, so encoding and decoding stay quick.
    return QByteArrayLiteral(R"({"version": 1, "devices": [
      {"name": "Dome", "kind": "IPC", "analog": 1, "ipv4": "192.0.2.31", "serial": "5A1D0000000000D1",
       "ptz_channels": [0], "packet_minutes": 1,
       "streams": {"main": {"width": 320, "height": 176, "fps": 25, "kbps": 1024},
                   "sub": {"width": 160, "height": 96, "fps": 25, "kbps": 256}}},
      {"name": "Store/DVR", "kind": "DVR", "analog": 2, "ipv4": "192.0.2.10", "serial": "5A1D0000000000D2",
       "packet_minutes": 1, "sub_drop_every_s": 30,
       "streams": {"main": {"width": 240, "height": 136, "fps": 25, "kbps": 512},
                   "sub": {"width": 160, "height": 96, "fps": 25, "kbps": 256}}}
    ]})");
}

// What FFmpeg reads from a file.
struct PyxProbe
{
    // Set at the end of pyxProbe, and true only when at least one picture decoded. A file that
    // will not open, or a stream without a decoder, leaves it false and every other field at its
    // default.
    bool ok = false;
    QString codec;
    QString format;
    int width = 0;
    int height = 0;
    int frames = 0;            // decoded pictures
    QList<QByteArray> packets; // the video packets, in file order
};

// Opens the file and picks the best video stream with its decoder. It then reads every packet of
// that stream: each is kept byte for byte and fed to the decoder, and each decoded picture counts
// and sets width and height.
inline PyxProbe pyxProbe(const QString &path)
{
    // FFmpeg's log level is process-wide, so after this call only fatal messages reach the test
    // output, and it stays set after the function returns.
    av_log_set_level(AV_LOG_FATAL);
    PyxProbe r;
    AVFormatContext *fmt = nullptr;
    if (avformat_open_input(&fmt, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return r;
    const AVCodec *codec = nullptr;
    // Stream info is read first. When that fails, stream is -1 and ctx stays null, so the function
    // skips decoding and goes straight to the free calls, which accept null.
    const int stream = avformat_find_stream_info(fmt, nullptr) >= 0
                           ? av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0)
                           : -1;
    AVCodecContext *ctx = stream >= 0 && codec ? avcodec_alloc_context3(codec) : nullptr;
    if (ctx && avcodec_parameters_to_context(ctx, fmt->streams[stream]->codecpar) >= 0
        && avcodec_open2(ctx, codec, nullptr) >= 0) {
        r.codec = QString::fromLatin1(codec->name);
        r.format = QString::fromLatin1(fmt->iformat->name);
        AVPacket *pkt = av_packet_alloc();
        AVFrame *frame = av_frame_alloc();
        // Pulls every picture the decoder has ready until it asks for input or reports the end.
        // Width and height are overwritten each time, so they end as the last picture's size.
        auto drain = [&] {
            while (avcodec_receive_frame(ctx, frame) >= 0) {
                r.width = frame->width;
                r.height = frame->height;
                ++r.frames;
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == stream) {
                // The bytes are copied here because the packet's own buffer is released by
                // av_packet_unref at the end of each pass.
                r.packets.append(QByteArray(reinterpret_cast<const char *>(pkt->data), pkt->size));
                // The send result is ignored, so a packet the decoder refuses still appears in
                // packets but adds no picture.
                avcodec_send_packet(ctx, pkt);
                drain();
            }
            av_packet_unref(pkt);
        }
        // A null packet starts draining, so pictures the decoder still holds come out in the final
        // drain.
        avcodec_send_packet(ctx, nullptr);
        drain();
        av_frame_free(&frame);
        av_packet_free(&pkt);
        // For example, a file written with 10 frames that all decode gives frames 10 and ok true.
        r.ok = r.frames > 0;
    }
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    return r;
}

// Writes frames pictures of a moving bar with the named encoder; the container
// follows the file's extension.
inline bool pyxWriteVideo(const QString &path, const char *encoderName, int width, int height, int frames)
{
    // Each step runs only while ok holds: output context from the extension, encoder opened,
    // stream added, header written, frame buffer allocated. The first failure skips the rest and
    // falls through to the frees.
    av_log_set_level(AV_LOG_FATAL);
    const QByteArray file = path.toLocal8Bit();
    AVFormatContext *fmt = nullptr;
    // The container is chosen from the file name's extension. A name FFmpeg cannot match fails
    // here and returns before anything needs freeing.
    if (avformat_alloc_output_context2(&fmt, nullptr, nullptr, file.constData()) < 0 || !fmt)
        return false;
    const AVCodec *codec = avcodec_find_encoder_by_name(encoderName);
    AVCodecContext *ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    bool ok = ctx != nullptr;
    if (ok) {
        ctx->width = width;
        ctx->height = height;
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        // With pts set to the frame index, the 1/25 time base puts frames 40 ms apart.
        ctx->time_base = AVRational{1, 25};
        ctx->framerate = AVRational{25, 1};
        // A keyframe every 10 frames. With no B-frames, packets come out in the order the frames
        // went in.
        ctx->gop_size = 10;
        ctx->max_b_frames = 0;
        // This must be set before avcodec_open2 for containers that want the codec headers out of
        // band.
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER)
            ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Private options the encoder lacks make av_opt_set fail, and that result is ignored.
        av_opt_set(ctx->priv_data, "preset", "ultrafast", 0);
        av_opt_set(ctx->priv_data, "x265-params", "log-level=error", 0);
        ok = avcodec_open2(ctx, codec, nullptr) >= 0;
    }
    AVStream *st = ok ? avformat_new_stream(fmt, nullptr) : nullptr;
    ok = ok && st && avcodec_parameters_from_context(st->codecpar, ctx) >= 0;
    if (ok) {
        // The muxer may change st->time_base while writing the header, which is why drain rescales
        // every packet from the codec's time base to the stream's.
        st->time_base = ctx->time_base;
        ok = avio_open(&fmt->pb, file.constData(), AVIO_FLAG_WRITE) >= 0
             && avformat_write_header(fmt, nullptr) >= 0;
    }
    // Allocated even when ok is false, so the cleanup below frees them on every path.
    AVFrame *frame = av_frame_alloc();
    AVPacket *pkt = av_packet_alloc();
    auto drain = [&] {
        while (avcodec_receive_packet(ctx, pkt) >= 0) {
            av_packet_rescale_ts(pkt, ctx->time_base, st->time_base);
            pkt->stream_index = st->index;
            av_interleaved_write_frame(fmt, pkt);
        }
    };
    if (ok) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    for (int i = 0; ok && i < frames; ++i) {
        // The result is ignored; if the encoder still holds the buffer, a failed copy would leave
        // the old picture being drawn over.
        av_frame_make_writable(frame);
        // Luma draws a band a quarter of the width wide at 235 that moves 4 pixels per frame, over
        // a vertical gradient 16 + y that wraps in uint8_t. For width 320 and frame 2, the band
        // covers x where (x + 8) % 320 < 80.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame->data[0][y * frame->linesize[0] + x] =
                    uint8_t((x + i * 4) % width < width / 4 ? 235 : 16 + y);
        // The 4:2:0 chroma planes are half size both ways. U stays neutral at 128 while V rises by
        // 8 per frame and wraps to 0 at frame 24.
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 128;
                frame->data[2][y * frame->linesize[2] + x] = uint8_t(64 + i * 8);
            }
        frame->pts = i;
        ok = avcodec_send_frame(ctx, frame) >= 0;
        drain();
    }
    if (ok) {
        // A null frame flushes the encoder. The trailer is written only when every earlier step
        // succeeded.
        avcodec_send_frame(ctx, nullptr);
        drain();
        ok = av_write_trailer(fmt) >= 0;
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    // pb is set only if avio_open ran. avio_closep closes it and nulls it before the context is
    // freed.
    if (fmt->pb)
        avio_closep(&fmt->pb);
    avformat_free_context(fmt);
    return ok;
}

// A shown pane widget of a given size.
inline QWidget *pyxPane(int width = 192, int height = 108)
{
    // The caller owns the widget. Showing it at once gives it a real window for pyxBind and
    // pyxGrab.
    auto *w = new QWidget;
    w->resize(width, height);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    // The fixed near-black background is what a grab shows wherever nothing else was painted.
    pal.setColor(QPalette::Window, QColor(1, 2, 3));
    w->setPalette(pal);
    w->show();
    return w;
}

inline int pyxBind(int wnd, QWidget *pane, int playback = 0)
{
    // The pane's native window id becomes the library's window handle; winId() creates a native
    // window if the widget has none.
    return PYX_Client_CreatePlayWindow(wnd, reinterpret_cast<void *>(pane->winId()), playback);
}

inline QImage pyxGrab(QWidget *pane)
{
    // Converted to RGB32 so pixel comparisons do not depend on the format the grab returns.
    return pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The middle of a pane: clear of every overlay text and of the moving square.
inline QImage pyxMiddle(const QImage &image)
{
    // For a 192x108 pane this is the 96x27 rectangle at (48, 36).
    const QRect r(image.width() / 4, image.height() / 3, image.width() / 2, image.height() / 4);
    return image.copy(r);
}

#endif // PYXMEDIAHELPER_H
