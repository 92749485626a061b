/*
 * Hosts the device configuration screen: a device tree beside a stack that holds the function
 * panel and every page the registry describes. It routes requests and replies between those pages
 * and the device library. A page's read goes through onGetDeviceConfig, which gives each request a
 * zero-filled buffer of its own, keyed by address in m_pending. onDeviceConfigUpdate matches the
 * reply by that address and filters it by bound device, channel, route and length; it then copies
 * it into the page's record and emits updateConfig. Save results are routed by CConfigIdTable the
 * same way. Bit rate and capture answers pass only while a request of this screen for that device
 * and channel is outstanding.
 */
#include "devconfig/framework/cdeviceconfigwidget.h"

#include "bridge/cchannelptz.h"
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/skin.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/cdeviceconfigpanel.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/ctabcontainer.h"
#include "devconfig/framework/iddnsstatuspage.h"
#include "devconfig/framework/ideviceboundpage.h"
#include "devconfig/framework/iemailtestpage.h"
#include "devconfig/framework/iremotechannelpage.h"
#include "devconfig/framework/iusermanagerpage.h"
#include "devconfig/framework/devfunction.h"
#include "mainwindow/cdevicetreeport.h"
#include "mainwindow/cliveviewparts.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"
#include "devconfig/framework/devconfiglog.h"

#include "bridge/pyxvendor.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QShowEvent>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

// The order matters here. The panel enters the stack first, so it is the first and current widget.
// Pages are built before the buttons, so every function already maps to a page. Signals are wired
// last, once the tree, the panel and the pages all exist.
CDeviceConfigWidget::CDeviceConfigWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CDeviceConfigWidget"));
    m_boundDevice = new CBoundDevice(this);
    m_boundDevice->handTo(this);
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);
    m_tree = CLiveViewParts::deviceTree(this, 8);
    QWidget *tree = m_tree->widget();
    tree->setMinimumSize(200, 200);
    tree->setMaximumSize(200, 65535);
    tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    box->addWidget(tree);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    box->addLayout(column);
    // The road back to the function panel from any page (Cancel also leaves, unsaved).
    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("BackToPanelButton"));
    m_back->setText(tr("Back"));
    m_back->setToolTip(tr("Back"));
    m_back->setIcon(QIcon(skinPath() + QStringLiteral("/icons/PanelLeftArrow.png")));
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->setFixedHeight(30);
    connect(m_back, &QToolButton::clicked, this, &CDeviceConfigWidget::onReturnMainPanel);
    // WidgetWithChildrenShortcut limits Escape to the times when the focus lies inside this
    // screen.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &CDeviceConfigWidget::onReturnMainPanel);
    column->addWidget(m_back, 0, Qt::AlignLeft);
    m_stack = new QStackedLayout;
    column->addLayout(m_stack);
    // The Back button shows only while a page other than the function panel is current.
    connect(m_stack, &QStackedLayout::currentChanged, this,
            [this] { m_back->setVisible(m_stack->currentWidget() != m_panel); });
    m_panel = new CDeviceConfigPanel(this);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack->addWidget(m_panel);
    m_back->hide();
    buildPages();
    QList<const CPageDescriptor::Button *> buttons;
    for (const CPageDescriptor *page : CPageRegistry::pages()) {
        for (const CPageDescriptor::Button &b : page->buttons)
            buttons << &b;
    }
    // Buttons are added in ascending order value. The sort is stable, so buttons with the same
    // order keep the registry's order.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const CPageDescriptor::Button *a, const CPageDescriptor::Button *b) {
                         return a->order < b->order;
                     });
    for (const CPageDescriptor::Button *b : std::as_const(buttons)) {
        m_panel->addFunctionButton(b->group, tr(b->text), tr(b->hover),
                                   QIcon(skinPath() + QLatin1String(b->icon)), b->function,
                                   QLatin1String(b->image));
        if (b->standIn)
            m_panel->setFunctionHidden(b->group, b->function, true);
    }
    wirePages();
}

namespace {

// Buffers of reads whose screen went away before their reply: kept until the reply comes,
// so that the late reply neither reads freed memory nor lands in another screen's page.
std::map<const char *, std::unique_ptr<char[]>> &orphanReads()
{
    // A function-local static, so it outlives every screen and is shared by all of them. Entries
    // are keyed by the address of the buffer the library was given.
    static std::map<const char *, std::unique_ptr<char[]>> orphans;
    return orphans;
}

} // namespace

// Outstanding reads keep their buffers. The library may still write into them, and
// onDeviceConfigUpdate drops their replies when they arrive.
CDeviceConfigWidget::~CDeviceConfigWidget()
{
    for (auto &[address, pending] : m_pending)
        orphanReads().emplace(address, std::move(pending.buffer));
}

// Each descriptor makes one page. The page is stacked, found by its class name in isPageVisible,
// and found by every function of its buttons in pageOfFunction.
void CDeviceConfigWidget::buildPages()
{
    for (const CPageDescriptor *d : CPageRegistry::pages()) {
        QWidget *page = d->make(this);
        m_pages.insert(QLatin1String(d->className), page);
        m_stack->addWidget(page);
        for (const CPageDescriptor::Button &b : d->buttons)
            m_functionPages.insert(b.function, page);
        linkPage(page, d->link);
    }
}

// The descriptor's own link runs first. Then every hub signal is offered to the page through
// CPageRegistry::relay, once for each page interface.
void CDeviceConfigWidget::linkPage(QWidget *page, void (*link)(QWidget *, CDeviceConfigWidget *))
{
    if (link)
        link(page, this);
    using Hub = CDeviceConfigWidget;
    CPageRegistry::relay(this, &Hub::updateCapturePic, page, &ICapturePicturePage::onUpdateCapturePic);
    CPageRegistry::relay(this, &Hub::updateRuleCapturePic, page, &IRulePicturePage::onUpdateRuleCapturePic);
    CPageRegistry::relay(this, &Hub::updateSaveOpertionStorageInfoResult, page,
                         &IStorageResultPage::onUpdateSaveOpertionStorageInfoResult);
    CPageRegistry::relay(this, &Hub::getSeviceWifiDevices, page, &IWifiSearchPage::ongetSeviceWifiDevices);
    CPageRegistry::relay(this, &Hub::updateNetPMSClearPhoneInfoNum, page,
                         &IPhoneInfoPage::onUpdateNetPMSClearPhoneInfoNum);
    CPageRegistry::relay(this, &Hub::updateNetEmailTestResult, page,
                         &IEmailTestPage::onUpdateNetEmailTestResult);
    CPageRegistry::relay(this, &Hub::updateDDNSStatus, page, &IDdnsStatusPage::onUpdateConfigByType);
    CPageRegistry::relay(this, &Hub::updateEncodeBitRateValue, page,
                         &IBitRatePage::onUpdateEncodeBitRateValue);
    CPageRegistry::relay(this, &Hub::updateQualifiedRate, page, &IBitRatePage::onUpdateQualifiedRate);
    CPageRegistry::relay(this, &Hub::updateUserManagerResult, page,
                         &IUserManagerPage::onUpdateUserManagerResult);
    CPageRegistry::relay(this, &Hub::updateUserManagerInfo, page, &IUserManagerPage::onUpdateUserManagerInfo);
    CPageRegistry::relay(this, &Hub::updateDeviceExportConfig, page,
                         &IConfigTransferPage::onUpdateExportDeviceConfig);
    CPageRegistry::relay(this, &Hub::updateDeviceImportConfigResult, page,
                         &IConfigTransferPage::onUpdateDeviceImportConfigResult);
    CPageRegistry::relay(this, &Hub::updateDigRemoteChannelConfig, page,
                         &IRemoteChannelPage::onUpdateDigRemoteChannelConfig);
    CPageRegistry::relay(this, &Hub::updateDigRemoteChannelSearchDevice, page,
                         &IRemoteChannelPage::onUpdateDigRemoteChannelSearchDevice);
    CPageRegistry::relay(this, &Hub::updateDigitalChannelModifyDeviceIP, page,
                         &IRemoteChannelPage::onUpdateDigitalChannelModifyDeviceIP);
    CPageRegistry::relay(this, &Hub::deviceChanged, page, &IDeviceBoundPage::onDeviceChanged);
    // The tabs of a container are linked as their container makes them.
    if (auto *container = qobject_cast<CTabContainer *>(page)) {
        // Tabs are made after their container, so each is linked when tabMade reports it. Nested
        // containers are then linked through the same call.
        connect(container, &CTabContainer::tabMade, this,
                [this](QWidget *tab, const CTabDescriptor *d) { linkPage(tab, d->link); });
    }
}

void CDeviceConfigWidget::wirePages()
{
    // A tree click reaches both the screen and the panel. bindDeviceChannel, which the
    // disconnection handling emits, follows the same two paths.
    connect(m_tree, &CDeviceTreePort::channelClicked, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(m_tree, &CDeviceTreePort::channelClicked, m_panel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, m_panel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(m_panel, &CDeviceConfigPanel::functionSelected, this, &CDeviceConfigWidget::onFunctionSelected);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateDeviceUpgradeProgress, m_panel,
            &CDeviceConfigPanel::onUpdateDeviceUpgradeProgress);
    connect(logic, &CGlobalLogic::deviceConfigUpdated, this, &CDeviceConfigWidget::onDeviceConfigUpdate);
    connect(logic, &CGlobalLogic::deviceConfigSaved, this, &CDeviceConfigWidget::onDeviceConfigSaved);
    connect(logic, &CGlobalLogic::deviceConfigGetEncodeBitRateValue, this,
            &CDeviceConfigWidget::onDeviceConfigGetEncodeBitRateValue);
    connect(logic, &CGlobalLogic::getQualifiedRate, this, &CDeviceConfigWidget::onUpdateQualifiedRate);
    connect(logic, &CGlobalLogic::updateDeviceDisconnectStatus, this,
            &CDeviceConfigWidget::onUpdateDeviceDisconnectStatus);
    connect(logic, &CGlobalLogic::capturePictureByDeviceConfig, this,
            &CDeviceConfigWidget::onCapturePictureByDeviceConfig);
}

// Gives null for a function with no page; onFunctionSelected then leaves the stack as it is.
QWidget *CDeviceConfigWidget::pageOfFunction(int function) const
{
    return m_functionPages.value(function);
}

void CDeviceConfigWidget::selectDevice(long deviceId)
{
    m_tree->selectDevice(deviceId);
}

// Each time the screen is shown it opens on the function panel, whatever page was open before.
void CDeviceConfigWidget::showEvent(QShowEvent *event)
{
    m_stack->setCurrentWidget(m_panel);
    CDropWidget::showEvent(event);
}

void CDeviceConfigWidget::onFunctionSelected(int function)
{
    if (QWidget *page = pageOfFunction(function))
        m_stack->setCurrentWidget(page);
}

void CDeviceConfigWidget::onReturnMainPanel()
{
    m_stack->setCurrentWidget(m_panel);
}

// With no device bound, or with a null or empty record, nothing is asked and no reply of any kind
// is emitted. The page's read is simply left without an answer.
void CDeviceConfigWidget::onGetDeviceConfig(int configId, char *record, int size)
{
    if (m_boundLoginId <= 0 || !record || size <= 0)
        return;
    // Stays -1 except for alarm input reads. It becomes 0 when the device reports alarm inputs. It
    // becomes 1 when it has none, has digital channels, and the bound channel lies past the analog
    // ones. For example, with 4 analog channels, 8 digital channels, no alarm inputs and channel
    // 6, it is 1.
    int extra = -1;
    if (configId == ConfigAlarmInput) {
        PYX_DeviceInfo info;
        CGlobalLogic::Instance()->getDeviceInfo(m_boundLoginId, &info);
        if (info.alarmInCount != 0)
            extra = 0;
        else if (info.digitalCount > 0 && m_boundChannel >= info.analogCount)
            extra = 1;
    }
    // Each read gets a buffer of its own: the library fills it, and the page's record is
    // written from it in the GUI thread, only from a reply the table accepts.
    PendingRead pending;
    pending.buffer.reset(new char[size]());
    pending.record = record;
    pending.size = size;
    char *buffer = pending.buffer.get();
    // Remembers the page's record for this id. A reply that does not come back in a tracked buffer
    // still finds where to land.
    m_lastRecord.insert(configId, {record, size});
    // The buffer's address is the key that the reply's data pointer is matched against in
    // onDeviceConfigUpdate.
    m_pending.emplace(buffer, std::move(pending));
    const int result = CGlobalLogic::Instance()->getDeviceConfig(m_boundLoginId, m_boundChannel, configId,
                                                                 buffer, size, extra);
    // Erasing frees the buffer. The failure result and a failed updateConfig let the page leave
    // its pending read at once.
    if (result <= 0) {
        // Refused at once: no reply will come.
        m_pending.erase(buffer);
        emit notifyUpdateConfigResult(configId, result);
        char empty[1] = {0};
        emit updateConfig(configId, m_boundLoginId, m_boundChannel, empty, 0);
    }
}

// Walks from the object up through its parents, itself included, and returns the nearest
// configuration screen, or null when none is found.
CDeviceConfigWidget *CDeviceConfigWidget::of(const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent()) {
        if (auto *screen = qobject_cast<CDeviceConfigWidget *>(const_cast<QObject *>(o)))
            return screen;
    }
    return nullptr;
}

// Goes straight to the library with the bound device's login and channel. Nothing is put in
// m_pending, so a reply for such a buffer is not matched to it here.
int CDeviceConfigWidget::askDeviceConfig(int configId, void *buffer, int size, int extra)
{
    return askDeviceConfigOf(m_boundDevice->loginId(), m_boundDevice->channel(), configId, buffer, size,
                             extra);
}

int CDeviceConfigWidget::sendDeviceConfig(int configId, void *record, int size)
{
    return sendDeviceConfigTo(m_boundDevice->loginId(), m_boundDevice->channel(), configId, record, size);
}

int CDeviceConfigWidget::askDeviceConfigOf(long loginId, int channel, int configId, void *buffer, int size,
                                           int extra)
{
    return CGlobalLogic::Instance()->getDeviceConfig(loginId, channel, configId, buffer, size, extra);
}

int CDeviceConfigWidget::sendDeviceConfigTo(long loginId, int channel, int configId, void *record, int size)
{
    return CGlobalLogic::Instance()->setDeviceConfig(loginId, channel, configId, record, size);
}

// Returns the library's result at once. The device's answer arrives later through
// onDeviceConfigSaved.
int CDeviceConfigWidget::onSaveDeviceConfig(int configId, char *record, int size)
{
    return CGlobalLogic::Instance()->setDeviceConfig(m_boundLoginId, m_boundChannel, configId, record, size);
}

void CDeviceConfigWidget::onDeviceConfigUpdate(long loginId, int channel, int configId, const char *data,
                                               int length, int result)
{
    qCDebug(lcDevConfig) << "CDeviceConfigWidget----->>> before";
    // The request's own buffer, when the reply comes in one; freed when this call ends.
    PendingRead own;
    if (auto it = m_pending.find(data); it != m_pending.end()) {
        own = std::move(it->second);
        m_pending.erase(it);
    } else if (auto orphan = orphanReads().find(data); orphan != orphanReads().end()) {
        // Erasing frees the buffer the library wrote into. The reply belongs to no live page and
        // is dropped.
        orphanReads().erase(orphan); // the reply of a screen that is gone
        return;
    } else if (std::any_of(m_answered.begin(), m_answered.end(),
                           [data](const std::unique_ptr<char[]> &b) { return b.get() == data; })) {
        return; // the same reply delivered again
    }
    // However the reply ends, its buffer is kept a while (see retire()).
    struct Retire
    {
        CDeviceConfigWidget *hub;
        PendingRead &read;
        ~Retire() { hub->retire(std::move(read.buffer)); }
    } retireOwn{this, own};
    const ConfigIdInfo *info = CConfigIdTable::find(configId);
    // An id missing from the table is treated as a plain page read.
    const ConfigReadRoute route = info ? info->read : ConfigReadRoute::Page;
    // A plain read must come for the bound channel. Remote channel replies may name any channel,
    // and a remote search reply may name -1.
    const bool channelOk = channel == m_boundChannel || route == ConfigReadRoute::RemoteChannel
                           || (route == ConfigReadRoute::RemoteSearch && channel == -1);
    if (loginId != m_boundLoginId || !channelOk)
        return;
    char *text = const_cast<char *>(data);
    // DDNS status replies go on before the success check, with their result as it came.
    if (route == ConfigReadRoute::DdnsStatus) {
        emit updateDDNSStatus(loginId, channel, configId, text, result);
        return;
    }
    char empty[1] = {0};
    // A positive result is good. InvalidParam is good only for ids that the table marks with
    // minusOneIsGood.
    const bool good = result > 0 || (info && info->minusOneIsGood && result == PYXResult::InvalidParam);
    if (!good && route == ConfigReadRoute::RemoteSearch) {
        // The remote channel dialog waits for its search: a failure reaches it too.
        emit updateDigRemoteChannelSearchDevice(loginId, channel, configId, nullptr, result, 0);
        return;
    }
    if (!good) {
        emit notifyUpdateConfigResult(configId, result);
        emit updateConfig(configId, loginId, channel, empty, 0);
        return;
    }
    // A good result without data emits nothing.
    if (!data)
        return;
    // An expected length of 0 means the id has no fixed length. For example, with an expected
    // length of 512, a reply of 500 bytes is shown as a mismatch, the page gets a failed read, and
    // its record is not changed.
    const int expected = CConfigIdTable::replyLength(configId);
    // A search in the older layout reports its length as -1.
    const bool olderSearch = route == ConfigReadRoute::RemoteSearch && length == -1;
    if ((expected != 0 && length != expected) || (length < 0 && !olderSearch)) {
        // A reply that is not a whole record is a failed read; the record stays as it was.
        FancyMessageBox::showMessage(CConfigIdTable::lengthMismatchText(configId, expected, length));
        emit updateConfig(configId, loginId, channel, empty, 0);
        return;
    }
    // These routes hand the reply to their own page interfaces and leave the page record alone.
    // Export emits and then still falls through to the record copy below.
    switch (route) {
    case ConfigReadRoute::WifiList: emit getSeviceWifiDevices(text); return;
    case ConfigReadRoute::UserInfo:
        emit updateUserManagerInfo(loginId, channel, configId, text, result);
        return;
    case ConfigReadRoute::RemoteChannel:
        emit updateDigRemoteChannelConfig(loginId, channel, configId, text, result);
        return;
    case ConfigReadRoute::RemoteSearch:
        emit updateDigRemoteChannelSearchDevice(loginId, channel, configId, text, result, length);
        return;
    case ConfigReadRoute::Export:
        emit updateDeviceExportConfig(loginId, channel, configId, text, result);
        break;
    default: break;
    }
    // The page's record takes the reply (at most its own size).
    char *record = own.record;
    int size = own.size;
    if (!record) {
        const QPair<char *, int> last = m_lastRecord.value(configId, {nullptr, 0});
        record = last.first;
        size = last.second;
    }
    // Copies no more than the record holds. For example, a 600-byte reply into a 512-byte record
    // copies 512 bytes. memmove still works if the two ranges overlap.
    if (record && record != data)
        std::memmove(record, data, static_cast<size_t>(std::min(length, size)));
    // The page receives a copy that lives only until emit returns, so a receiver that wants the
    // bytes later must copy them.
    QByteArray copy(data, length);
    emit updateConfig(configId, loginId, channel, copy.data(), 1);
}

// Keeps at most the 16 latest answered buffers. The 17th pushes out the oldest, which is then
// freed.
void CDeviceConfigWidget::retire(std::unique_ptr<char[]> buffer)
{
    // An answered buffer stays allocated a while: a repeated delivery of its reply is
    // recognised by its address and never reads freed memory.
    if (!buffer)
        return;
    constexpr size_t kKept = 16;
    if (m_answered.size() >= kKept)
        m_answered.pop_front();
    m_answered.push_back(std::move(buffer));
}

// Routes a save result by the table's save route. PmsClear, EmailTest, DdnsStatus, RemoteAddress
// and Storage results reach only their own pages. UserResult also goes on to the general handling.
// An overlay name refused by the device gets only a message.
void CDeviceConfigWidget::onDeviceConfigSaved(long loginId, int channel, int configId, int result)
{
    const ConfigIdInfo *info = CConfigIdTable::find(configId);
    const ConfigSaveRoute route = info ? info->save : ConfigSaveRoute::Page;
    switch (route) {
    case ConfigSaveRoute::PmsClear: emit updateNetPMSClearPhoneInfoNum(result); return;
    case ConfigSaveRoute::EmailTest: emit updateNetEmailTestResult(loginId, channel, result); return;
    case ConfigSaveRoute::UserResult: emit updateUserManagerResult(loginId, channel, configId, result); break;
    case ConfigSaveRoute::DdnsStatus:
        emit updateDDNSStatus(loginId, channel, configId, nullptr, result);
        return;
    case ConfigSaveRoute::RemoteAddress:
        emit updateDigitalChannelModifyDeviceIP(loginId, channel, configId, result);
        return;
    case ConfigSaveRoute::OverlayName:
        if (result == PYXResult::ConfigRefused) {
            FancyMessageBox::showMessage(tr("channel name is too long"));
            return;
        }
        break;
    case ConfigSaveRoute::Storage:
        emit updateSaveOpertionStorageInfoResult(loginId, channel, configId, result);
        return;
    case ConfigSaveRoute::Import:
        // An import that takes effect after a reboot reports to the import page alone, and no
        // restart question is asked.
        if (result == PYXResult::SuccessAfterReboot) {
            emit updateDeviceImportConfigResult(loginId, channel, configId, result);
            return;
        }
        break;
    default: break;
    }
    // Any other save that needs a reboot asks about a restart instead of emitting
    // notifySaveConfigResult.
    if (result == PYXResult::SuccessAfterReboot) {
        askRestart(loginId);
        return;
    }
    emit notifySaveConfigResult(configId, result);
    if (route == ConfigSaveRoute::Import)
        emit updateDeviceImportConfigResult(loginId, channel, configId, result);
    // A successful decoder status save asks the model manager for the device's decoder status
    // again.
    if (route == ConfigSaveRoute::DecoderStatus && result > 0)
        CModelManager::Instance()->requestDecoderStatus(loginId);
}

// The odd English source text is the translation key, so changing it detaches existing
// translations. The translator comment carries the meaning.
QString CDeviceConfigWidget::restartQuestion()
{
    //: Device settings were saved and take effect after the device restarts; restart it now?
    return tr("Save ConfigSuccess,Take effect affter reboot device,Whether to restart immediately?");
}

void CDeviceConfigWidget::askRestart(long loginId)
{
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), restartQuestion(),
                                             tr("Yes"), tr("No"));
    // The device is rebooted only when the question returns 0.
    if (answer == 0)
        CGlobalLogic::Instance()->rebootDevice(loginId);
}

bool CDeviceConfigWidget::isPageVisible(const char *className) const
{
    // Looks the page up by the class name it was registered under. An unknown name or a hidden
    // page gives false.
    const QWidget *page = m_pages.value(QLatin1String(className));
    return page && page->isVisible();
}

void CDeviceConfigWidget::onBindDeviceChannel(long deviceId, int channel)
{
    // The reaction to the binding change runs only when the device or the channel really changes.
    // The old device type is read before the stored binding is overwritten.
    if (deviceId != m_boundLoginId || channel != m_boundChannel) {
        PYX_DeviceInfo previous;
        const int oldType =
            CGlobalLogic::Instance()->getDeviceInfo(m_boundLoginId, &previous) > 0 ? previous.deviceType : 0;
        m_boundLoginId = deviceId;
        m_boundChannel = channel;
        PYX_DeviceInfo info;
        const bool known = channel != -1 && CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info) > 0;
        // An unknown device, channel -1 or another vendor's device sends the screen back to the
        // function panel.
        if (!known || !PYXVendor::isOwnVendor(info.vendor)) {
            onReturnMainPanel();
        } else {
            // A device with more than two channels and a bound channel brings back the panel. The
            // checks below still run, and can still rebind the panel.
            if (info.analogCount + info.digitalCount > 2 && channel >= 0)
                onReturnMainPanel();
            const bool channelPage = isPageVisible("CDigitalChannelConfig")
                                     || isPageVisible("CDigitalChannelStatusConfig")
                                     || isPageVisible("CChannelModeConfig");
            // Channel pages are left when the device type changes, and the snapshot pages are left
            // on any change. Otherwise the panel is rebound and the current page is shown again,
            // so it rereads for the new binding.
            if ((oldType != info.deviceType && channelPage) || isPageVisible("CSnapConfig")
                || isPageVisible("CSnapScheduleConfig")) {
                onReturnMainPanel();
            } else {
                m_panel->onBindDeviceChannel(deviceId, channel);
                onUpdateCurrentConfigPage();
            }
        }
    }
    // Stored and announced even when nothing changed, so the pages linked to deviceChanged always
    // hear of the binding.
    m_boundLoginId = deviceId;
    m_boundChannel = channel;
    emit deviceChanged(m_boundLoginId, m_boundChannel);
}

// Removes only the first matching request. Each request therefore lets exactly one answer through;
// two requests for device 5, channel 1 let two answers for it pass.
bool CDeviceConfigWidget::takeAsked(QList<Asked> &asked, long loginId, int channel)
{
    for (qsizetype i = 0; i < asked.size(); ++i) {
        if (asked.at(i).loginId == loginId && asked.at(i).channel == channel) {
            asked.removeAt(i);
            return true;
        }
    }
    return false;
}

void CDeviceConfigWidget::onDeviceConfigGetEncodeBitRateValue(long loginId, int channel, int stream,
                                                              char *values, int current)
{
    // Only the answer to a request of this screen, for the device and channel asked.
    if (!takeAsked(m_bitRateAsked, loginId, channel))
        return;
    emit updateEncodeBitRateValue(stream, values, current);
}

void CDeviceConfigWidget::onUpdateQualifiedRate(long loginId, int channel, int stream, char *rates)
{
    if (!takeAsked(m_bitRateAsked, loginId, channel))
        return;
    emit updateQualifiedRate(stream, rates);
}

void CDeviceConfigWidget::onUpdateCurrentConfigPage()
{
    // Hiding and showing the current widget again delivers a new show event. A configuration page
    // then asks for its record once more.
    QWidget *current = m_stack->currentWidget();
    if (!current)
        return;
    current->hide();
    current->show();
}

void CDeviceConfigWidget::ongetCodeStearmValue(char *record, int recordChannel, int stream, int *values)
{
    // The request is noted only when the library accepts it with a positive result. Otherwise a
    // later answer would not find its entry.
    if (CGlobalLogic::Instance()->getDeviceEncodeConfigBitRateValue(m_boundLoginId, m_boundChannel, record,
                                                                    recordChannel, stream, values)
        > 0)
        m_bitRateAsked.append({m_boundLoginId, m_boundChannel});
}

void CDeviceConfigWidget::ongetCodeStearmValueByFrameChanged(char *record, int recordChannel, char *previous,
                                                             int stream, int *values)
{
    if (CGlobalLogic::Instance()->getDeviceEncodeConfigBitRateValueByFrameChanged(
            m_boundLoginId, m_boundChannel, record, recordChannel, previous, stream, values)
        > 0)
        m_bitRateAsked.append({m_boundLoginId, m_boundChannel});
}

void CDeviceConfigWidget::onSearchWifiDevices(char *buffer)
{
    CGlobalLogic::Instance()->searchWifiDevices(m_boundLoginId, m_boundChannel, buffer);
}

void CDeviceConfigWidget::onClearPboneInfoNum(int configId, char *data, int size)
{
    CGlobalLogic::Instance()->setDeviceConfig(m_boundLoginId, m_boundChannel, configId, data, size);
}

void CDeviceConfigWidget::onPtzControllOrder(int command, int value, int target, int speed, int snapshotKind)
{
    // The order's target names no pane: the command goes to the bound channel itself.
    Q_UNUSED(target);
    // With channel -1 bound, the command goes to channel 0. A snapshot of the given kind follows
    // every command.
    CChannelPtz::send(m_boundLoginId, std::max(m_boundChannel, 0), command, speed, value);
    onCatchRulePicture(snapshotKind);
}

void CDeviceConfigWidget::onCatchRulePicture(int kind)
{
    // The kind stays set until the next accepted picture, which takes it and resets it to 0.
    m_rulePictureKind = kind;
    onCatchPicture();
}

void CDeviceConfigWidget::onCatchPicture()
{
    // Channel -1 is asked as channel 0, and the same value is noted, so the answer for channel 0
    // matches.
    const int channel = std::max(m_boundChannel, 0);
    if (CGlobalLogic::Instance()->captureByChannel(m_boundLoginId, channel, 0, 0) > 0)
        m_captureAsked.append({m_boundLoginId, channel});
}

void CDeviceConfigWidget::onCapturePictureByDeviceConfig(long loginId, int channel, int, const QString &path)
{
    // Only a picture this screen asked for, and only from the capture folder.
    if (!takeAsked(m_captureAsked, loginId, channel))
        return;
    // Both paths are resolved through links. The folder's path is empty when the capture folder
    // does not exist, and then no picture is passed on.
    const QString folder = QDir(CGlobalLogic::Instance()->getCapturePath()).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // The added slash keeps a sibling folder from matching. For example, with "/data/cap", a file
    // in "/data/cap2" is refused and "/data/cap/a.jpg" passes.
    if (folder.isEmpty() || !file.startsWith(folder + QLatin1Char('/')))
        return;
    if (m_rulePictureKind != 0)
        emit updateRuleCapturePic(path, m_rulePictureKind);
    else
        emit updateCapturePic(path);
    m_rulePictureKind = 0;
}

// Answers through the reference argument with the login id bound now, 0 when none is bound.
void CDeviceConfigWidget::onGetCurrentDeviceID(long &loginId)
{
    loginId = m_boundLoginId;
}

void CDeviceConfigWidget::onStartUpgrade(char *file, int length, int type)
{
    CGlobalLogic::Instance()->startDeviceUpgrade(m_boundLoginId, file, length, type);
}

void CDeviceConfigWidget::onUpdateDeviceDisconnectStatus(long deviceId, int status)
{
    // A device unbound by its disconnection is bound again when it comes back.
    if (status == 1 && deviceId == m_lostLoginId && m_boundLoginId == 0) {
        m_lostLoginId = 0;
        emit bindDeviceChannel(deviceId, m_lostChannel);
        return;
    }
    // Only the bound device matters from here on.
    if (deviceId != m_boundLoginId || deviceId <= 0)
        return;
    PYX_DeviceInfo info;
    // A device the library no longer knows is unbound. A status of 1 binds it again as it is. Any
    // other status unbinds it and remembers it, so its return can bind it again.
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info) <= 0) {
        emit bindDeviceChannel(0, 0);
    } else if (status == 1) {
        emit bindDeviceChannel(deviceId, m_boundChannel);
    } else {
        m_lostLoginId = deviceId;
        m_lostChannel = m_boundChannel;
        emit bindDeviceChannel(0, 0);
    }
}

#undef T
