/*
 * Lists a device's disk partitions in a table and sends one operation on the chosen partition: set
 * its type, recover, partition or format. onUpdateConfig rebuilds the table from the storage
 * record, with a summary row of totals first. A click on a partition row stores the disk index
 * from the row's data, plus the zero-based disk number and partition parsed from its first cell.
 * Each operation asks for confirmation, fills the record's operation entry, saves the record and
 * counts the save; the save-result slot takes one count back and reports the outcome. Column
 * widths are refitted on every resize and every refill.
 */
#include "devconfig/media/cdiskconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "bridge/cgloballogic.h"
#include "core/clanguage.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devconfiglog.h"
#include "devconfig/media/cdiskpartitionwidget.h"
#include "widgets/captionfit.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include "ui_cdiskconfig.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <cstring>

namespace {

// Item role on each row's first cell that holds the row's index into the record's disks; the
// summary row holds -1.
constexpr int kDiskIndexRole = Qt::UserRole + 1;

// Operation codes written to the record's operation entry.
enum Operation
{
    SetType = 0,
    Recover = 1,
    Partition = 2,
    Format = 3,
};

// Type captions indexed by partition type; index 2 also stands for negative types.
const char *const kTypeTexts[] = {
    QT_TRANSLATE_NOOP("CDiskConfig", "Read/Wirte"), QT_TRANSLATE_NOOP("CDiskConfig", "Read Only"),
    QT_TRANSLATE_NOOP("CDiskConfig", "Unknow"),     QT_TRANSLATE_NOOP("CDiskConfig", "Redundant"),
    QT_TRANSLATE_NOOP("CDiskConfig", "Snapshot"),
};
// Partitions with a type above this value are left out of the table and out of the totals.
constexpr int kLastShownType = 4;

// Items are read-only and centred; the model owns them once the row is added.
QStandardItem *cell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

} // namespace

CDiskConfig::CDiskConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CDiskConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDiskConfig"));
    initRecord(ConfigDisk, &m_record);

    ui->setupUi(this);
    m_table = ui->tableViewDisk;
    m_operations = {ui->toolButtonRWDisk,        ui->toolButtonSnapshotDisk, ui->toolButtonReadOnlyDisk,
                    ui->toolButtonRedundantDisk, ui->toolButtonFormat,       ui->toolButtonRecover,
                    ui->toolButtonPartition};
    m_snapshot = ui->toolButtonSnapshotDisk;
    setButtons(nullptr, nullptr, ui->toolButtonCancel);
    // The style sheet knows the operations by one name; their own stays readable.
    for (QToolButton *b : std::as_const(m_operations)) {
        b->setAccessibleName(b->objectName());
        b->setObjectName(QStringLiteral("NormalControlButton"));
    }
    // One width for the column, wider than the form's when a translation needs it.
    const int width = captionWidth(QList<QAbstractButton *>(m_operations.cbegin(), m_operations.cend()),
                                   ui->toolButtonFormat->minimumWidth());
    for (QToolButton *b : std::as_const(m_operations))
        b->setFixedWidth(width);

    m_model = new QStandardItemModel(this);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->verticalHeader()->hide();
    m_table->setModel(m_model);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Type"), tr("Status"), tr("Total Size"),
                                        tr("Free Size"), tr("Record StartTime"), tr("Record EndTime")});
    // These starting widths hold only until fitColumns runs on the first resize or refill.
    const int widths[] = {60, 80, 80, 70, 70, 130, 130};
    for (int c = 0; c < 7; ++c)
        m_table->setColumnWidth(c, widths[c]);

    connect(m_table, &QTableView::clicked, this, &CDiskConfig::onClickedTableViewDisk);
    // These handlers are in the same order as m_operations, so button i connects to handlers[i].
    // The two lists must stay in step.
    void (CDiskConfig::*const handlers[])() = {
        &CDiskConfig::onClickedBtnReadWriteDisk, &CDiskConfig::onClickedBtnSnapshotDisk,
        &CDiskConfig::onClickedBtnReadOnlyDisk,  &CDiskConfig::onClickedBtnRedundantDisk,
        &CDiskConfig::onClickedBtnFormatDisk,    &CDiskConfig::onClickedBtnRecoverDisk,
        &CDiskConfig::onClickedBtnPartitionDisk};
    for (int i = 0; i < 7; ++i)
        connect(m_operations.at(i), &QToolButton::clicked, this, handlers[i]);
}

CDiskConfig::~CDiskConfig() = default;

// 1024 MB or more is shown in gigabytes with two decimals (1536 gives 1.5); anything less stays in
// megabytes.
QString CDiskConfig::sizeText(int megabytes)
{
    if (megabytes >= 1024)
        return CLanguage::dataSize(CLanguage::decimal(megabytes / 1024.0, 2), CLanguage::DataUnit::Gigabytes);
    return CLanguage::dataSize(megabytes, CLanguage::DataUnit::Megabytes);
}

// A valid date and time is formatted by QDateTime. Otherwise the raw fields are printed
// zero-padded in the same layout, so an invalid entry still shows its numbers.
QString CDiskConfig::timeText(const PYX_StorageTime &t)
{
    const QDate date(t.year, t.month, t.day);
    const QTime time(t.hour, t.minute, t.second);
    if (date.isValid() && time.isValid())
        return QDateTime(date, time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                             t.second);
}

int CDiskConfig::diskCount() const
{
    // Clamped to the range 0 to PYX_MaxDisks, so loops over the disks stay inside the record's
    // array.
    return std::clamp(m_record->diskCount, 0, PYX_MaxDisks);
}

int CDiskConfig::partitionCount(int disk) const
{
    // disk must already be below diskCount(). The result is clamped to the size of the partitions
    // array.
    return std::clamp(m_record->disks[disk].partitionCount, 0, PYX_MaxPartitions);
}

// The widths depend on the table's width, so they are refitted before the base class handles the
// event.
void CDiskConfig::resizeEvent(QResizeEvent *event)
{
    fitColumns();
    CConfigPageBase::resizeEvent(event);
}

void CDiskConfig::fitColumns()
{
    // A tenth of the table for each of the first five columns, a quarter for the start time
    // and the rest for the end time; a column whose heading or texts need more takes it from
    // the two times.
    const int w = m_table->width();
    int used = 0;
    for (int c = 0; c < 5; ++c) {
        m_table->resizeColumnToContents(c);
        const int width = std::max(w / 10, m_table->columnWidth(c));
        m_table->setColumnWidth(c, width);
        used += width;
    }
    // taken is how much the first five columns grew beyond their tenths, and half of it comes off
    // the start time. With w = 1000 and column 1 needing 130: used = 530, taken = 30, start = 235,
    // end = 1000 − 530 − 235 − 2 = 233.
    const int taken = used - 5 * (w / 10);
    const int start = w / 4 - taken / 2;
    const int end = w - used - start - 2;
    for (const auto &[column, width] : {std::pair{5, start}, std::pair{6, end}}) {
        // Neither time column is made narrower than its contents, even when that widens the rows
        // past the table.
        m_table->resizeColumnToContents(column);
        m_table->setColumnWidth(column, std::max(width, m_table->columnWidth(column)));
    }
}

void CDiskConfig::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    // Replies for another config, login or channel are ignored.
    if (!isOwnReply(configId, loginId, channel))
        return;
    qCDebug(lcDevConfig) << "Update StorageInfo";
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
    // Rows are rebuilt from scratch on every reply. The summary row goes first, and its size cells
    // are filled in after the loop.
    m_model->removeRows(0, m_model->rowCount());
    QList<QStandardItem *> summary{cell(tr("All")), cell(QStringLiteral("--")), cell(QString())};
    // The text "All" fails the parse in onClickedTableViewDisk, so clicking the summary row clears
    // the selection.
    summary.first()->setData(-1, kDiskIndexRole);
    m_model->appendRow(summary);
    qint64 total = 0;
    qint64 free = 0;
    for (int i = 0; i < diskCount(); ++i) {
        const PYX_DiskInfo &disk = m_record->disks[i];
        for (int j = 0; j < partitionCount(i); ++j) {
            const PYX_PartitionInfo &p = disk.partitions[j];
            // Skipped types add nothing to the totals. Negative types fall back to the third
            // caption.
            if (p.type > kLastShownType)
                continue;
            QList<QStandardItem *> row{
                cell(QStringLiteral("%1-%2").arg(qint64(disk.number) + 1).arg(j + 1)),
                cell(tr(kTypeTexts[p.type < 0 ? 2 : p.type])),
                cell(p.status == 0 ? tr("Normal") : tr("Error")),
                cell(sizeText(p.totalMB)),
                cell(sizeText(p.freeMB)),
                cell(timeText(p.start)),
                cell(timeText(p.end)),
            };
            // The row keeps i, its index into disks, which can differ from the disk.number shown
            // in the text.
            row.first()->setData(i, kDiskIndexRole);
            m_model->appendRow(row);
            // The sums are kept in qint64 so many partitions cannot overflow them; they are
            // clamped to INT_MAX before formatting.
            total += p.totalMB;
            free += p.freeMB;
        }
    }
    m_model->setItem(0, 3, cell(sizeText(int(std::min<qint64>(total, INT_MAX)))));
    m_model->setItem(0, 4, cell(sizeText(int(std::min<qint64>(free, INT_MAX)))));
    m_model->setItem(0, 5, cell(QString()));
    m_model->setItem(0, 6, cell(QString()));
    fitColumns();
    // A refill drops any selection, because the rows may have changed.
    m_diskNumber = m_partition = m_disk = -1;
    // The snapshot button shows only when the record allows a snapshot disk. All operation buttons
    // are enabled or disabled together by the record's operations field.
    m_snapshot->setVisible(m_record->snapshotDisk != 0);
    for (QToolButton *b : std::as_const(m_operations))
        b->setEnabled(m_record->operations != 0);
}

void CDiskConfig::onClickedTableViewDisk(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The selection is read back from the first cell's text "d-p". "2-3" gives m_diskNumber 1 and
    // m_partition 2, while the summary row or any text that does not parse clears it.
    const QStandardItem *first = m_model->item(index.row(), 0);
    const QStringList parts = first ? first->text().split(QLatin1Char('-')) : QStringList();
    bool okDisk = false;
    bool okPartition = false;
    const int disk = parts.size() == 2 ? parts[0].toInt(&okDisk) : 0;
    const int partition = parts.size() == 2 ? parts[1].toInt(&okPartition) : 0;
    if (!okDisk || !okPartition || disk < 1 || partition < 1) {
        m_diskNumber = m_partition = m_disk = -1;
        return;
    }
    m_diskNumber = disk - 1;
    m_partition = partition - 1;
    m_disk = first->data(kDiskIndexRole).toInt();
}

bool CDiskConfig::selected() const
{
    return m_diskNumber != -1 && m_partition != -1 && m_disk != -1;
}

void CDiskConfig::operate(int operation, int newType, const QString &question)
{
    if (!selected()) {
        FancyMessageBox::showMessage(tr("Please select a storage!"));
        return;
    }
    // Any answer other than button 0 (Yes) returns without sending.
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), question, tr("Yes"), tr("No"),
                              QString(), 0, -1, false)
        != 0)
        return;
    PYX_StorageOperation &op = m_record->operation;
    // Zeroing the entry sends every field the operation does not set, such as the partition sizes,
    // as zero.
    std::memset(&op, 0, sizeof(op));
    op.operation = operation;
    op.diskIndex = m_disk;
    op.partitionIndex = m_partition;
    op.newType = newType;
    send();
}

void CDiskConfig::send()
{
    // The count rises only when the save was not refused, so the result slot handles one result
    // per operation sent.
    onSaveConfig();
    if (!saveRefused())
        ++m_operationsSent;
}

void CDiskConfig::onClickedBtnReadWriteDisk()
{
    operate(SetType, 0,
            tr("This Operation will Set the Storage Equipment As Work Disk ,can be read or written"));
}

void CDiskConfig::onClickedBtnSnapshotDisk()
{
    operate(
        SetType, 4,
        tr("This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You "
           "Sure to Execute?"));
}

void CDiskConfig::onClickedBtnReadOnlyDisk()
{
    operate(SetType, 1,
            tr("This Operation will Set the Storage Equipment Read Only, All the Video Record will not be "
               "Covered, Are You Sure to Execute?"));
}

void CDiskConfig::onClickedBtnRedundantDisk()
{
    operate(
        SetType, 3,
        tr("This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are "
           "You Sure to Execute?"));
}

void CDiskConfig::onClickedBtnFormatDisk()
{
    operate(
        Format, 0,
        tr("This Operation Will Clear All Video Record In the Storage Equipment, Click OK to Continue, Click "
           "Cancel to Suspend"));
}

void CDiskConfig::onClickedBtnRecoverDisk()
{
    operate(Recover, 0, tr("Are You Sure to Execute?"));
}

void CDiskConfig::onClickedBtnPartitionDisk()
{
    // This operation also needs m_disk to be within the current disk count, because it reads that
    // disk's partitions directly.
    if (!selected() || m_disk >= diskCount()) {
        FancyMessageBox::showMessage(tr("Please select a storage!"));
        return;
    }
    const PYX_DiskInfo &disk = m_record->disks[m_disk];
    int recordMB = 0;
    int pictureMB = 0;
    for (int j = 0; j < partitionCount(m_disk); ++j) {
        // A single read-only partition (type 1) blocks partitioning of the whole disk.
        if (disk.partitions[j].type == 1) {
            FancyMessageBox::showMessage(tr("Just read the disk can not be partitioned"));
            return;
        }
    }
    for (int j = 0; j < partitionCount(m_disk); ++j) {
        // Snapshot partitions (type 4) give the picture size, taking the last one found; every
        // other type adds to the record size. Record partitions of 1000 and 500 MB plus a 200 MB
        // snapshot partition open the dialog with 1500, 200 and a total of 1700.
        if (disk.partitions[j].type == 4)
            pictureMB = disk.partitions[j].totalMB;
        else
            recordMB += disk.partitions[j].totalMB;
    }
    CDiskPartitionWidget dialog;
    dialog.recordSize = recordMB;
    dialog.pictureSize = pictureMB;
    dialog.diskSize = recordMB + pictureMB;
    // After acceptance and a second confirmation, the dialog's recordSize and pictureSize are sent
    // as the new split.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), tr("Are You Sure to Execute?"),
                              tr("Yes"), tr("No"), QString(), 0, -1, false)
        != 0)
        return;
    PYX_StorageOperation &op = m_record->operation;
    std::memset(&op, 0, sizeof(op));
    op.operation = Partition;
    op.diskIndex = m_disk;
    op.recordMB = dialog.recordSize;
    op.pictureMB = dialog.pictureSize;
    send();
}

void CDiskConfig::onUpdateSaveOpertionStorageInfoResult(long loginId, int, int configId, int result)
{
    // Results for another device, another config, or with no operation outstanding are ignored.
    if (loginId != boundDevice().loginId() || configId != ConfigDisk || m_operationsSent <= 0)
        return;
    --m_operationsSent;
    // A positive result reloads the disk config. For -100, the message depends on the operation
    // last written, and the device is then rebooted. -15 and -4 have their own messages, and any
    // other result is reported as a failed save.
    if (result >= 1) {
        FancyMessageBox::showMessage(tr("Save success"));
        emit getConfigByRefush(ConfigDisk, record(), recordSize());
    } else if (result == -100) {
        switch (m_record->operation.operation) {
        case Partition: FancyMessageBox::showMessage(tr("Partition success,Need to reboot!")); break;
        case Format: FancyMessageBox::showMessage(tr("Format has finished!")); break;
        default: FancyMessageBox::showMessage(tr("Save success!")); break;
        }
        CGlobalLogic::Instance()->rebootDevice(loginId);
    } else if (result == -15) {
        FancyMessageBox::showMessage(tr("No power"));
    } else if (result == -4) {
        FancyMessageBox::showMessage(tr("Timeout"));
    } else {
        FancyMessageBox::showMessage(tr("Save config failed!"));
    }
}

namespace {

// Registers the page under the storage group. It is offered only for bindings where the panel
// facts report deviceWide().
const CPageRegistry::Registration kDiskConfigPage(CPageRegistry::describe<CDiskConfig>(
    150, {
             {.function = DevFn::DiskManager,
              .group = DevFn::StorageGroup,
              .order = 160,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Disk Manager"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Disk Manager"),
              .icon = "/buttons/DiskManager.png",
              .image = "DiskManager",
              .atBinding = [](const CPanelFacts &f) { return f.deviceWide(); },
              .atReply = nullptr},
         }));

} // namespace
