#ifndef CSHOWDIMENCODE_H
#define CSHOWDIMENCODE_H

#include "widgets/cboxdialog.h"

#include <QByteArray>

#include <memory>

namespace Ui {
class CShowDimenCode;
}
class CQREncoder;

// Shows a managed device's name and cloud ID with the cloud ID as a QR code. The device
// record is read again and the code drawn afresh at every show.
class CShowDimenCode : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CShowDimenCode(QWidget *parent = nullptr);
    ~CShowDimenCode() override;

    void setDeviceId(long deviceId) { m_deviceId = deviceId; }

    // Module size and white margins of the picture, in pixels.
    static constexpr int ModulePixels = 5;
    static constexpr int QuietPixels = 5;
    static constexpr int PictureSide = 115;
    // Picture side for a symbol of n modules.
    static int pictureSide(int modules) { return ModulePixels * modules + 2 * QuietPixels + 1; }

public slots:
    void onBtnClose();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    std::unique_ptr<Ui::CShowDimenCode> m_ui;
    long m_deviceId = 0;
    std::unique_ptr<CQREncoder> m_encoder;
    int m_side = 0;
    QByteArray m_picture; // 24-bit RGB rows without gaps
};

#endif // CSHOWDIMENCODE_H
