#ifndef CWAITINGWIDGET_H
#define CWAITINGWIDGET_H

#include <QDialog>

class QLabel;
class QToolButton;

// A frameless countdown box with a message, the remaining seconds and a Cancel button.
// When the count runs out the box hides and emits sig_timeout().
class CWaitingWidget : public QDialog
{
    Q_OBJECT

public:
    CWaitingWidget(int seconds, const QString &text, QWidget *parent = nullptr);

    bool start();
    bool stop();
    void setContentText(const QString &text);

    int remainingSeconds() const { return m_remaining; }
    bool isCounting() const { return m_timerId != 0; }
    QLabel *timerLabel() const { return m_labelTimer; }
    QLabel *contentLabel() const { return m_labelContent; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void sig_timeout();

public slots:
    void onCancel();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void showRemaining();

    QLabel *m_labelContent;
    QLabel *m_labelTimer;
    QToolButton *m_cancel;
    int m_total;
    int m_remaining;
    int m_timerId = 0;
};

#endif // CWAITINGWIDGET_H
