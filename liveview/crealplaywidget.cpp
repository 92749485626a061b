/*
 * Builds the live-preview page and turns its user actions into calls on the CGlobalLogic bridge,
 * using absolute play-window numbers. The constructor lays out the display grid and tool strip on
 * the left and the toggle button and device tree on the right. It then wires signals from the
 * tree, grid and strip to the slots here, and signals from the bridge back to the display. Grid
 * pane indexes become window numbers by adding m_firstWndNo, and most actions first move
 * m_currentWnd through setCurrentWnd. Opening a channel also queues a region request in
 * CRegionRequests, whose reply comes back through applyRegionReply. PTZ clicks go through the
 * ptzRoute table, and pages share tour ownership through the bridge's tourPage.
 */
#include "liveview/crealplaywidget.h"

#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "liveview/caddviewprojectdlg.h"
#include "liveview/cdevicetreewidget.h"
#include "liveview/cdisplaywidget.h"
#include "liveview/cregionrequests.h"
#include "liveview/csystemstate.h"
#include "liveview/cvtoolbtnpanel.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

namespace {

// Region coordinates run from 0 to 8192 on each axis, so one cell of a 4-row record is 2048 high.
constexpr int kRegionScale = 8192;
// readRegion fails records with more rows or columns than these; 32 columns fit the 32 bits of one
// row mask.
constexpr int kMaxRegionRows = 36;
constexpr int kMaxRegionColumns = 32;
// Size of the device buffer handed to getLocalDeviceList; counts reported above it are clamped.
constexpr int kGroupDeviceLimit = 512;

// How a PTZ panel command reaches the library.
struct PtzRoute
{
    enum Rule
    {
        Inverted, // value 1 when the panel's value is 0, else 0
        Passed,   // the panel's value
        Toggled,  // command 24 for a non-zero value, else 25; the value passed
        Speed,    // nothing sent; the value becomes the speed
        Dropped   // nothing sent
    } rule;
    // The library command to send; ignored for Speed and Dropped, and replaced by 24 or 25 for
    // Toggled.
    int command;
};

// Panel commands 0–13 keep their number with the value inverted. Commands 14–24 look up routes at
// command - 14, so 14 sends 19, 19 sends 26, 22 is dropped, 23 toggles and 24 sets the speed.
// Anything else, negatives included, is dropped.
PtzRoute ptzRoute(int command)
{
    static const PtzRoute routes[] = {
        {PtzRoute::Passed, 19}, {PtzRoute::Passed, 17},  {PtzRoute::Passed, 18}, {PtzRoute::Passed, 28},
        {PtzRoute::Passed, 29}, {PtzRoute::Passed, 26},  {PtzRoute::Passed, 27}, {PtzRoute::Passed, 30},
        {PtzRoute::Dropped, 0}, {PtzRoute::Toggled, 24}, {PtzRoute::Speed, 0},
    };
    if (command >= 0 && command <= 13)
        return {PtzRoute::Inverted, command};
    if (command >= 14 && command <= 24)
        return routes[command - 14];
    return {PtzRoute::Dropped, 0};
}

// Toasts of the cruise edits, by library command.
struct CruiseToast
{
    int command;
    const char *text;
};
// onPTZControl shows one of these texts when library command 26, 27 or 30 returns 1, and the
// bridge's error text for any other result.
const CruiseToast kCruiseToasts[] = {
    {26, QT_TRANSLATE_NOOP("CPointTourDialog", "Add preset succeed")},
    {27, QT_TRANSLATE_NOOP("CPointTourDialog", "Delete preset succeed")},
    {30, QT_TRANSLATE_NOOP("CPointTourDialog", "Clear preset succeed")},
};

// Copies four bytes at the offset through memcpy, so the record needs no alignment; the byte order
// is the host's.
int32_t recordInt(const char *record, int offset)
{
    int32_t value;
    std::memcpy(&value, record + offset, sizeof(value));
    return value;
}

// Empty when the bridge reports no logged-in user; qstrnlen stops at the field size when the name
// fills it without a terminator.
QString loggedInUser()
{
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof(user));
    if (CGlobalLogic::Instance()->getLoginedUser(&user) <= 0)
        return QString();
    return QString::fromLocal8Bit(user.name, qstrnlen(user.name, sizeof(user.name)));
}

} // namespace

// A null record or a length other than RegionRecordSize is Ignored, a result below 1 or a grid
// beyond 36x32 is Failed, and zero or negative rows or columns give Empty. Otherwise cells are
// 8192/rows high and 8192/columns wide, with the last row and column taking the remainder: with 3
// rows a row is 2730 and the last one 2732.
CRealPlayWidget::RegionReply CRealPlayWidget::readRegion(const char *record, int length, int result)
{
    RegionReply reply;
    if (length != CRegionRequests::RegionRecordSize || !record)
        return reply;
    reply.kind = RegionReply::Failed;
    if (result < 1)
        return reply;
    const int rows = recordInt(record, 20);
    const int columns = recordInt(record, 24);
    // Keeps the row masks, four bytes per row starting at 36, inside the record.
    if (rows > kMaxRegionRows || columns > kMaxRegionColumns || 36 + qMax(0, rows) * 4 > length)
        return reply;
    if (rows < 1 || columns < 1) {
        reply.kind = RegionReply::Empty;
        return reply;
    }
    reply.kind = RegionReply::Region;
    const int rowHeight = kRegionScale / rows;
    const int columnWidth = kRegionScale / columns;
    int firstRow = -1;
    int firstColumn = -1;
    // The rectangle starts at the first set cell in row order; width sums the set cells of that
    // row and height the set cells of that column. Example, 4x4 with row 1 mask 0b110 and row 2
    // mask 0b010: x = y = 2048, width 4096, height 4096.
    for (int i = 0; i < rows; ++i) {
        const auto mask = static_cast<uint32_t>(recordInt(record, 36 + i * 4));
        const int top = i * rowHeight;
        const int height = i == rows - 1 ? kRegionScale - top : rowHeight;
        for (int j = 0; j < columns; ++j) {
            if (!(mask & (1u << j)))
                continue;
            const int left = j * columnWidth;
            const int width = j == columns - 1 ? kRegionScale - left : columnWidth;
            if (firstRow < 0) {
                firstRow = i;
                firstColumn = j;
                reply.x = left;
                reply.y = top;
            }
            if (i == firstRow)
                reply.width += width;
            if (j == firstColumn)
                reply.height += height;
        }
    }
    return reply;
}

CRealPlayWidget::CRealPlayWidget(QWidget *parent, int firstWndNo)
    : CDropWidget(parent)
    , m_firstWndNo(firstWndNo)
{
    setObjectName(QStringLiteral("MainWidget_CRealPlayWidget"));
    qRegisterMetaType<PYX_AIFaceInfo_CV_Face>("PYX_AIFaceInfo_CV_Face");

    auto *main = new QHBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(3, 3, 3, 3);
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);

    m_display = new CDisplayWidget(this, 0, firstWndNo, 4);
    m_display->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    m_display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    left->addWidget(m_display);
    // The grid starts in window mode 4, one of the strip's pane counts.
    m_display->setWindowMode(4);

    static const int kPaneCounts[] = {1, 4, 6, 8, 9, 16, 25, 36, 64};
    m_strip = new CVToolBtnPanel(kPaneCounts, 9, this, 0);
    m_strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_strip->setMaximumSize(65535, 50);
    m_strip->setObjectName(QStringLiteral("VToolBtnPanel"));
    m_systemState = new CSystemState(this);
    auto *bottom = new QGridLayout;
    bottom->addWidget(m_systemState, 0, 0, 3, 3);
    bottom->addWidget(m_strip, 1, 4, 1, 8);
    left->addLayout(bottom);

    auto *right = new QHBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    // A narrow checkable strip beside the tree; clicking it shows or hides the tree, and the icon
    // shows the left arrow when checked and the right arrow when not.
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("ToggleButton"));
    m_toggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_toggle->setFixedWidth(9);
    m_toggle->setCheckable(true);
    m_toggle->setToolTip(tr("Toggle"));
    QIcon arrows;
    arrows.addFile(skinPath() + QStringLiteral("/icons/PanelLeftArrow.png"), QSize(), QIcon::Normal,
                   QIcon::On);
    arrows.addFile(skinPath() + QStringLiteral("/icons/PanelRightArrow.png"), QSize(), QIcon::Normal,
                   QIcon::Off);
    m_toggle->setIcon(arrows);
    m_toggle->setIconSize(QSize(9, 192));
    connect(m_toggle, &QToolButton::clicked, this, &CRealPlayWidget::onToggleDeviceTree);
    m_tree = new CDeviceTreeWidget(this, 0);
    m_tree->setMinimumSize(200, 200);
    m_tree->setMaximumSize(200, 65535);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    right->addWidget(m_toggle);
    right->addWidget(m_tree);
    main->addLayout(left);
    main->addLayout(right);

    CGlobalLogic *bridge = CGlobalLogic::Instance();
    // Strip mode changes are re-emitted as emitChangeWindowMode, which reaches the display's
    // changeWindowMode below, the same path that tours and saved views take.
    connect(m_strip, &CVToolBtnPanel::changeWindowMode, this, &CRealPlayWidget::emitChangeWindowMode);
    connect(this, &CRealPlayWidget::emitUpdateTourStatus, m_strip, &CVToolBtnPanel::updateTourStatus);
    connect(this, &CRealPlayWidget::emitUpdateRecordStatus, m_strip, &CVToolBtnPanel::updateRecordStatus);
    connect(m_display, &CDisplayWidget::activeWnd, this, &CRealPlayWidget::onActiveWnd);
    connect(m_display, &CDisplayWidget::capture, this, &CRealPlayWidget::onCapture);
    connect(m_display, &CDisplayWidget::startRecord, this, &CRealPlayWidget::onStartRecord);
    connect(m_display, &CDisplayWidget::stopRecord, this, &CRealPlayWidget::onStopRecord);
    connect(m_display, &CDisplayWidget::openSound, this, &CRealPlayWidget::onOpenSound);
    connect(m_display, &CDisplayWidget::closeSound, this, &CRealPlayWidget::onCloseSound);
    connect(m_display, &CDisplayWidget::stopVideo, this, &CRealPlayWidget::onStopVideo);
    connect(m_display, &CDisplayWidget::ptzControl, this, &CRealPlayWidget::onPTZControl);
    connect(m_display, &CDisplayWidget::cruiseControl, this, &CRealPlayWidget::onCruiseControl);
    connect(m_strip, &CVToolBtnPanel::triggerFunction, this, &CRealPlayWidget::onTriggerFunction);

    connect(m_tree, &CDeviceTreeWidget::realPlay, this, &CRealPlayWidget::onRealPlay);
    connect(m_tree, &CDeviceTreeWidget::stopRealPlay, this, &CRealPlayWidget::onStopRealPlay);
    connect(m_tree, &CDeviceTreeWidget::playDevice, this, &CRealPlayWidget::onPlayDevice);
    connect(m_tree, &CDeviceTreeWidget::stopDevice, this, &CRealPlayWidget::onStopDevice);
    connect(m_tree, &CDeviceTreeWidget::rebootDevice, this, &CRealPlayWidget::onRebootDevice);
    connect(m_tree, &CDeviceTreeWidget::synDeviceTime, this, &CRealPlayWidget::onSynDeviceTime);
    connect(m_tree, &CDeviceTreeWidget::devAlarmOut, this, &CRealPlayWidget::onDevAlarmOut);
    connect(m_tree, &CDeviceTreeWidget::syncDeviceTimeByGroup, this,
            &CRealPlayWidget::onSyncDeviceTimeByGroup);
    connect(m_tree, &CDeviceTreeWidget::talk, this, &CRealPlayWidget::onTalk);
    connect(m_tree, &CDeviceTreeWidget::removeGroup, this, &CRealPlayWidget::onRemoveGroup);
    connect(m_tree, &CDeviceTreeWidget::doubleClickedView, this, &CRealPlayWidget::onPlayView);
    connect(m_tree, &CDeviceTreeWidget::autoRealPlayByGroup, this, &CRealPlayWidget::onAutoRealPlayByGroup);
    connect(this, &CRealPlayWidget::emitSelectDeviceChannel, m_tree,
            &CDeviceTreeWidget::onSelectDeviceChannel);

    connect(this, &CRealPlayWidget::emitChangeWindowMode, m_display, &CDisplayWidget::changeWindowMode);
    connect(this, &CRealPlayWidget::emitMaximizeWindow, m_display, &CDisplayWidget::onShowFullScreen);
    // Bridge replies to opening and closing video go straight to the display; this page only
    // issues the requests.
    connect(bridge, &CGlobalLogic::showFullScreenSig, m_display, &CDisplayWidget::onShowFullScreen);
    // The display's stopAlarmLink ends in onTriggerFunction, which acts only on the maximize,
    // save-view and tour ids.
    connect(m_display, &CDisplayWidget::stopAlarmLink, this, &CRealPlayWidget::onTriggerFunction);
    connect(bridge, &CGlobalLogic::showVideoRsp, m_display, &CDisplayWidget::onOpenVideo);
    connect(bridge, &CGlobalLogic::closeVideoRsp, m_display, &CDisplayWidget::onCloseVideo);
    connect(bridge, &CGlobalLogic::resolutionChanged, m_display, &CDisplayWidget::changeRealResolution);
    connect(bridge, &CGlobalLogic::changeVideoProportion, m_display, &CDisplayWidget::videoProportionChanged);
    connect(bridge, &CGlobalLogic::updateRecordStatus, this, &CRealPlayWidget::onUpdateRecordStatus);
    connect(m_display, &CDisplayWidget::gotoFunctionWidget, this, &CRealPlayWidget::emitGotoFunctionWidget);
    connect(this, &CRealPlayWidget::UpdateTalkStatus, bridge, &CGlobalLogic::onUpdateTalkStatus);
    connect(m_display, &CDisplayWidget::changeFishMode, this, &CRealPlayWidget::onChangeFishMode);
    connect(bridge, &CGlobalLogic::showFishEyeEnable, this, &CRealPlayWidget::onShowFishEyeEnable);
    // A stream change from the grid replays the channel through onRealPlay with the arguments it
    // carries.
    connect(m_display, &CDisplayWidget::changeStream, this, &CRealPlayWidget::onRealPlay);
    connect(bridge, &CGlobalLogic::closeAllVideoByClose, this, &CRealPlayWidget::closeAllVideo);
    connect(bridge, &CGlobalLogic::showPlatePicture, this, &CRealPlayWidget::onShowPlatePictrue);
    CRegionRequests::Instance(); // region replies are taken from now on
}

CRealPlayWidget::~CRealPlayWidget()
{
    // Clears the bridge's tourPage and its connection, whichever page holds them.
    releaseTour();
}

int CRealPlayWidget::getWindowMode() const
{
    return m_display->getWindowMode();
}

void CRealPlayWidget::setWindowMode(int n)
{
    m_display->setWindowMode(n);
}

// A window outside this page's 64 (for firstWndNo 64, anything but 64–127) resets the current
// window to the first one without touching the display's active pane.
void CRealPlayWidget::setCurrentWnd(int wndNo)
{
    if (wndNo < m_firstWndNo || wndNo > m_firstWndNo + PanesPerPage - 1) {
        m_currentWnd = m_firstWndNo;
        return;
    }
    m_currentWnd = wndNo;
    m_display->setActiveWndNo(wndNo);
}

// Source 1 keeps the requested stream, and so does a page with no logged-in user or with
// Monitor/AutoStream off in that user's settings. Otherwise the pane count decides: up to 4 panes
// gives 0, more than 8 gives 1, and 5 to 8 give 0 only in the page's first window, so with 6 panes
// window firstWndNo+2 gets 1.
int CRealPlayWidget::chooseStream(int stream, int source) const
{
    if (source == 1)
        return stream;
    const QString user = loggedInUser();
    if (user.isEmpty())
        return stream;
    CIniFile settings(CMainIni::userConfigFilePath(user));
    if (!settings.boolValue(QStringLiteral("Monitor/AutoStream"), false))
        return stream;
    const int panes = m_display->getWindowMode();
    if (panes <= 4)
        return 0;
    if (panes > 8)
        return 1;
    return m_currentWnd == m_firstWndNo ? 0 : 1;
}

// Stops the channel wherever it plays, opens it in the current window and clears that window's
// region until a reply arrives.
void CRealPlayWidget::onRealPlay(long deviceId, int channel, int stream, int source)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    const int chosen = chooseStream(stream, source);
    bridge->stopPreview(deviceId, channel);
    bridge->startPreview(deviceId, channel, m_currentWnd, chosen);
    m_display->setRegionRect(m_currentWnd, 0, 0, 0, 0);
    CRegionRequests *requests = CRegionRequests::Instance();
    // The bridge fills this buffer asynchronously. A result of 0 or less means no reply will come,
    // so the buffer is dropped here; otherwise CRegionRequests frees it when the reply arrives.
    char *buffer = requests->newRequest(this, m_currentWnd);
    if (bridge->getDeviceConfig(deviceId, channel, CRegionRequests::RegionConfigId, buffer,
                                CRegionRequests::RegionRecordSize, -1)
        <= 0)
        requests->dropRequest(buffer);
}

// Ignored replies change nothing; every other kind ends with activeNext(false), so a refused
// request never advances the display.
void CRealPlayWidget::applyRegionReply(int wndNo, const char *record, int length, int result)
{
    const RegionReply reply = readRegion(record, length, result);
    switch (reply.kind) {
    case RegionReply::Ignored: return;
    case RegionReply::Failed: m_display->setRegionRect(wndNo, 0, 0, 0, 0); break;
    case RegionReply::Empty: break;
    case RegionReply::Region:
        m_display->setRegionRect(wndNo, reply.x, reply.y, reply.width, reply.height);
        break;
    }
    m_display->activeNext(false);
}

void CRealPlayWidget::onStopRealPlay(long deviceId, int channel)
{
    CGlobalLogic::Instance()->stopPreview(deviceId, channel);
}

// wndNo is absolute; one outside the page stops the page's first window instead, through
// setCurrentWnd's fallback.
void CRealPlayWidget::onStopVideo(int wndNo)
{
    setCurrentWnd(wndNo);
    CGlobalLogic::Instance()->stopPreviewByWnd(m_currentWnd);
}

// startDevicePreview returns how many windows it filled from the current one, and the current
// window moves past them only while it stays inside the grid. With first 0, 9 panes, current 3 and
// 4 opened it becomes 7; with 6 opened it stays 3.
void CRealPlayWidget::onPlayDevice(long deviceId, int stream)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    const int panes = m_display->getWindowMode();
    bridge->stopDevicePreview(deviceId);
    const int opened = bridge->startDevicePreview(deviceId, m_currentWnd, panes, stream, m_firstWndNo);
    if (m_currentWnd + opened < m_firstWndNo + panes)
        setCurrentWnd(m_currentWnd + opened);
}

void CRealPlayWidget::onStopDevice(long deviceId)
{
    CGlobalLogic::Instance()->stopDevicePreview(deviceId);
}

// Plays every device of the group whose connState is above 0. count goes in as the buffer size and
// comes back as the number filled, clamped to 0–512. Each onPlayDevice call moves the current
// window on, so the devices fill consecutive windows.
void CRealPlayWidget::onAutoRealPlayByGroup(long groupId, int stream)
{
    std::vector<PYX_DeviceInfo> devices(kGroupDeviceLimit);
    int count = kGroupDeviceLimit;
    if (CGlobalLogic::Instance()->getLocalDeviceList(groupId, devices.data(), &count) <= 0)
        return;
    for (int i = 0; i < qBound(0, count, kGroupDeviceLimit); ++i)
        if (devices[i].connState > 0)
            onPlayDevice(devices[i].deviceId, stream);
}

// Answer 0 is the first button, Yes; any other answer keeps the group.
void CRealPlayWidget::onRemoveGroup(long groupId)
{
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Are you sure to remove the devices?"), tr("Yes"), tr("No"),
                                             QString(), 0, -1, false);
    if (answer == 0)
        CGlobalLogic::Instance()->removeGroup(groupId);
}

void CRealPlayWidget::onSynDeviceTime(long deviceId)
{
    CGlobalLogic::Instance()->sycDeviceTime(deviceId);
}

// Walks the group with getFirstDevice and getNextDevice until one of them returns 0 or less.
void CRealPlayWidget::onSyncDeviceTimeByGroup(long groupId)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    PYX_DeviceInfo device;
    for (int r = bridge->getFirstDevice(&device, groupId); r > 0; r = bridge->getNextDevice(&device, groupId))
        bridge->sycDeviceTime(device.deviceId);
}

// Negative results are error codes shown as toasts; zero and above stay silent.
void CRealPlayWidget::onDevAlarmOut(long deviceId, int output)
{
    const int result = CGlobalLogic::Instance()->setAlarmOut(deviceId, output);
    if (result < 0)
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
}

// Nothing is sent when the device is unknown or the answer to the named prompt is not Yes.
void CRealPlayWidget::onRebootDevice(long deviceId)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    PYX_DeviceInfo device;
    if (bridge->getDeviceInfo(deviceId, &device) < 1)
        return;
    const QString name = QString::fromLocal8Bit(device.name, qstrnlen(device.name, sizeof(device.name)));
    const int answer =
        CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                              tr("Are you sure to restart device:") + name + QStringLiteral(" ?"), tr("Yes"),
                              tr("No"), QString(), 0, -1, false);
    if (answer != 0)
        return;
    const int result = bridge->rebootDevice(deviceId);
    if (result < 0)
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
}

// Only one device talks at a time: a running talk is stopped first, and a request for that same
// device stops it and returns, so the action toggles. A new talk is recorded only when startTalk
// returns 1 or more.
void CRealPlayWidget::onTalk(long deviceId)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    CGlobalData *data = CGlobalData::Instance();
    const int talking = data->getTalkDevice();
    if (DeviceState *state = data->getDeviceState(talking)) {
        bridge->stopTalk(talking);
        state->talking = false;
        data->setTalkDevice(-1);
        if (talking == deviceId)
            return;
    }
    DeviceState *state = data->getDeviceState(static_cast<int>(deviceId));
    if (!state)
        return;
    const int result = bridge->startTalk(deviceId);
    if (result < 1) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return;
    }
    state->talking = true;
    data->setTalkDevice(static_cast<int>(deviceId));
}

void CRealPlayWidget::onActiveWnd(int index)
{
    setCurrentWnd(m_firstWndNo + index);
    // A positive value packs the device id in its low 24 bits and the channel above them, so
    // 0x3000005 selects device 5, channel 3; 0 or less selects nothing.
    const long info = m_display->getPaneVideoInfo(index);
    if (info > 0)
        emit emitSelectDeviceChannel(info & 0xFFFFFF, static_cast<int>(info >> 24));
}

// Grid actions pass a pane index; a negative one means no pane and is ignored, and any other
// becomes window firstWndNo + index.
void CRealPlayWidget::onCapture(int index)
{
    if (index < 0)
        return;
    setCurrentWnd(m_firstWndNo + index);
    CGlobalLogic::Instance()->captureByWnd(m_currentWnd, 0, nullptr);
}

void CRealPlayWidget::onStartRecord(int index)
{
    if (index < 0)
        return;
    setCurrentWnd(m_firstWndNo + index);
    CGlobalLogic::Instance()->startRecord(m_currentWnd);
}

void CRealPlayWidget::onStopRecord(int index)
{
    if (index < 0)
        return;
    setCurrentWnd(m_firstWndNo + index);
    CGlobalLogic::Instance()->stopRecord(m_currentWnd);
}

void CRealPlayWidget::onOpenSound(int index)
{
    if (index < 0)
        return;
    setCurrentWnd(m_firstWndNo + index);
    CGlobalLogic::Instance()->openSound(m_currentWnd);
}

void CRealPlayWidget::onCloseSound(int index)
{
    if (index < 0)
        return;
    setCurrentWnd(m_firstWndNo + index);
    CGlobalLogic::Instance()->closeSound(m_currentWnd);
}

// Record status arrives for every window; only this page's indexes 0–63 update a pane.
void CRealPlayWidget::onUpdateRecordStatus(long, int, int wndNo, bool recording)
{
    const int index = wndNo - m_firstWndNo;
    if (index >= 0 && index < PanesPerPage)
        m_display->setRecordChecked(index, recording);
}

void CRealPlayWidget::onChangeFishMode(int wndNo, int mode)
{
    CGlobalLogic::Instance()->setFishEyeMode(wndNo, mode);
}

void CRealPlayWidget::onShowFishEyeEnable(int, long, int) {}

void CRealPlayWidget::onShowPlatePictrue(long, int, int, const QString &, char *, const QString &) {}

// Speed commands only store m_ptzSpeed, which starts at 5 and goes with every later command.
// Inverted sends 1 for a value of 0 and 0 otherwise; Toggled sends command 24 for a non-zero value
// and 25 for zero.
void CRealPlayWidget::onPTZControl(int command, int value)
{
    const PtzRoute route = ptzRoute(command);
    int sent = value;
    int libraryCommand = route.command;
    switch (route.rule) {
    case PtzRoute::Dropped: return;
    case PtzRoute::Speed: m_ptzSpeed = value; return;
    case PtzRoute::Inverted: sent = value == 0 ? 1 : 0; break;
    case PtzRoute::Toggled: libraryCommand = value != 0 ? 24 : 25; break;
    case PtzRoute::Passed: break;
    }
    const int result =
        CGlobalLogic::Instance()->sendPtzCommand(m_currentWnd, libraryCommand, m_ptzSpeed, sent);
    // A camera without PTZ: the operator hears why the click did nothing.
    if (result == PYXResult::NotSupported) {
        FancyMessageBox::showMessage(tr("The camera in the selected window has no PTZ."));
        return;
    }
    // Past the NotSupported check, only the cruise commands 26, 27 and 30 give feedback.
    for (const CruiseToast &toast : kCruiseToasts) {
        if (toast.command != libraryCommand)
            continue;
        FancyMessageBox::showMessage(result == 1 ? QCoreApplication::translate("CPointTourDialog", toast.text)
                                                 : CGlobalLogic::errorText(result));
    }
}

// Packs the cruise in bits 0–7, the preset in 8–15 and the stay time from bit 16 (<< binds tighter
// than |). Cruise 2, preset 5, stay 10 gives 656642, which is then routed like a panel command.
void CRealPlayWidget::onCruiseControl(int command, int cruise, int preset, int stayTime)
{
    onPTZControl(command, cruise | preset << 8 | stayTime << 16);
}

void CRealPlayWidget::onTriggerFunction(int id)
{
    switch (id) {
    case CVToolBtnPanel::MaximizeFunction: emit emitMaximizeWindow(true); break;
    case CVToolBtnPanel::SaveViewFunction: {
        // A modal dialog on the stack; viewSaved reaches onViewSaved before exec returns.
        CAddViewProjectDlg dialog;
        connect(&dialog, &CAddViewProjectDlg::viewSaved, this, &CRealPlayWidget::onViewSaved);
        dialog.exec();
        break;
    }
    case CVToolBtnPanel::TourFunction: toggleTour(); break;
    default: break;
    }
}

// Does nothing when existingInstance returns null. Otherwise it disconnects whichever page
// tourPage holds from tourChangeWindowMode and clears tourPage, whether or not that page is this
// one.
void CRealPlayWidget::releaseTour()
{
    CGlobalLogic *bridge = CGlobalLogic::existingInstance();
    if (!bridge)
        return;
    QObject *owner = bridge->tourPage.load();
    if (auto *page = qobject_cast<CRealPlayWidget *>(owner))
        disconnect(bridge, &CGlobalLogic::tourChangeWindowMode, page, &CRealPlayWidget::emitChangeWindowMode);
    bridge->tourPage.store(nullptr);
}

// Stopping emits true only when stopTour returns below 1, so the strip keeps showing the tour.
// Starting with no projects emits false. Otherwise this page takes tourPage after the previous
// holder is released, so the bridge's tour mode changes reach only this page's display.
void CRealPlayWidget::toggleTour()
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    if (bridge->isTouring()) {
        const int result = bridge->stopTour();
        releaseTour();
        emit emitUpdateTourStatus(result < 1);
        return;
    }
    if (bridge->getTourProjectsCount() == 0) {
        FancyMessageBox::showMessage(tr("No tour projects"));
        emit emitUpdateTourStatus(false);
        return;
    }
    const int result = bridge->startTour(m_firstWndNo);
    releaseTour();
    bridge->tourPage.store(this);
    connect(bridge, &CGlobalLogic::tourChangeWindowMode, this, &CRealPlayWidget::emitChangeWindowMode);
    emit emitUpdateTourStatus(result > 0);
}

// The name goes to the library in the local 8-bit encoding, and the view covers this page's
// windows in the current mode; other negative results show nothing.
void CRealPlayWidget::onViewSaved(const QString &name)
{
    const QByteArray bytes = name.toLocal8Bit();
    const int result = CGlobalLogic::Instance()->createViewProject(bytes.constData(), m_firstWndNo,
                                                                   m_display->getWindowMode());
    if (result >= 1)
        FancyMessageBox::showMessage(CGlobalLogic::changeText(tr("View is added success")));
    else if (result == PYXResult::NoVideoInRange)
        FancyMessageBox::showMessage(tr("Edd view error,no video"));
    else if (result == PYXResult::NameInUse)
        FancyMessageBox::showMessage(tr("Edd view error,name is exist"));
}

// Stops all 64 windows of the page and switches to the view's window count. Then, for each bound
// slot i, it stops that channel wherever it plays and opens it in window firstWndNo + i with the
// slot's stream.
void CRealPlayWidget::onPlayView(int viewId)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    PYX_ViewProjectInfo record;
    std::memset(&record, 0, sizeof(record));
    if (bridge->editViewProject(viewId, &record) < 1) {
        FancyMessageBox::showMessage(tr("Read view info error"));
        return;
    }
    for (int i = 0; i < PanesPerPage; ++i)
        bridge->stopPreviewByWnd(m_firstWndNo + i);
    emit emitChangeWindowMode(record.windowCount);
    for (int i = 0; i < PanesPerPage; ++i) {
        const PYX_ProjectSlot &slot = record.panes[i];
        if (!slot.bound)
            continue;
        bridge->stopPreview(slot.deviceId, slot.channel);
        bridge->startPreview(slot.deviceId, slot.channel, m_firstWndNo + i, slot.stream);
    }
}

// The bridge sends this to every page; only the page whose firstWndNo matches closes its videos.
void CRealPlayWidget::closeAllVideo(int firstWndNo)
{
    if (firstWndNo == m_firstWndNo)
        m_display->closeAllVideo();
}

// setCurrentWnd re-syncs the display's active pane and corrects a start value outside the page:
// m_currentWnd begins at 0, so a page with firstWndNo 64 moves to 64. Rendering is on for windows
// firstWndNo to firstWndNo + 64 while the page is shown and off after hideEvent.
void CRealPlayWidget::showEvent(QShowEvent *event)
{
    CDropWidget::showEvent(event);
    setCurrentWnd(m_currentWnd);
    CGlobalLogic::Instance()->setPlayRenderStatus(m_firstWndNo, m_firstWndNo + PanesPerPage, 1);
}

void CRealPlayWidget::hideEvent(QHideEvent *event)
{
    CDropWidget::hideEvent(event);
    CGlobalLogic::Instance()->setPlayRenderStatus(m_firstWndNo, m_firstWndNo + PanesPerPage, 0);
}

void CRealPlayWidget::moveEvent(QMoveEvent *) {}

// Flips the tree's visibility on its own, apart from the button's checked state.
void CRealPlayWidget::onToggleDeviceTree()
{
    m_tree->setVisible(m_tree->isHidden());
}

void CRealPlayWidget::onMaximizeWindow()
{
    emit emitMaximizeWindow(true);
}

void CRealPlayWidget::onNormalWindow()
{
    emit emitMaximizeWindow(false);
}
