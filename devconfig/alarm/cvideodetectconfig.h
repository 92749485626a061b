#ifndef CVIDEODETECTCONFIG_H
#define CVIDEODETECTCONFIG_H

#include <QWidget>
#include <QString>

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CVideoDetectConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CVideoDetectConfig(QWidget *parent = nullptr);

signals:
    void returnToMainPanel();
    void catchPicture();
    void updateCapturePic(const QString &path);
};

#endif // CVIDEODETECTCONFIG_H
