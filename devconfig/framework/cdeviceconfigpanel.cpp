#include "devconfig/framework/cdeviceconfigpanel.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/skin.h"
#include "devconfig/framework/bounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "widgets/cbuttonpanel.h"

#include <QPixmap>
#include <QVBoxLayout>

#include <cstring>

namespace {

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
    bool has(int n) const { return ab && ab[n] != 0; }
    bool V() const { return has(13) || has(14) || has(15) || has(23); }
};

enum RuleKind
{
    Set,        // shown exactly when the condition holds
    HideUnless, // hidden when the condition fails, else left as it is
};

struct Rule
{
    int function;
    RuleKind kind;
    bool (*shown)(const Facts &);
};

// Rules at binding, with the ability record and counts of the previous binding.
const Rule kBindingRules[] = {
    {17, Set, [](const Facts &f) { return !f.B || f.I; }},
    {18, Set, [](const Facts &f) { return f.I || (f.B && (f.has(143) || f.ch < f.A)); }},
    {19, Set, [](const Facts &f) { return f.B && f.A != 0 && f.has(98); }},
    {20, Set, [](const Facts &f) { return f.I || (f.has(154) && f.D != 0); }},
    {31, Set, [](const Facts &f) { return !f.B || f.I; }},
    {32, Set, [](const Facts &f) { return !f.B || f.I; }},
    {22, Set, [](const Facts &f) { return !f.B || f.I; }},
    {21, Set, [](const Facts &f) { return f.has(99) && (!f.B || f.I); }},
    {23, Set, [](const Facts &f) { return !f.has(34) && (f.B || f.I); }},
    {49, Set, [](const Facts &f) { return f.has(34) && (f.B || f.I); }},
    {25, Set,
     [](const Facts &f) {
         return (f.has(16) || f.has(17)) && (f.B || f.I) && (f.ch < f.AI || (f.ch > f.AI && f.ch >= f.A));
     }},
    {26, Set, [](const Facts &f) { return f.has(16) && (!f.B || f.I) && f.AO > 0; }},
    {24, Set, [](const Facts &f) { return f.has(16) && f.B && f.AO > 0; }},
    {27, Set, [](const Facts &f) { return (f.B || f.I) && (f.has(31) || f.has(174) || f.has(177)); }},
    {28, Set, [](const Facts &f) { return !f.B || f.I; }},
    {29, Set, [](const Facts &f) { return f.B || f.I; }},
    {30, Set, [](const Facts &f) { return f.B || f.I || !f.has(172); }},
    {50, Set, [](const Facts &f) { return f.B || f.I || f.has(172); }},
    {38, Set, [](const Facts &f) { return !f.I; }},
    {39, Set, [](const Facts &f) { return !f.I; }},
    {40, Set, [](const Facts &f) { return !f.I; }},
    {34, Set, [](const Facts &f) { return !f.B || f.I; }},
    {35, Set, [](const Facts &f) { return !f.B || f.I; }},
    {36, Set, [](const Facts &f) { return !f.B || f.I; }},
};

// Rules at the ability reply, in order; a later row wins.
const Rule kReplyRules[] = {
    {19, Set, [](const Facts &f) { return f.B && f.A != 0 && f.has(98) && !f.U; }},
    {49, Set, [](const Facts &f) { return f.has(34) && (f.B || f.I) && f.V() && !f.U; }},
    {23, Set, [](const Facts &f) { return !f.has(34) && (f.B || f.I) && f.V() && !f.U; }},
    {24, Set, [](const Facts &f) { return (f.has(29) || f.has(23)) && f.B && f.AO >= 0; }},
    {25, Set,
     [](const Facts &f) {
         return (f.has(16) || f.has(17)) && (f.B || f.I) && (f.ch < f.AI || f.ch >= f.A) && !f.U;
     }},
    {26, Set, [](const Facts &f) { return f.has(16) && (!f.B || f.I) && f.AO > 0 && !f.U; }},
    {27, Set, [](const Facts &f) { return (f.B || f.I) && (f.has(31) || f.has(174) || f.has(177)); }},
    {21, Set, [](const Facts &f) { return f.has(99) && (!f.B || f.I); }},
    {41, Set, [](const Facts &f) { return !f.U; }},
    {18, Set, [](const Facts &f) { return f.E && !f.U; }},
    {23, HideUnless, [](const Facts &f) { return f.E; }},
    {49, HideUnless, [](const Facts &f) { return f.E; }},
    {25, HideUnless, [](const Facts &f) { return f.E; }},
    {19, HideUnless, [](const Facts &f) { return f.E; }},
    {26, HideUnless, [](const Facts &f) { return f.E; }},
    {30, Set, [](const Facts &f) { return f.has(2) && f.A != 0 && f.B && !f.U && !f.has(172); }},
    {50, Set, [](const Facts &f) { return f.B && !f.U && f.has(172); }},
    {20, Set, [](const Facts &f) { return f.B && !f.U && (f.I || (f.has(154) && f.D != 0 && f.ch >= f.A)); }},
    {29, Set, [](const Facts &f) { return f.B || f.I; }},
    {38, Set, [](const Facts &f) { return !f.I && ((!f.B && f.D > 0) || (f.B && f.ch >= f.A)); }},
    {39, Set, [](const Facts &f) { return !f.B && !f.I && !f.U; }},
    {40, Set, [](const Facts &f) { return (!f.B && f.D > 0) || (f.B && f.ch >= f.A); }},
    {34, Set, [](const Facts &f) { return (!f.B || f.I) && !f.U; }},
    {35, Set, [](const Facts &f) { return (!f.B || f.I) && !f.U; }},
    {36, Set, [](const Facts &f) { return (!f.B || f.I) && !f.U; }},
};

struct GroupTitle
{
    int group;
    const char *title;
};
const GroupTitle kGroups[] = {
    {3, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "General Config")},
    {4, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Config")},
    {5, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Storage Config")},
    {6, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "System Tool")},
};

bool ownVendor(int vendor)
{
    return vendor == 0 || vendor == 8 || vendor == 9 || vendor == 10;
}

} // namespace

CDeviceConfigPanel::CDeviceConfigPanel(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigPanel"));
    initConfig(ConfigAbility, reinterpret_cast<void **>(&g_deviceAbility), 200);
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

CButtonPanel *CDeviceConfigPanel::group(int group) const
{
    return group >= 3 && group <= 6 ? m_groups[group - 3] : nullptr;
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
    if (!ownVendor(info.vendor))
        setGroupsEnabled(false);
    // The ability record and counts are still the previous binding's until the reply.
    QByteArray abilities(g_deviceAbility ? g_deviceAbility : "", g_deviceAbility ? 200 : 0);
    Facts facts{channel >= 0,
                info.deviceType == 2,
                g_bindAnalogChannels,
                g_bindDigitalChannels,
                g_bindAlarmInputs,
                g_bindAlarmOutputs,
                channel,
                false,
                false,
                abilities.isEmpty() ? nullptr : abilities.constData()};
    auto show = [this](int function, bool shown) { setFunctionShown(function, shown); };
    auto hide = [this](int function) { setFunctionShown(function, false); };
    applyRules(std::begin(kBindingRules), std::end(kBindingRules), facts, show, hide);

    g_bindLoginId = deviceId;
    g_bindChannel = channel;
    g_bindAlarmOutputs = info.alarmOutCount;
    g_bindAnalogChannels = info.analogCount;
    g_bindDigitalChannels = info.digitalCount;
    g_bindAlarmInputs = info.alarmInCount;
    g_bindDeviceType = info.deviceType;
    std::memset(g_bindSerial, 0, sizeof(g_bindSerial));
    std::memcpy(g_bindSerial, info.serial, sizeof(g_bindSerial));
    emit getConfig(ConfigAbility, g_deviceAbility, 200);
}

void CDeviceConfigPanel::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    if (!isOwnReply(configId, loginId, channel))
        return;
    const bool bound = channel >= 0;
    const bool unavailable =
        channel != -1 && CModelManager::Instance()->isChannelAvailable(loginId, channel) == 0;
    const QByteArray abilities(g_deviceAbility, 200);
    Facts facts{bound,
                g_bindDeviceType == 2,
                g_bindAnalogChannels,
                g_bindDigitalChannels,
                g_bindAlarmInputs,
                g_bindAlarmOutputs,
                channel,
                unavailable,
                false,
                abilities.constData()};
    facts.E = facts.I || (bound && ((facts.has(143) && !unavailable) || channel < facts.A));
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
