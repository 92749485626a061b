/*
 * Declares the gate control tab, which owns one automatic gate record and the device-channel
 * binding used to read it, write it and filter replies.
 */
#ifndef CLPRAUTOCONROLGATEWIDGET_H
#define CLPRAUTOCONROLGATEWIDGET_H

#include "plate/lprexchange.h"
#include "plate/lprrecords.h"

#include <QWidget>

namespace Ui {
class CLPRAutoConrolGateWidget;
}

// The "Auto Control Gate" tab: automatic gate control at the entry and at the exit.
class CLPRAutoConrolGateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRAutoConrolGateWidget(QWidget *parent = nullptr);
    ~CLPRAutoConrolGateWidget() override;

    // Chooses the device and channel used by every read, write and reply check.
    void setDeviceChannel(long deviceId, int channel) { m_bind.setDeviceChannel(deviceId, channel); }

private slots:
    void onBtnApply();
    void onUpdateGetAutoControlGateConfig(long deviceId, int channel, int function, int result);
    void onUpdateSetAutoControlGateConfig(long deviceId, int channel, int function, int result);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CLPRAutoConrolGateWidget *ui;
    // Read into when the tab is shown and written from on Apply.
    LprRecord<LPRAutoControlGateConfig> m_record;
    LprExchange m_bind;
};

#endif // CLPRAUTOCONROLGATEWIDGET_H
