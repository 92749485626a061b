#include "devconfig/network/cnetworkconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/ccommandbar.h"
#include "devconfig/network/cnet3gconfig.h"
#include "devconfig/network/cnetddnsconfig.h"
#include "devconfig/network/cnetspvmnconfig.h"
#include "devconfig/network/cnetpmsconfig.h"
#include "devconfig/network/cnetserialtransconfig.h"
#include "devconfig/network/cnetmobileconfig.h"
#include "devconfig/network/cnetphonemultimediamsgconfig.h"
#include "devconfig/network/cnetphoneconfig.h"
#include "devconfig/network/cnetalarmcenterconfig.h"
#include "devconfig/network/cnetarspconfig.h"
#include "devconfig/network/cnetntpconfig.h"
#include "devconfig/network/cnetvpnconfig.h"
#include "devconfig/network/cnetrvcloudconfig.h"
#include "devconfig/network/cnetdasconfig.h"
#include "devconfig/network/cnetkeyboardconfig.h"
#include "devconfig/network/cnetgodeyeconfig.h"
#include "devconfig/network/cnetdomainserversetconfig.h"
#include "devconfig/network/cnetlocalsdkplatformconfig.h"
#include "devconfig/network/cnetemailconfig.h"
#include "devconfig/network/cnetftpconfig.h"
#include "devconfig/network/cnetipfiliter.h"
#include "devconfig/network/cnetipv6config.h"
#include "devconfig/network/cnetppoeconfig.h"
#include "devconfig/network/cnetrtspconfig.h"
#include "devconfig/network/cnettcpipconfig.h"
#include "devconfig/network/cnetupnpconfig.h"
#include "devconfig/network/cnetwificonfig.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

#include <iterator>

namespace {

constexpr Ability kAlways = Ability(-1); // a tab every device has

template <typename Page>
CConfigPageBase *make(QWidget *parent)
{
    return new Page(parent);
}

// A signal of the container and a slot of the page (or the other way round).
struct Relay
{
    const char *signal;
    const char *member;
    bool fromPage;
};

struct TabRow
{
    const char *title;
    Ability ability;
    const char *className;
    CConfigPageBase *(*make)(QWidget *parent);
    Relay relays[2];
};

// The tabs in the order they are added.
const TabRow kTabs[] = {
    {QT_TRANSLATE_NOOP("CNetworkConfig", "TCP/IP"), kAlways, "CNetTCPIPConfig", make<CNetTCPIPConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "IPV6"), Ability::Ipv6, "CNetIpv6Config", make<CNetIpv6Config>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "DAS"), Ability::Das, "CNetDASConfig", make<CNetDASConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Cloud"),
     Ability::Cloud,
     "CNetRVCloudConfig",
     make<CNetRVCloudConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Email"),
     Ability::Email,
     "CNetEmailConfig",
     make<CNetEmailConfig>,
     {{SIGNAL(updateNetEmailTestResult(long, int, int)), SLOT(onUpdateNetEmailTestResult(long, int, int)),
       false}}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "FTP"), Ability::Ftp, "CNetFTPConfig", make<CNetFTPConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "DDNS"),
     Ability::Ddns,
     "CNetDDNSConfig",
     make<CNetDDNSConfig>,
     {{SIGNAL(updateDDNSStatus(long, int, int, char *, int)),
       SLOT(onUpdateConfigByType(long, int, int, char *, int)), false}}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "PPPoE"),
     Ability::Pppoe,
     "CNetPPOEConfig",
     make<CNetPPOEConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "RTSP"), Ability::Rtsp, "CNetRTSPConfig", make<CNetRTSPConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "IPFiliter"),
     Ability::IpFilter,
     "CNetIPFiliter",
     make<CNetIPFiliter>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "NTP"), Ability::Ntp, "CNetNTPConfig", make<CNetNTPConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "3G"), Ability::Net3G, "CNet3GConfig", make<CNet3GConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Alarm Center"),
     Ability::AlarmCenter,
     "CNetAlarmCenterConfig",
     make<CNetAlarmCenterConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "ARSP"), Ability::Arsp, "CNetARSPConfig", make<CNetARSPConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "TransFunction"),
     Ability::TransFunction,
     "CNetSerialTransConfig",
     make<CNetSerialTransConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Mobile"),
     Ability::Mobile,
     "CNetMobileConfig",
     make<CNetMobileConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "UPNP"), Ability::Upnp, "CNetUPNPConfig", make<CNetUPNPConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Wifi"),
     Ability::Wifi,
     "CNetWifiConfig",
     make<CNetWifiConfig>,
     {{SIGNAL(emitSearchWifiDevices(char *)), SIGNAL(emitSearchWifiDevices(char *)), true},
      {SIGNAL(getSeviceWifiDevices(char *)), SLOT(ongetSeviceWifiDevices(char *)), false}}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Domain Server"),
     Ability::DomainServer,
     "CNetDomainServerSetConfig",
     make<CNetDomainServerSetConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "God Eye"),
     Ability::GodEye,
     "CNetGodEyeConfig",
     make<CNetGodEyeConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Key Board"),
     Ability::KeyBoard,
     "CNetKeyBoardConfig",
     make<CNetKeyBoardConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "LocalSDKPlatForm"),
     Ability::LocalSdkPlatform,
     "CNetLocalSDKPlatformConfig",
     make<CNetLocalSDKPlatformConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Phone"),
     Ability::Phone,
     "CNetPhoneConfig",
     make<CNetPhoneConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "PhoneMultiMsg"),
     Ability::PhoneMultiMsg,
     "CNetPhoneMultiMediaMsgConfig",
     make<CNetPhoneMultiMediaMsgConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "SPVMN"),
     Ability::Spvmn,
     "CNetSPVMNConfig",
     make<CNetSPVMNConfig>,
     {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "VPN"), Ability::Vpn, "CNetVPNConfig", make<CNetVPNConfig>, {}},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "PMS"),
     Ability::Pms,
     "CNetPMSConfig",
     make<CNetPMSConfig>,
     {{SIGNAL(emitclearPhoneInfoNum(int, char *, int)), SIGNAL(emitclearPhoneInfoNum(int, char *, int)),
       true},
      {SIGNAL(updateNetPMSClearPhoneInfoNum(int)), SLOT(onUpdateNetPMSClearPhoneInfoNum(int)), false}}},
};

} // namespace

CNetworkConfig::CNetworkConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetworkConfig"));
    for (size_t i = 0; i < std::size(kTabs); ++i)
        m_pages.append(nullptr);
    auto *grid = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The pane, not the widget: a background rule on the tab widget gives its pages a
    // transparent window colour, which Qt 6 paints black under their texts.
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget::pane{background:transparent;}"));
    grid->addWidget(m_tabs, 0, 0, 1, 4);
    auto *filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    const char *texts[] = {QT_TR_NOOP("Apply"), QT_TR_NOOP("OK"), QT_TR_NOOP("Cancel")};
    QToolButton *buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QToolButton(this);
        buttons[i]->setObjectName(QStringLiteral("NormalControlButton"));
        buttons[i]->setText(tr(texts[i]));
        buttons[i]->setFixedSize(80, 35);
        grid->addWidget(buttons[i], 1, i + 1);
    }
    connect(buttons[0], &QToolButton::clicked, this, &CNetworkConfig::onApply);
    connect(buttons[1], &QToolButton::clicked, this, &CNetworkConfig::onOk);
    connect(buttons[2], &QToolButton::clicked, this, &CNetworkConfig::onCancel);
    connect(buttons[2], &QToolButton::clicked, this, &CNetworkConfig::returnToMainPanel);
    CCommandBar::dock(this, {buttons[0], buttons[1], buttons[2]});
}

CNetworkConfig::~CNetworkConfig() = default;

CConfigPageBase *CNetworkConfig::page(const char *className) const
{
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        if (qstrcmp(kTabs[i].className, className) == 0)
            return m_pages.at(static_cast<int>(i));
    }
    return nullptr;
}

void CNetworkConfig::setVisible(bool visible)
{
    // Brought to the front: the tab row is made while hidden, so only the TCP/IP page is
    // shown and reads its record.
    if (visible && !isVisible())
        rebuildTabs();
    QWidget::setVisible(visible);
}

void CNetworkConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    if (m_tabs->currentIndex() != 0 || shownRows() != m_rows)
        rebuildTabs();
}

QList<int> CNetworkConfig::shownRows() const
{
    QList<int> rows;
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        const TabRow &row = kTabs[i];
        if (row.make && (row.ability == kAlways || CBoundDevice::of(this).hasAbility(row.ability)))
            rows << static_cast<int>(i);
    }
    return rows;
}

void CNetworkConfig::rebuildTabs()
{
    // Removing a tab keeps its page; a page is made once, with its relays.
    m_rows = shownRows();
    m_tabs->clear();
    for (int i : std::as_const(m_rows)) {
        const TabRow &row = kTabs[i];
        CConfigPageBase *&page = m_pages[i];
        if (!page) {
            page = row.make(this);
            for (const Relay &r : row.relays) {
                if (!r.signal)
                    continue;
                if (r.fromPage)
                    connect(page, r.signal, this, r.member);
                else
                    connect(this, r.signal, page, r.member);
            }
        }
        m_tabs->addTab(page, QCoreApplication::translate("CNetworkConfig", row.title));
    }
    m_tabs->setCurrentIndex(0);
}

void CNetworkConfig::onApply()
{
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CNetworkConfig::onOk()
{
    auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget());
    onApply();
    // A save refused by the page's checks keeps the operator on the page with the reason.
    if (page && page->saveRefused())
        return;
    emit returnToMainPanel();
}

void CNetworkConfig::onCancel() {}

#undef T
