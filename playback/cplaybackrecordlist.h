#ifndef CPLAYBACKRECORDLIST_H
#define CPLAYBACKRECORDLIST_H

#include "bridge/pyxmetatypes.h"
#include "playback/cplaybackrecordbase.h"
#include "playback/csearchnames.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QString>

#include <deque>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;
class QToolButton;

// The file-mode record panel: one table row per record file found. A row plays on a
// double-click or the play button, downloads the whole file (progress in the row,
// cancel on a second click) or a stretch of it, and shows a local or downloaded file's
// folder.
class CPlaybackRecordList : public CPlaybackRecordBase
{
    Q_OBJECT

public:
    // Item data roles of a row's column-0 item.
    enum Role
    {
        ProgressRole = Qt::UserRole, // download by file, per mille (also on column 5)
        Field8Role = 54,
        DeviceIdRole = 55,
        ChannelRole = 56,
        TypeRole = 58,
        BeginRole = 59,
        EndRole = 60,
        SizeRole = 61,
        SourceRole = 62,
        NameRole = 68,
        LocalPathRole = 69,
        HandleRole = 70,
        FileStateRole = 71,
        SavedNameRole = 72,
        TimeStateRole = 73,
        Field28Role = 76,
        // On the operation item: the icon file and tooltip of the file and the time button (no
        // icon, no button), read when the row's buttons are made.
        FileIconRole = 80,
        FileTipRole = FileIconRole + 1,
        TimeIconRole = 82,
        TimeTipRole = TimeIconRole + 1
    };
    enum Column
    {
        DeviceColumn = 0,
        ChannelColumn,
        TypeColumn,
        BeginColumn,
        EndColumn,
        LengthColumn,
        OperationColumn,
        ColumnCount
    };
    // Download-by-time states of a row.
    enum TimeState
    {
        TimeIdle = 0,
        TimeRunning = 1,
        TimeFinished = 2
    };
    // A record whose +28 holds this value takes no action from its file button.
    static constexpr int kInertFlag = 7;
    static constexpr int kDone = 1000;
    static constexpr int kIconSteps = 16;

    CPlaybackRecordList(int firstWndNo, QWidget *parent);
    ~CPlaybackRecordList() override;

    QTableView *table() const { return m_table; }
    QStandardItemModel *model() const { return m_model; }
    bool isDownloadClaimed() const { return m_claim.active; }
    // The names of a device channel a search asks for, read now.
    void noteChannel(long deviceId, int channel) { m_names.note(deviceId, channel); }
    // Whether found records wait to be listed.
    bool isFilling() const { return !m_pending.empty(); }

    // The clock a batch's time is counted by, in nanoseconds; a monotonic clock when null.
    static void setBatchClock(std::function<qint64()> clock);

    static QString sizeText(qint64 kilobytes);
    static QString durationText(quint32 seconds);

signals:
    void playAlarmRecord(const PYX_RecordInfo &record);
    void playRecords(const QList<PYX_RecordInfo> &records);
    void playbackStoped(bool stopped);
    void playbackPaused(bool paused);
    void emitSetPos(int, int);

public slots:
    void onRecordSearched(long deviceId, long channel, const PYX_RecordInfo &record, int state);
    void onClearRecordList();
    void onIsDownloading(bool &downloading);
    void onDoubleClickedRow(const QModelIndex &index);
    void onRecordTypeSearch(int type);
    void onGetRecordSource(int tab);
    void onOpenFile(int row);
    void onTimeDownloadBtnClicked(int row);
    void onUpdateDownloadFilesPos(long deviceId, int channel, int handle, const QByteArray &recordName,
                                  const QByteArray &localPath, long progress);
    void onUpdateDownloadFileState(long deviceId, int channel, const QByteArray &recordName, int state);
    void onDownloadByTimePosChanged(long deviceId, int channel, int handle, const QString &savedName,
                                    const QString &recordName, long progress);
    void onDownloadByTimeState(long deviceId, int channel, const QString &recordName, int state);

    void onPlayOrPause(int index) override;
    void StopPlayback(int wndNo) override;
    void onPreFrame(int wndNo) override;
    void onNextFrame(int wndNo) override;
    void onPlayRecord(int index) override;
    void onPlaybackFasted(int index) override;
    void onPlaybackSlowed(int index) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Columns that fit the table without a sideways scroll, the length at least as wide as its texts.
    void fitColumns();
    // Appends the found records waiting since the last turn of the event loop, a batch at a time.
    void appendPending();
    // Forgets the found records not listed yet.
    void dropPending();
    // Gives the rows in sight their operation buttons; rows out of sight have none until shown.
    void showOperations();
    void makeOperations(int row);
    // Sets a row's file or time button look, kept in the row for when its buttons are made.
    void setFileLook(int row, const QString &icon, const QString &tip);
    void setTimeLook(int row, const QString &icon, const QString &tip);
    void setOperationLook(QButtonGroup *group, int iconRole, int row, const QString &icon,
                          const QString &tip);
    // Widens the length column when that row's length cell needs more room.
    void fitLength(int row);
    int lengthWidth(int row) const;
    // The width at which the type column reads every record type whole.
    int typeWidth() const;
    // The one download this list runs at a time, by the file it fetches; kept apart
    // from the rows so that its end frees it after a clear too.
    struct Claim
    {
        bool active = false;
        long deviceId = 0;
        int channel = 0;
        QString name;
    };

    PYX_RecordInfo recordFromItem(int row, int nameLimit) const;
    int findRecordRow(long deviceId, int channel, const QString &name) const;
    QString timeDownloadIcon(long progress) const;
    QStandardItem *rowItem(int row) const;
    QToolButton *makeButton(const QString &icon, const QString &tip);
    void setButtonLook(QAbstractButton *button, const QString &icon, const QString &tip) const;
    void claim(const PYX_RecordInfo &record);
    void release(long deviceId, int channel, const QString &name);
    void startTimeDownload(int row);
    // Opens the folder of a local file, or of a file inside the download folder.
    void showLocalFile(const QString &path);
    void showDownloadedFile(const QString &path);
    // Shows the folder of a file in the file manager; the toast tells when it cannot.
    static void showFolderOf(const QString &file);

    QStandardItemModel *m_model = nullptr;
    // The widest length cell since the list was last emptied.
    int m_lengthWidth = 0;
    QTableView *m_table = nullptr;
    QButtonGroup *m_fileButtons = nullptr;
    QButtonGroup *m_timeButtons = nullptr;
    int m_recordSource = 1;
    int m_recordTypeFilter = 0;
    Claim m_claim;
    // A found record waiting for its row, with the search source of its reply.
    struct PendingRecord
    {
        PYX_RecordInfo record;
        long deviceId;
        int source;
    };
    QList<QStandardItem *> rowItems(const PendingRecord &found);
    // Chunked: a long fill's records are never copied whole as more come.
    std::deque<PendingRecord> m_pending;
    // Rows of the next batch, paced by the time the last one took; a fill's first batch.
    static constexpr int kFirstBatch = 100;
    int m_batch = kFirstBatch;
    // Names of the device channels searched, read as the search is made.
    CSearchNames m_names;
    // A record time as local text.
    QString timeText(qint64 seconds);
    // The local zone's offset from UTC in seconds, by hour since 1970.
    QHash<qint64, int> m_zoneOffsets;
    QTimer *m_appendTimer = nullptr;
    int m_recordLength = 1000;
    int m_requestedLength = 1000;
};

#endif // CPLAYBACKRECORDLIST_H
