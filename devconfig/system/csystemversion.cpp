/*
 * A read-only page for the device's version record. afterFill asks CGlobalLogic about the bound
 * device and picks a layout. A known device with login type 4 gets the UUID layout: a firmware
 * text and name built from the model, the module version, and a QR code of the UUID. Any other
 * device gets build time, run minutes, channel counts and either the cloud ID or the serial. Both
 * layouts show the firmware text and the NAT status. The QR encoder is created on first use and
 * then reused.
 */
#include "devconfig/system/csystemversion.h"

#include "devconfig/framework/cpageregistry.h"
#include "bridge/cgloballogic.h"
#include "core/cqrencoder.h"
#include "core/skin.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "ui_csystemversion.h"
#include "devconfig/framework/devconfiglog.h"

#include <QDateTime>
#include <QDebug>
#include <QPixmap>

#include <cstring>

namespace {

// Login type that selects the UUID layout; any other type, or a device that could not be looked
// up, gets the ordinary layout.
constexpr int kUuidLoginType = 4;
// Side in pixels that both the QR label and its scaled image take.
constexpr int kQrShownSide = 115;

// Text stops at the first zero byte or at the field's size, whichever comes first.
QString recordText(const char *field, size_t size)
{
    return QString::fromLocal8Bit(field, static_cast<qsizetype>(strnlen(field, size)));
}

} // namespace

CSystemVersion::CSystemVersion(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CSystemVersion>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSystemVersion"));
    initRecord(ConfigVersion, &m_record);
    ui->setupUi(this);
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonUpdate->setFixedSize(25, 25);
    ui->toolButtonUpdate->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/update.png")));
    ui->toolButtonUpdate->setIconSize(QSize(25, 25));
    ui->toolButtonUpdate->setObjectName(QStringLiteral("BtnUpdate"));
    // OK leaves the page; it stays usable after a failed read.
    setButtons(nullptr, nullptr, ui->toolButtonOK);
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    // These stay hidden in both layouts; applyDeviceKind does not touch them.
    for (QWidget *w :
         {static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->labelExChansInfo),
          static_cast<QWidget *>(ui->toolButtonUpdate), static_cast<QWidget *>(ui->labelMVProgress)})
        w->hide();
    // The page starts in the ordinary layout until the first fill.
    applyDeviceKind(-1);
}

CSystemVersion::~CSystemVersion() = default;

QString CSystemVersion::moduleVersionText(int packed)
{
    const QString hex = QString::number(static_cast<quint32>(packed), 16);
    auto part = [&](int fromRight, int digits) {
        const qsizetype start = hex.size() - fromRight;
        if (start + digits <= 0)
            return 0;
        const qsizetype from = std::max<qsizetype>(start, 0);
        return hex.mid(from, start + digits - from).toInt();
    };
    const int firstDigits = hex.size() >= 8 ? 2 : 1;
    return QStringLiteral("V%1.%2.%3.%4")
        .arg(part(6 + firstDigits, firstDigits))
        .arg(part(6, 2))
        .arg(part(4, 2))
        .arg(part(2, 2));
}

void CSystemVersion::applyDeviceKind(int kind)
{
    const bool uuid = kind == kUuidLoginType;
    const QList<QWidget *> kindRows = {
        ui->labelFirmwareVersion, ui->labelFirmwareVersion_2, ui->labelDeviceName, ui->labelDeviceName_2,
        ui->labelModel,           ui->labelModel_2,           ui->labelUUID,       ui->labelUUID_2,
        ui->labelTUTKVersion,     ui->labelTUTKVersion_2};
    const QList<QWidget *> ordinaryRows = {
        ui->label_4, ui->labelCloudID,         ui->label_2, ui->labelBuilTimeInfo,
        ui->label_3, ui->labelRunStatusInfo,   ui->label_6, ui->labelRecordChansInfo,
        ui->label_8, ui->labelAlarmInChannels, ui->label_9, ui->labelAlarmOutChannels};
    // The UUID layout and the ordinary layout swap their rows. The QR label is hidden here only
    // for ordinary devices; for UUID devices afterFill decides whether it shows.
    for (QWidget *w : kindRows)
        w->setVisible(uuid);
    for (QWidget *w : ordinaryRows)
        w->setVisible(!uuid);
    if (!uuid)
        ui->labelSnQRCode->hide();
    ui->label->setText(uuid ? tr("Hardware Version") : tr("Version"));
}

QImage CSystemVersion::makeQrImage(const char *text)
{
    if (!m_qrEncoder)
        m_qrEncoder = std::make_unique<CQREncoder>();
    // Returns a null image when the text does not encode.
    if (!m_qrEncoder->encodeData(CQREncoder::LevelM, 0, true, -1, text, 0))
        return QImage();
    const int side = m_qrEncoder->sideLength();
    // Example: with a side of 21 modules the image is 116 pixels wide, and pixels 5 to 9 in each
    // direction draw module 0.
    const int w = 5 * side + 11;
    QImage image(w, w, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int r = 5; r < 5 * side + 5; ++r) {
        for (int c = 5; c < 5 * side + 5; ++c) {
            // The column index is passed first, then the row index.
            if (m_qrEncoder->module(c / 5 - 1, r / 5 - 1))
                image.setPixel(c, r, qRgb(0, 0, 0));
        }
    }
    return image;
}

void CSystemVersion::afterFill(bool)
{
    PYX_DeviceInfo device;
    // device is read only in the UUID branch, which is reached only when this lookup succeeded.
    const bool known = CGlobalLogic::Instance()->getDeviceInfo(boundDevice().loginId(), &device) > 0;
    const int kind = known && device.loginType == kUuidLoginType ? kUuidLoginType : -1;
    applyDeviceKind(kind);
    qCDebug(lcDevConfig) << "Update System Version";
    const PYX_SystemVersionInfo &v = *m_record;
    ui->labelVersionInfo->setText(recordText(v.firmware, sizeof(v.firmware)));
    // A date or time the record cannot form makes the date-time invalid, and an invalid date-time
    // prints as empty text.
    const QDateTime built(QDate(v.buildYear, v.buildMonth, v.buildDay),
                          QTime(v.buildHour, v.buildMinute, v.buildSecond));
    if (kind != kUuidLoginType) {
        ui->labelBuilTimeInfo->setText(built.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // The run time is shown in whole minutes.
        ui->labelRunStatusInfo->setText(QString::number(v.runSeconds / 60));
        // The sum is taken in 64 bits, so two large counts cannot overflow.
        ui->labelRecordChansInfo->setText(QString::number(qint64(v.analogCount) + v.digitalCount));
        ui->labelExChansInfo->setText(QStringLiteral("0"));
        ui->labelAlarmInChannels->setText(QString::number(v.alarmIn));
        ui->labelAlarmOutChannels->setText(QString::number(v.alarmOut));
        ui->labelExtraChannel->setText(QString::number(v.extraChannels));
        // The cloud ID is shown only when both the second cloud text and the flag are set;
        // otherwise the bound device's serial is shown.
        const bool cloud = v.cloudText2[0] != 0 && v.cloudFlag != 0;
        ui->labelCloudID->setText(cloud ? recordText(v.cloudId, sizeof(v.cloudId))
                                        : recordText(boundDevice().serial(), CBoundDevice::SerialBytes));
    } else {
        const QString model = recordText(v.model, sizeof(v.model));
        if (v.buildValid >= 1) {
            ui->labelBuilTimeInfo->setText(built.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            ui->labelFirmwareVersion_2->setText(
                QStringLiteral("%1_%2").arg(model, built.date().toString(QStringLiteral("yyyyMMdd"))));
            // Example: model M with 4 analog and 4 digital channels gives "MB-8", which is shown
            // both as the device name and as the model.
            const QString name =
                QStringLiteral("%1B-%2").arg(model).arg(qint64(device.analogCount) + device.digitalCount);
            ui->labelDeviceName_2->setText(name);
            ui->labelModel_2->setText(name);
            ui->labelTUTKVersion_2->setText(moduleVersionText(v.moduleVersion));
        } else {
            for (QLabel *l :
                 {ui->labelBuilTimeInfo, ui->labelFirmwareVersion_2, ui->labelDeviceName_2, ui->labelModel_2})
                l->clear();
        }
        // The QR code is made only when the serial is marked valid. The QByteArray gives a
        // terminated copy even when the UUID fills its whole field.
        const QImage qr =
            v.serialValid >= 1 ? makeQrImage(
                QByteArray(v.uuid, static_cast<qsizetype>(strnlen(v.uuid, sizeof(v.uuid)))).constData())
                               : QImage();
        ui->labelUUID_2->setText(v.serialValid >= 1 ? recordText(v.uuid, sizeof(v.uuid)) : QString());
        // A serial that does not encode shows no code.
        ui->labelSnQRCode->setVisible(!qr.isNull());
        if (!qr.isNull()) {
            ui->labelSnQRCode->setFixedSize(kQrShownSide, kQrShownSide);
            ui->labelSnQRCode->setPixmap(QPixmap::fromImage(
                qr.scaled(kQrShownSide, kQrShownSide, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        }
    }
    static const char *const kNat[] = {QT_TR_NOOP("Disabled"), QT_TR_NOOP("Detecting DNS"),
                                       QT_TR_NOOP("Connecting"), QT_TR_NOOP("Connected")};
    // A status outside 0 to 3 shows only the NAT text followed by the slash.
    const QString status = v.natStatus >= 0 && v.natStatus < 4 ? tr(kNat[v.natStatus]) : QString();
    ui->labelNatStatus->setText(
        QStringLiteral("%1/%2").arg(recordText(v.natText, sizeof(v.natText)), status));
}

namespace {

// The page is offered whenever the panel is device-wide.
const CPageRegistry::Registration kSystemVersionPage(CPageRegistry::describe<CSystemVersion>(
    60, {
            {.function = DevFn::VersionInfo,
             .group = DevFn::GeneralGroup,
             .order = 80,
             .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Version Info"),
             .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Version Info"),
             .icon = "/buttons/VersionInfo.png",
             .image = "VersionInfo",
             .atBinding = [](const CPanelFacts &f) { return f.deviceWide(); },
             .atReply = nullptr},
        }));

} // namespace
