#ifndef CVIDEODETECTCONFIG_H
#define CVIDEODETECTCONFIG_H

#include "devconfig/framework/ctabcontainer.h"

class CVDBlindDetect;
class CVDMotionDetect;
class CVDVideoLoss;

// The video-detection function: motion detection, camera masking and video loss as tabs
// (those the bound device's abilities offer) under one set of Apply, OK and Cancel.
class CVideoDetectConfig : public CTabContainer
{
    Q_OBJECT
public:
    explicit CVideoDetectConfig(QWidget *parent = nullptr);

    CVDMotionDetect *motionPage() const;
    CVDBlindDetect *blindPage() const;
    CVDVideoLoss *videoLossPage() const;
};

#endif // CVIDEODETECTCONFIG_H
