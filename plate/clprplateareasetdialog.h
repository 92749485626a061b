#ifndef CLPRPLATEAREASETDIALOG_H
#define CLPRPLATEAREASETDIALOG_H

#include "plate/lprexchange.h"
#include "plate/lprrecords.h"
#include "widgets/cboxdialog.h"

#include <QByteArray>

class CCheckCombox;

namespace Ui {
class CLPRPlateAreaSetDialog;
}

// The plate area and its settings on a captured picture: area and trigger line, plate
// prefix, plate types, vehicle filters and plate widths (plate function 12).
class CLPRPlateAreaSetDialog : public CBoxDialog
{
    Q_OBJECT

public:
    static constexpr int kMinPlateWidth = 50;
    static constexpr int kMaxPlateWidth = 250;

    explicit CLPRPlateAreaSetDialog(QWidget *parent = nullptr);
    ~CLPRPlateAreaSetDialog() override;

    void setDeviceChannel(long deviceId, int channel) { m_bind.setDeviceChannel(deviceId, channel); }
    int setAreaConfig(const LPRAreaSetConfig *record, const QString &picturePath);
    const LPRAreaSetConfig &workingRecord() const { return m_record; }

    // A check list's mask, and a check list set from a mask.
    static int maskOf(const CCheckCombox *list);
    static void setMask(CCheckCombox *list, int mask);

signals:
    void setMaxOrMinPlateSize(int maxWidth, int minWidth);

private slots:
    void onCurrentProvinecNameChanged(int row);
    void onCurrentCityNameChanged(int row);
    void onUpdateCapturePic(const QString &path);
    void onUpdateConfig(int, long, int, char *, int);
    void onOK();
    void onApply();
    void onCancel();
    void onStateChanged(int state);
    void onMaxPlateCodeWidthChanged(const QString &text);
    void onMinPlateCodeWidthChanged(const QString &text);
    void onUpdateGetLPRAreaSetConfig(long deviceId, int channel, int function, int result);
    void onUpdateSetLPRAreaSetConfig(long deviceId, int channel, int function, int result);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool collect();
    void emitPlateSizes();

    Ui::CLPRPlateAreaSetDialog *ui;
    LprExchange m_bind;
    QString m_path;
    LprRecord<LprAreaBuffer> m_buffer;
    LPRAreaSetConfig m_record{};
};

#endif // CLPRPLATEAREASETDIALOG_H
