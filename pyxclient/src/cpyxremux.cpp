/*
 * Checks whether a file's best video stream is H.264, and copies that stream's packets unchanged
 * into an AVI container. Input and Output hold the FFmpeg contexts and release them when they
 * leave scope, so each early return cleans up. h264ToAvi opens the source through Input and picks
 * a frame rate. It then writes a header and restamps each video packet with a frame counter before
 * writing it into a ".part" file. Only a finished file with at least one packet is renamed over
 * the target.
 */
#include "cpyxremux.h"

#include "cpyxvideodecoder.h"
#include "cpyxvideoencoder.h"

#include <QByteArray>
#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The input file and its video stream, closed on scope exit.
struct Input
{
    AVFormatContext *format = nullptr;
    int stream = -1;

    ~Input()
    {
        if (format)
            avformat_close_input(&format);
    }

    // True only when the file opens, its stream info is read and the best video stream is H.264.
    // After a false return that follows a good open, format stays set so the destructor closes it.
    bool open(const QString &path)
    {
        CPyxVideoEncoder::quietLogs();
        const QByteArray file = path.toLocal8Bit();
        if (avformat_open_input(&format, file.constData(), nullptr, nullptr) < 0) {
            format = nullptr;
            return false;
        }
        if (avformat_find_stream_info(format, nullptr) < 0)
            return false;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        return stream >= 0 && format->streams[stream]->codecpar->codec_id == AV_CODEC_ID_H264;
    }
};

// Owns the muxer context and its I/O handle; the destructor closes the handle before it frees the
// context.
struct Output
{
    AVFormatContext *format = nullptr;

    ~Output()
    {
        if (!format)
            return;
        if (format->pb)
            avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool CPyxRemux::isH264(const QString &path)
{
    Input in;
    return in.open(path);
}

bool CPyxRemux::h264ToAvi(const QString &source, const QString &target, QString *error)
{
    Input in;
    if (!in.open(source)) {
        setError(error, QStringLiteral("not an H.264 file"));
        return false;
    }
    const AVStream *ist = in.format->streams[in.stream];
    // Playback's bound: a file it would refuse is not converted either.
    if (ist->codecpar->width > 0
        && !CPyxVideoDecoder::pictureSizeAllowed(ist->codecpar->width, ist->codecpar->height)) {
        setError(error, CPyxVideoDecoder::pictureSizeRefusal());
        return false;
    }
    // The rate sets both the time base and every timestamp. It is the average rate first, then the
    // stream's base rate, and 25 fps when both are unset or above 240; 30000/1001 gives a time
    // base of 1001/30000.
    AVRational rate = ist->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = ist->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0 || av_q2d(rate) > 240)
        rate = AVRational{25, 1};

    // Writing to a side file leaves an existing target untouched until the new one is complete.
    const QString part = target + QStringLiteral(".part");
    const QByteArray partFile = part.toLocal8Bit();
    bool ok = false;
    {
        Output out;
        if (avformat_alloc_output_context2(&out.format, nullptr, "avi", partFile.constData()) < 0
            || !out.format) {
            out.format = nullptr;
            setError(error, QStringLiteral("the AVI writer is not available"));
            return false;
        }
        AVStream *ost = avformat_new_stream(out.format, nullptr);
        if (!ost || avcodec_parameters_copy(ost->codecpar, ist->codecpar) < 0) {
            setError(error, QStringLiteral("out of memory"));
            return false;
        }
        // A zero tag lets the AVI muxer pick its own tag for the codec instead of keeping the
        // source container's.
        ost->codecpar->codec_tag = 0;
        ost->time_base = av_inv_q(rate);
        ost->avg_frame_rate = rate;
        if (avio_open(&out.format->pb, partFile.constData(), AVIO_FLAG_WRITE) < 0) {
            setError(error, QStringLiteral("the target cannot be written"));
            return false;
        }
        if (avformat_write_header(out.format, nullptr) < 0) {
            setError(error, QStringLiteral("the AVI header cannot be written"));
            QFile::remove(part);
            return false;
        }
        AVPacket *packet = av_packet_alloc();
        int64_t n = 0;
        ok = packet != nullptr;
        while (ok && av_read_frame(in.format, packet) >= 0) {
            if (packet->stream_index == in.stream) {
                // The stream's own frame order; raw streams carry no usable times.
                packet->stream_index = ost->index;
                // Frame n gets pts and dts n, an identity rescale since the time base is the
                // inverse rate, and lasts one tick; the input byte position no longer applies.
                packet->pts = packet->dts = av_rescale_q(n, av_inv_q(rate), ost->time_base);
                packet->duration = av_rescale_q(1, av_inv_q(rate), ost->time_base);
                packet->pos = -1;
                ++n;
                ok = av_interleaved_write_frame(out.format, packet) >= 0;
            }
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        if (av_write_trailer(out.format) < 0)
            ok = false;
        if (avio_closep(&out.format->pb) < 0)
            ok = false;
        // A source with no video packet counts as failed, so no empty AVI replaces the target.
        ok = ok && n > 0;
        if (!ok)
            setError(error, QStringLiteral("the AVI file cannot be written"));
    }
    if (!ok) {
        QFile::remove(part);
        return false;
    }
    // The block above has already closed the file; the old target goes first because QFile::rename
    // does not overwrite.
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        setError(error, QStringLiteral("the target cannot be written"));
        return false;
    }
    return true;
}
