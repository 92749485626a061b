#ifndef COTHERTOOLFUNCTIONCONFIG_H
#define COTHERTOOLFUNCTIONCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class COtherToolFunctionConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit COtherToolFunctionConfig(QWidget *parent = nullptr);

signals:
    void startUpgrade(char *file, int length, int type);

public slots:
    void onUpdateExportDeviceConfig(long loginId, int channel, int configId, char *data, int result);
    void onUpdateDeviceImportConfigResult(long loginId, int channel, int configId, int result);

private:
    char *m_record = nullptr;
};

#endif // COTHERTOOLFUNCTIONCONFIG_H
