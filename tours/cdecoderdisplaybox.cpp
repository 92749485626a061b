/*
 * Shows one decoder's outputs as a grid of video panes tied to play windows kFirstPlayWindow
 * onward, and lets the user bind sources to them, preview them and lay them out. setDecoder reads
 * the decoder's device info and its digital-channel record into m_record, labels each pane, then
 * applies the pane count through changePageNo. A drop on a pane goes through eventFilter and
 * handleDrop to setChannel, which fetches that channel's config into the same m_record, rewrites
 * its first slot and writes it back. The split strip, the sync box and double-clicks send
 * m_currentSplit and m_layout to setDecoderLayout, and the right-click menu works on the pane kept
 * in m_menuIndex.
 */
#include "tours/cdecoderdisplaybox.h"

#include "bridge/cgloballogic.h"
#include "bridge/itemroles.h"
#include "core/skin.h"
#include "mainwindow/cliveviewparts.h"
#include "mainwindow/csplitstripport.h"
#include "mainwindow/cvideoareaport.h"
#include "tours/modeldragnodes.h"
#include "widgets/cdialogtitle.h"
#include "widgets/fancymessagebox.h"

#include "bridge/pyxmetatypes.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QDropEvent>
#include <QGridLayout>
#include <QMenu>

#include <cstring>

namespace {

constexpr int kDecoderWndType = 3;
constexpr int kTitleMode = 6;
constexpr int kStripSplitsOnly = 2;
constexpr int kDigitalChannelsConfig = 63;
// setDecoder passes this where setChannel passes one digital channel index as the channel argument
// of getDeviceConfigV2.
constexpr int kWholeRecord = -1;
constexpr int kIpcType = 2;
constexpr int kChannelNode = 2;
constexpr int kSlots = 32;
constexpr SkinColorRole kTitleTextRole = 5; // "#TitleTextColor"

// Stored as each QAction's data by onRightMenu and switched on by onRightAction.
enum PaneAction : int
{
    PanePreviewAction = 2,
    CloseWindowAction = 3,
    CloseAllAction = 4
};

// Pane count by the decoder's channel count, and the least channel count of each split.
struct SplitRule
{
    int split;
    int leastChannels;
};
// Rules run in rising leastChannels order, which paneCountFor needs so that the last rule reached
// gives the largest split; 6 has no rule.
constexpr SplitRule kSplitRules[] = {{1, 0}, {4, 2}, {8, 5}, {9, 9}, {16, 10}, {25, 17}, {36, 26}, {64, 37}};

// The field may fill its whole size with no terminator; qstrnlen stops at size, so at most size
// bytes are read.
QString fieldText(const char *field, size_t size)
{
    return QString::fromLocal8Bit(field, int(qstrnlen(field, size)));
}

// Zero-fills the field and copies at most size - 1 bytes, so the last byte stays 0 and longer
// input is cut; for size 32 and a 40-character source, 31 bytes are kept.
void copyField(char *field, size_t size, const char *from)
{
    std::memset(field, 0, size);
    std::memcpy(field, from, qstrnlen(from, size - 1));
}

} // namespace

// Keeps the split of the last rule whose least count is reached. For example, 3 channels gives 4,
// 5 gives 8, 12 gives 16, and 0 or fewer gives 1.
int CDecoderDisplayBox::paneCountFor(int channels)
{
    int panes = 1;
    for (const SplitRule &r : kSplitRules)
        if (channels >= r.leastChannels)
            panes = r.split;
    return panes;
}

// A split in the table fits when the channels reach its least count, so 9 with 8 channels is
// refused; a split with no rule, such as 6, always fits.
bool CDecoderDisplayBox::splitFits(int split, int channels)
{
    for (const SplitRule &r : kSplitRules)
        if (r.split == split)
            return channels >= r.leastChannels;
    return true; // 6 and any other count
}

CDecoderDisplayBox::CDecoderDisplayBox(QWidget *parent)
    : QFrame(parent)
    , m_title(new CDialogTitle(this))
    , m_videoArea(CLiveViewParts::videoArea(this))
    , m_splitStrip(CLiveViewParts::splitStrip({1, 4, 6, 8, 9, 16, 25, 36, 64}, this, kStripSplitsOnly))
    , m_sync(new QCheckBox(this))
    , m_record(std::make_unique<PYX_DigitalChannelConfig>())
{
    std::memset(m_record->headerFlags, 0, sizeof(m_record->headerFlags));
    setObjectName(QStringLiteral("CDecoderDisplayBox"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 0);
    grid->setSpacing(0);

    m_title->setSkinPath(skinPath());
    m_title->setTitleColor(skinColor(kTitleTextRole));
    m_title->setTitle(tr(""));
    m_title->setFixedHeight(20);
    grid->addWidget(m_title, 0, 0, 1, 2);

    // Lets eventFilter below see the drags and drops over each pane surface.
    m_videoArea->SetDropFilter(this);
    m_videoArea->InitWnd(kDecoderWndType, kPanes, kTitleMode);
    m_videoArea->SetShowWndNum(36);
    m_videoArea->SetActiveWnd(0);
    m_videoArea->SetTitleOverlay(true);
    m_videoArea->widget()->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    grid->addWidget(m_videoArea->widget(), 1, 0, 1, 2);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    // Play windows are made for all kPanes panes while all of them are shown, then the view goes
    // back to 36; onVideoClosed, the menu and stopAllPreviews rely on play window =
    // kFirstPlayWindow + pane index.
    m_videoArea->SetShowWndNum(kPanes);
    for (int i = 0; i < kPanes; ++i)
        logic->createPlayWindow(kFirstPlayWindow + i, m_videoArea->GetWndHandle(i), 0);
    m_videoArea->SetShowWndNum(36);

    QWidget *strip = m_splitStrip->widget();
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    strip->setMaximumSize(65535, 50);
    strip->setObjectName(QStringLiteral("VToolBtnPanel"));
    grid->addWidget(strip, 2, 0);

    m_sync->setObjectName(QStringLiteral("SyncWndMode"));
    m_sync->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_sync->setText(tr("SyncWndMode"));
    grid->addWidget(m_sync, 2, 1);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("CDecoderDisplayBox{background-color:rgb(27,35,48);}"));
    // Each split picked on the strip goes through changePageNo, which can refuse it.
    connect(m_splitStrip, &CSplitStripPort::changeWindowMode, this, &CDecoderDisplayBox::changePageNo);
    connect(m_sync, &QCheckBox::clicked, this, &CDecoderDisplayBox::onSyncWndMode);
    connect(m_videoArea, &CVideoAreaPort::rightMouseClick, this, &CDecoderDisplayBox::onRightMenu);
    connect(m_videoArea, &CVideoAreaPort::doubleClickChangedWndType, this,
            &CDecoderDisplayBox::onShowModeChanged);
    // Close replies carry play window numbers from every view; onVideoClosed keeps only this box's
    // range.
    connect(logic, &CGlobalLogic::closeVideoRsp, this, &CDecoderDisplayBox::onVideoClosed);
}

CDecoderDisplayBox::~CDecoderDisplayBox() = default;

// m_decoderId is stored before any check, so decoderId() changes even when this returns false.
bool CDecoderDisplayBox::setDecoder(const long &deviceId)
{
    m_decoderId = deviceId;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    PYX_DeviceInfo device;
    if (logic->getDeviceInfo(deviceId, &device) != 1) {
        FancyMessageBox::showMessage(
            tr("The device's id is not existing!Please delete this PreProgram and add the device again!"));
        return false;
    }
    const int analog = device.analogCount;
    // For example, 4 analog and 8 digital channels give 12, so 16 panes are labelled.
    const int panes = paneCountFor(analog + device.digitalCount);
    if (logic->getDeviceConfigV2(deviceId, kWholeRecord, kDigitalChannelsConfig, m_record.get(),
                                 int(sizeof(PYX_DigitalChannelConfig)), -1)
        <= 0) {
        FancyMessageBox::showMessage(tr("Get digital channel config failed."));
        return false;
    }
    // Panes below the analog count are labelled as analog; each later pane reads channels[i -
    // analog].
    for (int i = 0; i < panes; ++i) {
        QString text;
        if (i < analog) {
            text = tr("Analog Channel");
        } else {
            const PYX_DigitalChannelInfo &block = m_record->channels[i - analog];
            const int count = block.currentConfig;
            // An enabled block in mode 0 shows the address of the slot numbered by currentConfig
            // (1-based: 1 reads configs[0]) with remoteChannel + 1. An empty address or an
            // out-of-range count shows Not Configured, an enabled block in another mode with a
            // nonzero count shows Tour Configured, and anything else shows UnEnable.
            if (block.enabled && block.mode == 0) {
                const PYX_DigitalNetConfig *source =
                    count > 0 && count <= kSlots ? &block.configs[count - 1] : nullptr;
                const QString address =
                    source ? fieldText(source->address, sizeof(source->address)) : QString();
                text = address.isEmpty()
                           ? tr("Not Configured")
                           : QStringLiteral("%1:%2").arg(address).arg(source->remoteChannel + 1);
            } else if (block.enabled && count != 0) {
                text = tr("Tour Configured");
            } else {
                text = tr("UnEnable");
            }
        }
        m_videoArea->SetWndText(m_videoArea->GetWndHandleByNo(i), text);
    }
    // changePageNo may leave the view's count unchanged, but setDecoder still reports success.
    changePageNo(panes);
    return true;
}

// Returns without change when the decoder's info cannot be read or the split does not fit its
// channels.
void CDecoderDisplayBox::changePageNo(int n)
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    PYX_DeviceInfo device;
    if (logic->getDeviceInfo(m_decoderId, &device) != 1)
        return;
    if (!splitFits(n, device.analogCount + device.digitalCount))
        return;
    // m_currentSplit takes the new split before the device is asked, so a refused layout leaves it
    // at n while the view keeps its old count.
    m_currentSplit = n;
    // The device layout is set only when sync is checked; otherwise only the local view changes.
    if (m_sync->isChecked() && logic->setDecoderLayout(m_decoderId, n, m_layout, -1) < 0) {
        FancyMessageBox::showMessage(tr("The configuration failed! May the device not support this split."));
        return;
    }
    m_videoArea->SetShowWndNum(n);
}

// Checking sync pushes the split already shown to the device; unchecking sends nothing.
void CDecoderDisplayBox::onSyncWndMode(bool checked)
{
    if (!checked)
        return;
    if (CGlobalLogic::Instance()->setDecoderLayout(m_decoderId, m_currentSplit, m_layout, -1) < 0) {
        FancyMessageBox::showMessage(tr("The configuration failed! May the device not support this split."));
        return;
    }
    m_videoArea->SetShowWndNum(m_currentSplit);
}

// Show modes 0 and 4 send -1 as the pane index, and any other mode sends the double-clicked pane;
// for example, pane 3 in mode 2 sends 3. Nothing is sent unless sync is checked, and the result is
// not checked.
void CDecoderDisplayBox::onShowModeChanged(void *wnd, int showMode)
{
    int index = m_videoArea->GetWndIndex(wnd);
    if (index < 0)
        return;
    if (showMode == 0 || showMode == 4)
        index = -1;
    if (m_sync->isChecked())
        CGlobalLogic::Instance()->setDecoderLayout(m_decoderId, m_currentSplit, m_layout, index);
}

// Drag enter and drag move are accepted and consumed only over a pane surface, which lets a drop
// land there. A drop is handled and then still passed on to QFrame::eventFilter.
bool CDecoderDisplayBox::eventFilter(QObject *watched, QEvent *event)
{
    void *wnd = nullptr;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (m_videoArea->wndOfSurface(watched)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::Drop:
        wnd = m_videoArea->wndOfSurface(watched);
        if (wnd)
            handleDrop(wnd, static_cast<QDropEvent *>(event));
        break;
    default: break;
    }
    return QFrame::eventFilter(watched, event);
}

// An IPC-typed node binds that device with channel 0, and a channel node binds its ConnectedRole
// device with IdRole as the channel. IgnoreAction with accept marks the drop as handled without a
// move at the source. Each node calls setChannel on the same pane, so the last one's binding is
// what stays.
void CDecoderDisplayBox::handleDrop(void *wnd, QDropEvent *event)
{
    for (const QMap<int, QVariant> &node : modelDragNodes(event->mimeData())) {
        if (node.value(TreeDeviceTypeRole).toInt() == kIpcType) {
            event->setDropAction(Qt::IgnoreAction);
            event->accept();
            setChannel(wnd, long(node.value(IdRole).toLongLong()), 0);
        } else if (node.value(NodeTypeRole).toInt() == kChannelNode) {
            event->setDropAction(Qt::IgnoreAction);
            event->accept();
            setChannel(wnd, long(node.value(ConnectedRole).toLongLong()), node.value(IdRole).toInt());
        }
    }
}

// Checks run in this order: the pane is one of the decoder's channels, it is not analog, its
// digital index is below kPanes and its config can be fetched, the source is online, and the
// source channel is analog. For example, with 4 analog channels, pane 6 is digital channel 2.
void CDecoderDisplayBox::setChannel(void *wnd, long deviceId, int channel)
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    PYX_DeviceInfo decoder;
    logic->getDeviceInfo(m_decoderId, &decoder);
    const int index = m_videoArea->GetWndIndex(wnd);
    if (index < 0 || index >= decoder.analogCount + decoder.digitalCount) {
        FancyMessageBox::showMessage(tr("Set channel failed, check channel is exist."));
        return;
    }
    if (index < decoder.analogCount) {
        FancyMessageBox::showMessage(tr("This channel is an analog channel."));
        return;
    }
    const int k = index - decoder.analogCount;
    if (k >= kPanes
        || logic->getDeviceConfigV2(m_decoderId, k, kDigitalChannelsConfig, m_record.get(),
                                    int(sizeof(PYX_DigitalChannelConfig)), -1)
               < 0) {
        FancyMessageBox::showMessage(tr("set channel failed"));
        return;
    }
    PYX_DeviceInfo source;
    logic->getDeviceInfo(deviceId, &source);
    if (source.connState <= 0) {
        FancyMessageBox::showMessage(tr("The device is not Online."));
        return;
    }
    if (channel >= source.analogCount) {
        FancyMessageBox::showMessage(tr("Digital channel can not set."));
        return;
    }
    PYX_DigitalChannelInfo &block = m_record->channels[k];
    // All slots are cleared and slot 0 becomes the only config, with currentConfig 1 pointing at
    // it. This matches the configs[count - 1] read in setDecoder.
    std::memset(block.configs, 0, sizeof(block.configs));
    PYX_DigitalNetConfig &slot = block.configs[0];
    slot.inTour = 1;
    copyField(slot.user, sizeof(slot.user), source.user);
    copyField(slot.password, sizeof(slot.password), source.password);
    copyField(slot.address, 64, source.address);
    slot.port = source.port;
    slot.remoteChannel = channel;
    copyField(slot.name, sizeof(slot.name), "Auto");
    // IPC sources are written as type 0 and all other sources as type 1.
    slot.deviceType = source.deviceType != kIpcType ? 1 : 0;
    block.currentConfig = 1;
    block.enabled = 1;
    block.timeSync = 1; // the bound flag of the block
    if (logic->setDeviceConfigV2(m_decoderId, k, kDigitalChannelsConfig, m_record.get(),
                                 int(sizeof(PYX_DigitalChannelConfig)))
        < 0) {
        FancyMessageBox::showMessage(tr("set channel failed"));
        return;
    }
    // Same address:channel+1 text that setDecoder shows, so the pane reads the same after a
    // reload.
    m_videoArea->SetWndText(
        wnd, QStringLiteral("%1:%2").arg(fieldText(source.address, sizeof(source.address))).arg(channel + 1));
}

// The menu is made once and refilled on each open. exec blocks until a choice is made, and
// triggered reaches onRightAction with only the action, so the pane is kept in m_menuIndex.
void CDecoderDisplayBox::onRightMenu(void *wnd)
{
    const int index = m_videoArea->GetWndIndex(wnd);
    if (index < 0)
        return;
    m_menuIndex = index;
    if (!m_paneMenu) {
        m_paneMenu = new QMenu(this);
        connect(m_paneMenu, &QMenu::triggered, this, &CDecoderDisplayBox::onRightAction);
    }
    m_paneMenu->clear();
    int status = 0;
    // Counts as playing only when the status query returns 1 and reports status 1; any failure
    // offers Preview.
    const bool playing =
        CGlobalLogic::Instance()->getPlayStatus(kFirstPlayWindow + index, &status) == 1 && status == 1;
    if (playing)
        m_paneMenu->addAction(tr("Close Window"))->setData(int(CloseWindowAction));
    else
        m_paneMenu->addAction(tr("Preview"))->setData(int(PanePreviewAction));
    m_paneMenu->addSeparator();
    m_paneMenu->addAction(tr("Close All Windows"))->setData(int(CloseAllAction));
    m_paneMenu->exec(QCursor::pos());
}

void CDecoderDisplayBox::onRightAction(QAction *action)
{
    // The pane the menu was opened on.
    const int index = m_menuIndex;
    if (!action || index < 0)
        return;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    switch (action->data().toInt()) {
    // Previews the decoder with the pane index as the channel into that pane's play window.
    case PanePreviewAction: logic->startPreview(m_decoderId, index, kFirstPlayWindow + index, 0); break;
    case CloseWindowAction: logic->stopPreviewByWnd(kFirstPlayWindow + index); break;
    case CloseAllAction: stopAllPreviews(); break;
    default: break;
    }
}

// For example, play window 330 repaints pane 10, while 319 or 384 is ignored.
void CDecoderDisplayBox::onVideoClosed(int playWindow)
{
    if (playWindow < kFirstPlayWindow || playWindow >= kFirstPlayWindow + kPanes)
        return;
    m_videoArea->UpdateWnd(m_videoArea->GetWndHandleByNo(playWindow - kFirstPlayWindow));
}

// Stops all kPanes play windows whatever split is shown.
void CDecoderDisplayBox::stopAllPreviews()
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    for (int i = 0; i < kPanes; ++i)
        logic->stopPreviewByWnd(kFirstPlayWindow + i);
}

void CDecoderDisplayBox::closeEvent(QCloseEvent *event)
{
    stopAllPreviews();
    QFrame::closeEvent(event);
}

void CDecoderDisplayBox::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
}

// Hiding leaves previews running; only closeEvent stops them.
void CDecoderDisplayBox::hideEvent(QHideEvent *) {}
