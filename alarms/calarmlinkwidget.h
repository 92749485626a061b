#ifndef CALARMLINKWIDGET_H
#define CALARMLINKWIDGET_H

#include <QWidget>

#include <memory>

class QShowEvent;

namespace Ui {
class CAlarmLinkWidget;
}

// Alarm kinds of a linkage form.
enum AlarmLinkType
{
    AlarmLinkVideoLoss = 0,
    AlarmLinkInput = 1,
    AlarmLinkMotion = 2,
    AlarmLinkVideoAnalyse = 3,
    AlarmLinkBlind = 4,
};

// A client-side alarm linkage form for one alarm kind: enable, sound with its
// file, automatic watching with an ignore time, and the alarm port and video
// channel lists. Each kind shows only the rows that suit it. What the operator
// enters stays in the widgets: nothing is read back, stored or sent.
class CAlarmLinkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkWidget(QWidget *parent = nullptr);
    ~CAlarmLinkWidget() override;

    // Takes effect at the next show; rows once hidden stay hidden.
    void setType(int type);
    int type() const { return m_type; }

public slots:
    void onBtnBrowse();
    void onBtnApply();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::CAlarmLinkWidget> ui;
    int m_type = AlarmLinkInput;
};

#endif // CALARMLINKWIDGET_H
