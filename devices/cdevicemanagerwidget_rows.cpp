// The added-device table's rows: their buttons, the dialogs they open, the disk and
// recording status and renaming in place.
#include "devices/cdevicemanagerwidget.h"

#include "ui_devicemanagerwidget.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "bridge/recordhelpers.h"
#include "core/clanguage.h"
#include "core/skin.h"
#include "devices/cdeviceeditdlg.h"
#include "devices/cmodifydeviceip.h"
#include "devices/cshowdimencode.h"
#include "devices/devicehelpers.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/fancymessagebox.h"

#include "bridge/pyxvendor.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>

#include <cstring>

using devicehelpers::fieldText;

namespace {

// Column indexes of the added-device model that this file reaches. Column 0 is read directly,
// because it holds the device id under IdRole.
enum AddedColumn
{
    AcName = 1,
    AcDisk = 7,
    AcRecord = 8,
    AcOperation = 10
};

// kOldButtonSize is used for rows built at construction, for the status and refresh buttons and
// for placeholders. kNewButtonSize is used for operation buttons in rows added later and for the
// cloud button.
constexpr int kOldButtonSize = 20;
constexpr int kNewButtonSize = 22;

// An empty fixed-size square that takes the place of a missing button in rows built at
// construction.
QWidget *blank(int size)
{
    auto *w = new QWidget;
    w->setFixedSize(size, size);
    return w;
}

// The device's status block, zero-filled when it has none.
PYX_DeviceStatusBlock statusBlock(const PYX_DeviceInfo &device)
{
    // The block is zeroed again after a failed read, so callers get the same all-zero block
    // whether the device has no status handle (0, and then the bridge is not asked) or the read
    // returned 0 or less.
    PYX_DeviceStatusBlock block;
    std::memset(&block, 0, sizeof block);
    if (device.statusHandle == 0
        || CGlobalLogic::Instance()->getDeviceStatusBlock(device.deviceId, &block, sizeof block, 0) <= 0)
        std::memset(&block, 0, sizeof block);
    return block;
}

} // namespace

// Builds one fixed-size tool button whose icon comes from the icons folder under skinPath(). The
// caller puts it into a cell and usually into a button group keyed by device id.
QToolButton *CDeviceManagerWidget::rowButton(const char *objectName, const char *icon, const QString &toolTip,
                                             int size)
{
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(objectName));
    b->setFixedSize(size, size);
    b->setIconSize(QSize(size, size));
    b->setIcon(QIcon(skinPath() + QStringLiteral("/icons/") + QString::fromLatin1(icon)));
    b->setToolTip(toolTip);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

// Fills one added-device row with its status cells and its operation cell. Each grouped button is
// registered under the row's device id, so other methods can find it again with group->button(id).
// A row with no column-0 item gets nothing.
void CDeviceManagerWidget::addRowWidgets(int row, bool atConstruction)
{
    QStandardItemModel *model = addedModel();
    const QStandardItem *first = model->item(row, 0);
    if (!first)
        return;
    const int id = first->data(IdRole).toInt();
    CLoadingTableView *table = m_ui->ExistingDevices;

    // 1. Disk and record status.
    struct StatusDef
    {
        int column;
        const char *objectName;
        const char *icon;
        QString toolTip;
        QButtonGroup *group;
    };
    const StatusDef statuses[] = {
        {AcDisk, "DiskStatusButton", "disk_online.png", tr("Disk status unkown"), m_diskGroup},
        {AcRecord, "RecordStatusButton", "record_online.png", tr("Record status unkown"), m_recordGroup},
    };
    // Status buttons start disabled, with an "unknown" tooltip. Only onUpdateOemDeviceStatusInfo
    // enables them and fills in real figures.
    for (const StatusDef &s : statuses) {
        auto *cell = new CItemOperationWidget;
        QToolButton *b = rowButton(s.objectName, s.icon, s.toolTip, kOldButtonSize);
        b->setCheckable(false);
        b->setEnabled(false);
        cell->addWidget(b);
        s.group->addButton(b, id);
        table->setIndexWidget(model->index(row, s.column), cell);
    }

    // 2. to 6. Operations.
    const int size = atConstruction ? kOldButtonSize : kNewButtonSize;
    auto *cell = new CItemOperationWidget;
    QToolButton *edit = rowButton("EditDeviceButton", "edit.png", tr("Edit"), size);
    cell->addWidget(edit);
    m_editGroup->addButton(edit, id);

    PYX_DeviceInfo device;
    // When the device can't be read, own stays false, and the row gets only the edit button plus
    // whatever placeholders and cloud button apply.
    const bool read = CGlobalLogic::Instance()->getDeviceInfo(id, &device) > 0;
    const bool own = read && PYXVendor::isOwnVendor(device.vendor);
    if (own && (device.loginType == 0 || device.loginType == -1)) {
        QToolButton *qr = rowButton("DimenCodeImageButton", "DimenCodeImage.png", tr("DimenCode"), size);
        QToolButton *ip = rowButton("ModifyIpButton", "modifyip.png", tr("Modify IP"), size);
        cell->addWidget(qr);
        cell->addWidget(ip);
        m_dimenCodeGroup->addButton(qr, id);
        m_modifyIPGroup->addButton(ip, id);
    } else if (atConstruction) {
        cell->addWidget(blank(kOldButtonSize));
    }
    if (own) {
        QToolButton *refresh = rowButton("RefreshButton", "refresh.png", tr("Refresh"), kOldButtonSize);
        cell->addWidget(refresh);
        m_refreshGroup->addButton(refresh, id);
    } else if (atConstruction) {
        cell->addWidget(blank(kOldButtonSize));
        cell->addWidget(blank(kOldButtonSize));
    }
    // The cloud button is shown only for account type 1. It is checked from the start and joins no
    // group, so no device-specific handler reaches it.
    if (m_accountType == 1) {
        QToolButton *cloud =
            rowButton("CloudButton", "cloud.png", tr("Device Has been Added to My Cloud"), kNewButtonSize);
        cloud->setCheckable(true);
        cloud->setChecked(true);
        cell->addWidget(cloud);
    }
    table->setIndexWidget(model->index(row, AcOperation), cell);
}

void CDeviceManagerWidget::onDeviceRowAdded(const QModelIndex &parent, int first, int last)
{
    // Only top-level rows of the added-device model are handled. Inserts under a parent index are
    // ignored.
    if (parent.isValid())
        return;
    for (int row = first; row <= last; ++row)
        addRowWidgets(row, false);
}

// Clears the table's focus only when the id belongs to a row of the added-device model. An unknown
// id changes nothing.
void CDeviceManagerWidget::focusStep(int deviceId)
{
    QStandardItemModel *model = addedModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row, 0);
        if (item && item->data(IdRole).toInt() == deviceId) {
            m_ui->ExistingDevices->clearFocus();
            return;
        }
    }
}

void CDeviceManagerWidget::onDeviceInfo(int deviceId)
{
    focusStep(deviceId);
    // m_editDlg is used without a null check, so it has to exist before any edit button can be
    // clicked.
    m_editDlg->setDeviceId(deviceId);
    m_editDlg->exec();
}

void CDeviceManagerWidget::onShowDimenCode(int deviceId)
{
    focusStep(deviceId);
    PYX_DeviceInfo device;
    // The record is zeroed first, so a failed read leaves the serial empty and the QR dialog is
    // not opened.
    std::memset(static_cast<void *>(&device), 0, sizeof device);
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) <= 0 || fieldText(device.serial).isEmpty())
        return;
    m_dimenCodeDlg->setDeviceId(deviceId);
    m_dimenCodeDlg->exec();
}

void CDeviceManagerWidget::onModifyIP(int deviceId)
{
    focusStep(deviceId);
    PYX_DeviceInfo device;
    // The read's result is not checked, so these preset values are what the vendor and MAC checks
    // below see when the read fills nothing.
    device.vendor = 0;
    device.mac[0] = '\0';
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    if (!PYXVendor::isOwnVendor(device.vendor)) {
        FancyMessageBox::showMessage(tr("This device isn't support Modify IP!"));
        return;
    }
    // An empty MAC is taken to mean a manually added device, which this dialog can't handle.
    if (fieldText(device.mac).isEmpty()) {
        FancyMessageBox::showMessage(tr("Manually add device isn't support Modify IP!"));
        return;
    }
    // The dialog is created once, centred, and then reused for every device. setDeviceInfo resets
    // its state each time.
    if (!m_modifyIPDlg) {
        m_modifyIPDlg = new CModifyDeviceIP(this);
        devicehelpers::centreOnDesktop(m_modifyIPDlg);
    }
    // setDeviceInfo returns below 1 when the LAN has no record for this serial and MAC. The dialog
    // is then kept hidden, and its own message has already been shown.
    if (m_modifyIPDlg->setDeviceInfo(fieldText(device.serial), fieldText(device.mac)) < 1)
        m_modifyIPDlg->hide();
    else
        m_modifyIPDlg->exec();
}

void CDeviceManagerWidget::onRefreshDeviceStatusInfo(int deviceId)
{
    focusStep(deviceId);
    // Only asks the bridge for the status. No button changes here; the disk and record buttons are
    // updated in onUpdateOemDeviceStatusInfo.
    CGlobalLogic::Instance()->getOemDeviceStatusInfo(deviceId);
}

void CDeviceManagerWidget::onRemoveDeviceGroupBtn(long deviceId)
{
    // Only takes the edit button out of its group, so it no longer maps to the id. The button
    // itself stays in its cell. Group ids are ints, so the long id is narrowed.
    if (QAbstractButton *b = m_editGroup->button(static_cast<int>(deviceId)))
        m_editGroup->removeButton(b);
}

void CDeviceManagerWidget::onUpdateOemDeviceStatusInfo(long deviceId)
{
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) <= 0)
        return;
    // Without a status block the buttons stay as created: disabled, status unknown.
    const PYX_DeviceStatusBlock block = statusBlock(device);
    // A status block counts as known when its firmware text is not empty, which rules out the
    // all-zero block from statusBlock.
    const bool known = block.firmware[0] != '\0';
    const int id = static_cast<int>(deviceId);

    if (QAbstractButton *disk = m_diskGroup->button(id)) {
        if (known) {
            qint64 total = 0;
            qint64 remain = 0;
            // Only present disks count. For example, disks with 1000/400 and 2000/100 MB
            // total/free give Total 3000 and Remain 500, both formatted as megabytes.
            for (const PYX_DiskStatus &d : block.disks) {
                if (d.present) {
                    total += d.totalMB;
                    remain += d.freeMB;
                }
            }
            disk->setEnabled(true);
            const auto megabytes = [](qint64 size) {
                return CLanguage::dataSize(size, CLanguage::DataUnit::Megabytes);
            };
            disk->setToolTip(
                QStringLiteral("%1:%2\n%3:%4")
                    .arg(tr("Total Space"), megabytes(total), tr("Remain Space"), megabytes(remain)));
        } else {
            disk->setEnabled(false);
            disk->setToolTip(tr("Disk status unkown"));
        }
    }

    if (QAbstractButton *record = m_recordGroup->button(id)) {
        if (known) {
            // One tooltip line per channel, for at most 64 channels, with no newline after the
            // last channel. For example, two channels with recording values {1, 0} give
            // "Channel1:Recording" and "Channel2:unRecord" on two lines.
            const int channels = device.analogCount + device.digitalCount;
            QString tip;
            for (int j = 0; j < 64 && j < channels; ++j) {
                tip += QStringLiteral("%1%2:%3%4")
                           .arg(tr("Channel"))
                           .arg(j + 1)
                           .arg(block.recording[j] >= 1 ? tr("Recording") : tr("unRecord"))
                           .arg(j + 1 == channels ? QString() : QStringLiteral("\n"));
            }
            record->setEnabled(true);
            record->setToolTip(tip);
        } else {
            record->setEnabled(false);
            record->setToolTip(tr("Record status unkown"));
        }
    }
}

// Writes the stored name back into every row with this id, both in column 0's DeviceNameRole and
// in the name cell's EditRole. This undoes text that a rejected rename left in the table.
void CDeviceManagerWidget::restoreDeviceName(long deviceId, const QString &name)
{
    QStandardItemModel *model = addedModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *first = model->item(row, 0);
        if (!first || first->data(IdRole).toLongLong() != deviceId)
            continue;
        first->setData(name, DeviceNameRole);
        if (QStandardItem *cell = model->item(row, AcName)) {
            cell->setData(name, Qt::EditRole);
            cell->setTextAlignment(Qt::AlignCenter);
        }
    }
}

void CDeviceManagerWidget::onCloseEditDeviceName(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    // Escape means the user changed their mind.
    if (!edit || hint == QAbstractItemDelegate::RevertModelCache)
        return;
    const QString text = edit->text();
    bool ok = false;
    // The row comes from the placeholder that CItemDeviceNameDelegate set. A non-number
    // placeholder, or a row with no column-0 item, stops here.
    const int row = edit->placeholderText().toInt(&ok, 10);
    const QStandardItem *first = ok ? addedModel()->item(row, 0) : nullptr;
    if (!first)
        return;
    const long id = static_cast<long>(first->data(IdRole).toLongLong());
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(id, &device) <= 0)
        return;
    const QString stored = fieldText(device.name);

    if (text.isEmpty() || devicehelpers::hasForbiddenNameChar(text)) {
        FancyMessageBox::showMessage(text.isEmpty() ? tr("Device name can't be Empty")
                                                    : tr("Device name can't contains ")
                                                          + devicehelpers::forbiddenNameChars());
        restoreDeviceName(id, stored);
        return;
    }
    // An unchanged name sends nothing to the bridge.
    if (text == stored)
        return;
    // The name is cut to one byte less than the field, which leaves room for a terminator.
    copyRecordText(device.name, text.toLocal8Bit(), devicehelpers::kNameFieldBytes - 1);
    const int result = CGlobalLogic::Instance()->editDevice(id, &device);
    if (result < 0) {
        // InvalidParam is shown as "name exists" and DeviceNotExist is shown as it is. Any other
        // negative result is shown as an unknown error. In every case the table gets the stored
        // name back.
        const int shown = result == PYXResult::InvalidParam     ? PYXResult::DeviceNameExists
                          : result == PYXResult::DeviceNotExist ? PYXResult::DeviceNotExist
                                                                : PYXResult::UnknownError;
        FancyMessageBox::showMessage(CGlobalLogic::errorText(shown));
        restoreDeviceName(id, stored);
    }
}
