#ifndef CWIZARDDLG_H
#define CWIZARDDLG_H

#include <QDialog>

class CWaitingWidget;
class QCheckBox;
class QLabel;
class QRadioButton;
class QToolButton;

// The greeting after a local login: add every device the LAN search found, or go to the
// device manager page and add devices by hand; with the switch that turns it off.
class CWizardDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CWizardDlg(QWidget *parent = nullptr);
    ~CWizardDlg() override;

    void setDontShowVisible(bool visible);
    CWaitingWidget *waitingWidget() const { return m_waiting; }

    QLabel *labelTip = nullptr;
    QRadioButton *radioButtonAutoAdd = nullptr;
    QRadioButton *radioButtonManualAdd = nullptr;
    QCheckBox *checkBoxDontShow = nullptr;
    QToolButton *toolButtonNext = nullptr;
    QToolButton *toolButtonCancel = nullptr;

signals:
    void sig_action(int functionId);

public slots:
    void onNext();
    void onAddAllNearbyDevice();
    void onNextDontShowStateChanged(int state);

private:
    void setupForm();

    CWaitingWidget *m_waiting = nullptr;
};

#endif // CWIZARDDLG_H
