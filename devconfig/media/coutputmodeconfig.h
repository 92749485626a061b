#ifndef COUTPUTMODECONFIG_H
#define COUTPUTMODECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"
#include <QString>

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class COutputModeConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit COutputModeConfig(QWidget *parent = nullptr);

signals:
    void capture();
    void saveBuf(int configId, char *record, int size);

public slots:
    void onUpdateCapturePic(const QString &path);
    void onDeviceChanged(long loginId, int channel);

private:
    char *m_record = nullptr;
};

#endif // COUTPUTMODECONFIG_H
