/*
 * Lists the writable drives with their sizes and a check box each, and loads and saves Kalendo's
 * recording settings through CMainIni. Each showing probes the drives into m_disks and then
 * rebuilds the table from them. Table row i and m_disks[i] therefore describe the same drive, and
 * Save relies on that match to read the check boxes back. The chosen drives are stored as one
 * comma-joined list of root paths.
 */
#include "ckalendodisksetwidget.h"

#include "ui_ckalendodisksetwidget.h"

#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "platform/cdrivelist.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {

// Sizes are shown in whole GiB and division truncates, so 1.9 GiB shows as 1.
constexpr qint64 kGiB = Q_INT64_C(1) << 30;

struct Column
{
    const char *header;
    int width;
};

// Header text and starting width for each table column; the first, blank column holds the check
// box.
const Column kColumns[] = {
    {"", 30},
    {QT_TRANSLATE_NOOP("CKalendoDiskSetWidget", "Disk No."), 70},
    {QT_TRANSLATE_NOOP("CKalendoDiskSetWidget", "Total Capacity(GB)"), 180},
    {QT_TRANSLATE_NOOP("CKalendoDiskSetWidget", "Used Capacity(GB)"), 180},
    {QT_TRANSLATE_NOOP("CKalendoDiskSetWidget", "Remaining Capacity(GB)"), 180},
    {QT_TRANSLATE_NOOP("CKalendoDiskSetWidget", "Remaining Percentage(%)"), 180},
};

QStandardItem *centred(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

} // namespace

CKalendoDiskSetWidget::CKalendoDiskSetWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CKalendoDiskSetWidget>())
    , m_model(new QStandardItemModel(this))
{
    ui->setupUi(this);
    QStringList headers;
    for (const Column &c : kColumns)
        headers << (c.header[0] ? tr(c.header) : QString());
    m_model->setHorizontalHeaderLabels(headers);
    QTableView *table = ui->tableViewDisk;
    table->setModel(m_model);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        table->setColumnWidth(i, kColumns[i].width);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CKalendoDiskSetWidget::onBtnSave);
}

CKalendoDiskSetWidget::~CKalendoDiskSetWidget() = default;

// On failure all three outputs are 0 and the result is false; probeDisks ignores the result and
// keeps the zeros.
bool CKalendoDiskSetWidget::getDiskSpace(int *total, int *used, int *free, const QString &rootPath)
{
    CDriveList::Space space;
    if (!CDriveList::space(rootPath, &space)) {
        *total = *used = *free = 0;
        return false;
    }
    *total = int(space.totalBytes / kGiB);
    *used = int((space.totalBytes - space.freeBytes) / kGiB);
    *free = int(space.freeBytes / kGiB);
    return true;
}

void CKalendoDiskSetWidget::probeDisks()
{
    m_disks.clear();
    // Only roots that pass the write probe are listed.
    for (const QString &root : CDriveList::roots()) {
        if (!CDriveList::probeWritable(root))
            continue;
        KalendoDiskInfo disk;
        disk.rootPath = root;
        disk.systemDrive = CDriveList::isSystemDrive(root);
        getDiskSpace(&disk.total, &disk.used, &disk.free, root);
        m_disks << disk;
    }
}

void CKalendoDiskSetWidget::loadSettings()
{
    m_model->removeRows(0, m_model->rowCount());
    ui->lineEditDiskReserveSpace->setValue(CMainIni::getKalendoDiskReserveSpace());
    // Each range is set before its value, so a stored value outside the range is clamped: a stored
    // packet time of 5 shows as 10.
    ui->lineEditPackageTime->setRange(10, 60);
    ui->lineEditPackageTime->setValue(CMainIni::getKalendoFilePacketTime());
    ui->checkBoxOverwrite->setChecked(CMainIni::getKalendoOverWrite());
    ui->lineEditAlarmRecordTime->setRange(10, 120);
    ui->lineEditAlarmRecordTime->setValue(CMainIni::getKalendoAlarmRecordDelayTime());
    // Each root path is matched against whole list entries; an empty setting gives one empty
    // entry, which matches no real root.
    const QStringList chosen = CMainIni::getKalendoDiskNo().split(QLatin1Char(','));
    for (const KalendoDiskInfo &disk : std::as_const(m_disks)) {
        auto *check = new QStandardItem;
        check->setCheckable(true);
        check->setEditable(false);
        check->setTextAlignment(Qt::AlignCenter);
        // The system drive is never ticked and its box is disabled, whatever the stored list says.
        const bool on = !disk.systemDrive && chosen.contains(disk.rootPath);
        check->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        if (disk.systemDrive)
            check->setEnabled(false);
        // A drive smaller than 1 GiB (or whose sizes failed) shows 0 %.
        const int percent = disk.total > 0 ? int(qint64(disk.free) * 100 / disk.total) : 0;
        // The percentage is free over total, truncated: 120 GB free of 500 gives 24.
        m_model->appendRow({check, centred(disk.rootPath), centred(QString::number(disk.total)),
                            centred(QString::number(disk.used)), centred(QString::number(disk.free)),
                            centred(QString::number(percent))});
    }
    // Mount points are longer than drive letters: the column shows them whole.
    ui->tableViewDisk->resizeColumnToContents(1);
    // The column never becomes narrower than its 70-pixel starting width.
    ui->tableViewDisk->setColumnWidth(1, qMax(kColumns[1].width, ui->tableViewDisk->columnWidth(1)));
}

void CKalendoDiskSetWidget::showEvent(QShowEvent *event)
{
    // Probing must come first, because loadSettings builds one row for each probed drive.
    probeDisks();
    loadSettings();
    QWidget::showEvent(event);
}

void CKalendoDiskSetWidget::onBtnSave()
{
    const int packet = ui->lineEditPackageTime->value();
    const int reserve = ui->lineEditDiskReserveSpace->value();
    const int alarm = ui->lineEditAlarmRecordTime->value();
    // These checks mirror the spin box ranges and stop before anything is written.
    if (packet < 10 || packet > 60) {
        FancyMessageBox::showMessage(tr("The packet time must be more than 10 and less than 60 minutes"));
        return;
    }
    if (alarm < 10 || alarm > 120) {
        FancyMessageBox::showMessage(
            tr("The alarm record delay time must be more than 10 and less than 120 seconds"));
        return;
    }
    int tooSmall = 0;
    // Counts the drives whose free GB is at most the reserve; the question comes up only when
    // every drive is that small. With reserve 50 and drives of 40 and 50 GB free it asks, but a
    // drive with 60 free stops it. With no drives, 0 equals 0, so it asks too.
    for (const KalendoDiskInfo &disk : std::as_const(m_disks))
        if (unsigned(disk.free) <= unsigned(reserve))
            ++tooSmall;
    if (tooSmall == m_disks.size()
        && CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                 tr("The space is more than every disk space!Sure to Save?"), tr("Yes"),
                                 tr("No"), QString(), 0, -1, false)
               != 0)
        return;
    // saves is made before the writes and asked afterwards which message to show.
    CSaveCheck saves;
    CMainIni::setKalendoDiskReserveSpace(reserve);
    CMainIni::setKalendoFilePacketTime(packet);
    CMainIni::setKalendoOverWrite(ui->checkBoxOverwrite->checkState() != Qt::Unchecked);
    CMainIni::setKalendoAlarmRecordDelayTime(alarm);
    QStringList chosen;
    // Row order matches m_disks, so the row index finds the drive's system flag, and the stored
    // name comes from column 1's text.
    for (int row = 0; row < m_model->rowCount(); ++row)
        // The system drive is never chosen.
        if (m_model->item(row, 0)->checkState() == Qt::Checked && !m_disks.value(row).systemDrive)
            chosen << m_model->item(row, 1)->text();
    CMainIni::setKalendoDiskNo(chosen.join(QLatin1Char(',')));
    FancyMessageBox::showMessage(saves.ok() ? tr("Save Success") : saves.message());
}
