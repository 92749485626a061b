#ifndef CKALENDOTIMWEEKDAYWIDGET_H
#define CKALENDOTIMWEEKDAYWIDGET_H

#include "bridge/pyxmetatypes.h"

#include <QWidget>

// One day's bar of the week plan: three bands (Normal, Motion, Alarm) over 24 hour
// cells, the day's periods painted in the skin's recording colours.
class CKalendoTimWeekDayWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMargin = 6;
    static constexpr int kBandHeight = 14;
    static constexpr int kBands = 3;

    CKalendoTimWeekDayWidget(int day, QWidget *parent = nullptr);

    int day() const { return m_day; }
    int setTimeInfo(const PYX_KalendoTimeInfo *info);
    const PYX_KalendoTimeInfo &timeInfo() const { return m_info; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_day;
    PYX_KalendoTimeInfo m_info;
};

#endif // CKALENDOTIMWEEKDAYWIDGET_H
