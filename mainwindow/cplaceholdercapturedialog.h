#ifndef CPLACEHOLDERCAPTUREDIALOG_H
#define CPLACEHOLDERCAPTUREDIALOG_H

#include <QDialog>
#include <QImage>

class QLabel;

// Stand-in for the snapshot viewer of the live view: shows a captured picture with its
// device and channel; "Save" accepts, "Cancel" rejects. Object name
// "BoxDialog_CCaptureDlg".
class CPlaceholderCaptureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CPlaceholderCaptureDialog(QWidget *parent = nullptr);

    // 0 when the picture loaded and the dialog was filled, -1 when it did not load.
    Q_INVOKABLE int setCaptureInfo(long deviceId, int channel, int reason, const QString &picturePath);

private:
    QLabel *m_picture;
    QLabel *m_info;
    QImage m_image;
};

#endif // CPLACEHOLDERCAPTUREDIALOG_H
