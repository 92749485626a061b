#ifndef CKALENDOPERIODWIDGET_H
#define CKALENDOPERIODWIDGET_H

#include "bridge/pyxmetatypes.h"

#include <QDialog>
#include <QList>

#include <memory>

class QCheckBox;
class QTimeEdit;

namespace Ui {
class CKalendoPeriodWidget;
}

// "Record Plan Time": edits the six periods of one day of a week plan copy and copies
// that day to other days of the week.
class CKalendoPeriodWidget : public QDialog
{
    Q_OBJECT

public:
    CKalendoPeriodWidget(const PYX_KalendoTimeInfo *info, int day, QWidget *parent = nullptr);
    ~CKalendoPeriodWidget() override;

    int getTimeInfo(PYX_KalendoTimeInfo *out) const;

public slots:
    void onBtnOK();
    void onBtnCancel();
    void onSelectAllWeek(int state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::CKalendoPeriodWidget> ui;
    PYX_KalendoTimeInfo m_info;
    int m_day;
    QList<QTimeEdit *> m_starts;
    QList<QTimeEdit *> m_ends;
    QList<QCheckBox *> m_normal;
    QList<QCheckBox *> m_motion;
    QList<QCheckBox *> m_alarm;
    QList<QCheckBox *> m_weekDays;
};

#endif // CKALENDOPERIODWIDGET_H
