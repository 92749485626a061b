#ifndef CDISKCONFIG_H
#define CDISKCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CDiskConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDiskConfig(QWidget *parent = nullptr);

signals:
    void getConfigByRefush(int configId, char *record, int size);

public slots:
    void onUpdateSaveOpertionStorageInfoResult(long loginId, int channel, int configId, int result);

private:
    char *m_record = nullptr;
};

#endif // CDISKCONFIG_H
