/*
 * Builds the network function as a tab container named by its own class. It registers that
 * function in the general group of the configuration screen, with an atBinding test that passes
 * only for device-wide panels.
 */
#include "devconfig/network/cnetworkconfig.h"

#include "devconfig/framework/cpageregistry.h"

CNetworkConfig::CNetworkConfig(QWidget *parent)
    : CTabContainer(staticMetaObject.className(), parent)
{
}

namespace {

const CPageRegistry::Registration kNetworkConfigPage(CPageRegistry::describe<CNetworkConfig>(
    10, {
            {.function = DevFn::Network,
             .group = DevFn::GeneralGroup,
             .order = 20,
             .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Network"),
             .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Network"),
             .icon = "/buttons/Network.png",
             .image = "Network",
             .atBinding = [](const CPanelFacts &f) { return f.deviceWide(); },
             .atReply = nullptr},
        }));

} // namespace
