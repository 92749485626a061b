#include "devconfig/framework/cdeviceconfigwidget.h"

#include "bridge/cchannelptz.h"
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/skin.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/cdeviceconfigpanel.h"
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

namespace {

QHash<QString, CDeviceConfigWidget::PageMaker> &pageMakers()
{
    static QHash<QString, CDeviceConfigWidget::PageMaker> makers;
    return makers;
}

// The pages in creation order, and the function numbers that show each.
struct HubPage
{
    const char *className;
    DevFn::Function functions[2];
};
const HubPage kPages[] = {
    {"CNetworkConfig", {DevFn::Network, DevFn::NoFunction}},
    {"CEncodeConfig", {DevFn::EncodeConfig, DevFn::NoFunction}},
    {"COutputModeConfig", {DevFn::Overlay, DevFn::NoFunction}},
    {"CCameraParamConfig", {DevFn::CameraParam, DevFn::NoFunction}},
    {"CPTZConfig", {DevFn::PtzConfig, DevFn::NoFunction}},
    {"CSystemVersion", {DevFn::VersionInfo, DevFn::NoFunction}},
    {"cuartconfig", {DevFn::UartConfig, DevFn::NoFunction}},
    {"CSystemConfig", {DevFn::SystemConfig, DevFn::NoFunction}},
    {"CExceptionHandling", {DevFn::Abnormality, DevFn::NoFunction}},
    {"CVideoDetectConfig", {DevFn::VideoDetect, DevFn::SmartAlert}},
    {"CAlarmInputConfig", {DevFn::AlarmInput, DevFn::NoFunction}},
    {"CAlarmOutputConfig", {DevFn::AlarmOutput, DevFn::NoFunction}},
    {"CVideoAnalyseConfig", {DevFn::IntelligentAnalyse, DevFn::NoFunction}},
    {"CIntelligentAlarmConfig", {DevFn::IntelligentAlarm, DevFn::NoFunction}},
    {"CDiskConfig", {DevFn::DiskManager, DevFn::NoFunction}},
    {"CRecordConfig", {DevFn::RecordConfig, DevFn::NoFunction}},
    {"CSnapConfig", {DevFn::SnapConfig, DevFn::NoFunction}},
    {"CSnapScheduleConfig", {DevFn::SnapSchedule, DevFn::NoFunction}},
    {"CUserManagerConfig", {DevFn::UserManager, DevFn::NoFunction}},
    {"CResumeDefaultConfig", {DevFn::Default, DevFn::NoFunction}},
    {"COtherToolFunctionConfig", {DevFn::More, DevFn::NoFunction}},
    {"CDigitalChannelConfig", {DevFn::DigitalChannel, DevFn::NoFunction}},
    {"CDigitalChannelStatusConfig", {DevFn::ChannelStatus, DevFn::NoFunction}},
    {"CChannelModeConfig", {DevFn::ChannelMode, DevFn::NoFunction}},
};

// The function buttons of the panel, in order.
struct FunctionButton
{
    DevFn::Group group;
    DevFn::Function function;
    const char *text;
    const char *hover;
    const char *icon;
    const char *image;
};
const FunctionButton kButtons[] = {
    {DevFn::GeneralGroup, DevFn::SystemConfig, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "System Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "System Config"), "/buttons/SystemConfig.png", "SystemConfig"},
    {DevFn::GeneralGroup, DevFn::Network, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Network"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Network"), "/buttons/Network.png", "Network"},
    {DevFn::GeneralGroup, DevFn::EncodeConfig, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Encode Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Encode Config"), "/buttons/EncodeConfig.png", "EncodeConfig"},
    {DevFn::GeneralGroup, DevFn::CameraParam, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Camera Param"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Camera Param"), "/buttons/CameraParam.png", "CameraParam"},
    {DevFn::GeneralGroup, DevFn::Overlay, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Overlay"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Overlay"), "/buttons/OutputMode.png", "OutputMode"},
    {DevFn::GeneralGroup, DevFn::PtzConfig, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "PTZ Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "PTZ Config"), "/buttons/PTZConfig.png", "PTZConfig"},
    {DevFn::GeneralGroup, DevFn::UartConfig, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "UART Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "UART Config"), "/buttons/Network.png", "Network"},
    {DevFn::GeneralGroup, DevFn::VersionInfo, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Version Info"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Version Info"), "/buttons/VersionInfo.png", "VersionInfo"},
    {DevFn::AlarmGroup, DevFn::VideoDetect, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Detect"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Detect"), "/buttons/VideoDetect.png", "VideoDetect"},
    {DevFn::AlarmGroup, DevFn::SmartAlert, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Smart alert"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Smart alert"), "/buttons/VideoDetect.png", "VideoDetect"},
    {DevFn::AlarmGroup, DevFn::Abnormality, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Abnormality"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Exception Handling"), "/buttons/ExceptionHandling.png",
     "ExceptionHandling"},
    {DevFn::AlarmGroup, DevFn::IntelligentAnalyse,
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Intelligent Analyse"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Intelligent Analyse"), "/buttons/AlarmInfoVideoAnalyse.png",
     "AlarmInfoVideoAnalyse"},
    {DevFn::AlarmGroup, DevFn::AlarmInput, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Input"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Input"), "/buttons/AlarmIn.png", "AlarmIn"},
    {DevFn::AlarmGroup, DevFn::AlarmOutput, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Output"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Output"), "/buttons/AlarmOut.png", "AlarmOut"},
    {DevFn::AlarmGroup, DevFn::IntelligentAlarm, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "IntelligentAlarm"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "IntelligentAlarm"), "/buttons/LicensePlateRecognition.png",
     "IntelligentAlarm"},
    {DevFn::StorageGroup, DevFn::DiskManager, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Disk Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Disk Manager"), "/buttons/DiskManager.png", "DiskManager"},
    {DevFn::StorageGroup, DevFn::RecordConfig, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Record Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Record Config"), "/buttons/RecordSettings.png",
     "RecordSettings"},
    {DevFn::StorageGroup, DevFn::SnapConfig, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"), "/buttons/Pictures.png", "Pictures"},
    {DevFn::StorageGroup, DevFn::SnapSchedule, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"), "/buttons/Pictures.png", "Pictures"},
    {DevFn::ToolGroup, DevFn::DigitalChannel, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Digital Channel"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Digital Channel"), "/buttons/DigitalChannel.png",
     "DigitalChannel"},
    {DevFn::ToolGroup, DevFn::ChannelMode, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Mode"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Mode"), "/buttons/ChannelMode.png", "ChannelMode"},
    {DevFn::ToolGroup, DevFn::ChannelStatus, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Status"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Status"), "/buttons/ChannelStatus.png",
     "ChannelStatus"},
    {DevFn::ToolGroup, DevFn::UserManager, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "User Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "User Manager"), "/buttons/DeviceUserManager.png",
     "DeviceUserManager"},
    {DevFn::ToolGroup, DevFn::Default, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Default"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Default"), "/buttons/Default.png", "Default"},
    {DevFn::ToolGroup, DevFn::More, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "More"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "More"), "/buttons/MoreFunction.png", "MoreFunction"},
};

// The links between the hub and its pages, by signature: a page's signal to a hub slot,
// or a hub signal to a page's signal or slot. A page without the named method is skipped.
struct Wire
{
    const char *pageClass; // null: every page
    bool fromPage;
    const char *pageMethod; // SIGNAL() or SLOT() text of the page's side
    const char *hubMethod;  // SIGNAL() or SLOT() text of the hub's side
};
const Wire kWires[] = {
    {nullptr, true, SIGNAL(returnToMainPanel()), SLOT(onReturnMainPanel())},
    {"CVideoAnalyseConfig", true, SIGNAL(ptzControllOrder(int, int, int, int, int)),
     SLOT(onPtzControllOrder(int, int, int, int, int))},
    {"CVideoAnalyseConfig", true, SIGNAL(catchRulePicture(int)), SLOT(onCatchRulePicture(int))},
    {"CVideoAnalyseConfig", false, SIGNAL(updateRuleCapturePic(QString, int)),
     SIGNAL(updateRuleCapturePic(QString, int))},
    {"CDiskConfig", true, SIGNAL(getConfigByRefush(int, char *, int)),
     SLOT(onGetDeviceConfig(int, char *, int))},
    {"CDiskConfig", false, SLOT(onUpdateSaveOpertionStorageInfoResult(long, int, int, int)),
     SIGNAL(updateSaveOpertionStorageInfoResult(long, int, int, int))},
    {"CIntelligentAlarmConfig", true, SIGNAL(catchPicture()), SLOT(onCatchPicture())},
    {"CIntelligentAlarmConfig", false, SIGNAL(updateCapturePic(QString)), SIGNAL(updateCapturePic(QString))},
    {"CVideoDetectConfig", true, SIGNAL(catchPicture()), SLOT(onCatchPicture())},
    {"CVideoDetectConfig", false, SIGNAL(updateCapturePic(QString)), SIGNAL(updateCapturePic(QString))},
    {"CNetworkConfig", false, SIGNAL(getSeviceWifiDevices(char *)), SIGNAL(getSeviceWifiDevices(char *))},
    {"CNetworkConfig", false, SIGNAL(updateNetPMSClearPhoneInfoNum(int)),
     SIGNAL(updateNetPMSClearPhoneInfoNum(int))},
    {"CNetworkConfig", false, SIGNAL(updateDDNSStatus(long, int, int, char *, int)),
     SIGNAL(updateDDNSStatus(long, int, int, char *, int))},
    {"CNetworkConfig", false, SIGNAL(updateNetEmailTestResult(long, int, int)),
     SIGNAL(updateNetEmailTestResult(long, int, int))},
    {"CNetworkConfig", true, SIGNAL(emitSearchWifiDevices(char *)), SLOT(onSearchWifiDevices(char *))},
    {"CNetworkConfig", true, SIGNAL(emitclearPhoneInfoNum(int, char *, int)),
     SLOT(onClearPboneInfoNum(int, char *, int))},
    {"CEncodeConfig", false, SIGNAL(updateEncodeBitRateValue(int, char *, int)),
     SIGNAL(updateEncodeBitRateValue(int, char *, int))},
    {"CEncodeConfig", false, SIGNAL(updateQualifiedRate(int, char *)),
     SIGNAL(updateQualifiedRate(int, char *))},
    {"CEncodeConfig", true, SIGNAL(getCodeStearmValue(char *, int, int, int *)),
     SLOT(ongetCodeStearmValue(char *, int, int, int *))},
    {"CEncodeConfig", true, SIGNAL(getCodeStreamValueByFrameChanged(char *, int, char *, int, int *)),
     SLOT(ongetCodeStearmValueByFrameChanged(char *, int, char *, int, int *))},
    {"CEncodeConfig", true, SIGNAL(saveConfig(int, char *, int)), SLOT(onSaveDeviceConfig(int, char *, int))},
    {"CUserManagerConfig", false, SLOT(onUpdateUserManagerResult(long, int, int, int)),
     SIGNAL(updateUserManagerResult(long, int, int, int))},
    {"CUserManagerConfig", false, SLOT(onUpdateUserManagerInfo(long, int, int, char *, int)),
     SIGNAL(updateUserManagerInfo(long, int, int, char *, int))},
    {"COtherToolFunctionConfig", false, SLOT(onUpdateExportDeviceConfig(long, int, int, char *, int)),
     SIGNAL(updateDeviceExportConfig(long, int, int, char *, int))},
    {"COtherToolFunctionConfig", false, SLOT(onUpdateDeviceImportConfigResult(long, int, int, int)),
     SIGNAL(updateDeviceImportConfigResult(long, int, int, int))},
    {"COtherToolFunctionConfig", true, SIGNAL(startUpgrade(char *, int, int)),
     SLOT(onStartUpgrade(char *, int, int))},
    {"CDigitalChannelConfig", false, SIGNAL(updateDigRemoteChannelConfig(long, int, int, char *, int)),
     SIGNAL(updateDigRemoteChannelConfig(long, int, int, char *, int))},
    {"CDigitalChannelConfig", false,
     SIGNAL(updateDigRemoteChannelSearchDevice(long, int, int, char *, int, int)),
     SIGNAL(updateDigRemoteChannelSearchDevice(long, int, int, char *, int, int))},
    {"CDigitalChannelConfig", false, SIGNAL(updateDigitalChannelModifyDeviceIP(long, int, int, int)),
     SIGNAL(updateDigitalChannelModifyDeviceIP(long, int, int, int))},
};

// Links made right after the overlay page is created.
const Wire kOverlayWires[] = {
    {"COutputModeConfig", true, SIGNAL(capture()), SLOT(onCatchPicture())},
    {"COutputModeConfig", true, SIGNAL(saveConfig(int, char *, int)),
     SLOT(onSaveDeviceConfig(int, char *, int))},
    {"COutputModeConfig", false, SLOT(onUpdateCapturePic(QString)), SIGNAL(updateCapturePic(QString))},
};

bool hasMethod(const QObject *object, const char *method)
{
    // SIGNAL() and SLOT() texts start with a code digit.
    const QByteArray normalized = QMetaObject::normalizedSignature(method + 1);
    return object->metaObject()->indexOfMethod(normalized.constData()) >= 0;
}

void wire(QObject *page, QObject *hub, const Wire &w)
{
    if (!hasMethod(page, w.pageMethod))
        return;
    // UniqueConnection: the page base links saveConfig on every show as well.
    if (w.fromPage)
        QObject::connect(page, w.pageMethod, hub, w.hubMethod, Qt::UniqueConnection);
    else
        QObject::connect(hub, w.hubMethod, page, w.pageMethod, Qt::UniqueConnection);
}

} // namespace

void CDeviceConfigWidget::setPageMaker(const QString &className, PageMaker maker)
{
    pageMakers().insert(className, std::move(maker));
}

QWidget *CDeviceConfigWidget::makePage(const QString &className, QWidget *parent)
{
    const auto it = pageMakers().constFind(className);
    if (it != pageMakers().constEnd() && *it)
        return (*it)(parent);
    auto *placeholder = new QWidget(parent);
    placeholder->setObjectName(QStringLiteral("DeviceConfigWidget_") + className);
    return placeholder;
}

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
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &CDeviceConfigWidget::onReturnMainPanel);
    column->addWidget(m_back, 0, Qt::AlignLeft);
    m_stack = new QStackedLayout;
    column->addLayout(m_stack);
    connect(m_stack, &QStackedLayout::currentChanged, this,
            [this] { m_back->setVisible(m_stack->currentWidget() != m_panel); });
    m_panel = new CDeviceConfigPanel(this);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack->addWidget(m_panel);
    m_back->hide();
    buildPages();
    for (const FunctionButton &b : kButtons) {
        m_panel->addFunctionButton(b.group, tr(b.text), tr(b.hover),
                                   QIcon(skinPath() + QLatin1String(b.icon)), b.function,
                                   QLatin1String(b.image));
    }
    wirePages();
}

namespace {

// Buffers of reads whose screen went away before their reply: kept until the reply comes,
// so that the late reply neither reads freed memory nor lands in another screen's page.
std::map<const char *, std::unique_ptr<char[]>> &orphanReads()
{
    static std::map<const char *, std::unique_ptr<char[]>> orphans;
    return orphans;
}

} // namespace

CDeviceConfigWidget::~CDeviceConfigWidget()
{
    for (auto &[address, pending] : m_pending)
        orphanReads().emplace(address, std::move(pending.buffer));
}

void CDeviceConfigWidget::buildPages()
{
    for (const HubPage &p : kPages) {
        const QString name = QLatin1String(p.className);
        QWidget *page = makePage(name, this);
        m_pages.insert(name, page);
        m_stack->addWidget(page);
        for (int function : p.functions) {
            if (function)
                m_functionPages.insert(function, page);
        }
        if (name == QLatin1String("COutputModeConfig")) {
            for (const Wire &w : kOverlayWires)
                wire(page, this, w);
        }
    }
}

void CDeviceConfigWidget::wirePages()
{
    connect(m_tree, &CDeviceTreePort::channelClicked, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(m_tree, &CDeviceTreePort::channelClicked, m_panel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, m_panel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(m_panel, &CDeviceConfigPanel::functionSelected, this, &CDeviceConfigWidget::onFunctionSelected);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateDeviceUpgradeProgress, m_panel,
            &CDeviceConfigPanel::onUpdateDeviceUpgradeProgress);
    for (auto it = m_pages.constBegin(); it != m_pages.constEnd(); ++it) {
        for (const Wire &w : kWires) {
            if (!w.pageClass || it.key() == QLatin1String(w.pageClass))
                wire(it.value(), this, w);
        }
    }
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

QWidget *CDeviceConfigWidget::pageOfFunction(int function) const
{
    return m_functionPages.value(function);
}

void CDeviceConfigWidget::selectDevice(long deviceId)
{
    m_tree->selectDevice(deviceId);
}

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

void CDeviceConfigWidget::onGetDeviceConfig(int configId, char *record, int size)
{
    if (m_boundLoginId <= 0 || !record || size <= 0)
        return;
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
    m_lastRecord.insert(configId, {record, size});
    m_pending.emplace(buffer, std::move(pending));
    const int result = CGlobalLogic::Instance()->getDeviceConfig(m_boundLoginId, m_boundChannel, configId,
                                                                 buffer, size, extra);
    if (result <= 0) {
        // Refused at once: no reply will come.
        m_pending.erase(buffer);
        emit notifyUpdateConfigResult(configId, result);
        char empty[1] = {0};
        emit updateConfig(configId, m_boundLoginId, m_boundChannel, empty, 0);
    }
}

CDeviceConfigWidget *CDeviceConfigWidget::of(const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent()) {
        if (auto *screen = qobject_cast<CDeviceConfigWidget *>(const_cast<QObject *>(o)))
            return screen;
    }
    return nullptr;
}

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
    const ConfigReadRoute route = info ? info->read : ConfigReadRoute::Page;
    const bool channelOk = channel == m_boundChannel || route == ConfigReadRoute::RemoteChannel
                           || (route == ConfigReadRoute::RemoteSearch && channel == -1);
    if (loginId != m_boundLoginId || !channelOk)
        return;
    char *text = const_cast<char *>(data);
    if (route == ConfigReadRoute::DdnsStatus) {
        emit updateDDNSStatus(loginId, channel, configId, text, result);
        return;
    }
    char empty[1] = {0};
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
    if (!data)
        return;
    const int expected = CConfigIdTable::replyLength(configId);
    // A search in the older layout reports its length as -1.
    const bool olderSearch = route == ConfigReadRoute::RemoteSearch && length == -1;
    if ((expected != 0 && length != expected) || (length < 0 && !olderSearch)) {
        // A reply that is not a whole record is a failed read; the record stays as it was.
        FancyMessageBox::showMessage(CConfigIdTable::lengthMismatchText(configId, expected, length));
        emit updateConfig(configId, loginId, channel, empty, 0);
        return;
    }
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
    if (record && record != data)
        std::memmove(record, data, static_cast<size_t>(std::min(length, size)));
    QByteArray copy(data, length);
    emit updateConfig(configId, loginId, channel, copy.data(), 1);
}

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
        if (result == PYXResult::SuccessAfterReboot) {
            emit updateDeviceImportConfigResult(loginId, channel, configId, result);
            return;
        }
        break;
    default: break;
    }
    if (result == PYXResult::SuccessAfterReboot) {
        askRestart(loginId);
        return;
    }
    emit notifySaveConfigResult(configId, result);
    if (route == ConfigSaveRoute::Import)
        emit updateDeviceImportConfigResult(loginId, channel, configId, result);
    if (route == ConfigSaveRoute::DecoderStatus && result > 0)
        CModelManager::Instance()->requestDecoderStatus(loginId);
}

void CDeviceConfigWidget::askRestart(long loginId)
{
    const QString text = tr("Save Config") + CGlobalLogic::errorText(-100) + QLatin1Char(',')
                         + tr("Whether to restart immediately?");
    const int answer =
        CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), text, tr("Yes"), tr("No"));
    if (answer == 0)
        CGlobalLogic::Instance()->rebootDevice(loginId);
}

bool CDeviceConfigWidget::isPageVisible(const char *className) const
{
    const QWidget *page = m_pages.value(QLatin1String(className));
    return page && page->isVisible();
}

void CDeviceConfigWidget::onBindDeviceChannel(long deviceId, int channel)
{
    if (deviceId != m_boundLoginId || channel != m_boundChannel) {
        PYX_DeviceInfo previous;
        const int oldType =
            CGlobalLogic::Instance()->getDeviceInfo(m_boundLoginId, &previous) > 0 ? previous.deviceType : 0;
        m_boundLoginId = deviceId;
        m_boundChannel = channel;
        PYX_DeviceInfo info;
        const bool known = channel != -1 && CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info) > 0;
        if (!known || !PYXVendor::isOwnVendor(info.vendor)) {
            onReturnMainPanel();
        } else {
            if (info.analogCount + info.digitalCount > 2 && channel >= 0)
                onReturnMainPanel();
            const bool channelPage = isPageVisible("CDigitalChannelConfig")
                                     || isPageVisible("CDigitalChannelStatusConfig")
                                     || isPageVisible("CChannelModeConfig");
            if ((oldType != info.deviceType && channelPage) || isPageVisible("CSnapConfig")
                || isPageVisible("CSnapScheduleConfig")) {
                onReturnMainPanel();
            } else {
                m_panel->onBindDeviceChannel(deviceId, channel);
                onUpdateCurrentConfigPage();
            }
        }
    }
    m_boundLoginId = deviceId;
    m_boundChannel = channel;
    emit deviceChanged(m_boundLoginId, m_boundChannel);
}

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
    QWidget *current = m_stack->currentWidget();
    if (!current)
        return;
    current->hide();
    current->show();
}

void CDeviceConfigWidget::ongetCodeStearmValue(char *record, int recordChannel, int stream, int *values)
{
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
    CChannelPtz::send(m_boundLoginId, std::max(m_boundChannel, 0), command, speed, value);
    onCatchRulePicture(snapshotKind);
}

void CDeviceConfigWidget::onCatchRulePicture(int kind)
{
    m_rulePictureKind = kind;
    onCatchPicture();
}

void CDeviceConfigWidget::onCatchPicture()
{
    const int channel = std::max(m_boundChannel, 0);
    if (CGlobalLogic::Instance()->captureByChannel(m_boundLoginId, channel, 0, 0) > 0)
        m_captureAsked.append({m_boundLoginId, channel});
}

void CDeviceConfigWidget::onCapturePictureByDeviceConfig(long loginId, int channel, int, const QString &path)
{
    // Only a picture this screen asked for, and only from the capture folder.
    if (!takeAsked(m_captureAsked, loginId, channel))
        return;
    const QString folder = QDir(CGlobalLogic::Instance()->getCapturePath()).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (folder.isEmpty() || !file.startsWith(folder + QLatin1Char('/')))
        return;
    if (m_rulePictureKind != 0)
        emit updateRuleCapturePic(path, m_rulePictureKind);
    else
        emit updateCapturePic(path);
    m_rulePictureKind = 0;
}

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
    if (deviceId != m_boundLoginId || deviceId <= 0)
        return;
    PYX_DeviceInfo info;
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
