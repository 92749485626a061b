/*
 * Connects a filter box, a tree view and the program's device signals. The tree mode picks which
 * shared model the view shows and how each gesture is handled. Left clicks emit record or channel
 * selections, double clicks choose a play, stop or add operation, and right clicks build a menu
 * from kMenuRows, filtered by node kind, mode and NodeFacts predicates. Menu picks and double
 * clicks both end in onDeviceOperation, which turns an operation code into one signal. m_current
 * keeps the last clicked index as a persistent index, so onCommand can still use it, or find it
 * gone, after the menu closes.
 */
#include "liveview/cdevicetree.h"

#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "liveview/cdevicetreedelegate.h"
#include "liveview/cdevicetreeview.h"
#include "widgets/filterwidget.h"

#include "bridge/pyxvendor.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// What the context menu needs to know of the node it was opened on.
struct NodeFacts
{
    int mode = 0;
    long id = 0;
    int available = 0;
    int playState = 0;
    // Null except for device nodes, so the vendor and talk predicates are false on groups and
    // channels.
    const DeviceState *state = nullptr;
};

bool vendorIn(const NodeFacts &f, std::initializer_list<int> vendors)
{
    if (!f.state)
        return false;
    for (int v : vendors)
        if (f.state->vendor == v)
            return true;
    return false;
}

bool always(const NodeFacts &)
{
    return true;
}
bool never(const NodeFacts &)
{
    return false;
}
bool live(const NodeFacts &f)
{
    return f.mode == LiveTreeMode;
}
bool namedGroup(const NodeFacts &f)
{
    // A group with id 0 is never offered Remove.
    return f.mode == LiveTreeMode && f.id != 0;
}
bool available(const NodeFacts &f)
{
    return f.available > 0;
}
bool playingMain(const NodeFacts &f)
{
    // playState 0 checks Main Stream and 1 checks Extra Stream, while Close is offered for every
    // value but 2. All three hold only in live mode.
    return f.mode == LiveTreeMode && f.playState == 0;
}
bool playingExtra(const NodeFacts &f)
{
    return f.mode == LiveTreeMode && f.playState == 1;
}
bool notIdle(const NodeFacts &f)
{
    return f.mode == LiveTreeMode && f.playState != 2;
}
bool ipcService(const NodeFacts &f)
{
    // True only for available nodes whose vendor code is in the list; without a device state,
    // vendorIn is false.
    return f.mode == LiveTreeMode && f.available > 0 && vendorIn(f, {0, 3, 8, 9, 10});
}
bool deviceTalk(const NodeFacts &f)
{
    return f.state && PYXVendor::isOwnVendor(f.state->vendor);
}
bool talking(const NodeFacts &f)
{
    return f.state && f.state->talking;
}

// The node kinds a menu row is offered on.
enum class MenuNode
{
    Group,     // group nodes (live mode)
    Stream,    // channels, and connected IPC devices
    IpcDevice, // connected IPC devices
    Device     // connected multi-channel devices (live mode)
};

struct MenuRow
{
    MenuNode node;
    const char *text;
    int command;
    // shown filters the row, and checked is consulted only when checkable is true.
    bool (*shown)(const NodeFacts &);
    bool checkable;
    bool (*checked)(const NodeFacts &);
};

// Row order is menu order. Texts are marked with the context "CDeviceTree" and translated when the
// menu is built, so that context must match. Reboot, time sync, Talk and Config appear under both
// IpcDevice and Device, but one node never gets both kinds.
const MenuRow kMenuRows[] = {
    {MenuNode::Group, QT_TRANSLATE_NOOP("CDeviceTree", "Remove"), OpRemoveGroup, namedGroup, false, never},
    {MenuNode::Group, QT_TRANSLATE_NOOP("CDeviceTree", "Sync all device System Time"), OpSyncGroupTime, live,
     false, never},
    {MenuNode::Group, QT_TRANSLATE_NOOP("CDeviceTree", "Auto Realplay Main Stream"), OpAutoPlayGroupMain,
     live, false, never},
    {MenuNode::Group, QT_TRANSLATE_NOOP("CDeviceTree", "Auto Realplay Sub Stream"), OpAutoPlayGroupSub, live,
     false, never},
    {MenuNode::Stream, QT_TRANSLATE_NOOP("CDeviceTree", "Main Stream"), OpPlayMainStream, available, true,
     playingMain},
    {MenuNode::Stream, QT_TRANSLATE_NOOP("CDeviceTree", "Extra Stream"), OpPlayExtraStream, available, true,
     playingExtra},
    {MenuNode::Stream, QT_TRANSLATE_NOOP("CDeviceTree", "Close"), OpStopPlay, notIdle, false, never},
    {MenuNode::IpcDevice, QT_TRANSLATE_NOOP("CDeviceTree", "Reboot Device"), OpRebootDevice, ipcService,
     false, never},
    {MenuNode::IpcDevice, QT_TRANSLATE_NOOP("CDeviceTree", "Sync The System Time"), OpSyncTime, ipcService,
     false, never},
    {MenuNode::IpcDevice, QT_TRANSLATE_NOOP("CDeviceTree", "Talk"), OpTalk, ipcService, true, talking},
    {MenuNode::IpcDevice, QT_TRANSLATE_NOOP("CDeviceTree", "Config"), OpConfig, ipcService, false, never},
    {MenuNode::Device, QT_TRANSLATE_NOOP("CDeviceTree", "OpenAll By Main Stream"), OpPlayDeviceMain, always,
     false, never},
    {MenuNode::Device, QT_TRANSLATE_NOOP("CDeviceTree", "OpenAll By Sub Stream"), OpPlayDeviceSub, always,
     false, never},
    {MenuNode::Device, QT_TRANSLATE_NOOP("CDeviceTree", "CloseAll Channels"), OpStopDevice, always, false,
     never},
    {MenuNode::Device, QT_TRANSLATE_NOOP("CDeviceTree", "Reboot Device"), OpRebootDevice, always, false,
     never},
    {MenuNode::Device, QT_TRANSLATE_NOOP("CDeviceTree", "Sync The System Time"), OpSyncTime, always, false,
     never},
    {MenuNode::Device, QT_TRANSLATE_NOOP("CDeviceTree", "Talk"), OpTalk, deviceTalk, true, talking},
    {MenuNode::Device, QT_TRANSLATE_NOOP("CDeviceTree", "Config"), OpConfig, always, false, never},
};

// A missing role reads as 0.
int intRole(const QModelIndex &index, int role)
{
    return index.data(role).toInt();
}

} // namespace

CDeviceTree::CDeviceTree(QWidget *parent, int treeMode)
    : QFrame(parent)
    , m_treeMode(treeMode)
{
    setObjectName(QStringLiteral("DeviceTreeFrame"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 3);
    layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);

    auto *filterRow = new QHBoxLayout;
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->setSpacing(0);
    m_filter = new FilterWidget(this);
    m_filter->setFixedHeight(25);
    filterRow->addWidget(m_filter);
    layout->addLayout(filterRow);
    connect(m_filter, &FilterWidget::filterChanged, this, &CDeviceTree::onFliterChanged);

    m_view = new CDeviceTreeView(this, treeMode);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_view->setIndentation(15);
    m_view->setItemDelegate(new CDeviceTreeDelegate(m_view, m_view));
    // The model is shared through CModelManager. expandAll opens what exists now, and onRowsInsert
    // opens the parents of rows added later.
    m_view->setModel(treeModel());
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAutoExpandDelay(800);
    m_view->setAnimated(true);
    m_view->setHeaderHidden(true);
    m_view->expandAll();
    m_view->setDragDropMode(QAbstractItemView::NoDragDrop);
    layout->addWidget(m_view);

    connect(m_view, &CDeviceTreeView::doubleClicked, this, &CDeviceTree::onDoubleClicked);
    connect(m_view, &CDeviceTreeView::leftClicked, this, &CDeviceTree::onLeftClicked);
    connect(m_view, &CDeviceTreeView::rightClicked, this, &CDeviceTree::onRightClicked);
    connect(m_view, &CDeviceTreeView::checkChanged, this, &CDeviceTree::onCheckChanged);
    connect(m_view, &CDeviceTreeView::dragStart, this, &CDeviceTree::dragStart);
    connect(treeModel(), &QAbstractItemModel::rowsInserted, this, &CDeviceTree::onRowsInsert);
    // Config requests are passed straight on to CGlobalLogic::config.
    connect(this, &CDeviceTree::config, CGlobalLogic::Instance(), &CGlobalLogic::config);
}

QStandardItemModel *CDeviceTree::treeModel() const
{
    // These five modes share the plain tree; every other mode, such as the record and check-walk
    // modes, uses the check tree.
    switch (m_treeMode) {
    case LiveTreeMode:
    case AlarmLinkTreeMode:
    case TourTreeMode:
    case ConfigTreeMode:
    case KalendoTreeMode: return CModelManager::Instance()->getModel(PlainTree);
    default: return CModelManager::Instance()->getModel(CheckTree);
    }
}

void CDeviceTree::selectDevice(long deviceId)
{
    m_view->selectDevice(deviceId);
}

void CDeviceTree::setCurrentItem(QStandardItem *item)
{
    if (item)
        m_view->setCurrentIndex(item->index());
}

void CDeviceTree::onLeftClicked(const QModelIndex &index)
{
    m_current = index;
    // Record and check-walk modes emit ConnectedRole and IdRole as they stand, whatever the node
    // kind. The remaining live-style modes fall through, and any other mode emits nothing.
    switch (m_treeMode) {
    case RecordDeviceTreeMode:
        emit GetRecordDevice(index.data(ConnectedRole).toLongLong(), intRole(index, IdRole));
        return;
    case RecordLocalTreeMode:
    case CheckWalkTreeMode4:
    case CheckWalkTreeMode5:
    case CheckWalkTreeMode6:
    case KalendoTreeMode:
        emit GetRecordLocal(index.data(ConnectedRole).toLongLong(), intRole(index, IdRole));
        return;
    case LiveTreeMode:
    case AlarmLinkTreeMode:
    case TourTreeMode:
    case ConfigTreeMode: break;
    default: return;
    }
    long deviceId = 0;
    int channel = -1;
    // ConnectedRole means two things: on a channel node it holds the owning device's id, and on a
    // device node a value below 1 means not connected.
    switch (intRole(index, NodeTypeRole)) {
    case ChannelNodeType:
        deviceId = index.data(ConnectedRole).toLongLong();
        channel = intRole(index, IdRole);
        break;
    case DeviceNodeType:
        // A disconnected device sends id 0. An IPC device gets channel 0 and other devices get -1,
        // so a connected multi-channel device sends (id, -1) and a disconnected IPC device sends
        // (0, 0). Groups send (0, -1).
        deviceId = intRole(index, ConnectedRole) < 1 ? 0 : index.data(IdRole).toLongLong();
        channel = intRole(index, IpcRole) == 1 ? 0 : -1;
        break;
    default: break;
    }
    emit channelClicked(deviceId, channel);
}

void CDeviceTree::onDoubleClicked(const QModelIndex &index)
{
    if (m_treeMode != LiveTreeMode && m_treeMode != TourTreeMode && m_treeMode != KalendoTreeMode)
        return;
    m_current = index;
    const int kind = intRole(index, NodeTypeRole);
    long deviceId = 0;
    int channel = 0;
    if (kind == ChannelNodeType) {
        // A channel whose AvailableRole is 0 ignores double clicks.
        if (intRole(index, AvailableRole) == 0)
            return;
        deviceId = index.data(ConnectedRole).toLongLong();
        channel = intRole(index, IdRole);
    } else if (kind == DeviceNodeType && intRole(index, IpcRole) == 1) {
        // Tour mode accepts IPC devices that are not connected. Devices that are not IPC never
        // react to a double click.
        if (m_treeMode != TourTreeMode && intRole(index, ConnectedRole) < 1)
            return;
        deviceId = index.data(IdRole).toLongLong();
    } else {
        return;
    }

    // Kalendo mode always adds. In live mode a playing node stops, so double clicks toggle.
    // Otherwise the main stream plays, or the extra stream when the device's login type is 2 or 4;
    // info is read only when getDeviceInfo returns more than 0.
    int op = OpPlayMainStream;
    if (m_treeMode == KalendoTreeMode) {
        op = OpAddToKalendo;
    } else if (m_treeMode == LiveTreeMode && intRole(index, PlayingRole) != 0) {
        op = OpStopPlay;
    } else {
        PYX_DeviceInfo info;
        if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info) > 0
            && (info.loginType == 2 || info.loginType == 4))
            op = OpPlayExtraStream;
    }
    onDeviceOperation(op, deviceId, channel, SourceDoubleClick);
}

QMenu *CDeviceTree::buildContextMenu(const QModelIndex &index)
{
    const int kind = intRole(index, NodeTypeRole);
    const bool ipc = intRole(index, IpcRole) == 1;
    const bool connected = intRole(index, ConnectedRole) > 0;
    QList<MenuNode> nodes;
    if (!index.isValid())
        return nullptr;
    // A device that is not connected gets no kinds, so no row passes and the function returns
    // null.
    if (kind == GroupNodeType) {
        nodes << MenuNode::Group;
    } else if (kind == ChannelNodeType) {
        nodes << MenuNode::Stream;
    } else if (kind == DeviceNodeType && connected) {
        if (ipc)
            nodes << MenuNode::Stream << MenuNode::IpcDevice;
        else
            nodes << MenuNode::Device;
    }

    NodeFacts facts;
    facts.mode = m_treeMode;
    facts.id = index.data(IdRole).toLongLong();
    facts.available = intRole(index, AvailableRole);
    facts.playState = intRole(index, PlayStateRole);
    // Device state is looked up only for device nodes. For a channel node, facts.id holds its
    // channel number, not a device id.
    if (kind == DeviceNodeType)
        facts.state = CGlobalData::Instance()->getDeviceState(static_cast<int>(facts.id));

    auto *menu = new QMenu(this);
    for (const MenuRow &row : kMenuRows) {
        if (!nodes.contains(row.node) || !row.shown(facts))
            continue;
        // Group and Device rows exist only in live mode, and tour mode keeps just the two play
        // rows. An available tour-mode channel thus gets Main Stream and Extra Stream, both
        // unchecked, since playingMain and playingExtra need live mode.
        if (m_treeMode != LiveTreeMode && (row.node == MenuNode::Group || row.node == MenuNode::Device))
            continue;
        if (m_treeMode == TourTreeMode && row.command != OpPlayMainStream && row.command != OpPlayExtraStream)
            continue;
        QAction *action = menu->addAction(QCoreApplication::translate("CDeviceTree", row.text));
        action->setData(row.command);
        action->setCheckable(row.checkable);
        action->setChecked(row.checkable && row.checked(facts));
    }
    // An empty menu is freed here; callers treat null as nothing to show.
    if (menu->actions().isEmpty()) {
        delete menu;
        return nullptr;
    }
    connect(menu, &QMenu::triggered, this, &CDeviceTree::onCommand);
    return menu;
}

void CDeviceTree::onRightClicked(const QModelIndex &index)
{
    // Stored first; onCommand reads it once the user picks an action.
    m_current = index;
    if (m_treeMode != LiveTreeMode && m_treeMode != TourTreeMode)
        return;
    QMenu *menu = buildContextMenu(index);
    if (!menu)
        return;
    // exec blocks until the menu closes, and onCommand has run by then. deleteLater then frees the
    // menu, which is parented to this frame and would otherwise stay.
    menu->exec(QCursor::pos());
    menu->deleteLater();
}

void CDeviceTree::onCommand(QAction *action)
{
    // The persistent index turns invalid if the row was removed while the menu was open; the
    // command is then dropped.
    if (!action || !m_current.isValid())
        return;
    int op = action->data().toInt();
    const QModelIndex index = m_current;
    long id = index.data(IdRole).toLongLong();
    int channel = 0;
    if (intRole(index, NodeTypeRole) == ChannelNodeType) {
        id = index.data(ConnectedRole).toLongLong();
        channel = intRole(index, IdRole);
    }
    // Codes from OpAlarmOut up carry an output number: OpAlarmOut + 3 becomes output 3.
    if (op >= OpAlarmOut) {
        channel = op - OpAlarmOut;
        op = OpAlarmOut;
    }
    onDeviceOperation(op, id, channel, SourceContextMenu);
}

void CDeviceTree::onDeviceOperation(int op, long id, int channel, Triggered_Source source)
{
    // Stream 0 is main and 1 is extra; an unknown code emits nothing.
    switch (op) {
    case OpPlayMainStream: emit realPlay(id, channel, 0, source); break;
    case OpPlayExtraStream: emit realPlay(id, channel, 1, source); break;
    case OpStopPlay: emit stopRealPlay(id, channel); break;
    case OpPlayDeviceMain: emit playDevice(id, 0); break;
    case OpPlayDeviceSub: emit playDevice(id, 1); break;
    case OpStopDevice: emit stopDevice(id); break;
    case OpRebootDevice: emit rebootDevice(id); break;
    case OpSyncTime: emit synDeviceTime(id); break;
    case OpRemoveGroup: emit removeGroup(id); break;
    case OpTalk: emit talk(id); break;
    case OpConfig: emit config(id); break;
    case OpSyncGroupTime: emit syncDeviceTimeByGroup(id); break;
    // Nothing is emitted when the device is not in the plain tree. The channel's name is taken
    // only in Kalendo mode and when the channel is a row under the device; otherwise an empty name
    // is sent.
    case OpAddToKalendo: {
        const QStandardItem *device = CModelManager::Instance()->findDeviceItem(PlainTree, id);
        if (!device)
            break;
        QString name;
        if (m_treeMode == KalendoTreeMode && channel >= 0 && channel < device->rowCount())
            name = device->child(channel)->text();
        emit addDeviceToKalendo(id, channel, name);
        break;
    }
    case OpAutoPlayGroupMain: emit autoRealPlayByGroup(id, 0); break;
    case OpAutoPlayGroupSub: emit autoRealPlayByGroup(id, 1); break;
    case OpAlarmOut: emit devAlarmOut(id, channel); break;
    default: break;
    }
}

void CDeviceTree::onCheckChanged(const QModelIndex &index)
{
    m_current = index;
    if (m_treeMode == CheckWalkTreeMode4 || m_treeMode == CheckWalkTreeMode5
        || m_treeMode == CheckWalkTreeMode6) {
        // Receivers are told to clear before they get the changed index.
        emit clearSourcetable();
        emit changedCheck(index);
    }
}

void CDeviceTree::onRowsInsert(const QModelIndex &parent, int, int)
{
    m_view->expand(parent);
}

void CDeviceTree::onFliterChanged(const QString &text)
{
    QStandardItemModel *model = treeModel();
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        if (intRole(group, NodeTypeRole) != GroupNodeType)
            continue;
        for (int d = 0; d < model->rowCount(group); ++d) {
            const QString name = model->index(d, 0, group).data(NameRole).toString();
            // Only rows directly under group nodes are tested, by a case-sensitive substring match
            // on NameRole. Group rows are never hidden, channel rows are not tested, and an empty
            // filter shows every row.
            m_view->setRowHidden(d, group, !name.contains(text, Qt::CaseSensitive));
        }
    }
}
