#ifndef CLPRLEDSHOWWIDGET_H
#define CLPRLEDSHOWWIDGET_H

#include "plate/lprexchange.h"
#include "plate/lprrecords.h"

#include <QWidget>

namespace Ui {
class CLPRLedShowWidget;
}

// The LED show page: the number the lane's display shows (free spaces or an amount),
// its line and interval.
class CLPRLedShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRLedShowWidget(QWidget *parent = nullptr);
    ~CLPRLedShowWidget() override;

    void setDeviceChannel(long deviceId, int channel) { m_bind.setDeviceChannel(deviceId, channel); }

private slots:
    void onShowTypeChanged(int index);
    void onLineNoChanged(int index);
    void onUpdateGetLedShowConfig(long deviceId, int channel, int function, int result);
    void onUpdateSetLedShowConfig(long deviceId, int channel, int function, int result);
    void onBtnApply();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showLedShowConfig();

    Ui::CLPRLedShowWidget *ui;
    LprRecord<LPRLedShowConfig> m_record;
    LprExchange m_bind;
};

#endif // CLPRLEDSHOWWIDGET_H
