#ifndef CINTELLIGENTALARMCONFIG_H
#define CINTELLIGENTALARMCONFIG_H

#include <QString>
#include <QWidget>

class CBlurCheckAlarmConfig;
class CFaceDetectConfig;
class CLPRDetectConfig;
class QTabWidget;

// The intelligent-alarm function: blur, plate and face detection as tabs (those the bound
// device's abilities offer) under one set of Apply, OK and Cancel.
class CIntelligentAlarmConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CIntelligentAlarmConfig(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    CBlurCheckAlarmConfig *blurPage() const { return m_blur; }
    CLPRDetectConfig *platePage() const { return m_plate; }
    CFaceDetectConfig *facePage() const { return m_face; }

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
    CBlurCheckAlarmConfig *m_blur = nullptr;
    CLPRDetectConfig *m_plate = nullptr;
    CFaceDetectConfig *m_face = nullptr;
};

#endif // CINTELLIGENTALARMCONFIG_H
