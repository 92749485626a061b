/*
 * Tab container for the blur, plate and face detection pages. Each accessor looks up its page by
 * type through tabPage. A static registration puts the function in the alarm group at order 150,
 * with the same availability test at binding time and when a reply arrives.
 */
#include "devconfig/intelligent/cintelligentalarmconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/intelligent/cblurcheckalarmconfig.h"
#include "devconfig/intelligent/cfacedetectconfig.h"
#include "devconfig/intelligent/clprdetectconfig.h"

CIntelligentAlarmConfig::CIntelligentAlarmConfig(QWidget *parent)
    : CTabContainer(staticMetaObject.className(), parent)
{
}

CBlurCheckAlarmConfig *CIntelligentAlarmConfig::blurPage() const
{
    return tabPage<CBlurCheckAlarmConfig>();
}

CLPRDetectConfig *CIntelligentAlarmConfig::platePage() const
{
    return tabPage<CLPRDetectConfig>();
}

CFaceDetectConfig *CIntelligentAlarmConfig::facePage() const
{
    return tabPage<CFaceDetectConfig>();
}

namespace {

const CPageRegistry::Registration
    kIntelligentAlarmConfigPage(CPageRegistry::describe<CIntelligentAlarmConfig>(
        140, {
                 {.function = DevFn::IntelligentAlarm,
                  .group = DevFn::AlarmGroup,
                  .order = 150,
                  .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "IntelligentAlarm"),
                  .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "IntelligentAlarm"),
                  .icon = "/buttons/LicensePlateRecognition.png",
                  .image = "IntelligentAlarm",
                  .atBinding =
                      [](const CPanelFacts &f) {
                          // Offered only when the channel-wide fact holds and at least one of the
                          // three abilities is present; for example, a device with only FaceDetect
                          // qualifies.
                          return f.channelWide()
                                 && (f.has(Ability::BlurDetect) || f.has(Ability::PlateDetect)
                                     || f.has(Ability::FaceDetect));
                      },
                  .atReply =
                      [](const CPanelFacts &f) {
                          // This repeats the binding test for the reply stage; the two lambdas
                          // have to be changed together to stay alike.
                          return f.channelWide()
                                 && (f.has(Ability::BlurDetect) || f.has(Ability::PlateDetect)
                                     || f.has(Ability::FaceDetect));
                      }},
             }));

} // namespace
