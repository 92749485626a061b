#include "devconfig/framework/cdeviceconfigpanel.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/skin.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devfunction.h"
#include "widgets/cbuttonpanel.h"

#include "bridge/pyxvendor.h"

#include <QPixmap>
#include <QVBoxLayout>

namespace {

using A = Ability;
using F = DevFn::Function;

// What the button rules look at.
struct Facts
{
    bool B;         // a channel is bound
    bool I;         // the device is an IPC
    int A;          // analog channels
    int D;          // digital channels
    int AI;         // alarm inputs
    int AO;         // alarm outputs
    int ch;         // the bound channel
    bool U;         // the bound channel is unavailable
    bool E;         // encoding is offered
    const char *ab; // the ability record
    bool has(Ability a) const { return ab && ab[int(a)] != 0; }
    bool V() const
    {
        return has(Ability::MotionDetect) || has(Ability::CameraMasking) || has(Ability::VideoLoss)
               || has(Ability::VideoAnalyse);
    }
};

enum RuleKind
{
    Set,        // shown exactly when the condition holds
    HideUnless, // hidden when the condition fails, else left as it is
};

struct Rule
{
    DevFn::Function function;
    RuleKind kind;
    bool (*shown)(const Facts &);
};

// Rules at binding, with the ability record and counts of the previous binding.
const Rule kBindingRules[] = {
    {F::Network, Set, [](const Facts &f) { return !f.B || f.I; }},
    {F::EncodeConfig, Set,
     [](const Facts &f) { return f.I || (f.B && (f.has(A::DigitalEncode) || f.ch < f.A)); }},
    {F::PtzConfig, Set, [](const Facts &f) { return f.B && f.A != 0 && f.has(A::Ptz); }},
    {F::CameraParam, Set, [](const Facts &f) { return f.I || (f.has(A::DigitalCameraParam) && f.D != 0); }},
    {F::SystemConfig, Set, [](const Facts &f) { return !f.B || f.I; }},
    {F::VersionInfo, Set, [](const Facts &f) { return !f.B || f.I; }},
    {F::Abnormality, Set, [](const Facts &f) { return !f.B || f.I; }},
    {F::UartConfig, Set, [](const Facts &f) { return f.has(A::Uart) && (!f.B || f.I); }},
    {F::VideoDetect, Set, [](const Facts &f) { return !f.has(A::Humanoid) && (f.B || f.I); }},
    {F::SmartAlert, Set, [](const Facts &f) { return f.has(A::Humanoid) && (f.B || f.I); }},
    {F::AlarmInput, Set,
     [](const Facts &f) {
         return (f.has(A::AlarmInOut) || f.has(A::AlarmInput)) && (f.B || f.I)
                && (f.ch < f.AI || (f.ch > f.AI && f.ch >= f.A));
     }},
    {F::AlarmOutput, Set, [](const Facts &f) { return f.has(A::AlarmInOut) && (!f.B || f.I) && f.AO > 0; }},
    {F::IntelligentAnalyse, Set, [](const Facts &f) { return f.has(A::AlarmInOut) && f.B && f.AO > 0; }},
    {F::IntelligentAlarm, Set,
     [](const Facts &f) {
         return (f.B || f.I) && (f.has(A::BlurDetect) || f.has(A::PlateDetect) || f.has(A::FaceDetect));
     }},
    {F::DiskManager, Set, [](const Facts &f) { return !f.B || f.I; }},
    {F::RecordConfig, Set, [](const Facts &f) { return f.B || f.I; }},
    {F::SnapConfig, Set, [](const Facts &f) { return f.B || f.I || !f.has(A::SnapSchedule); }},
    {F::SnapSchedule, Set, [](const Facts &f) { return f.B || f.I || f.has(A::SnapSchedule); }},
    {F::DigitalChannel, Set, [](const Facts &f) { return !f.I; }},
    {F::ChannelMode, Set, [](const Facts &f) { return !f.I; }},
    {F::ChannelStatus, Set, [](const Facts &f) { return !f.I; }},
    {F::UserManager, Set, [](const Facts &f) { return !f.B || f.I; }},
    {F::Default, Set, [](const Facts &f) { return !f.B || f.I; }},
    {F::More, Set, [](const Facts &f) { return !f.B || f.I; }},
};

// Rules at the ability reply, in order; a later row wins.
const Rule kReplyRules[] = {
    {F::PtzConfig, Set, [](const Facts &f) { return f.B && f.A != 0 && f.has(A::Ptz) && !f.U; }},
    {F::SmartAlert, Set, [](const Facts &f) { return f.has(A::Humanoid) && (f.B || f.I) && f.V() && !f.U; }},
    {F::VideoDetect, Set,
     [](const Facts &f) { return !f.has(A::Humanoid) && (f.B || f.I) && f.V() && !f.U; }},
    {F::IntelligentAnalyse, Set,
     [](const Facts &f) {
         return (f.has(A::IntelligentAnalyse) || f.has(A::VideoAnalyse)) && f.B && f.AO >= 0;
     }},
    {F::AlarmInput, Set,
     [](const Facts &f) {
         return (f.has(A::AlarmInOut) || f.has(A::AlarmInput)) && (f.B || f.I) && (f.ch < f.AI || f.ch >= f.A)
                && !f.U;
     }},
    {F::AlarmOutput, Set,
     [](const Facts &f) { return f.has(A::AlarmInOut) && (!f.B || f.I) && f.AO > 0 && !f.U; }},
    {F::IntelligentAlarm, Set,
     [](const Facts &f) {
         return (f.B || f.I) && (f.has(A::BlurDetect) || f.has(A::PlateDetect) || f.has(A::FaceDetect));
     }},
    {F::UartConfig, Set, [](const Facts &f) { return f.has(A::Uart) && (!f.B || f.I); }},
    {F::Overlay, Set, [](const Facts &f) { return !f.U; }},
    {F::EncodeConfig, Set, [](const Facts &f) { return f.E && !f.U; }},
    {F::VideoDetect, HideUnless, [](const Facts &f) { return f.E; }},
    {F::SmartAlert, HideUnless, [](const Facts &f) { return f.E; }},
    {F::AlarmInput, HideUnless, [](const Facts &f) { return f.E; }},
    {F::PtzConfig, HideUnless, [](const Facts &f) { return f.E; }},
    {F::AlarmOutput, HideUnless, [](const Facts &f) { return f.E; }},
    {F::SnapConfig, Set,
     [](const Facts &f) { return f.has(A::Snapshot) && f.A != 0 && f.B && !f.U && !f.has(A::SnapSchedule); }},
    {F::SnapSchedule, Set, [](const Facts &f) { return f.B && !f.U && f.has(A::SnapSchedule); }},
    {F::CameraParam, Set,
     [](const Facts &f) {
         return f.B && !f.U && (f.I || (f.has(A::DigitalCameraParam) && f.D != 0 && f.ch >= f.A));
     }},
    {F::RecordConfig, Set, [](const Facts &f) { return f.B || f.I; }},
    {F::DigitalChannel, Set,
     [](const Facts &f) { return !f.I && ((!f.B && f.D > 0) || (f.B && f.ch >= f.A)); }},
    {F::ChannelMode, Set, [](const Facts &f) { return !f.B && !f.I && !f.U; }},
    {F::ChannelStatus, Set, [](const Facts &f) { return (!f.B && f.D > 0) || (f.B && f.ch >= f.A); }},
    {F::UserManager, Set, [](const Facts &f) { return (!f.B || f.I) && !f.U; }},
    {F::Default, Set, [](const Facts &f) { return (!f.B || f.I) && !f.U; }},
    {F::More, Set, [](const Facts &f) { return (!f.B || f.I) && !f.U; }},
};

struct GroupTitle
{
    int group;
    const char *title;
};
const GroupTitle kGroups[] = {
    {DevFn::GeneralGroup, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "General Config")},
    {DevFn::AlarmGroup, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Config")},
    {DevFn::StorageGroup, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Storage Config")},
    {DevFn::ToolGroup, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "System Tool")},
};

} // namespace

CDeviceConfigPanel::CDeviceConfigPanel(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigPanel"));
    char *abilities = nullptr;
    initConfig(ConfigAbility, reinterpret_cast<void **>(&abilities), PYX_AbilityBytes);
    // The panel's record is the bound device's ability record.
    if (CBoundDevice *bound = CBoundDevice::find(this))
        bound->setAbilities(abilities);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    for (int i = 0; i < 4; ++i) {
        auto *panel = new CButtonPanel(this);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        panel->setTitle(tr(kGroups[i].title));
        panel->setObjectName(QStringLiteral("FunctionGroup%1").arg(kGroups[i].group));
        layout->addWidget(panel);
        panel->setEnabled(false);
        connect(panel, &CButtonPanel::btnClicked, this, &CDeviceConfigPanel::functionSelected);
        m_groups[i] = panel;
    }
}

CDeviceConfigPanel::~CDeviceConfigPanel()
{
    CBoundDevice *bound = CBoundDevice::find(this);
    if (bound && bound->abilities() == record())
        bound->setAbilities(nullptr);
}

CButtonPanel *CDeviceConfigPanel::group(int group) const
{
    return group >= DevFn::GeneralGroup && group <= DevFn::ToolGroup ? m_groups[group - DevFn::GeneralGroup]
                                                                     : nullptr;
}

int CDeviceConfigPanel::addFunctionButton(int groupId, const QString &text, const QString &hoverText,
                                          const QIcon &icon, int function, const QString &imageName)
{
    CButtonPanel *panel = group(groupId);
    if (!panel)
        return -1;
    const QPixmap normal(skinPath() + QStringLiteral("/buttons/") + imageName
                         + QStringLiteral("_normal.png"));
    const QSize size = normal.isNull() ? QSize(100, 100) : normal.size();
    m_groupOfFunction.insert(function, groupId);
    return panel->addButton(text, hoverText, icon, function, size, imageName);
}

void CDeviceConfigPanel::setFunctionHidden(int groupId, int function, bool hide)
{
    if (CButtonPanel *panel = group(groupId))
        panel->setButtonHidden(function, hide);
}

void CDeviceConfigPanel::setFunctionShown(int function, bool shown)
{
    setFunctionHidden(m_groupOfFunction.value(function), function, !shown);
}

void CDeviceConfigPanel::setGroupsEnabled(bool enabled)
{
    for (CButtonPanel *panel : m_groups)
        panel->setEnabled(enabled);
}

namespace {

void applyRules(const Rule *begin, const Rule *end, const Facts &facts,
                const std::function<void(int, bool)> &show, const std::function<void(int)> &hide)
{
    for (const Rule *r = begin; r != end; ++r) {
        const bool shown = r->shown(facts);
        if (r->kind == Set)
            show(r->function, shown);
        else if (!shown)
            hide(r->function);
    }
}

} // namespace

void CDeviceConfigPanel::onBindDeviceChannel(long deviceId, int channel)
{
    setGroupsEnabled(deviceId > 0);
    m_currentLoginId = deviceId;
    if (deviceId <= 0)
        return;
    PYX_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info);
    if (!PYXVendor::isOwnVendor(info.vendor))
        setGroupsEnabled(false);
    // The ability record and counts are still the previous binding's until the reply.
    const CBoundDevice &previous = CBoundDevice::of(this);
    const char *held = previous.abilities();
    QByteArray abilities(held ? held : "", held ? PYX_AbilityBytes : 0);
    Facts facts{channel >= 0,
                info.deviceType == 2,
                previous.analogChannels(),
                previous.digitalChannels(),
                previous.alarmInputs(),
                previous.alarmOutputs(),
                channel,
                false,
                false,
                abilities.isEmpty() ? nullptr : abilities.constData()};
    auto show = [this](int function, bool shown) { setFunctionShown(function, shown); };
    auto hide = [this](int function) { setFunctionShown(function, false); };
    applyRules(std::begin(kBindingRules), std::end(kBindingRules), facts, show, hide);

    if (CBoundDevice *bound = CBoundDevice::find(this))
        bound->bind(deviceId, channel, info);
    emit getConfig(ConfigAbility, record(), PYX_AbilityBytes);
}

void CDeviceConfigPanel::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    if (!isOwnReply(configId, loginId, channel))
        return;
    const bool bound = channel >= 0;
    const bool unavailable =
        channel != -1 && CModelManager::Instance()->isChannelAvailable(loginId, channel) == 0;
    const CBoundDevice &device = boundDevice();
    const QByteArray abilities(record(), PYX_AbilityBytes);
    Facts facts{bound,
                device.deviceType() == 2,
                device.analogChannels(),
                device.digitalChannels(),
                device.alarmInputs(),
                device.alarmOutputs(),
                channel,
                unavailable,
                false,
                abilities.constData()};
    facts.E = facts.I || (bound && ((facts.has(A::DigitalEncode) && !unavailable) || channel < facts.A));
    auto show = [this](int function, bool shown) { setFunctionShown(function, shown); };
    auto hide = [this](int function) { setFunctionShown(function, false); };
    applyRules(std::begin(kReplyRules), std::end(kReplyRules), facts, show, hide);
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
}

void CDeviceConfigPanel::onUpdateDeviceUpgradeProgress(long loginId, long a, int b, int c, int d, int e)
{
    onUpgradeProgress(loginId, a, b, c, d, e);
    if (loginId == m_currentLoginId)
        setGroupsEnabled(false);
}
