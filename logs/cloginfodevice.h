#ifndef CLOGINFODEVICE_H
#define CLOGINFODEVICE_H

#include "bridge/pyxmetatypes.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

class CLogStorage;
class QComboBox;
class QDateTimeEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

// The Device tab of the log page: searches the log a device keeps (by time, log type
// and device), shows the library's pages with previous and next page buttons, clears
// a device's log and, for devices that have it, opens the log storage setting. Paging
// is offered only while the form shows the criteria of the last search.
class CLogInfoDevice : public QWidget
{
    Q_OBJECT

public:
    static constexpr int AbilityConfigId = PYXConfig::Ability;
    static constexpr int AbilitySize = 200;
    static constexpr int LogStorageAbilityByte = 195;

    explicit CLogInfoDevice(QWidget *parent = nullptr);
    ~CLogInfoDevice() override;

    // The device list, refilled by the log page.
    QComboBox *deviceBox() const { return m_deviceBox; }

    // Sets the type, detail and remark texts of one entry.
    void parseDeviceLogInfo(int logType, int code, const QString &info);

public slots:
    void onSearchDeviceLogInfo();
    void onDeviceLogInfoSearch(const PYX_LogInfo &entry, int flag);
    void onSetBtnState(long deviceId, int hasPrevious, int hasNext);
    void onCurrenIndexDeviceName(int index);
    void onCurrenIndexType(int index);
    void onDateTimeChangedEnd(const QDateTime &dateTime);
    void onDateTimeChangedBegin(const QDateTime &dateTime);
    void onSearchPreviousLogInfo();
    void onSearchNextLogInfo();
    void onUpdateDevicesInfo(int phase);
    void onClearDevLog();
    void onGetDevLogFunction();
    void onGetDevLogConfig();
    void onDeviceConfigUpdate(long deviceId, int channel, int configId, const char *data, int length,
                              int result);
    void onDeviceConfigSaved(long deviceId, int channel, int configId, int result);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Criteria
    {
        QDateTime begin;
        QDateTime end;
        int type = -1;
        int device = -1;
        bool operator==(const Criteria &) const = default;
    };
    Criteria currentCriteria() const;
    // Page buttons as last reported when the criteria equal the last search's.
    void applyCriteria(const Criteria &criteria);
    void setPageButtons(bool previous, bool next);
    void clearRows();
    void requestPage(int page);
    // Columns that fit the table without a sideways scroll, the remark taking the rest.
    void fitColumns();

    QDateTimeEdit *m_beginEdit;
    QDateTimeEdit *m_endEdit;
    QComboBox *m_typeBox;
    QComboBox *m_deviceBox;
    QToolButton *m_searchButton;
    QToolButton *m_clearButton;
    QToolButton *m_setButton;
    QToolButton *m_previousButton;
    QToolButton *m_nextButton;
    QTableView *m_table;
    QStandardItemModel *m_model;
    CLogStorage *m_storage;

    Criteria m_searched;
    bool m_hasPrevious = false;
    bool m_hasNext = false;
    long m_deviceId = -1;
    bool m_tracking = true;
    // The configuration read of this view still open (-1 none), and the device of
    // the storage save still open (-1 none).
    int m_openConfigId = -1;
    long m_openSaveDevice = -1;
    // Reply buffers of the reads, and how many reads into each are unanswered: the
    // library writes into a buffer until its reply, so one still awaited outlives
    // the view (the bridge frees it when the library stops).
    char *m_ability;
    char *m_storageRecord;
    int m_abilityReads = 0;
    int m_storageReads = 0;

    QString m_typeText;
    QString m_detailText;
    QString m_remarkText;
};

#endif // CLOGINFODEVICE_H
