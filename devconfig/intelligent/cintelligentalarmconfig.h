#ifndef CINTELLIGENTALARMCONFIG_H
#define CINTELLIGENTALARMCONFIG_H

#include <QWidget>
#include <QString>

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CIntelligentAlarmConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CIntelligentAlarmConfig(QWidget *parent = nullptr);

signals:
    void returnToMainPanel();
    void catchPicture();
    void updateCapturePic(const QString &path);
};

#endif // CINTELLIGENTALARMCONFIG_H
