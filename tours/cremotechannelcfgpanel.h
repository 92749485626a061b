#ifndef CREMOTECHANNELCFGPANEL_H
#define CREMOTECHANNELCFGPANEL_H

#include <QDialog>

#include <memory>

namespace Ui {
class CRemoteChannelCfgPanel;
}

// The form of one remote channel of a decoder; no window opens it, its OK does nothing.
class CRemoteChannelCfgPanel : public QDialog
{
    Q_OBJECT

public:
    explicit CRemoteChannelCfgPanel(QWidget *parent = nullptr);
    ~CRemoteChannelCfgPanel() override;

public slots:
    void onOk();
    void onCancel();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::CRemoteChannelCfgPanel> m_ui;
};

#endif // CREMOTECHANNELCFGPANEL_H
