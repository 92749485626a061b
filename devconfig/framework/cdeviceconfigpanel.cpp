/*
 * Builds the function panel of the configuration screen and keeps its buttons in step with the
 * bound device. The constructor makes four CButtonPanel groups in kGroups order and lends the page
 * record, sized for the ability bytes, to the bound device as its ability record. On a new
 * binding, the atBinding button rules run against the previous binding's counts and abilities, and
 * then the ability record is asked for. Its reply runs the atReply rules before the base page
 * handles it. A group whose tiles are all hidden is hidden itself, and every group is disabled
 * while no device, a foreign vendor's device or an upgrading device is bound.
 */
#include "devconfig/framework/cdeviceconfigpanel.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/skin.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devfunction.h"
#include "devconfig/framework/cpageregistry.h"
#include "widgets/cbuttonpanel.h"

#include "bridge/pyxvendor.h"

#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Pairs a group id with its title. QT_TRANSLATE_NOOP only marks the title for translation; the
// constructor translates it with tr() under the same "CDeviceConfigPanel" context.
struct GroupTitle
{
    int group;
    const char *title;
};
// The order must follow the group ids upward from GeneralGroup. The constructor puts kGroups[i] in
// m_groups[i], and group() indexes m_groups by group - GeneralGroup.
const GroupTitle kGroups[] = {
    {DevFn::GeneralGroup, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "General Config")},
    {DevFn::AlarmGroup, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Config")},
    {DevFn::StorageGroup, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Storage Config")},
    {DevFn::ToolGroup, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "System Tool")},
};

// The four groups fit a window of the program's least height (720): the tiles keep a small
// room below each group's title and off its frame.
constexpr int kGroupSpacing = 4;
// The top margin that addFunctionButton gives the button row of a group each time a button is
// added.
constexpr int kRowTop = 4;
// Eight pixels on the left and right of the tiles, none above them and two below.
constexpr QMargins kTileMargins(8, 0, 8, 2);

} // namespace

CDeviceConfigPanel::CDeviceConfigPanel(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigPanel"));
    char *abilities = nullptr;
    // Allocates the zero-filled ability record once under ConfigAbility and receives its address.
    // The same buffer is what record() returns and what getConfig later fills.
    initConfig(ConfigAbility, reinterpret_cast<void **>(&abilities), PYX_AbilityBytes);
    // The panel's record is the bound device's ability record.
    if (CBoundDevice *bound = CBoundDevice::find(this))
        bound->setAbilities(abilities);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(kGroupSpacing);
    for (int i = 0; i < 4; ++i) {
        auto *panel = new CButtonPanel(this);
        // Only the group box's inner layout gets the narrow margins, so the tiles sit close to the
        // frame.
        if (QLayout *tiles = panel->findChild<QGroupBox *>()->layout())
            tiles->setContentsMargins(kTileMargins);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        panel->setTitle(tr(kGroups[i].title));
        panel->setObjectName(QStringLiteral("FunctionGroup%1").arg(kGroups[i].group));
        layout->addWidget(panel);
        // Groups start disabled and are enabled only by onBindDeviceChannel with a positive device
        // id.
        panel->setEnabled(false);
        connect(panel, &CButtonPanel::btnClicked, this, &CDeviceConfigPanel::functionSelected);
        m_groups[i] = panel;
    }
}

// Clears the bound device's ability pointer only if it still points at this panel's record. A
// record lent by another panel is left as it is.
CDeviceConfigPanel::~CDeviceConfigPanel()
{
    CBoundDevice *bound = CBoundDevice::find(this);
    if (bound && bound->abilities() == record())
        bound->setAbilities(nullptr);
}

// Maps a group id to its slot, GeneralGroup to 0 through ToolGroup to 3. Ids outside that range
// give null, so callers do nothing for them.
CButtonPanel *CDeviceConfigPanel::group(int group) const
{
    return group >= DevFn::GeneralGroup && group <= DevFn::ToolGroup ? m_groups[group - DevFn::GeneralGroup]
                                                                     : nullptr;
}

// Returns -1 for an unknown group; otherwise returns the id that CButtonPanel::addButton gives.
int CDeviceConfigPanel::addFunctionButton(int groupId, const QString &text, const QString &hoverText,
                                          const QIcon &icon, int function, const QString &imageName)
{
    CButtonPanel *panel = group(groupId);
    if (!panel)
        return -1;
    // The tile takes the size of its "<image>_normal.png" skin picture, or 100 by 100 when that
    // picture cannot be loaded.
    const QPixmap normal(skinPath() + QStringLiteral("/buttons/") + imageName
                         + QStringLiteral("_normal.png"));
    const QSize size = normal.isNull() ? QSize(100, 100) : normal.size();
    // Remembers the group of the function, so setFunctionShown can find the button from the
    // function alone.
    m_groupOfFunction.insert(function, groupId);
    const int id = panel->addButton(text, hoverText, icon, function, size, imageName);
    panel->buttonRow()->setContentsMargins(0, kRowTop, 0, 0);
    return id;
}

void CDeviceConfigPanel::setFunctionHidden(int groupId, int function, bool hide)
{
    if (CButtonPanel *panel = group(groupId))
        panel->setButtonHidden(function, hide);
}

// A function that was never added gives QHash's default 0 as its group; when 0 lies outside the
// group range, group() returns null and nothing changes.
void CDeviceConfigPanel::setFunctionShown(int function, bool shown)
{
    setFunctionHidden(m_groupOfFunction.value(function), function, !shown);
}

void CDeviceConfigPanel::setGroupsEnabled(bool enabled)
{
    for (CButtonPanel *panel : m_groups)
        panel->setEnabled(enabled);
}

// The member pointer picks which rule of each button applies, atBinding or atReply. A button whose
// rule is empty keeps the visibility it had.
void CDeviceConfigPanel::applyRules(CPageDescriptor::Rule CPageDescriptor::Button::*rule,
                                    const CPanelFacts &facts)
{
    for (const CPageDescriptor *page : CPageRegistry::pages()) {
        for (const CPageDescriptor::Button &button : page->buttons) {
            if (const CPageDescriptor::Rule shown = button.*rule)
                setFunctionShown(button.function, shown(facts));
        }
    }
    // A group none of whose tiles is offered is not shown at all.
    for (CButtonPanel *panel : m_groups) {
        const QList<QAbstractButton *> tiles = panel->buttonGroup()->buttons();
        // std::all_of is true on an empty list, so a group with no tiles at all is hidden as well.
        panel->setHidden(
            std::all_of(tiles.cbegin(), tiles.cend(), [](QAbstractButton *b) { return b->isHidden(); }));
    }
}

// Runs before the ability record of the new binding is read. A device id of 0 or less disables
// every group, and no rule is applied.
void CDeviceConfigPanel::onBindDeviceChannel(long deviceId, int channel)
{
    setGroupsEnabled(deviceId > 0);
    m_currentLoginId = deviceId;
    if (deviceId <= 0)
        return;
    PYX_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info);
    // A device of another vendor still gets its rules applied and its ability record asked for,
    // but its groups stay disabled.
    if (!PYXVendor::isOwnVendor(info.vendor))
        setGroupsEnabled(false);
    // The ability record and counts are still the previous binding's until the reply.
    const CBoundDevice &previous = CBoundDevice::of(this);
    const char *held = previous.abilities();
    // A snapshot of the ability bytes still held from the previous binding, or an empty array when
    // none is held. In that case facts.abilities is null.
    QByteArray abilities(held ? held : "", held ? PYX_AbilityBytes : 0);
    CPanelFacts facts;
    facts.bound = channel >= 0;
    facts.ipc = info.deviceType == 2;
    facts.analog = previous.analogChannels();
    facts.digital = previous.digitalChannels();
    facts.alarmIn = previous.alarmInputs();
    facts.alarmOut = previous.alarmOutputs();
    facts.channel = channel;
    facts.abilities = abilities.isEmpty() ? nullptr : abilities.constData();
    // The rules run before bound->bind, so they see the previous binding's counts, as the comment
    // above says.
    applyRules(&CPageDescriptor::Button::atBinding, facts);

    if (CBoundDevice *bound = CBoundDevice::find(this))
        bound->bind(deviceId, channel, info);
    // Asks for the new device's ability record into the panel's own record. The answer comes back
    // through onUpdateConfig.
    emit getConfig(ConfigAbility, record(), PYX_AbilityBytes);
}

// Replies that are not for this page, device and channel are ignored. Otherwise the atReply rules
// run on the record first, and then the base class handles the reply.
void CDeviceConfigPanel::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    if (!isOwnReply(configId, loginId, channel))
        return;
    const bool bound = channel >= 0;
    // A channel of -1 never counts as unavailable. Any other channel does when the model manager
    // reports 0 for it.
    const bool unavailable =
        channel != -1 && CModelManager::Instance()->isChannelAvailable(loginId, channel) == 0;
    const CBoundDevice &device = boundDevice();
    const QByteArray abilities(record(), PYX_AbilityBytes);
    CPanelFacts facts;
    facts.bound = bound;
    facts.ipc = device.deviceType() == 2;
    facts.analog = device.analogChannels();
    facts.digital = device.digitalChannels();
    facts.alarmIn = device.alarmInputs();
    facts.alarmOut = device.alarmOutputs();
    facts.channel = channel;
    facts.unavailable = unavailable;
    facts.abilities = abilities.constData();
    // Encode functions apply to every IPC device. For other devices they apply only when a channel
    // is bound and it is either an analog channel or a digital channel that has the DigitalEncode
    // ability and is available. For example, with 4 analog channels, channel 2 qualifies. Channel
    // 6 qualifies only with DigitalEncode and while it is available. Channel -1 never qualifies on
    // a non-IPC device.
    facts.encode =
        facts.ipc
        || (bound && ((facts.has(Ability::DigitalEncode) && !unavailable) || channel < facts.analog));
    applyRules(&CPageDescriptor::Button::atReply, facts);
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
}

// Passes the progress on to the loading display, then disables the groups while the upgrading
// device is the bound one. They are enabled again by the next binding.
void CDeviceConfigPanel::onUpdateDeviceUpgradeProgress(long loginId, long a, int b, int c, int d, int e)
{
    onUpgradeProgress(loginId, a, b, c, d, e);
    if (loginId == m_currentLoginId)
        setGroupsEnabled(false);
}
