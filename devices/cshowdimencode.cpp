#include "devices/cshowdimencode.h"

#include "ui_cshowdimencode.h"

#include "bridge/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cqrencoder.h"
#include "devices/devicehelpers.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <utility>

CShowDimenCode::CShowDimenCode(QWidget *parent)
    : CBoxDialog(QStringLiteral("CShowDimenCode"), parent)
    , m_ui(std::make_unique<Ui::CShowDimenCode>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_CShowDimenCode"));
    m_ui->label->setText(CMainIni::getDefaultDeviceInfoCloudName());
    disconnect(closeButton(), nullptr, this, nullptr);
    connect(closeButton(), &QToolButton::clicked, this, &CShowDimenCode::onBtnClose);
}

CShowDimenCode::~CShowDimenCode() = default;

void CShowDimenCode::onBtnClose()
{
    close();
}

void CShowDimenCode::showEvent(QShowEvent *)
{
    refresh();
}

void CShowDimenCode::refresh()
{
    PYX_DeviceInfo device;
    std::memset(static_cast<void *>(&device), 0, sizeof device);
    if (CGlobalLogic::Instance()->getDeviceInfo(m_deviceId, &device) <= 0)
        std::memset(static_cast<void *>(&device), 0, sizeof device);
    // The serial is read within its 64-byte field, terminated or not.
    const QByteArray serial(device.serial, static_cast<int>(strnlen(device.serial, sizeof device.serial)));
    // Each field shows its whole text from its start: the dialog widens for a long one.
    const std::pair<QLineEdit *, QString> fields[] = {
        {m_ui->lineEditDeviceName, devicehelpers::fieldText(device.name)},
        {m_ui->labelSnQRCodeText, QString::fromLocal8Bit(serial)}};
    for (const auto &[field, text] : fields) {
        field->setText(text);
        field->setCursorPosition(0);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(text)
                               + field->minimumSizeHint().width());
    }
    m_ui->labelSnQRCodeText->show();
    resize(std::max(width(), layout()->totalMinimumSize().width()), height());
    setWindowTitle(tr("DimenCode"));

    if (!m_encoder)
        m_encoder = std::make_unique<CQREncoder>();
    m_ui->labelSnQRCode->setFixedSize(PictureSide, PictureSide);
    // A failed encoding shows no picture rather than an old or empty one.
    if (serial.isEmpty()
        || !m_encoder->encodeData(CQREncoder::LevelM, 0, true, -1, serial.constData(),
                                  static_cast<int>(serial.size()))) {
        m_side = 0;
        m_ui->labelSnQRCode->clear();
        return;
    }
    m_side = m_encoder->sideLength();

    // Each module is a 5 x 5 square inside a white margin of 5 pixels at the top and left
    // and 6 at the bottom and right. The buffer follows the symbol's size.
    const int side = pictureSide(m_side);
    const int stride = side * 3;
    m_picture = QByteArray(stride * side, char(0xFF));
    uchar *pixels = reinterpret_cast<uchar *>(m_picture.data());
    for (int y = QuietPixels; y < side - QuietPixels - 1; ++y) {
        for (int x = QuietPixels; x < side - QuietPixels - 1; ++x) {
            if (m_encoder->module(x / ModulePixels - 1, y / ModulePixels - 1))
                std::memset(pixels + y * stride + x * 3, 0, 3);
        }
    }
    const QImage image(pixels, side, side, stride, QImage::Format_RGB888);
    if (image.isNull()) {
        m_ui->labelSnQRCode->clear();
        return;
    }
    m_ui->labelSnQRCode->setPixmap(QPixmap::fromImage(
        image.scaled(PictureSide, PictureSide, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}
