#ifndef CVIDEOANALYSECONFIG_H
#define CVIDEOANALYSECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"
#include <QString>

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CVideoAnalyseConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CVideoAnalyseConfig(QWidget *parent = nullptr);

signals:
    void catchRulePicture(int kind);
    void ptzControllOrder(int a, int b, int c, int d, int e);
    void updateRuleCapturePic(const QString &path, int kind);

private:
    char *m_record = nullptr;
};

#endif // CVIDEOANALYSECONFIG_H
