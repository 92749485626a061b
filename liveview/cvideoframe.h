#ifndef CVIDEOFRAME_H
#define CVIDEOFRAME_H

#include <QByteArray>
#include <QFrame>
#include <QString>

class CRubberBandOverlay;

// The inner frame of a video surface. Kind 0 is the native window the client library
// draws a pane's video into; kind 1 is the surface's small picture frame.
class CVideoFrame : public QFrame
{
    Q_OBJECT

public:
    enum Kind
    {
        VideoKind = 0,
        SmallKind = 1
    };

    CVideoFrame(QWidget *surface, int kind);

    int kind() const { return m_kind; }
    bool hasBuffer() const { return m_hasBuffer; }
    bool showsImage() const { return m_showImage; }

    // The rubber band drawn over the frame (a mouse-transparent child); equal corners clear it.
    void setRubberBand(const QPoint &p1, const QPoint &p2);
    CRubberBandOverlay *rubberBand() const { return m_rubberBand; }

signals:
    void setWndStatus(int status);
    void sig_setVRFishType(int lensType, int mount, int shape);
    void sig_setVRMountAndShapeType(int mount, int shape);
    void sig_vrMouseEventType(int kind, int x, int y, int value);

public slots:
    void slot_BufferChanged(ulong buffer, int width, int height, int length);
    void slot_setImageBack(int flag, int value, QString first, QString second, QString third, char *, char *);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_width = 0;
    int m_height = 0;
    int m_length = 0;
    bool m_hasBuffer = false;
    QByteArray m_buffer;
    QString m_paths[3];
    bool m_showImage = false;
    int m_kind;
    CRubberBandOverlay *m_rubberBand = nullptr;
};

#endif // CVIDEOFRAME_H
