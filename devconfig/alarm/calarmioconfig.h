#ifndef CALARMIOCONFIG_H
#define CALARMIOCONFIG_H

#include <QWidget>

class CAlarmInputConfig;
class CAlarmOutputConfig;
class QTabWidget;

// The alarm input and the alarm output page as two tabs under one set of Apply, OK and
// Cancel. No window opens it; the screen shows the two pages as functions of their own.
class CAlarmIOConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CAlarmIOConfig(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }

signals:
    void returnToMainPanel();

public slots:
    void onOk();
    void onApply();
    void onCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs = nullptr;
    // Made once, on the first show, and kept.
    CAlarmInputConfig *m_input = nullptr;
    CAlarmOutputConfig *m_output = nullptr;
};

#endif // CALARMIOCONFIG_H
