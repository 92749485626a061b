#ifndef CDIGICHANNELCFGPANEL_H
#define CDIGICHANNELCFGPANEL_H

#include <QDialog>

#include <memory>

namespace Ui {
class CDigiChannelCfgPanel;
}

class QDropEvent;
class QTreeWidgetItem;

// The form of a decoder's digital channels. It reads nothing from the decoder and
// writes nothing to it: apart from Close, its buttons and fields have no effect.
class CDigiChannelCfgPanel : public QDialog
{
    Q_OBJECT

public:
    explicit CDigiChannelCfgPanel(QWidget *parent = nullptr);
    ~CDigiChannelCfgPanel() override;

    // The form keeps no device.
    void setDeviceId(const long &deviceId);

public slots:
    void onUpdateConfig();
    void onBtnUpdate();
    void onBtnSave();
    void onBtnDelete();
    void onBtnInsert();
    void onBtnCancel();
    void onEnableChanged(bool on);
    void onTimeCheckChanged(bool on);
    void onSingleCfgNumChanged(const QString &text);
    void onStayTimeChanged(const QString &text);
    void onStayTimeChanged();
    void onCurrentChannelChanged(int index);
    void onDropEvent(QDropEvent *event);
    void onLinkModeChanged(int index);
    void onTreeItemClicked(QTreeWidgetItem *item, int column);
    void onTreeItemDoubleClicked(QTreeWidgetItem *item, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::CDigiChannelCfgPanel> m_ui;
};

#endif // CDIGICHANNELCFGPANEL_H
