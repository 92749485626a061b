/*
 * Shows searched record files in a table and runs their whole-file and timed downloads. Search
 * replies collect in m_pending, and appendPending turns them into rows in timed batches. A row's
 * operation buttons are made only once it comes into sight; their icons and tooltips live in item
 * roles, so they outlast the widgets. Progress and state signals find a row by device, channel and
 * file name, update its roles and button looks, and release the one claim that marks this list as
 * downloading. Column widths are fitted again as the length texts grow.
 */
#include "playback/cplaybackrecordlist.h"

#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/clanguage.h"
#include "core/skin.h"
#include "platform/cfolderopener.h"
#include "playback/cdownloadbytimedialog.h"
#include "playback/cdownloadbytimefinisheddialog.h"
#include "playback/playbackrecords.h"
#include "widgets/captionfit.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/citemprocessbardelegate.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"
#include "playback/playbacklog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>

using namespace PlaybackRecords;

namespace {

// Also the vertical header's default section size, so every row has this fixed height.
constexpr int kRowHeight = 20;
// The GUI thread's time for one batch of found rows: the window answers between batches.
constexpr qint64 kBatchNanoseconds = 10'000'000;
// The fewest and the most rows of a batch.
constexpr int kLeastBatch = 20;
// appendPending clamps the next batch size, m_batch, to this range.
constexpr int kMostBatch = 4000;

// One heading per column, in column order. The constructor and fitColumns index this array by
// column number, so it needs an entry for each of the ColumnCount columns.
const char *const kHeaders[] = {
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Device Name"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Channel Name"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Record Type"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Begin Time"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "End Time"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Record Length"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Operation"),
};
// Starting pixel widths, indexed by column number just like kHeaders. fitColumns resizes the
// columns later.
const int kInitialWidths[] = {120, 120, 120, 150, 150, 120, 25};

// rowItems indexes this array by a record type from 0 to TypeManual, and shows a type outside that
// range as its number. typeWidth measures every entry.
const char *const kTypeTexts[] = {
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "All"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "IOAlarm"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "MotionAlarm"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Regular"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Manual"),
};

// These paths are relative to skinPath(). They are stored in the rows' icon roles and compared
// nowhere else.
const char kDownloadIcon[] = "/icons/download.png";
const char kCancelIcon[] = "/icons/delete.png";
const char kFlagIcon[] = "/icons/flag.png";
const char kTimeDownloadIcon[] = "/icons/TimeDownload.png";

// Used for the begin and end cells on both conversion paths in timeText.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd,hh:mm:ss");
// Marks an hour in which the zone's offset changes.
constexpr int kOffsetChanges = INT_MIN;

// Empty unless setBatchClock sets it. While it is set, batchNow reads this clock instead of the
// steady clock.
std::function<qint64()> &batchClock()
{
    static std::function<qint64()> clock;
    return clock;
}

// Gives nanoseconds either way, the unit of kBatchNanoseconds.
qint64 batchNow()
{
    if (batchClock())
        return batchClock()();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CPlaybackRecordList::CPlaybackRecordList(int firstWndNo, QWidget *parent)
    : CPlaybackRecordBase(firstWndNo, parent)
{
    m_fileButtons = new QButtonGroup(this);
    m_timeButtons = new QButtonGroup(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewRecord"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_table);
    // The model starts with no rows; appendPending adds them.
    m_model = new QStandardItemModel(0, ColumnCount, this);
    QStringList headers;
    for (const char *h : kHeaders)
        headers << tr(h).remove(QChar::SoftHyphen);
    m_model->setHorizontalHeaderLabels(headers);
    m_table->setModel(m_model);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Device and channel names differ at their end: a cell too narrow loses its middle, and its
    // tooltip names it whole.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setWordWrap(false);
    // The length column is drawn by the progress-bar delegate. lengthWidth casts this column's
    // delegate back to that type to measure it.
    m_table->setItemDelegateForColumn(LengthColumn, new CItemProcessbarDelegate(m_table));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    for (int c = 0; c < ColumnCount; ++c)
        m_table->setColumnWidth(c, kInitialWidths[c]);

    // With a zero interval, a batch runs as soon as the event loop is free. appendPending starts
    // the timer again while rows are still waiting.
    m_appendTimer = new QTimer(this);
    m_appendTimer->setSingleShot(true);
    m_appendTimer->setInterval(0);
    connect(m_appendTimer, &QTimer::timeout, this, &CPlaybackRecordList::appendPending);
    // Scrolling, or a change of the scroll range as rows arrive, brings rows into sight that may
    // still need their buttons.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CPlaybackRecordList::showOperations);
    connect(m_table->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &CPlaybackRecordList::showOperations);
    // The filter calls showOperations when the viewport shows or is resized.
    m_table->viewport()->installEventFilter(this);
    connect(m_table, &QTableView::doubleClicked, this, &CPlaybackRecordList::onDoubleClickedRow);
    // A button's id is its row number, as makeOperations adds it, so both slots receive the row.
    connect(m_fileButtons, &QButtonGroup::idClicked, this, &CPlaybackRecordList::onOpenFile);
    connect(m_timeButtons, &QButtonGroup::idClicked, this, &CPlaybackRecordList::onTimeDownloadBtnClicked);
    CGlobalLogic *g = CGlobalLogic::Instance();
    connect(g, &CGlobalLogic::updateDownloadFilesPos, this, &CPlaybackRecordList::onUpdateDownloadFilesPos);
    connect(g, &CGlobalLogic::downloadByTimePosChanged, this,
            &CPlaybackRecordList::onDownloadByTimePosChanged);
    connect(g, &CGlobalLogic::updateDownloadFileState, this, &CPlaybackRecordList::onUpdateDownloadFileState);
    connect(g, &CGlobalLogic::downloadByTimeState, this, &CPlaybackRecordList::onDownloadByTimeState);
}

CPlaybackRecordList::~CPlaybackRecordList()
{
    // Nothing of the list runs while its table goes: no batch, no buttons made as the table
    // is laid out a last time.
    m_appendTimer->stop();
    disconnect(m_table->verticalScrollBar(), nullptr, this, nullptr);
    m_table->viewport()->removeEventFilter(this);
    dropPending();
    // A claim still held is given up, so that CGlobalData does not keep this list marked as
    // downloading.
    if (m_claim.active)
        CGlobalData::Instance()->setDownloading(this, false);
}

void CPlaybackRecordList::setBatchClock(std::function<qint64()> clock)
{
    batchClock() = std::move(clock);
}

// The thresholds are strict. 1024 KB stays in kilobytes, 1536 KB reads as 1.5 MB, and anything
// above 1048576 KB is shown in gigabytes with one decimal. Zero gives an empty string, so the
// length cell then shows only the duration.
QString CPlaybackRecordList::sizeText(qint64 kilobytes)
{
    using Unit = CLanguage::DataUnit;
    const double s = static_cast<double>(kilobytes);
    if (kilobytes > 1048576)
        return CLanguage::dataSize(CLanguage::decimal(s / 1048576, 1), Unit::Gigabytes);
    if (kilobytes > 1024)
        return CLanguage::dataSize(CLanguage::decimal(s / 1024, 1), Unit::Megabytes);
    if (kilobytes == 0)
        return QString();
    return CLanguage::dataSize(kilobytes, Unit::Kilobytes);
}

// minutes counts all minutes, so the hours form takes minutes % 60. For example, 3725 s gives 1
// hour and 2 minutes, 60 s gives 1 minute, and 59 s gives 59 seconds.
QString CPlaybackRecordList::durationText(quint32 d)
{
    const int hours = static_cast<int>(d / 3600);
    const int minutes = static_cast<int>(d / 60);
    if (d >= 3600) {
        //: A duration of hours and minutes: %1 the hours, %2 the minutes.
        return tr("%1%2", "hours, then minutes")
            .arg(tr("%nHours", nullptr, hours), tr("%nMinutes", nullptr, minutes % 60));
    }
    if (d >= 60)
        return tr("%nMinutes", nullptr, minutes);
    return tr("%nSeconds", nullptr, static_cast<int>(d));
}

// The device column's item carries all the record roles that recordFromItem and the download slots
// read.
QStandardItem *CPlaybackRecordList::rowItem(int row) const
{
    return m_model->item(row, DeviceColumn);
}

// The button is made without a parent; makeOperations places it in a row's operation widget.
QToolButton *CPlaybackRecordList::makeButton(const QString &icon, const QString &tip)
{
    auto *b = new QToolButton;
    b->setObjectName(QStringLiteral("EditDeviceButton"));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setFixedSize(18, 18);
    b->setIconSize(QSize(18, 18));
    setButtonLook(b, icon, tip);
    return b;
}

void CPlaybackRecordList::setButtonLook(QAbstractButton *button, const QString &icon,
                                        const QString &tip) const
{
    // group->button(row) is null for a row whose buttons have not been made yet. Only the roles
    // change then, and makeOperations later builds the buttons from those roles.
    if (!button)
        return;
    button->setIcon(QIcon(skinPath() + icon));
    // The icon's file, for whoever reads the row's state from its buttons.
    button->setProperty("iconFile", icon);
    // A null tip leaves the current tooltip as it is, while an empty one clears it.
    if (!tip.isNull())
        button->setToolTip(tip);
}

void CPlaybackRecordList::onRecordSearched(long deviceId, long channel, const PYX_RecordInfo &record,
                                           int state)
{
    // A negative state is a failed search. It is reported to the operator and makes no row.
    if (state < 0) {
        const QString device = deviceName(deviceId);
        QString text;
        // The operator sees channels numbered from one.
        const QString number = QString::number(channel + 1);
        if (state == PYXEvent::NoRecordFile) {
            //: %1 is the device, %2 the channel's number.
            text = tr("%1channel:%2no record file").arg(device, number);
        } else if (state == PYXEvent::SearchNotSupported) {
            text = tr("Function does not support");
        } else {
            //: %1 is the device, %2 the channel's number, %3 the reason.
            text = tr("%1channel:%2: %3").arg(device, number, CGlobalLogic::errorText(state));
        }
        FancyMessageBox::showMessage(text);
        return;
    }
    // Its row is made with the next batch: a reply costs the GUI next to nothing.
    m_pending.push_back({record, deviceId, m_recordSource});
    // The timer is started only when idle, so a burst of replies is handled by a single pending
    // batch.
    if (!m_appendTimer->isActive())
        m_appendTimer->start();
}

QString CPlaybackRecordList::timeText(qint64 seconds)
{
    // Each conversion to local time reads the time zone afresh: its offset is looked up once
    // an hour of records.
    const qint64 at = static_cast<quint32>(seconds);
    const qint64 hour = at / 3600;
    auto offset = m_zoneOffsets.find(hour);
    if (offset == m_zoneOffsets.end()) {
        // The offset is compared at the first and the last second of the hour. For example,
        // seconds 7200 to 10799 all share hour 2. Equal offsets are cached and simply added to
        // UTC; unequal ones mark the hour for a full conversion of each record. dropPending clears
        // the cache.
        const int first = recordTime(hour * 3600).offsetFromUtc();
        offset = m_zoneOffsets.insert(
            hour, first == recordTime(hour * 3600 + 3599).offsetFromUtc() ? first : kOffsetChanges);
    }
    if (offset.value() == kOffsetChanges)
        return recordTime(at).toString(kTimeFormat);
    return QDateTime::fromSecsSinceEpoch(at + offset.value(), Qt::UTC).toString(kTimeFormat);
}

// Makes one item per column: six text cells and an empty operation item.
QList<QStandardItem *> CPlaybackRecordList::rowItems(const PendingRecord &found)
{
    const PYX_RecordInfo &record = found.record;
    const QString device = m_names.device(found.deviceId, record.channel);
    QList<QStandardItem *> items;
    auto add = [&items](const QString &text) {
        auto *item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        items << item;
        return item;
    };
    QStandardItem *first = add(device);
    first->setToolTip(device);
    QStandardItem *channelItem = add(m_names.channel(found.deviceId, record.channel));
    channelItem->setToolTip(channelItem->text());
    // A known type is shown by its translated name, any other type by its number.
    add(record.recordType >= 0 && record.recordType <= TypeManual ? tr(kTypeTexts[record.recordType])
                                                                  : QString::number(record.recordType));
    add(timeText(record.begin));
    add(timeText(record.end));
    // An end before begin wraps around as unsigned, giving a very long duration.
    const quint32 duration = static_cast<quint32>(record.end - record.begin);
    QStandardItem *length = add(durationText(duration) + QLatin1Char(' ') + sizeText(record.sizeKB));
    length->setTextAlignment(Qt::AlignHCenter);
    length->setEditable(false);
    items << new QStandardItem;
    // These roles hold everything recordFromItem needs to rebuild the record later.
    first->setData(record.deviceId, DeviceIdRole);
    first->setData(record.channel, ChannelRole);
    first->setData(record.recordType, TypeRole);
    first->setData(static_cast<qint64>(record.begin), BeginRole);
    first->setData(static_cast<qint64>(record.end), EndRole);
    first->setData(record.sizeKB, SizeRole);
    first->setData(found.source, SourceRole);
    first->setData(record.fileNumber, Field8Role);
    first->setData(slotText(record.fileName, sizeof record.fileName), NameRole);
    first->setData(record.flag28, Field28Role);
    QStandardItem *operation = items.last();
    // A remote record gets a Download button, plus Time Download when it has a size. A local
    // record gets Go to File, unless it is a motion record, which gets no button at all.
    if (record.remote != 0) {
        operation->setData(QLatin1String(kDownloadIcon), FileIconRole);
        operation->setData(tr("Download"), FileTipRole);
        if (record.sizeKB != 0) {
            operation->setData(QLatin1String(kTimeDownloadIcon), TimeIconRole);
            operation->setData(tr("Time Download"), TimeTipRole);
        }
    } else if (record.recordType != TypeMotion) {
        operation->setData(QLatin1String(kFlagIcon), FileIconRole);
        operation->setData(tr("Go to File"), FileTipRole);
    }
    return items;
}

// Takes up to m_batch rows from the front of the queue, appends them, and sets the size of the
// next batch from how long this one took.
void CPlaybackRecordList::appendPending()
{
    if (m_pending.empty())
        return;
    const qint64 started = batchNow();
    const int count = static_cast<int>(std::min(static_cast<std::size_t>(m_batch), m_pending.size()));
    const int first = m_model->rowCount();
    QList<QList<QStandardItem *>> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        rows << rowItems(m_pending.front());
        m_pending.pop_front();
    }
    // Updates are turned off while rows are appended, and the earlier setting is restored
    // afterwards rather than forced on.
    const bool updates = m_table->updatesEnabled();
    m_table->setUpdatesEnabled(false);
    // Each row whole at once: only the rows in sight have buttons to lay out again.
    for (const QList<QStandardItem *> &items : std::as_const(rows))
        m_model->appendRow(items);
    // Each new length cell may widen the length column.
    for (int r = first; r < first + count; ++r)
        fitLength(r);
    m_table->setUpdatesEnabled(updates);
    showOperations();
    // The next batch as large as this one's pace fits in a batch's time, growing at most twofold.
    const qint64 paced = count * kBatchNanoseconds / std::max<qint64>(batchNow() - started, 1);
    m_batch =
        static_cast<int>(std::clamp<qint64>(std::min<qint64>(paced, 2 * count), kLeastBatch, kMostBatch));
    if (!m_pending.empty())
        m_appendTimer->start();
}

void CPlaybackRecordList::showOperations()
{
    // Only rows the operator sees: a table not shown (or going with its window) gets its
    // buttons when it shows.
    const int rows = m_model->rowCount();
    // Nothing is done while there are no rows or the viewport is not visible.
    if (rows == 0 || !m_table->viewport()->isVisible())
        return;
    const int height = m_table->viewport()->height();
    // rowAt gives -1 where no row lies. At the top this means the first row; at the bottom it
    // means the rows end above the viewport's bottom edge, so the last row is used.
    const int top = std::max(0, m_table->rowAt(0));
    int bottom = m_table->rowAt(height - 1);
    if (bottom < 0)
        bottom = rows - 1;
    for (int r = top; r <= bottom; ++r)
        makeOperations(r);
}

void CPlaybackRecordList::makeOperations(int r)
{
    const QModelIndex index = m_model->index(r, OperationColumn);
    // Each row gets at most one operation widget. A row with no icons still gets an empty one, so
    // it is not visited again.
    if (m_table->indexWidget(index))
        return;
    const QString fileIcon = index.data(FileIconRole).toString();
    const QString timeIcon = index.data(TimeIconRole).toString();
    auto *operation = new CItemOperationWidget(this);
    if (!fileIcon.isEmpty()) {
        QToolButton *file = makeButton(fileIcon, index.data(FileTipRole).toString());
        // The group id is the row number, which the clicked slots receive.
        m_fileButtons->addButton(file, r);
        operation->addWidget(file, -1);
    }
    if (!timeIcon.isEmpty()) {
        QToolButton *timed = makeButton(timeIcon, index.data(TimeTipRole).toString());
        m_timeButtons->addButton(timed, r);
        operation->addWidget(timed, -1);
    }
    m_table->setIndexWidget(index, operation);
}

void CPlaybackRecordList::setFileLook(int row, const QString &icon, const QString &tip)
{
    setOperationLook(m_fileButtons, FileIconRole, row, icon, tip);
}

void CPlaybackRecordList::setTimeLook(int row, const QString &icon, const QString &tip)
{
    setOperationLook(m_timeButtons, TimeIconRole, row, icon, tip);
}

void CPlaybackRecordList::setOperationLook(QButtonGroup *group, int iconRole, int row, const QString &icon,
                                           const QString &tip)
{
    // Each button's tooltip role follows its icon role.
    if (QStandardItem *operation = m_model->item(row, OperationColumn)) {
        // The roles are written even when the buttons do not exist yet, so a row that comes into
        // sight later shows its current look.
        operation->setData(icon, iconRole);
        if (!tip.isNull())
            operation->setData(tip, iconRole + 1);
    }
    setButtonLook(group->button(row), icon, tip);
}

void CPlaybackRecordList::onClearRecordList()
{
    // Buttons leave their groups before the rows and their index widgets go.
    for (QAbstractButton *b : m_fileButtons->buttons())
        m_fileButtons->removeButton(b);
    for (QAbstractButton *b : m_timeButtons->buttons())
        m_timeButtons->removeButton(b);
    m_appendTimer->stop();
    dropPending();
    m_model->removeRows(0, m_model->rowCount());
    // With no rows left, the length column's width is measured again from zero.
    m_lengthWidth = 0;
    fitColumns();
}

void CPlaybackRecordList::dropPending()
{
    m_pending.clear();
    // Batch pacing starts over at kFirstBatch, and the name and time-zone caches are emptied.
    m_batch = kFirstBatch;
    m_names.clear();
    m_zoneOffsets.clear();
}

void CPlaybackRecordList::onIsDownloading(bool &downloading)
{
    // A row counts as downloading when its file state is 1 (set in onOpenFile) or its timed state
    // is TimeRunning. The first such row ends the scan.
    downloading = false;
    for (int r = m_model->rowCount() - 1; r >= 0; --r) {
        const QStandardItem *item = rowItem(r);
        if (item->data(FileStateRole).toInt() == 1 || item->data(TimeStateRole).toInt() == TimeRunning) {
            downloading = true;
            return;
        }
    }
}

PYX_RecordInfo CPlaybackRecordList::recordFromItem(int row, int nameLimit) const
{
    PYX_RecordInfo r;
    // The record is zeroed first, so a row that does not exist gives an all-zero record.
    std::memset(&r, 0, sizeof r);
    const QStandardItem *item = rowItem(row);
    if (!item)
        return r;
    r.deviceId = item->data(DeviceIdRole).toInt();
    r.channel = item->data(ChannelRole).toInt();
    r.fileNumber = item->data(Field8Role).toInt();
    r.remote = item->data(SourceRole).toInt();
    r.recordType = item->data(TypeRole).toInt();
    r.sizeKB = item->data(SizeRole).toInt();
    r.flag28 = item->data(Field28Role).toInt();
    // nameLimit bounds how many name bytes copyName takes: kPlayNameBytes for playback, the whole
    // field for downloads.
    copyName(r.fileName, sizeof r.fileName, item->data(NameRole).toString().toLocal8Bit(), nameLimit);
    r.begin = item->data(BeginRole).toLongLong();
    r.end = item->data(EndRole).toLongLong();
    return r;
}

void CPlaybackRecordList::onPlayRecord(int)
{
    // Selection is single, so only the first selected row can play.
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a record file!"));
        emit playbackStoped(true);
        emit playbackPaused(true);
        return;
    }
    emit playRecords({recordFromItem(selected.first().row(), kPlayNameBytes)});
}

void CPlaybackRecordList::onDoubleClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const PYX_RecordInfo record = recordFromItem(index.row(), kPlayNameBytes);
    qCDebug(lcPlayback) << "begin:" << record.begin << "end:" << record.end;
    // Motion records play as alarm records, and all other types as plain records.
    if (record.recordType == TypeMotion)
        emit playAlarmRecord(record);
    else
        emit playRecords({record});
}

void CPlaybackRecordList::onRecordTypeSearch(int type)
{
    m_recordTypeFilter = type;
}

void CPlaybackRecordList::onGetRecordSource(int tab)
{
    // Tab 0 gives source 1 and any other tab gives source 0. A negative tab leaves the source
    // unchanged.
    if (tab >= 0)
        m_recordSource = tab == 0 ? 1 : 0;
}

void CPlaybackRecordList::claim(const PYX_RecordInfo &record)
{
    // Only one claim is held at a time; onOpenFile and startTimeDownload refuse to start while it
    // is active.
    m_claim = {true, record.deviceId, record.channel, slotText(record.fileName, sizeof record.fileName)};
    CGlobalData::Instance()->setDownloading(this, true);
}

void CPlaybackRecordList::release(long deviceId, int channel, const QString &name)
{
    // A signal about any other file leaves the current claim in place.
    if (m_claim.active && m_claim.deviceId == deviceId && m_claim.channel == channel
        && m_claim.name == name) {
        m_claim = Claim();
        CGlobalData::Instance()->setDownloading(this, false);
    }
}

void CPlaybackRecordList::showLocalFile(const QString &path)
{
    const QFileInfo file(QDir::cleanPath(path));
    if (path.isEmpty() || !file.exists()) {
        FancyMessageBox::showMessage(tr("The file %1 does not exist").arg(path));
        return;
    }
    // The canonical path resolves links before the folder is opened.
    showFolderOf(file.canonicalFilePath());
}

void CPlaybackRecordList::showDownloadedFile(const QString &path)
{
    const QString folder = QFileInfo(CGlobalLogic::Instance()->getDownloadPath()).canonicalFilePath();
    const QFileInfo file(QDir::cleanPath(path));
    if (path.isEmpty() || !file.exists()) {
        FancyMessageBox::showMessage(tr("The file %1 does not exist").arg(path));
        return;
    }
    const QString canonical = file.canonicalFilePath();
    // Both paths are canonical, and the added '/' stops a sibling folder whose name merely begins
    // with the download folder's name from matching. An empty download folder refuses every file.
    if (folder.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/'))) {
        FancyMessageBox::showMessage(tr("The file %1 is outside the download folder").arg(path));
        return;
    }
    showFolderOf(canonical);
}

void CPlaybackRecordList::showFolderOf(const QString &file)
{
    CFolderOpener::openFolder(QFileInfo(file).absolutePath(), &FancyMessageBox::showMessage);
}

void CPlaybackRecordList::onOpenFile(int row)
{
    QStandardItem *item = rowItem(row);
    if (!item)
        return;
    // A local record shows its named file. A record flagged kInertFlag does nothing. Otherwise the
    // row's progress decides: at most 0 starts a download, below kDone offers to cancel, and kDone
    // or more shows the saved file.
    const PYX_RecordInfo record = recordFromItem(row, sizeof record.fileName);
    if (record.remote == 0) {
        showLocalFile(item->data(NameRole).toString());
        return;
    }
    if (record.flag28 == kInertFlag)
        return;
    const int p = item->data(ProgressRole).toInt();
    if (p <= 0) {
        if (m_claim.active) {
            FancyMessageBox::showMessage(tr("the record is downloading, please wait a moment"));
            return;
        }
        PYX_RecordInfo copy = record;
        const int handle = CGlobalLogic::Instance()->startDownloadRecordFile(&copy);
        // Only a positive handle counts as a started download; only then is the row marked running
        // and the claim taken.
        if (handle > 0) {
            item->setData(1, FileStateRole);
            setFileLook(row, QLatin1String(kCancelIcon), tr("Cancel Download"));
            claim(record);
        }
    } else if (p < kDone) {
        const int answer =
            CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), tr("Sure to cancel download?"),
                                  tr("Yes"), tr("No"), QString(), 0, -1, true);
        // Answer 0 is the first button, Yes.
        if (answer == 0)
            CGlobalLogic::Instance()->stopDownloadRecordFile(item->data(HandleRole).toLongLong());
    } else {
        showDownloadedFile(item->data(LocalPathRole).toString());
    }
}

int CPlaybackRecordList::findRecordRow(long deviceId, int channel, const QString &name) const
{
    // A linear scan that gives the first match, or -1 when no row matches.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const QStandardItem *item = rowItem(r);
        if (item->data(DeviceIdRole).toLongLong() == deviceId && item->data(ChannelRole).toInt() == channel
            && item->data(NameRole).toString() == name)
            return r;
    }
    return -1;
}

void CPlaybackRecordList::onUpdateDownloadFilesPos(long deviceId, int channel, int handle,
                                                   const QByteArray &recordName, const QByteArray &localPath,
                                                   long progress)
{
    const int r = findRecordRow(deviceId, channel, QString::fromLocal8Bit(recordName));
    if (r < 0)
        return;
    QStandardItem *item = rowItem(r);
    // The local path and handle are stored even when the row is not downloading. Progress,
    // however, is taken only while the file state is 1.
    item->setData(QString::fromLocal8Bit(localPath), LocalPathRole);
    item->setData(handle, HandleRole);
    QStandardItem *length = m_model->item(r, LengthColumn);
    if (!length || item->data(FileStateRole).toInt() != 1)
        return;
    // Progress is clamped to the range -1000 to 100000 before it is stored in both items.
    const int p = static_cast<int>(qBound(-1000L, progress, 100000L));
    length->setData(p, ProgressRole);
    item->setData(p, ProgressRole);
    fitLength(r);
    m_table->viewport()->update();
    // At kDone the row stops downloading and shows Go to File. Its stored progress then makes a
    // later click show the saved file.
    if (progress >= kDone) {
        item->setData(0, FileStateRole);
        setFileLook(r, QLatin1String(kFlagIcon), tr("Go to File"));
    }
}

void CPlaybackRecordList::onUpdateDownloadFileState(long deviceId, int channel, const QByteArray &recordName,
                                                    int state)
{
    const QString name = QString::fromLocal8Bit(recordName);
    qCDebug(lcPlayback) << "CPlaybackRecordList::onUpdateDownloadFileState" << deviceId << name << state;
    // Only refusal and end are acted on, and both release a matching claim.
    if (state != PYXEvent::DownloadRefused && state != PYXEvent::DownloadEnded)
        return;
    release(deviceId, channel, name);
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStandardItem *item = rowItem(r);
        // Rows are matched by name alone.
        if (item->data(NameRole).toString() != name)
            continue;
        // On refusal the first matching row is reset to Download and the scan stops.
        if (state == PYXEvent::DownloadRefused) {
            item->setData(-1, FileStateRole);
            setFileLook(r, QLatin1String(kDownloadIcon), tr("Download"));
            FancyMessageBox::showMessage(tr("The current channel is being downloaded, please waiting!"));
            return;
        }
        // A row already finished through progress, with state 0, keeps its result and ends the
        // scan. Otherwise every matching row is reset to no progress and a Download button.
        if (item->data(FileStateRole).toInt() == 0)
            return;
        item->setData(-1, FileStateRole);
        if (QStandardItem *length = m_model->item(r, LengthColumn))
            length->setData(0, ProgressRole);
        item->setData(0, ProgressRole);
        m_table->viewport()->update();
        setFileLook(r, QLatin1String(kDownloadIcon), tr("Download"));
    }
}

void CPlaybackRecordList::onTimeDownloadBtnClicked(int row)
{
    QStandardItem *item = rowItem(row);
    if (!item)
        return;
    // The row's timed-download state picks what a click does; any unknown state does nothing.
    switch (item->data(TimeStateRole).toInt()) {
    case TimeIdle: startTimeDownload(row); break;
    case TimeRunning:
        FancyMessageBox::showMessage(tr("the record is downloading, please wait a moment"));
        break;
    case TimeFinished: {
        CDownloadByTimeFinishedDialog dialog;
        dialog.exec();
        // The saved name is joined to the download folder, and showDownloadedFile still checks
        // that the result lies inside that folder.
        if (dialog.choice() == CDownloadByTimeFinishedDialog::OpenFilePath)
            showDownloadedFile(QDir(CGlobalLogic::Instance()->getDownloadPath())
                                   .filePath(item->data(SavedNameRole).toString()));
        else if (dialog.choice() == CDownloadByTimeFinishedDialog::ContinueDownload)
            startTimeDownload(row);
        break;
    }
    default: break;
    }
}

void CPlaybackRecordList::startTimeDownload(int row)
{
    if (m_claim.active) {
        FancyMessageBox::showMessage(tr("the record is downloading, please wait a moment"));
        return;
    }
    PYX_RecordInfo record = recordFromItem(row, sizeof record.fileName);
    CDownloadByTimeDialog dialog(&record);
    // The record's length is kept before the dialog runs, and timeDownloadIcon scales its steps by
    // it.
    m_recordLength = static_cast<int>(record.end - record.begin);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PYX_TimeDownloadInfo request;
    std::memset(&request, 0, sizeof request);
    request.deviceId = record.deviceId;
    request.channel = record.channel;
    request.recordType = record.recordType;
    request.begin = recordSeconds(dialog.beginDateTime());
    request.end = recordSeconds(dialog.endDateTime());
    // kKeptNameBytes bounds the name copied into the request.
    copyName(request.fileName, sizeof request.fileName, rowItem(row)->data(NameRole).toString().toLocal8Bit(),
             kKeptNameBytes);
    // The requested length is the other half of the icon scale.
    m_requestedLength = static_cast<int>(request.end - request.begin);
    if (CGlobalLogic::Instance()->downloadByTime(&request) > 0) {
        rowItem(row)->setData(TimeRunning, TimeStateRole);
        claim(record);
    }
}

QString CPlaybackRecordList::timeDownloadIcon(long progress) const
{
    // A finished download shows the flag. Otherwise the icon is one of kIconSteps numbered images,
    // from 1 to kIconSteps.
    if (progress >= kDone)
        return QLatin1String(kFlagIcon);
    int step = kIconSteps;
    // A record without length has no steps to scale by: it shows the last one.
    if (m_recordLength != 0) {
        // scale is the requested stretch in thousandths of the record. For example, 600 s of a
        // 1200 s record gives 500. Step i + 1 is chosen when progress falls in the i-th of
        // kIconSteps equal parts of 0 to scale. A value on a boundary takes the lower step, and
        // progress beyond scale keeps the last step.
        const qint64 scale = static_cast<qint64>(m_requestedLength) * 1000 / m_recordLength;
        for (int i = 0; i < kIconSteps; ++i) {
            if (scale * i / kIconSteps <= progress && progress <= (i + 1) * scale / kIconSteps) {
                step = i + 1;
                break;
            }
        }
    }
    return QStringLiteral("/icons/TimeDownload%1.png").arg(step);
}

void CPlaybackRecordList::onDownloadByTimePosChanged(long deviceId, int channel, int,
                                                     const QString &savedName, const QString &recordName,
                                                     long progress)
{
    // Progress that is not positive is ignored.
    if (progress <= 0)
        return;
    // The claim is released before the row lookup, so it is freed even when the row is gone.
    if (progress >= kDone)
        release(deviceId, channel, recordName);
    const int r = findRecordRow(deviceId, channel, recordName);
    if (r < 0)
        return;
    QStandardItem *item = rowItem(r);
    if (progress < kDone) {
        item->setData(TimeRunning, TimeStateRole);
    } else {
        // The saved name lets the finished dialog open the file later.
        item->setData(savedName, SavedNameRole);
        item->setData(TimeFinished, TimeStateRole);
    }
    // A null tip keeps the current tooltip.
    setTimeLook(r, timeDownloadIcon(progress), QString());
}

void CPlaybackRecordList::onDownloadByTimeState(long deviceId, int channel, const QString &recordName,
                                                int state)
{
    const int r = findRecordRow(deviceId, channel, recordName);
    const bool finished = r >= 0 && rowItem(r)->data(TimeStateRole).toInt() == TimeFinished;
    // A finished row was already released by its last progress signal, so it is skipped here. For
    // any other row, refusal or end releases the claim.
    if ((state == PYXEvent::DownloadRefused || state == PYXEvent::DownloadEnded) && !finished)
        release(deviceId, channel, recordName);
    if (r < 0 || finished)
        return;
    // Any state returns an unfinished row to idle. A refusal also restores its button and tells
    // the operator.
    rowItem(r)->setData(TimeIdle, TimeStateRole);
    if (state == PYXEvent::DownloadRefused) {
        setTimeLook(r, QLatin1String(kTimeDownloadIcon), tr("Download"));
        FancyMessageBox::showMessage(tr("The current channel is being downloaded, please waiting!"));
    }
}

void CPlaybackRecordList::onPlayOrPause(int index)
{
    // A pane index is offset by firstWndNo; stop and the frame steps take their window number as
    // it comes.
    CGlobalLogic::Instance()->pausePlayback(firstWndNo() + index);
}

void CPlaybackRecordList::StopPlayback(int wndNo)
{
    CGlobalLogic::Instance()->stopPlayback(wndNo);
}

void CPlaybackRecordList::onPreFrame(int wndNo)
{
    CGlobalLogic::Instance()->playbackPreFrame(wndNo);
}

void CPlaybackRecordList::onNextFrame(int wndNo)
{
    CGlobalLogic::Instance()->playbackNextFrame(wndNo);
}

void CPlaybackRecordList::onPlaybackFasted(int index)
{
    CGlobalLogic::Instance()->fastPlayback(firstWndNo() + index);
}

void CPlaybackRecordList::onPlaybackSlowed(int index)
{
    CGlobalLogic::Instance()->slowPlayback(firstWndNo() + index);
}

void CPlaybackRecordList::resizeEvent(QResizeEvent *event)
{
    CPlaybackRecordBase::resizeEvent(event);
    // Measured again in the font and style the table shows now.
    m_lengthWidth = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_lengthWidth = std::max(m_lengthWidth, lengthWidth(r));
    fitColumns();
    showOperations();
}

bool CPlaybackRecordList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        showOperations();
    // The event is passed on, so the viewport still handles it.
    return CPlaybackRecordBase::eventFilter(watched, event);
}

int CPlaybackRecordList::lengthWidth(int row) const
{
    QStyleOptionViewItem option;
    option.initFrom(m_table);
    option.font = m_table->font();
    option.widget = m_table;
    // This cast relies on the progress-bar delegate set on the length column in the constructor.
    const auto *delegate =
        static_cast<const CItemProcessbarDelegate *>(m_table->itemDelegateForColumn(LengthColumn));
    // The grid line takes a pixel of the column.
    return delegate->shownSize(option, m_model->index(row, LengthColumn)).width()
           + (m_table->showGrid() ? 1 : 0);
}

int CPlaybackRecordList::typeWidth() const
{
    // Every type a row may read, in sight or not.
    QStyleOptionViewItem option;
    // The font metrics, display feature and alignment make the style measure each text as the
    // centred type cells show it.
    option.initFrom(m_table);
    option.font = m_table->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignCenter;
    option.widget = m_table;
    int widest = 0;
    for (const char *type : kTypeTexts) {
        option.text = tr(type);
        widest = std::max(
            widest,
            m_table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), m_table).width());
    }
    // The grid line takes a pixel of the column.
    return widest + (m_table->showGrid() ? 1 : 0);
}

void CPlaybackRecordList::fitLength(int row)
{
    const int needed = lengthWidth(row);
    // The stored width only grows here; onClearRecordList and resizeEvent are where it can shrink.
    if (needed <= m_lengthWidth)
        return;
    m_lengthWidth = needed;
    fitColumns();
}

void CPlaybackRecordList::fitColumns()
{
    // Without a sideways scroll: the type, the times, the length (with a download's
    // percentage) and the operations whole; the device and channel names share the rest and
    // lose their middle where narrower than their text (their tooltips name them whole). The
    // headings stand on one line where the table has the room for them, else on two.
    static const QList<int> kShares = {1, 1, 0, 0, 0, 0, 0};
    // Only the length and type columns have a least width here. kShares lets only the device and
    // channel columns stretch.
    QList<int> least(ColumnCount, 0);
    least[LengthColumn] = m_lengthWidth;
    least[TypeColumn] = typeWidth();
    // One-line headings are tried first. When fitColumnsToView reports no fit, the two-line
    // captions are tried, and they remain even if they do not fit either.
    for (const bool twoLines : {false, true}) {
        for (int c = 0; c < ColumnCount; ++c) {
            const QString heading = tr(kHeaders[c]);
            m_model->setHeaderData(c, Qt::Horizontal,
                                   twoLines ? twoLineCaption(heading)
                                            : QString(heading).remove(QChar::SoftHyphen));
        }
        if (fitColumnsToView(m_table, kShares, least))
            return;
    }
}
