#ifndef CINTELLIGENTALARMCONFIG_H
#define CINTELLIGENTALARMCONFIG_H

#include "devconfig/framework/ctabcontainer.h"

class CBlurCheckAlarmConfig;
class CFaceDetectConfig;
class CLPRDetectConfig;

// The intelligent-alarm function: blur, plate and face detection as tabs (those the bound
// device's abilities offer) under one set of Apply, OK and Cancel.
class CIntelligentAlarmConfig : public CTabContainer
{
    Q_OBJECT
public:
    explicit CIntelligentAlarmConfig(QWidget *parent = nullptr);

    CBlurCheckAlarmConfig *blurPage() const;
    CLPRDetectConfig *platePage() const;
    CFaceDetectConfig *facePage() const;
};

#endif // CINTELLIGENTALARMCONFIG_H
