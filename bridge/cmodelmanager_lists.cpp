// The model manager: LAN search results, view projects and the alarm list.
#include "cmodelmanager.h"

#include "core/cmainini.h"
#include "modelhelpers.h"

#include <QBrush>
#include <QDateTime>

using namespace modelhelpers;

namespace {

// Vendor code: its text, and how the identity text of a search row is built.
enum class Identity
{
    // None leaves a search row's identity text empty; the other two join the serial with the MAC
    // or with itself, separated by an underscore.
    None,
    SerialMac,
    SerialSerial
};

struct VendorEntry
{
    int code;
    const char *text; // null: the configured default vendor text
    Identity identity;
};

// Codes missing here, such as 2 or 4, get neither vendor text nor identity text; code 0 takes its
// text from the configuration.
const VendorEntry kVendors[] = {
    {0, nullptr, Identity::None},
    {1, QT_TRANSLATE_NOOP("CModelManager", "Onvif"), Identity::SerialSerial},
    {3, QT_TRANSLATE_NOOP("CModelManager", "DH"), Identity::None},
    {5, QT_TRANSLATE_NOOP("CModelManager", "JC"), Identity::SerialSerial},
    {8, QT_TRANSLATE_NOOP("CModelManager", "Velmar"), Identity::SerialMac},
    {9, QT_TRANSLATE_NOOP("CModelManager", "Tamrix"), Identity::SerialMac},
    {10, QT_TRANSLATE_NOOP("CModelManager", "Orvane"), Identity::SerialMac},
};

// Linear search over the short table; null for an unlisted code, which the caller treats as no
// vendor.
const VendorEntry *findVendor(int code)
{
    for (const VendorEntry &v : kVendors)
        if (v.code == code)
            return &v;
    return nullptr;
}

// The own vendors and code 5 show their serial in the cloud-id column of a search row; the others
// show a fixed not-available text.
bool hasCloudId(int vendor)
{
    return PYXVendor::isOwnVendor(vendor) || vendor == 5;
}

// Every cell the lists build goes through here, so all are centred; the caller decides whether the
// user may edit it.
QStandardItem *centredItem(const QString &text, bool editable)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(editable);
    return item;
}

// Alarm kinds 0 to 8 (7 is never delivered).
const char *const kListAlarmKinds[] = {
    QT_TRANSLATE_NOOP("CModelManager", "Video Loss"),    QT_TRANSLATE_NOOP("CModelManager", "Exteranl"),
    QT_TRANSLATE_NOOP("CModelManager", "Motion Detect"), QT_TRANSLATE_NOOP("CModelManager", "VideoAnalyse"),
    QT_TRANSLATE_NOOP("CModelManager", "Video Blind"),   QT_TRANSLATE_NOOP("CModelManager", "Disk  Full"),
    QT_TRANSLATE_NOOP("CModelManager", "Disk Error"),    "",
    QT_TRANSLATE_NOOP("CModelManager", "Human Detect"),
};

// The type cell: one text for each state, so that a language orders the alarm and its
// state. State 0 begins and 1 ends an alarm; external input reverses them.
const char *const kAlarmTypeForms[] = {
    //: Alarm list, the type of an alarm that began: %1 the alarm's kind.
    QT_TRANSLATE_NOOP("CModelManager", "%1 Happen"),
    //: Alarm list, the type of an alarm that ended: %1 the alarm's kind.
    QT_TRANSLATE_NOOP("CModelManager", "%1 Stop"),
};
// Kind 1 is the external input, whose states 0 and 1 are read the other way round.
constexpr int kExternalInputKind = 1;

// Looks of the processing-status cell.
struct ProcessLook
{
    const char *text;
    QRgb foreground;
    QRgb background;
};

// An unprocessed alarm shows white text on red, a processed one black text on light grey.
const ProcessLook kUnprocessed = {QT_TRANSLATE_NOOP("CModelManager", "Unprocess"), qRgb(255, 255, 255),
                                  qRgb(255, 0, 0)};
const ProcessLook kProcessed = {QT_TRANSLATE_NOOP("CModelManager", "Processed"), qRgb(0, 0, 0),
                                qRgb(219, 221, 225)};

const ProcessLook &processLook(bool processed)
{
    return processed ? kProcessed : kUnprocessed;
}

// Both colours come from the same look as the status text, so a cell set through here has matching
// text and colours.
void applyColours(QStandardItem *item, bool processed)
{
    const ProcessLook &look = processLook(processed);
    item->setForeground(QBrush(QColor(look.foreground)));
    item->setBackground(QBrush(QColor(look.background)));
}

// Column order of an alarm row, matching the order onAlarmInfo appends cells;
// onProcessSatusChanged finds the status cell by AcStatus.
enum AlarmColumn
{
    AcNumber = 0,
    AcStatus,
    AcType,
    AcTime,
    AcDevice,
    AcChannel
};

} // namespace

// ---------------------------------------------------------------- LAN search

void CModelManager::onStartSearchDevice()
{
    // Without a search list model there is nothing to prepare for a new search.
    if (!m_models[SearchList])
        return;
    removeModelRows(m_models[SearchList], -1);
    addDeviceCount(SearchedDeviceCounter, 0);
}

void CModelManager::onDeviceSearched(const PYX_LanDeviceInfo &info, int ipv6)
{
    // The IPv4 text is used for the duplicate test below whatever the address family of the reply.
    const QString ipv4 = latinText(info.ipv4);
    const QString serial = latinText(info.serial);

    // Devices already added are not listed. Two empty serials say nothing
    // about the device, so only non-empty serials are compared.
    if (const QStandardItemModel *added = m_models[DeviceList]) {
        // Column 0 of each added device carries its address and serial roles; a row without that
        // cell is skipped.
        for (int row = 0; row < added->rowCount(); ++row) {
            const QStandardItem *item = added->item(row, 0);
            if (!item)
                continue;
            if (item->data(AddressRole).toString() == ipv4)
                return;
            const QString addedSerial = item->data(SerialRole).toString();
            if (!serial.isEmpty() && !addedSerial.isEmpty() && addedSerial == serial)
                return;
        }
    }

    QStandardItemModel *model = m_models[SearchList];
    if (!model)
        return;
    // Only devices that got past the duplicate filter and have a list to go to are counted.
    addDeviceCount(SearchedDeviceCounter, 1);

    // Any ipv6 value other than 1 takes the IPv4 address, mask and gateway; 1 takes the IPv6
    // address, prefix and gateway instead.
    const bool v6 = ipv6 == 1;
    const QString address = v6 ? latinText(info.ipv6) : ipv4;
    const QString mask = v6 ? latinText(info.ipv6Prefix) : latinText(info.mask);
    const QString gateway = v6 ? latinText(info.ipv6Gateway) : latinText(info.gateway);
    const QString mac = latinText(info.mac);
    // Only the own vendors' address cell may be edited by the user.
    const bool editableAddress = PYXVendor::isOwnVendor(info.vendor);

    auto *check = new QStandardItem;
    // An empty edit text leaves only the check box visible in the first column.
    check->setData(QString(), Qt::EditRole);
    check->setTextAlignment(Qt::AlignCenter);
    check->setCheckable(true);
    check->setEditable(false);

    QStandardItem *name = centredItem(address, true);
    QStandardItem *cloud = centredItem(hasCloudId(info.vendor) ? serial : tr("Not Available"), false);

    QStandardItem *addr = centredItem(QStringLiteral("%1:%2").arg(address).arg(info.port), editableAddress);
    addr->setData(address, AddressRole);
    addr->setData(info.port, PortRole);
    addr->setData(mask, MaskRole);
    addr->setData(gateway, GatewayRole);
    addr->setData(mac, MacRole);
    addr->setData(serial, SerialRole);

    QString vendorText;
    QString identity;
    // For serial "A1" and MAC "M" the identity text is "A1_M" under SerialMac and "A1_A1" under
    // SerialSerial; an unlisted vendor leaves both texts empty.
    if (const VendorEntry *vendor = findVendor(info.vendor)) {
        vendorText = vendor->text ? tr(vendor->text) : CMainIni::getDefaultDeviceInfoVendor();
        if (vendor->identity == Identity::SerialMac)
            identity = QStringLiteral("%1_%2").arg(serial, mac);
        else if (vendor->identity == Identity::SerialSerial)
            identity = QStringLiteral("%1_%2").arg(serial, serial);
    }

    QList<QStandardItem *> row;
    row << check << name << cloud << addr;
    // The vendor column appears only when m_vendorCap is neither 0 nor 1, so the group cell is the
    // fifth or the sixth column.
    if (m_vendorCap != 0 && m_vendorCap != 1) {
        QStandardItem *vendor = centredItem(vendorText, false);
        vendor->setData(info.vendor, VendorRole);
        row << vendor;
    }
    QStandardItem *group = centredItem(tr("Default Group"), true);
    group->setData(0, GroupIdRole);
    row << group;

    // The check cell holds the whole record the rest of the code reads: address and network data,
    // vendor, identity, and starting defaults of group 0, user admin and an empty password.
    check->setData(address, DeviceNameRole);
    check->setData(address, AddressRole);
    check->setData(info.port, PortRole);
    check->setData(mask, MaskRole);
    check->setData(gateway, GatewayRole);
    check->setData(mac, MacRole);
    check->setData(serial, SerialRole);
    check->setData(info.deviceType, DeviceTypeRole);
    check->setData(info.vendor, VendorRole);
    check->setData(identity, NameRole);
    check->setData(-1, ExtraRole);
    check->setData(0, StatusRole);
    check->setData(0, GroupIdRole);
    check->setData(QStringLiteral("admin"), UserNameRole);
    check->setData(QString(), PasswordRole);
    check->setData(0, PlayingRole);

    model->appendRow(row);
}

// ---------------------------------------------------------------- view projects

void CModelManager::onClearViewProjects()
{
    // Drops every project row at once.
    m_models[ViewProjectList]->removeRows(0, m_models[ViewProjectList]->rowCount());
}

void CModelManager::onViewProjectAdded(int projectId, const QString &name)
{
    QStandardItemModel *model = m_models[ViewProjectList];
    if (!model)
        return;
    auto *item = new QStandardItem(icon("/icons/View.png"), name);
    item->setToolTip(name);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setEditable(false);
    // The project id rides in TagRole, so a selected row can be mapped back to its project.
    item->setData(projectId, TagRole);
    model->appendRow(item);
}

// ---------------------------------------------------------------- alarms

void CModelManager::checkAlarmListLimit()
{
    // The whole list is cleared rather than its oldest rows: with a limit of 500 and 500 rows, the
    // next alarm arrives into an empty list and is numbered 1.
    if (m_models[AlarmList]->rowCount() >= CMainIni::getCachedSystemMaxAlarmInfoNum())
        onClearList();
}

void CModelManager::onAlarmInfo(const PYX_LogInfo &info)
{
    QStandardItemModel *model = m_models[AlarmList];
    if (!model)
        return;
    // Kind and type texts are translated once, at the first alarm, and reused for every later one.
    if (m_alarmKindTexts.isEmpty()) {
        for (const char *kind : kListAlarmKinds)
            m_alarmKindTexts << (*kind ? tr(kind) : QString());
        for (const char *form : kAlarmTypeForms)
            m_alarmTypeForms << tr(form);
    }

    // The limit check comes before the row count is read, so after a clear the new alarm is
    // numbered from 1 and the unprocessed count restarts from 0 before the increment.
    checkAlarmListLimit();
    const int rows = model->rowCount();
    ++m_unprocessedAlarmCount;
    // The new row is counted before it is appended, hence rows + 1.
    emit updateUnprocessedAlarmNum(rows + 1, m_unprocessedAlarmCount);

    const int kind = info.subType;
    // A subType outside 0 to 8 gives an empty kind text.
    const QString kindText =
        kind >= 0 && kind < m_alarmKindTexts.size() ? m_alarmKindTexts.at(kind) : QString();
    // A state outside 0 and 1 shows the kind alone.
    QString typeText = kindText;
    if (info.state == 0 || info.state == 1) {
        // Reverses the meaning for external input: state 0 of kind 1 gives begins false and the
        // Stop form, while state 0 of kind 2 gives the Happen form.
        const bool begins = (info.state == 0) != (kind == kExternalInputKind);
        typeText = m_alarmTypeForms.at(begins ? 0 : 1).arg(kindText);
    }

    // Built from the reply's separate fields; fields that make no valid date or time give an
    // invalid value, whose text is empty.
    const QDateTime time(QDate(info.year, info.month, info.day), QTime(info.hour, info.minute, info.second));

    // Every new alarm starts unprocessed, with TagRole false, matching the increment of the
    // unprocessed count above.
    QStandardItem *status = centredItem(tr(kUnprocessed.text), false);
    status->setData(false, TagRole);
    applyColours(status, false);

    QList<QStandardItem *> row;
    row << centredItem(QString::number(rows + 1), true) << status << centredItem(typeText, true)
        << centredItem(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), true);
    // The device name is looked up only for a positive id; otherwise a null cell keeps the channel
    // in the AcChannel column.
    if (info.deviceId > 0) {
        PYX_DeviceInfo device;
        CGlobalLogic::Instance()->getDeviceInfo(info.deviceId, &device);
        row << centredItem(localText(device.name), true);
    } else {
        row << nullptr;
    }
    // Channels are shown from 1, so channel 0 shows "1"; widening before adding keeps the largest
    // int from overflowing, and a negative channel leaves the cell empty.
    row << (info.channel >= 0 ? centredItem(QString::number(qint64(info.channel) + 1), true) : nullptr);
    model->appendRow(row);
}

void CModelManager::onProcessSatusChanged(int row, bool processed)
{
    QStandardItemModel *model = m_models[AlarmList];
    if (!model)
        return;
    // Row -1 means every row: with 5 rows, first is 0 and last is 4; with none, last is -1 and the
    // loop does not run.
    const int first = row == -1 ? 0 : row;
    const int last = row == -1 ? model->rowCount() - 1 : row;
    // A row outside the model changes nothing but still leads to the emit below.
    if (row == -1 || (row >= 0 && row < model->rowCount())) {
        const QString text = tr(processLook(processed).text);
        for (int r = first; r <= last; ++r) {
            QStandardItem *cell = model->item(r, AcStatus);
            if (!cell)
                continue;
            // The text is rewritten even when the state is unchanged, so every touched cell takes
            // the current translation.
            cell->setText(text);
            cell->setTextAlignment(Qt::AlignCenter);
            // The count moves only on a real change, so marking a processed row again leaves it
            // alone; with three rows, two unprocessed, marking all processed lowers it by 2.
            if (cell->data(TagRole).toBool() == processed)
                continue;
            cell->setData(processed, TagRole);
            applyColours(cell, processed);
            m_unprocessedAlarmCount += processed ? -1 : 1;
        }
    }
    emit updateUnprocessedAlarmNum(model->rowCount(), m_unprocessedAlarmCount);
}

void CModelManager::onClearList()
{
    QStandardItemModel *model = m_models[AlarmList];
    // Clearing also zeroes the unprocessed count and tells listeners that no alarm is left.
    if (model->rowCount() > 0)
        model->removeRows(0, model->rowCount());
    m_unprocessedAlarmCount = 0;
    emit updateUnprocessedAlarmNum(0, 0);
}
