#ifndef CAIFACERIGHTINFOWIDGET_H
#define CAIFACERIGHTINFOWIDGET_H

#include <QMutex>
#include <QWidget>

#include "bridge/pyxmetatypes.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class CMyThread;
class QListWidget;

// The face snapshot list and the feed of the face display. A frame handed to
// setFaceFrame (from any thread) is copied into the widget's buffers; the saver
// thread publishes a copy of it through CGlobalLogic::setAiFaceInfo, whose
// signal brings it to this list and to the attribute list in the GUI thread.
// Each present face (age above 0) is cut out, saved as face_image_<k>.png in the
// capture folder and listed with gender and age, newest on top.
class CAiFaceRightInfoWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxWidth = 4096;
    static constexpr int MaxHeight = 2048;

    explicit CAiFaceRightInfoWidget(QWidget *parent = nullptr);
    ~CAiFaceRightInfoWidget() override;

    // The widget's input, from any thread. Counts 1 to 30 are taken and only
    // count records are copied; a picture larger than the buffer is refused.
    // False when the frame was refused.
    bool setFaceFrame(int count, const PYX_AIFaceInfo_CV_Face *faces, const unsigned char *picture, int width,
                      int height, int newFrame);

    static int saverThreadEntry(void *widget);
    void stopSaver();

    int maxShowFaceInfoNum() const { return m_maxShow; }
    QString snapshotFile(int faceIndex) const;

signals:
    // A frame reached the list (added items, 0 when none); for owners that follow it.
    void frameHandled(int added);

public slots:
    void onGetMaxShowFaceInfoNum(int height);
    void SetAllAiFaceInfo(int count, PYX_AIFaceInfo_CV_Face *faces, unsigned char *picture, int width,
                          int height);

private:
    struct Frame
    {
        int count = 0;
        int width = 0;
        int height = 0;
        std::vector<PYX_AIFaceInfo_CV_Face> faces;
        std::vector<unsigned char> picture;
    };

    void saverLoop();
    bool saveFace(const PYX_AIFaceInfo_CV_Face &face, int index, const unsigned char *picture, int width,
                  int height) const;

    QMutex m_mutex; // guards the input buffers and the frame's size
    std::vector<PYX_AIFaceInfo_CV_Face> m_faces;
    std::vector<unsigned char> m_picture;
    int m_count = -1;
    int m_width = MaxWidth;
    int m_height = MaxHeight;
    std::atomic<int> m_newFrame{0};

    // Frames handed to the receivers; each stays until a later one of ours is shown.
    std::mutex m_publishLock;
    std::deque<std::unique_ptr<Frame>> m_published;

    CMyThread *m_saver;
    std::atomic<bool> m_stop{false};
    QString m_female;
    QString m_male;
    int m_maxShow = 0;
    QListWidget *m_list;
};

#endif // CAIFACERIGHTINFOWIDGET_H
