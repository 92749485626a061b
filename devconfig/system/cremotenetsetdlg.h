#ifndef CREMOTENETSETDLG_H
#define CREMOTENETSETDLG_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxmetatypes.h"

#include <cstdint>
#include <memory>

namespace Ui {
class CRemoteNetSetDlg;
}

// "Net Set": a new address, mask and gateway for a remote device with the account to
// log in to it. On OK it builds the address change record that the remote channel
// dialog sends through the recorder.
class CRemoteNetSetDlg : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CRemoteNetSetDlg(QWidget *parent = nullptr);
    ~CRemoteNetSetDlg() override;

    // Inputs, set before each run. Address words are four bytes, first octet first.
    void setEntryAddress(const QString &address);
    void setDisplayMaskGateway(uint32_t mask, uint32_t gateway);
    // A found device's record (the flag set), or none: the record of an earlier run stays.
    void setFoundDevice(const PYX_DigRemoteDeviceNet &device);
    void clearFoundDevice();
    void setKindWord(int kind);
    void setChannel(int channel);
    void setRecorder(uint32_t address, uint32_t mask, uint32_t gateway);

    // The record of the last acceptance; the caller wipes its password once sent.
    const PYX_DigModifyDeviceIP &record() const { return m_record; }
    void wipeRecordPassword();
    const PYX_DigRemoteDeviceNet &device() const { return m_device; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onBtnAuto();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    std::unique_ptr<Ui::CRemoteNetSetDlg> ui;
    PYX_DigModifyDeviceIP m_record{};
    PYX_DigRemoteDeviceNet m_device{};
    QString m_entryAddress;
    uint32_t m_displayMask = 0;
    uint32_t m_displayGateway = 0;
    bool m_found = false;
    int m_kind = 0;
    int m_channel = 0;
    uint32_t m_recorder = 0;
    uint32_t m_recorderMask = 0;
    uint32_t m_recorderGateway = 0;
};

#endif // CREMOTENETSETDLG_H
