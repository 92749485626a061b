// Writes pictures as an H.264 elementary stream (Annex B) through FFmpeg's
// libraries and its x264 encoder. One encoder writes one file; not thread-safe.
#ifndef CPYXVIDEOENCODER_H
#define CPYXVIDEOENCODER_H

#include <QString>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;
class QImage;

class CPyxVideoEncoder
{
public:
    CPyxVideoEncoder() = default;
    ~CPyxVideoEncoder();
    CPyxVideoEncoder(const CPyxVideoEncoder &) = delete;
    CPyxVideoEncoder &operator=(const CPyxVideoEncoder &) = delete;

    // Creates the file; width and height are rounded up to even values.
    bool open(const QString &path, int width, int height, int fps, QString *error = nullptr);
    bool isOpen() const { return m_format != nullptr; }
    // Appends one picture (scaled when its size differs from the file's).
    bool write(const QImage &picture);
    // Flushes the encoder and closes the file; false when something failed.
    bool close();
    // Closes without flushing (the file is left as it is).
    void abandon();

    int width() const { return m_width; }
    int height() const { return m_height; }
    int framesWritten() const { return int(m_frames); }
    QString path() const { return m_path; }

    // FFmpeg's own messages are kept quiet (errors are reported by result).
    static void quietLogs();

private:
    bool drain();
    void release();

    QString m_path;
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVStream *m_stream = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_sws = nullptr;
    int m_swsWidth = 0;
    int m_swsHeight = 0;
    int m_width = 0;
    int m_height = 0;
    long long m_frames = 0;
    bool m_failed = false;
};

#endif // CPYXVIDEOENCODER_H
