// Reads the video of a real media file (H.264, H.265, AVI and whatever else
// FFmpeg's libraries open) frame by frame, with positioning by frame index.
// One decoder per file; not thread-safe.
#ifndef CPYXVIDEODECODER_H
#define CPYXVIDEODECODER_H

#include <QImage>
#include <QString>

#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

class CPyxVideoDecoder
{
public:
    CPyxVideoDecoder() = default;
    ~CPyxVideoDecoder();
    CPyxVideoDecoder(const CPyxVideoDecoder &) = delete;
    CPyxVideoDecoder &operator=(const CPyxVideoDecoder &) = delete;

    // Opens the file and decodes its first picture; false when FFmpeg cannot
    // open or decode it. With scan, every packet is read once to count the
    // frames and find the key frames.
    bool open(const QString &path, bool scan, QString *error = nullptr);
    // The largest picture the fleet streams (7680 x 4320, either way round): larger ones
    // are refused before anything is decoded or converted. The refusal's text.
    static bool pictureSizeAllowed(int width, int height);
    static QString pictureSizeRefusal();
    void close();
    bool isOpen() const { return m_format != nullptr; }

    int frameCount() const { return m_frameCount; }
    double fps() const { return m_fps; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // FFmpeg's name of the codec, "h264", "hevc", ...
    QString codecName() const { return m_codecName; }
    int64_t durationMs() const;

    // The picture of frame index (0-based, clamped to the file); null on failure.
    QImage frameAt(int index);

private:
    bool openInput(QString *error);
    void closeInput();
    bool scanPackets();
    bool reposition(int keyFrame);
    // Decodes the next frame; converts it when keep is set.
    bool decodeNext(bool keep, QImage *out);
    QImage convert();

    QString m_path;
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_sws = nullptr;
    int m_stream = -1;
    int m_frameCount = 0;
    double m_fps = 25.0;
    int m_width = 0;
    int m_height = 0;
    QString m_codecName;
    std::vector<int> m_keyFrames; // packet indices of key frames, ascending
    int m_packetsRead = 0;        // video packets read since the input was opened
    int m_nextFrame = 0;          // index of the next decoded frame
    bool m_inputEnded = false;
    int m_lastIndex = -1;
    QImage m_last;
};

#endif // CPYXVIDEODECODER_H
