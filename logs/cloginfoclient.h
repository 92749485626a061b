#ifndef CLOGINFOCLIENT_H
#define CLOGINFOCLIENT_H

#include "bridge/pyxmetatypes.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

// The Client tab of the log page: searches the client's own operation log by time span
// and operation and pages through it 128 rows at a time. The paging state lives in the
// log manager; every page request reads the criteria from the form again.
class CLogInfoClient : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PageSize = 128;

    explicit CLogInfoClient(QWidget *parent = nullptr);

    // The operation text of an operation code ("" for a code without one).
    static QString operationText(int code);

public slots:
    void onChangeSubTypeItem(int index);
    void onChangeTypeItem(int index);
    void onQueryLogInfoResult(const PYX_LogInfo &entry);
    void onSearchLogInfo();
    void onClearLogInfo();
    void onSearchPreviousLogInfo();
    void onSearchNextLogInfo();
    void ongetQueryLogInfoNumResult(int page, int count, int firstId, int lastId);
    // A page that could not be read is told with its reason, never as "No logs".
    void onQueryLogInfoFailed(int page, const QString &error);
    void onBeginDateTimeChanged(const QDateTime &dateTime);
    void onEndDateTimeChanged(const QDateTime &dateTime);
    void onBtnBackup();
    void onGetBackupLogInfo(const PYX_LogInfo &entry, int number);
    void onCreateExcel();
    void onCloseExcel();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitColumns();
    // One page request with the form's current criteria (0 new search, 1 back, 2 on).
    void queryPage(int direction);
    void hideBackup();

    QDateTimeEdit *m_beginEdit;
    QDateTimeEdit *m_endEdit;
    QComboBox *m_typeBox;
    QComboBox *m_subTypeBox;
    QToolButton *m_searchButton;
    QToolButton *m_previousButton;
    QToolButton *m_nextButton;
    QToolButton *m_backupButton;
    QWidget *m_backupFiller;
    QTableView *m_table;
    QStandardItemModel *m_model;
    // The logged-in user's name, read once for each page.
    QString m_pageUser;
    // The direction of the last page request.
    int m_direction = 0;
};

#endif // CLOGINFOCLIENT_H
