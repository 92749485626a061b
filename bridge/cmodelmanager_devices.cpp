// The model manager: groups, devices, the added-device and batch-upgrade lists.
#include "cmodelmanager.h"
#include "recordhelpers.h"

#include "cglobaldata.h"
#include "modelhelpers.h"

#include <cstring>
#include <iterator>

using namespace modelhelpers;

namespace {

// Texts of the batch-upgrade list's type column, by device type.
const char *const kDeviceTypeTexts[] = {"DVR", "NVR", "IPC", "DVR", "DVR", "DVR"};

// A type outside the table gives an empty string; type 2 gives "IPC".
QString deviceTypeText(int type)
{
    if (type < 0 || type >= static_cast<int>(std::size(kDeviceTypeTexts)))
        return QString();
    return QString::fromLatin1(kDeviceTypeTexts[type]);
}

// Column numbers of the added-device list and the batch-upgrade list.
enum DeviceListColumn
{
    DlCheck = 0,
    DlName,
    DlCloud,
    DlAddress,
    DlVersion,
    DlGroup,
    DlConnect,
    // Columns 7 and 8 have no name here and are left empty by makeDeviceListRow; the connection
    // count sits at 9.
    DlConnections = 9
};
enum UpgradeListColumn
{
    UlCheck = 0,
    UlName,
    UlStatus,
    UlType,
    UlGroup,
    UlProgress,
    UlResult
};

// Centred cell; tooltip and editability are chosen by the caller.
QStandardItem *centred(const QString &text, bool toolTip, bool editable)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (toolTip)
        item->setToolTip(text);
    item->setEditable(editable);
    return item;
}

// A column past the model's header count is skipped; a missing cell is created non-editable, while
// an existing cell keeps its editability and gets a new tooltip only when asked.
void setCell(QStandardItemModel *model, int row, int column, const QString &text, bool toolTip)
{
    if (column >= model->columnCount())
        return;
    QStandardItem *item = model->item(row, column);
    if (!item) {
        item = centred(text, toolTip, false);
        model->setItem(row, column, item);
        return;
    }
    item->setText(text);
    if (toolTip)
        item->setToolTip(text);
}

// Shown as address, a colon, then the port.
QString addressText(const PYX_DeviceInfo &device)
{
    return QStringLiteral("%1:%2").arg(latinText(device.address)).arg(device.port);
}

// Serial and MAC joined by an underscore; list rows keep it in NameRole.
QString identityText(const PYX_DeviceInfo &device)
{
    return latinText(device.serial) + QLatin1Char('_') + latinText(device.mac);
}

// Status block of a device, when it has one: firmware text and connection count.
struct StatusCells
{
    QString version;
    QString connections;
};

// Both cells stay empty when the device has no status handle or the library returns nothing; the
// zeroed block keeps unfilled fields at zero. The last argument 0 reads the block, unlike the 1
// used when a device goes offline.
StatusCells statusCells(const PYX_DeviceInfo &device)
{
    StatusCells cells;
    if (device.statusHandle == 0)
        return cells;
    PYX_DeviceStatusBlock block;
    std::memset(&block, 0, sizeof(block));
    if (CGlobalLogic::Instance()->getDeviceStatusBlock(device.deviceId, &block, sizeof(block), 0) <= 0)
        return cells;
    cells.version = localText(block.firmware);
    cells.connections = QStringLiteral("%1").arg(block.connectionCount);
    return cells;
}

// Column 0 of a list row carries the device's id, identity and credentials; it is written both
// when the row is made and on every update, so lookups by IdRole keep working.
void setListItemData(QStandardItem *item, const PYX_DeviceInfo &device)
{
    item->setData(device.deviceId, IdRole);
    item->setData(localText(device.name), DeviceNameRole);
    item->setData(latinText(device.address), AddressRole);
    item->setData(device.port, PortRole);
    item->setData(latinText(device.serial), SerialRole);
    item->setData(device.deviceType, DeviceTypeRole);
    item->setData(device.vendor, VendorRole);
    item->setData(identityText(device), NameRole);
    item->setData(device.groupId, GroupIdRole);
    item->setData(latinText(device.user), UserNameRole);
    item->setData(latinText(device.password), PasswordRole);
}

} // namespace

// Group 0 always shows the default name; during an update a failed lookup also shows it, whereas a
// new row takes the name from the zeroed struct.
QString CModelManager::groupText(long groupId, bool forUpdate)
{
    PYX_DeviceGroupInfo group;
    std::memset(&group, 0, sizeof(group));
    const int result = CGlobalLogic::Instance()->getGroupInfo(groupId, &group);
    if (groupId == 0 || (forUpdate && result < 1))
        return tr("Default Group");
    return localText(group.name);
}

// ---------------------------------------------------------------- tree nodes

QStandardItem *CModelManager::makeGroupNode(int tree, const PYX_DeviceGroupInfo &group)
{
    // Groups are top-level rows; only the check tree gives them a check box.
    const QString text = group.groupId == 0 ? tr("Default Group") : localText(group.name);
    auto *node = new QStandardItem(icon("/icons/Group.png"), text);
    node->setToolTip(text);
    node->setData(GroupNodeType, NodeTypeRole);
    node->setData(group.groupId, IdRole);
    node->setData(text, NameRole);
    node->setEditable(false);
    if (tree == CheckTree)
        node->setCheckable(true);
    return node;
}

// Devices start disconnected; a recorder in the check tree gets all its channel nodes now, while
// other trees get theirs in onDeviceConnected.
QStandardItem *CModelManager::makeDeviceNode(int tree, const PYX_DeviceInfo &device)
{
    const bool ipc = device.deviceType == kIpcType;
    const QString name = localText(device.name);
    auto *node =
        new QStandardItem(icon(ipc ? "/icons/IPC_Disconnected.png" : "/icons/DVR_Disconnected.png"), name);
    node->setToolTip(name);
    node->setData(name, NameRole);
    node->setData(DeviceNodeType, NodeTypeRole);
    node->setData(ipc ? 1 : 0, IpcRole);
    node->setData(device.deviceId, IdRole);
    node->setData(0, ConnectedRole);
    node->setData(device.vendor, VendorRole);
    node->setData(device.groupId, GroupIdRole);
    node->setData(tree, TreeIdRole);
    node->setEditable(false);
    if (tree == CheckTree) {
        node->setCheckable(true);
        if (!ipc) {
            const QList<QStandardItem *> channels =
                makeChannelNodes(CheckTree, deviceChannelCount(device), device, false);
            if (!channels.isEmpty())
                node->appendRows(channels);
        }
    }
    return node;
}

// ---------------------------------------------------------------- list rows

void CModelManager::writeStatusCells(QStandardItem *row0, const PYX_DeviceInfo &device)
{
    // The row is found from the column-0 item, and only the version and connection-count cells are
    // rewritten.
    QStandardItemModel *model = m_models[DeviceList];
    const StatusCells cells = statusCells(device);
    setCell(model, row0->row(), DlVersion, cells.version, true);
    setCell(model, row0->row(), DlConnections, cells.connections, true);
}

// Eleven entries, with nulls at 7, 8 and 10 leaving those cells empty; only the name cell is
// editable. StatusRole 0 means offline, so the first connect adds one to the online counter.
QList<QStandardItem *> CModelManager::makeDeviceListRow(const PYX_DeviceInfo &device)
{
    const QString name = localText(device.name);
    const QString cloud =
        PYXVendor::isOwnVendor(device.vendor) ? latinText(device.serial) : tr("Not Available");
    const StatusCells cells = statusCells(device);
    const QString notConnected = tr("Not Connected");

    auto *check = new QStandardItem(QString());
    check->setCheckable(true);
    check->setEditable(false);
    setListItemData(check, device);
    check->setData(-1, ExtraRole);
    check->setData(0, StatusRole);
    check->setData(0, PlayingRole);

    QList<QStandardItem *> row;
    row << check << centred(name, true, true) << centred(cloud, true, false)
        << centred(addressText(device), true, false) << centred(cells.version, true, false)
        << centred(groupText(device.groupId, false), true, false) << centred(notConnected, true, false)
        << nullptr << nullptr << centred(cells.connections, true, false) << nullptr;
    return row;
}

// The status cell is the editable one here and the progress column starts empty.
QList<QStandardItem *> CModelManager::makeUpgradeListRow(const PYX_DeviceInfo &device)
{
    auto *check = new QStandardItem(QString());
    check->setTextAlignment(Qt::AlignCenter);
    check->setCheckable(true);
    check->setData(device.deviceId, IdRole);
    check->setData(0, StatusRole);

    QList<QStandardItem *> row;
    row << check << centred(localText(device.name), false, false) << centred(tr("Not Connected"), false, true)
        << centred(deviceTypeText(device.deviceType), false, false)
        << centred(groupText(device.groupId, false), false, false) << nullptr
        << centred(QString(), false, false);
    return row;
}

// ---------------------------------------------------------------- slots

// A reload of the device store replaces what the trees and lists held.
void CModelManager::onClearAddedDevice()
{
    // The alarm, search and project lists are left untouched; a delta of 0 resets both counters.
    for (int model : {PlainTree, CheckTree, DecoderTree, SourceTree, SpareTree, DeviceList, UpgradeList})
        m_models[model]->removeRows(0, m_models[model]->rowCount());
    addDeviceCount(AddedDeviceCounter, 0);
    addDeviceCount(OnlineDeviceCounter, 0);
}

void CModelManager::onGroupAdded(const PYX_DeviceGroupInfo &group)
{
    // Every tree gets its own node for the group, at top level.
    for (int tree = PlainTree; tree <= SpareTree; ++tree)
        m_models[tree]->appendRow(makeGroupNode(tree, group));
}

void CModelManager::onGroupRemoved(long groupId)
{
    for (int tree = PlainTree; tree <= SpareTree; ++tree) {
        // Group nodes are top-level rows, so the model removes them directly, together with their
        // device children.
        if (QStandardItem *node = findGroupItem(tree, groupId))
            m_models[tree]->removeRow(node->row());
    }
}

void CModelManager::onDeviceAdded(const PYX_DeviceInfo &device)
{
    PYX_DeviceInfo fresh;
    // The store must still hold the device, yet the nodes are built from the passed info, not from
    // the freshly read copy.
    if (CGlobalLogic::Instance()->getDeviceInfo(device.deviceId, &fresh) <= 0)
        return;

    // The added counter moves before any node is built, even if no tree has the device's group.
    addDeviceCount(AddedDeviceCounter, 1);

    // Decoder and source trees only receive the device when it connects; a tree without the group
    // gets no node.
    for (int tree : {PlainTree, CheckTree, SpareTree}) {
        if (QStandardItem *group = findGroupItem(tree, device.groupId))
            group->appendRow(makeDeviceNode(tree, device));
    }
    m_models[DeviceList]->appendRow(makeDeviceListRow(device));
    m_models[UpgradeList]->appendRow(makeUpgradeListRow(device));

    DeviceState state;
    state.vendor = device.vendor;
    state.deviceId = device.deviceId;
    state.talking = false;
    // Registers the device with the global state table, not talking.
    CGlobalData::Instance()->insertDeviceState(state);
}

void CModelManager::onDeviceRemoved(const PYX_DeviceInfo &device)
{
    const long id = device.deviceId;
    // Decremented on every call, whether or not a row is found.
    addDeviceCount(AddedDeviceCounter, -1);

    for (int tree = PlainTree; tree <= SpareTree; ++tree) {
        QStandardItem *group = findGroupItem(tree, device.groupId);
        QStandardItem *node = group ? findDeviceItem(tree, id) : nullptr;
        // The node is removed only when its recorded group exists in that tree, and it is found by
        // id within the tree.
        if (node && node->parent())
            node->parent()->removeRow(node->row());
    }

    QStandardItemModel *list = m_models[DeviceList];
    // Scans from the end so removing a row does not shift rows not yet checked; each online row
    // removed also lowers the online counter.
    for (int row = list->rowCount() - 1; row >= 0; --row) {
        const QStandardItem *item = list->item(row, 0);
        if (!item || item->data(IdRole).toLongLong() != id)
            continue;
        if (item->data(StatusRole).toInt() > 0)
            addDeviceCount(OnlineDeviceCounter, -1);
        list->removeRow(row);
    }
    emit removeDevice(id);

    QStandardItemModel *upgrade = m_models[UpgradeList];
    for (int row = upgrade->rowCount() - 1; row >= 0; --row) {
        const QStandardItem *item = upgrade->item(row, 0);
        if (item && item->data(IdRole).toLongLong() == id)
            upgrade->removeRow(row);
    }
    // The state table is keyed by int, so the id is narrowed.
    CGlobalData::Instance()->removeDeviceState(static_cast<int>(id));
}

void CModelManager::onUpdateDeviceInfo(const PYX_DeviceInfo &device)
{
    const long id = device.deviceId;
    const bool ipc = device.deviceType == kIpcType;
    const QString name = localText(device.name);

    for (int tree = PlainTree; tree <= SpareTree; ++tree) {
        QStandardItem *node = findDeviceItem(tree, id);
        if (!node)
            continue;
        // A changed group moves the whole row with takeRow, keeping its children; GroupIdRole
        // changes only if the move happened, so a missing target group leaves the node where it
        // was and the move is tried again on the next update.
        if (node->data(GroupIdRole).toLongLong() != device.groupId) {
            QStandardItem *parent = node->parent();
            QStandardItem *target = findGroupItem(tree, device.groupId);
            if (parent && target) {
                const QList<QStandardItem *> taken = parent->takeRow(node->row());
                target->appendRow(taken);
                node->setData(device.groupId, GroupIdRole);
            }
        }
        node->setText(name);
        node->setData(DeviceNodeType, NodeTypeRole);
        node->setData(ipc ? 1 : 0, IpcRole);
        node->setData(device.deviceId, IdRole);
        node->setData(name, NameRole);
        node->setData(device.vendor, VendorRole);
        node->setData(device.deviceType, TreeDeviceTypeRole);
        node->setData(tree, TreeIdRole);
        node->setToolTip(name);
    }

    QStandardItemModel *list = m_models[DeviceList];
    if (QStandardItem *item = findDeviceItem(DeviceList, id)) {
        const int row = item->row();
        // The cloud cell shows the serial only for the own vendor with a non-empty serial.
        const bool showSerial = PYXVendor::isOwnVendor(device.vendor) && device.serial[0] != '\0';
        setCell(list, row, DlName, name, true);
        setCell(list, row, DlCloud, showSerial ? latinText(device.serial) : tr("Not Available"), true);
        setCell(list, row, DlAddress, addressText(device), true);
        setCell(list, row, DlGroup, groupText(device.groupId, true), true);
        writeStatusCells(item, device);
        setListItemData(item, device);
    }

    QStandardItemModel *upgrade = m_models[UpgradeList];
    if (QStandardItem *item = findDeviceItem(UpgradeList, id)) {
        const int row = item->row();
        setCell(upgrade, row, UlName, name, false);
        setCell(upgrade, row, UlType, deviceTypeText(device.deviceType), false);
        setCell(upgrade, row, UlGroup, groupText(device.groupId, true), false);
        item->setData(device.deviceId, IdRole);
        // The upgrade row's status is set to 1 on every update.
        item->setData(1, StatusRole);
    }
}

void CModelManager::onDeviceStatusChanged(long deviceId, int status)
{
    // Positive means connected, 0 offline, and a negative value is an error code shown as the
    // library's text.
    const QString text = status > 0    ? tr("Connected")
                         : status == 0 ? tr("Offline")
                                       : CGlobalLogic::errorText(status);

    // The device's row by the id index (a device has one row in each list).
    QStandardItemModel *list = m_models[DeviceList];
    if (QStandardItem *item = findDeviceItem(DeviceList, deviceId)) {
        const int row = item->row();
        const int previous = item->data(StatusRole).toInt();
        // The online counter changes only on a crossing: 0 to 1 adds one, 1 to 1 or 0 to 0 leaves
        // it.
        if (previous > 0 && status <= 0)
            addDeviceCount(OnlineDeviceCounter, -1);
        else if (previous <= 0 && status > 0)
            addDeviceCount(OnlineDeviceCounter, 1);
        // A status too long for its cell is read in full from its tooltip.
        setCell(list, row, DlConnect, text, true);
        item->setData(status, StatusRole);
        item->setToolTip(text);

        if (status <= 0) {
            // A device that went offline shows no stale status: the library
            // clears its block when the block still holds a version.
            PYX_DeviceInfo device;
            if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) > 0
                && !statusCells(device).version.isEmpty()) {
                PYX_DeviceStatusBlock block;
                std::memset(&block, 0, sizeof(block));
                // The last argument 1 clears the block; the refresh after it rewrites the cells
                // from what the library now returns.
                CGlobalLogic::Instance()->getDeviceStatusBlock(deviceId, &block, sizeof(block), 1);
                onUpdateOemDeviceStatusInfo(deviceId);
            }
        }
    }

    QStandardItemModel *upgrade = m_models[UpgradeList];
    if (QStandardItem *item = findDeviceItem(UpgradeList, deviceId)) {
        const int row = item->row();
        setCell(upgrade, row, UlStatus, text, false);
        item->setData(status, StatusRole);
    }
}

void CModelManager::onUpdateOemDeviceStatusInfo(long deviceId)
{
    // Counted first so the status loop's pacing sees the answer even when the device or row is
    // gone.
    noteSweepAnswer();
    PYX_DeviceInfo device;
    const int result = CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    QStandardItem *item = findDeviceItem(DeviceList, deviceId);
    if (result <= 0 || !item)
        return;
    writeStatusCells(item, device);
    // Pages showing status details are told after the list cells are rewritten.
    emit updateOemDeviceStatusInfo(deviceId);
}
