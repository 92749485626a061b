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
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>

using namespace PlaybackRecords;

namespace {

constexpr int kRowHeight = 20;
// Rows appended in one turn of the event loop: the GUI answers between batches.
constexpr int kAppendBatch = 500;
// The height taken as in sight while the table is not shown: a screenful.
constexpr int kUnshownSight = 1200;

const char *const kHeaders[] = {
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Device Name"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Channel Name"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Record Type"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Begin Time"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "End Time"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Record Length"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Operation"),
};
const int kInitialWidths[] = {120, 120, 120, 150, 150, 120, 25};

const char *const kTypeTexts[] = {
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "All"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "IOAlarm"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "MotionAlarm"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Regular"),
    QT_TRANSLATE_NOOP("CPlaybackRecordList", "Manual"),
};

const char kDownloadIcon[] = "/icons/download.png";
const char kCancelIcon[] = "/icons/delete.png";
const char kFlagIcon[] = "/icons/flag.png";
const char kTimeDownloadIcon[] = "/icons/TimeDownload.png";

QString timeText(qint64 seconds)
{
    return recordTime(seconds).toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss"));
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

    m_appendTimer = new QTimer(this);
    m_appendTimer->setSingleShot(true);
    m_appendTimer->setInterval(0);
    connect(m_appendTimer, &QTimer::timeout, this, &CPlaybackRecordList::appendPending);
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CPlaybackRecordList::showOperations);
    connect(m_table->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &CPlaybackRecordList::showOperations);
    m_table->viewport()->installEventFilter(this);
    connect(m_table, &QTableView::doubleClicked, this, &CPlaybackRecordList::onDoubleClickedRow);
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
    if (m_claim.active)
        CGlobalData::Instance()->setDownloading(this, false);
}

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

QString CPlaybackRecordList::channelName(long deviceId, int channel) const
{
    return CModelManager::Instance()->channelDisplayName(deviceId, channel);
}

QStandardItem *CPlaybackRecordList::rowItem(int row) const
{
    return m_model->item(row, DeviceColumn);
}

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
    if (!button)
        return;
    button->setIcon(QIcon(skinPath() + icon));
    // The icon's file, for whoever reads the row's state from its buttons.
    button->setProperty("iconFile", icon);
    if (!tip.isNull())
        button->setToolTip(tip);
}

void CPlaybackRecordList::onRecordSearched(long deviceId, long channel, const PYX_RecordInfo &record,
                                           int state)
{
    const QString device = deviceName(deviceId);
    if (state < 0) {
        QString text;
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
    QList<QStandardItem *> items;
    auto add = [&items](const QString &text) {
        auto *item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        items << item;
        return item;
    };
    QStandardItem *first = add(device);
    first->setToolTip(device);
    QStandardItem *channelItem = add(channelName(deviceId, record.channel));
    channelItem->setToolTip(channelItem->text());
    add(record.recordType >= 0 && record.recordType <= TypeManual ? tr(kTypeTexts[record.recordType])
                                                                  : QString::number(record.recordType));
    add(timeText(record.begin));
    add(timeText(record.end));
    const quint32 duration = static_cast<quint32>(record.end - record.begin);
    QStandardItem *length = add(durationText(duration) + QLatin1Char(' ') + sizeText(record.sizeKB));
    length->setTextAlignment(Qt::AlignHCenter);
    length->setEditable(false);
    items << new QStandardItem;
    first->setData(record.deviceId, DeviceIdRole);
    first->setData(record.channel, ChannelRole);
    first->setData(record.recordType, TypeRole);
    first->setData(static_cast<qint64>(record.begin), BeginRole);
    first->setData(static_cast<qint64>(record.end), EndRole);
    first->setData(record.sizeKB, SizeRole);
    first->setData(m_recordSource, SourceRole);
    first->setData(record.fileNumber, Field8Role);
    first->setData(slotText(record.fileName, sizeof record.fileName), NameRole);
    first->setData(record.flag28, Field28Role);
    QStandardItem *operation = items.last();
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
    m_pending << items;
    m_appendTimer->start();
}

void CPlaybackRecordList::appendPending()
{
    if (m_pending.isEmpty())
        return;
    const int count = std::min<int>(kAppendBatch, m_pending.size());
    const int first = m_model->rowCount();
    const bool updates = m_table->updatesEnabled();
    m_table->setUpdatesEnabled(false);
    // One insertion for the batch: each insertion lays out the shown rows' buttons again.
    m_model->insertRows(first, count);
    for (int i = 0; i < count; ++i) {
        const QList<QStandardItem *> &items = m_pending.at(i);
        for (int c = 0; c < items.size(); ++c)
            m_model->setItem(first + i, c, items.at(c));
    }
    m_pending.remove(0, count);
    for (int r = first; r < first + count; ++r)
        fitLength(r);
    m_table->setUpdatesEnabled(updates);
    showOperations();
    if (!m_pending.isEmpty())
        m_appendTimer->start();
}

void CPlaybackRecordList::showOperations()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const int height = m_table->isVisible() ? m_table->viewport()->height() : kUnshownSight;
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
    if (m_table->indexWidget(index))
        return;
    const QString fileIcon = index.data(FileIconRole).toString();
    const QString timeIcon = index.data(TimeIconRole).toString();
    auto *operation = new CItemOperationWidget(this);
    if (!fileIcon.isEmpty()) {
        QToolButton *file = makeButton(fileIcon, index.data(FileTipRole).toString());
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
        operation->setData(icon, iconRole);
        if (!tip.isNull())
            operation->setData(tip, iconRole + 1);
    }
    setButtonLook(group->button(row), icon, tip);
}

void CPlaybackRecordList::onClearRecordList()
{
    for (QAbstractButton *b : m_fileButtons->buttons())
        m_fileButtons->removeButton(b);
    for (QAbstractButton *b : m_timeButtons->buttons())
        m_timeButtons->removeButton(b);
    m_appendTimer->stop();
    for (const QList<QStandardItem *> &items : std::as_const(m_pending))
        qDeleteAll(items);
    m_pending.clear();
    m_model->removeRows(0, m_model->rowCount());
    m_lengthWidth = 0;
    fitColumns();
}

void CPlaybackRecordList::onIsDownloading(bool &downloading)
{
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
    copyName(r.fileName, sizeof r.fileName, item->data(NameRole).toString().toLocal8Bit(), nameLimit);
    r.begin = item->data(BeginRole).toLongLong();
    r.end = item->data(EndRole).toLongLong();
    return r;
}

void CPlaybackRecordList::onPlayRecord(int)
{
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
    if (tab >= 0)
        m_recordSource = tab == 0 ? 1 : 0;
}

void CPlaybackRecordList::claim(const PYX_RecordInfo &record)
{
    m_claim = {true, record.deviceId, record.channel, slotText(record.fileName, sizeof record.fileName)};
    CGlobalData::Instance()->setDownloading(this, true);
}

void CPlaybackRecordList::release(long deviceId, int channel, const QString &name)
{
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
        if (handle > 0) {
            item->setData(1, FileStateRole);
            setFileLook(row, QLatin1String(kCancelIcon), tr("Cancel Download"));
            claim(record);
        }
    } else if (p < kDone) {
        const int answer =
            CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), tr("Sure to cancel download?"),
                                  tr("Yes"), tr("No"), QString(), 0, -1, true);
        if (answer == 0)
            CGlobalLogic::Instance()->stopDownloadRecordFile(item->data(HandleRole).toLongLong());
    } else {
        showDownloadedFile(item->data(LocalPathRole).toString());
    }
}

int CPlaybackRecordList::findRecordRow(long deviceId, int channel, const QString &name) const
{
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
    item->setData(QString::fromLocal8Bit(localPath), LocalPathRole);
    item->setData(handle, HandleRole);
    QStandardItem *length = m_model->item(r, LengthColumn);
    if (!length || item->data(FileStateRole).toInt() != 1)
        return;
    const int p = static_cast<int>(qBound(-1000L, progress, 100000L));
    length->setData(p, ProgressRole);
    item->setData(p, ProgressRole);
    fitLength(r);
    m_table->viewport()->update();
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
    if (state != PYXEvent::DownloadRefused && state != PYXEvent::DownloadEnded)
        return;
    release(deviceId, channel, name);
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStandardItem *item = rowItem(r);
        if (item->data(NameRole).toString() != name)
            continue;
        if (state == PYXEvent::DownloadRefused) {
            item->setData(-1, FileStateRole);
            setFileLook(r, QLatin1String(kDownloadIcon), tr("Download"));
            FancyMessageBox::showMessage(tr("The current channel is being downloaded, please waiting!"));
            return;
        }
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
    switch (item->data(TimeStateRole).toInt()) {
    case TimeIdle: startTimeDownload(row); break;
    case TimeRunning:
        FancyMessageBox::showMessage(tr("the record is downloading, please wait a moment"));
        break;
    case TimeFinished: {
        CDownloadByTimeFinishedDialog dialog;
        dialog.exec();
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
    copyName(request.fileName, sizeof request.fileName, rowItem(row)->data(NameRole).toString().toLocal8Bit(),
             kKeptNameBytes);
    m_requestedLength = static_cast<int>(request.end - request.begin);
    if (CGlobalLogic::Instance()->downloadByTime(&request) > 0) {
        rowItem(row)->setData(TimeRunning, TimeStateRole);
        claim(record);
    }
}

QString CPlaybackRecordList::timeDownloadIcon(long progress) const
{
    if (progress >= kDone)
        return QLatin1String(kFlagIcon);
    int step = kIconSteps;
    // A record without length has no steps to scale by: it shows the last one.
    if (m_recordLength != 0) {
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
    if (progress <= 0)
        return;
    if (progress >= kDone)
        release(deviceId, channel, recordName);
    const int r = findRecordRow(deviceId, channel, recordName);
    if (r < 0)
        return;
    QStandardItem *item = rowItem(r);
    if (progress < kDone) {
        item->setData(TimeRunning, TimeStateRole);
    } else {
        item->setData(savedName, SavedNameRole);
        item->setData(TimeFinished, TimeStateRole);
    }
    setTimeLook(r, timeDownloadIcon(progress), QString());
}

void CPlaybackRecordList::onDownloadByTimeState(long deviceId, int channel, const QString &recordName,
                                                int state)
{
    const int r = findRecordRow(deviceId, channel, recordName);
    const bool finished = r >= 0 && rowItem(r)->data(TimeStateRole).toInt() == TimeFinished;
    if ((state == PYXEvent::DownloadRefused || state == PYXEvent::DownloadEnded) && !finished)
        release(deviceId, channel, recordName);
    if (r < 0 || finished)
        return;
    rowItem(r)->setData(TimeIdle, TimeStateRole);
    if (state == PYXEvent::DownloadRefused) {
        setTimeLook(r, QLatin1String(kTimeDownloadIcon), tr("Download"));
        FancyMessageBox::showMessage(tr("The current channel is being downloaded, please waiting!"));
    }
}

void CPlaybackRecordList::onPlayOrPause(int index)
{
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
    return CPlaybackRecordBase::eventFilter(watched, event);
}

int CPlaybackRecordList::lengthWidth(int row) const
{
    QStyleOptionViewItem option;
    option.initFrom(m_table);
    option.font = m_table->font();
    option.widget = m_table;
    const auto *delegate =
        static_cast<const CItemProcessbarDelegate *>(m_table->itemDelegateForColumn(LengthColumn));
    // The grid line takes a pixel of the column.
    return delegate->shownSize(option, m_model->index(row, LengthColumn)).width()
           + (m_table->showGrid() ? 1 : 0);
}

void CPlaybackRecordList::fitLength(int row)
{
    const int needed = lengthWidth(row);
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
    QList<int> least(ColumnCount, 0);
    least[LengthColumn] = m_lengthWidth;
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
