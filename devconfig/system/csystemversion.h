#ifndef CSYSTEMVERSION_H
#define CSYSTEMVERSION_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmetatypes.h"

#include <QImage>

#include <memory>

class CQREncoder;

namespace Ui {
class CSystemVersion;
}

// What a device reports about itself (id 1, read only); devices added by UUID get a
// second layout with the UUID and its QR code.
class CSystemVersion : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CSystemVersion(QWidget *parent = nullptr);
    ~CSystemVersion() override;

    // "V%1.%2.%3.%4" of a module version packed as hexadecimal digit pairs.
    static QString moduleVersionText(int packed);
    // The QR code of a text: 5 x 5 pixels a module, a quiet zone of 5 pixels at the top
    // and left and 6 at the bottom and right; null when the text does not encode.
    QImage makeQrImage(const char *text);

protected:
    void afterFill(bool ok) override;

private:
    void applyDeviceKind(int kind);

    std::unique_ptr<Ui::CSystemVersion> ui;
    PYX_SystemVersionInfo *m_record = nullptr;
    std::unique_ptr<CQREncoder> m_qrEncoder;
};

#endif // CSYSTEMVERSION_H
