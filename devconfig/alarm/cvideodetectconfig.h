#ifndef CVIDEODETECTCONFIG_H
#define CVIDEODETECTCONFIG_H

#include <QString>
#include <QWidget>

class CVDBlindDetect;
class CVDMotionDetect;
class CVDVideoLoss;
class QTabWidget;

// The video-detection function: motion detection, camera masking and video loss as tabs
// (those the bound device's abilities offer) under one set of Apply, OK and Cancel.
class CVideoDetectConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CVideoDetectConfig(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    CVDMotionDetect *motionPage() const { return m_motion; }
    CVDBlindDetect *blindPage() const { return m_blind; }
    CVDVideoLoss *videoLossPage() const { return m_loss; }

signals:
    void returnToMainPanel();
    void catchPicture();
    void updateCapturePic(const QString &path);

public slots:
    void onApply();
    void onOk();
    void onCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs = nullptr;
    CVDMotionDetect *m_motion = nullptr;
    CVDBlindDetect *m_blind = nullptr;
    CVDVideoLoss *m_loss = nullptr;
};

#endif // CVIDEODETECTCONFIG_H
