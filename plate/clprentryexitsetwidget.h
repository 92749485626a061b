#ifndef CLPRENTRYEXITSETWIDGET_H
#define CLPRENTRYEXITSETWIDGET_H

#include "plate/lprexchange.h"
#include "plate/lprrecords.h"

#include <QWidget>

namespace Ui {
class CLPREntryExitSetWidget;
}

// The "Entry Exit Set" tab: whether the camera watches an entry or an exit, and its name.
class CLPREntryExitSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPREntryExitSetWidget(QWidget *parent = nullptr);
    ~CLPREntryExitSetWidget() override;

    void setDeviceChannel(long deviceId, int channel) { m_bind.setDeviceChannel(deviceId, channel); }

private slots:
    void onBtnApply();
    void onUpdateGetEntryExitSetConfig(long deviceId, int channel, int function, int result);
    void onUpdateSetEntryExitSetConfig(long deviceId, int channel, int function, int result);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CLPREntryExitSetWidget *ui;
    LprRecord<LPREntryExitSetConfig> m_record;
    LprExchange m_bind;
};

#endif // CLPRENTRYEXITSETWIDGET_H
