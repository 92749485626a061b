#ifndef CPLAYBACKSEARCHBASE_H
#define CPLAYBACKSEARCHBASE_H

#include <QDateTime>
#include <QWidget>

class CPlaybackTreePort;
class QComboBox;
class QDateTimeEdit;

// The form both record search panels share: the checkable device tree, the record
// type, begin and end, the "Search" button, and the checks on the times.
class CPlaybackSearchBase : public QWidget
{
    Q_OBJECT

public:
    CPlaybackSearchBase(QWidget *parent, int treeMode, const QString &objectName);

    CPlaybackTreePort *tree() const { return m_tree; }
    int mode() const { return m_mode; }

signals:
    void getSelectedChannels();
    void preSearchRecord();
    void noticeHasSelectedChannels(bool has);

public slots:
    virtual void onSearch() = 0;
    // 0 file mode, 1 time mode: a time-mode search covers the begin edit's day.
    void onChangeRecordPannelType(int mode);

protected:
    // The toast of a refused span (and, in time mode, the end date moved to the begin
    // date); true when the span may be searched.
    bool checkTimes();
    int currentType() const;
    QDateTime begin() const;
    QDateTime end() const;

    QComboBox *m_typeBox = nullptr;
    QDateTimeEdit *m_beginEdit = nullptr;
    QDateTimeEdit *m_endEdit = nullptr;
    CPlaybackTreePort *m_tree = nullptr;
    int m_mode = 0;
};

#endif // CPLAYBACKSEARCHBASE_H
