#ifndef CENCODEMEDIACONFIG_H
#define CENCODEMEDIACONFIG_H

#include "devconfig/framework/cconfigpagebase.h"
#include "devconfig/media/encodetables.h"

#include "bridge/pyxmediarecords.h"

#include <memory>

class CMultiChannelConfig;
class QCheckBox;
class QComboBox;
class QShowEvent;
namespace Ui {
class CEncodeMediaConfig;
}

// The main and extra stream formats of the bound channel, its profile and smart
// encoding, and the remote-preview stream. Stream changes ask the library for fitting
// bit rates; a resolution change refits the extra stream into what the device's
// encoding capacity leaves.
class CEncodeMediaConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CEncodeMediaConfig(QWidget *parent = nullptr);
    ~CEncodeMediaConfig() override;

    // The rate fit of a stream into a budget of pixels per second (fps capped at `ceiling`).
    static void fitStreamToBudget(int *res, int *fps, qint64 budget, int standard, int ceiling);
    CMultiChannelConfig *previewDialog() const { return m_preview; }

signals:
    void getCodeStearmValue(char *record, int recordChannel, int stream, int *values);
    void getCodeStreamValueByFrameChanged(char *record, int recordChannel, char *previous, int stream,
                                          int *values);

public slots:
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void onUpdateQualifiedRate(int stream, char *values);
    void onUpdateEncodeBitRateValue(int stream, char *values, int current);
    void onChangeCurrentIndexCompressionMain(int index);
    void onChangeCurrentIndexCompressionExtra(int index);
    void onChangeCurrentIndexResolutionMain(int index);
    void onChangeCurrentIndexResolutionExtra(int index);
    void onChangeCurrentIndexQualityMain(int index);
    void onChangeCurrentIndexQualityExtra(int index);
    void onChangeCurrentIndexFPSMain(int index);
    void onChangeCurrentIndexFPSExtra(int index);
    void onChangeCurrentIndexStreamCtrlMain(int index);
    void onChangeCurrentIndexStreamCtrlExtra(int index);
    void onChangeCurrentIndexSmartH264Main(int index);
    void onChangeCurrentIndexSmartH264Extra(int index);
    void onExtraVideoCheckStateChanged(int state);
    void on_btnSet_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    QString validate() override;
    void beforeSave() override;

private:
    struct StreamBoxes
    {
        QComboBox *compression;
        QComboBox *resolution;
        QComboBox *quality;
        QComboBox *fps;
        QComboBox *control;
        QComboBox *bitRate;
        QComboBox *iFrame;
        QCheckBox *video;
        QCheckBox *audio;
        QComboBox *smart;
    };

    PYX_EncodeChannelInfo *entry() const;
    PYX_EncodeStreamInfo &stream(int s) const;
    int pixels(int res) const;
    int offeredAt(const int32_t *offered, int position) const;
    void copyToTransferSlot(int s);
    void request(int s);
    void fillBitRateList(QComboBox *box, const int32_t *values, int threshold);
    void fillSmartLists(int compression);
    void setExtraStreamEnabled(bool on);
    void applySmartLock(int s, int index);
    void rebuildExtraStream();
    void fillFrameRates(QComboBox *box, int count);
    // Selects the row, or none for an index outside the list (reckoned wide: indexes come from the device).
    void select(QComboBox *box, qint64 index);

    std::unique_ptr<Ui::CEncodeMediaConfig> ui;
    PYX_EncodeConfigAll *m_record = nullptr;
    StreamBoxes m_boxes[2] = {};
    PYX_EncodeChannelInfo m_entryCopy = {};
    EncodeTables::ChannelEntry m_entry;
    bool m_hasEntry = false;
    int m_standard = 0;
    int m_channel = -1;
    bool m_ready = false;
    bool m_rebuildPending = false;
    bool m_reselecting = false;
    bool m_profileShown = false;
    int m_profileFilled = -1;
    bool m_h265x = false;
    int32_t m_values[2][32] = {};
    int32_t m_extraRequest[32] = {};
    CMultiChannelConfig *m_preview = nullptr;
};

#endif // CENCODEMEDIACONFIG_H
