#ifndef CALARMPERIOD_H
#define CALARMPERIOD_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxalarmrecords.h"

#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class CAlarmPeriod;
}

// Edits a week schedule: one day (or all days) at a time, four sections shown, over a
// painted time line of the whole week. The page hands in its schedule, reads
// _weekSchedule back on getAlarmPeriod(); Cancel and Escape restore what was handed in.
class CAlarmPeriod : public CBoxDialog
{
    Q_OBJECT
public:
    enum
    {
        AllDays = 7
    };

    explicit CAlarmPeriod(QWidget *parent = nullptr);
    ~CAlarmPeriod() override;

    // Copies the schedule (or zeros for null) into the working and the undo copy and
    // shows today's sections.
    void setTimePreiod(const void *schedule, int flag);
    // The day list entry whose sections the edits show (-1 before the first schedule).
    int shownDay() const { return m_shownDay; }
    // The time line's area inside the dialog.
    QRect timeLineArea() const;

    PYX_WeekSchedule _weekSchedule{};

signals:
    void getAlarmPeriod();

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onWeekChanged(int index);
    void onTimeChanged(const QString &text);
    void onTimeStateChanged(int state);
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool checkTimeSection() const;
    void showDay(int day);
    void normalise();
    void record(bool timesToo);
    void drawTimeLine(QPainter &painter) const;
    void updateTimeLineGeometry();

    std::unique_ptr<Ui::CAlarmPeriod> ui;
    PYX_WeekSchedule _weekScheduleBackup{};
    int m_flag = 0;
    int m_shownDay = -1;
    bool _loading = false;
    int _rowY[8] = {};
    int _columnX[13] = {};
    int _lineLeft = 0;
    int _lineRight = 0;
    int _lineTop = 0;
    int _lineBottom = 0;
    int _lineWidth = 0;
    QList<QCheckBox *> _checkBoxes;
    QList<QLineEdit *> _timeEdits;
};

#endif // CALARMPERIOD_H
