/*
 * Builds a frameless dialog that shows a captured picture above a line naming its device and
 * channel, with Save and Cancel mapped to accept and reject. setCaptureInfo looks up the device
 * through CGlobalLogic, fills the text, then loads the picture through CBoundedFile. It keeps the
 * full image in m_image and shows a scaled copy.
 */
#include "mainwindow/cplaceholdercapturedialog.h"

#include "bridge/cgloballogic.h"

#include "core/cboundedfile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

CPlaceholderCaptureDialog::CPlaceholderCaptureDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_picture(new QLabel(this))
    , m_info(new QLabel(this))
{
    setObjectName(QStringLiteral("BoxDialog_CCaptureDlg"));
    setWindowTitle(tr("Capture Infomation"));
    auto *layout = new QVBoxLayout(this);
    m_picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_info);
    auto *buttons = new QHBoxLayout;
    auto *save = new QToolButton(this);
    save->setObjectName(QStringLiteral("CommonToolButton"));
    save->setText(tr("Save"));
    auto *cancel = new QToolButton(this);
    cancel->setObjectName(QStringLiteral("CommonToolButton"));
    cancel->setText(tr("Cancel"));
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QToolButton::clicked, this, &QDialog::accept);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
    resize(800, 500);
}

int CPlaceholderCaptureDialog::setCaptureInfo(long deviceId, int channel, int /*reason*/,
                                              const QString &picturePath)
{
    // Zero-initialised, so the name reads as empty if the lookup fills nothing.
    PYX_DeviceInfo device{};
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    // Forces a terminator in the last byte so fromLocal8Bit never reads past the array.
    device.name[sizeof device.name - 1] = '\0';
    // Channels are shown one-based: channel 0 appears as "1" after the device name.
    m_info->setText(QStringLiteral("%1  %2").arg(QString::fromLocal8Bit(device.name)).arg(channel + 1));

    const QImage image = CBoundedFile::loadImage(picturePath);
    // The text is already updated when the picture fails to load; the previous picture and m_image
    // stay as they were.
    if (image.isNull())
        return -1;
    m_image = image;
    // Scaled to fit within 760 by 400 keeping its proportions: a 1920 by 1080 picture shows at
    // about 711 by 400.
    m_picture->setPixmap(QPixmap::fromImage(m_image.scaled(760, 400, Qt::KeepAspectRatio)));
    return 0;
}
