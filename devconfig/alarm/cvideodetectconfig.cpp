/*
 * Hosts the motion-detection, camera-masking and video-loss pages as tabs and exposes each page by
 * type. It registers itself under two function-panel entries, Video Detect and Smart alert, which
 * open the same page and differ only in their label, order and the Humanoid test.
 */
#include "devconfig/alarm/cvideodetectconfig.h"

#include "devconfig/alarm/cvdblinddetect.h"
#include "devconfig/alarm/cvdmotiondetect.h"
#include "devconfig/alarm/cvdvideoloss.h"
#include "devconfig/framework/cpageregistry.h"

CVideoDetectConfig::CVideoDetectConfig(QWidget *parent)
    : CTabContainer(staticMetaObject.className(), parent)
{
}

CVDMotionDetect *CVideoDetectConfig::motionPage() const
{
    return tabPage<CVDMotionDetect>();
}

CVDBlindDetect *CVideoDetectConfig::blindPage() const
{
    return tabPage<CVDBlindDetect>();
}

CVDVideoLoss *CVideoDetectConfig::videoLossPage() const
{
    return tabPage<CVDVideoLoss>();
}

namespace {

// With the Humanoid ability only Smart alert can appear, without it only Video Detect; both also
// need a channel-wide binding.
const CPageRegistry::Registration kVideoDetectConfigPage(CPageRegistry::describe<CVideoDetectConfig>(
    100, {
             {.function = DevFn::VideoDetect,
              .group = DevFn::AlarmGroup,
              .order = 90,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Detect"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Detect"),
              .icon = "/buttons/VideoDetect.png",
              .image = "VideoDetect",
              .atBinding = [](const CPanelFacts &f) { return !f.has(Ability::Humanoid) && f.channelWide(); },
              .atReply =
                  [](const CPanelFacts &f) {
                      // When the device replies, the entry additionally needs detection, an
                      // available channel and the encode flag.
                      return !f.has(Ability::Humanoid) && f.channelWide() && f.detects() && !f.unavailable
                             && f.encode;
                  }},
             {.function = DevFn::SmartAlert,
              .group = DevFn::AlarmGroup,
              .order = 100,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Smart alert"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Smart alert"),
              .icon = "/buttons/VideoDetect.png",
              .image = "VideoDetect",
              .atBinding = [](const CPanelFacts &f) { return f.has(Ability::Humanoid) && f.channelWide(); },
              .atReply =
                  [](const CPanelFacts &f) {
                      // Same test as the Video Detect reply check, but requiring the Humanoid
                      // ability instead of its absence.
                      return f.has(Ability::Humanoid) && f.channelWide() && f.detects() && !f.unavailable
                             && f.encode;
                  }},
         }));

} // namespace
