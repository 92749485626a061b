#ifndef CMULTICHANNELCONFIG_H
#define CMULTICHANNELCONFIG_H

#include "widgets/cboxdialog.h"

#include <QList>

#include <memory>

class QShowEvent;
namespace Ui {
class CMultiChannelConfig;
}

// The remote-preview stream of a device: on or off, compression, resolution, frame rate
// and quality, with the bit rate computed from the ladders. Works on copies of the encode
// record's two 32-byte blocks; the page copies the stream block back when OK closes it.
class CMultiChannelConfig : public CBoxDialog
{
    Q_OBJECT
public:
    static constexpr int BlockSize = 32;

    explicit CMultiChannelConfig(QWidget *parent = nullptr);
    ~CMultiChannelConfig() override;

    void initEncodeTables(int videoStandard, bool ladderFlagA, bool ladderFlagB, bool h265x);
    // The ladder's bit rate (Kb/s) of a resolution and quality 1..6; 0 outside the table.
    static int ladderRate(bool ladderA, bool ladderB, bool h265, int resolution, int quality);

    char remoteFormat[BlockSize] = {};
    char remoteCapability[BlockSize] = {};

public slots:
    void onCheckEnabledChanged(int state);
    void onChangeCurrentIndexCompression(int index);
    void onChangeCurrentIndexFrameRate(int index);
    void onChangeCurrentIndexQuality(int index);
    void onChangeCurrentIndexResolution(int index);
    void onUpdateBitRate();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshWidgets();
    int field(int offset) const;
    void setField(int offset, int value);

    int m_standard = -1;
    bool m_ladderA = false;
    bool m_ladderB = false;
    bool m_h265x = false;
    bool m_h265 = false;
    bool m_ready = false;
    QList<int> m_resolutions; // the table index of each row of the resolution list
    std::unique_ptr<Ui::CMultiChannelConfig> ui;
    QList<QWidget *> m_followers; // what the "Enable" box switches
};

#endif // CMULTICHANNELCONFIG_H
