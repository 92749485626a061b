/*
 * A dialog that changes a LAN device's network settings, found by its serial and MAC.
 * setDeviceInfo must be called first: it stores both values, clears earlier state and fills the
 * form from the LAN record, and its result tells the caller whether to show the dialog. The
 * automatic-address and modify buttons send requests to CGlobalLogic whose answers come back later
 * through its signals. Each button records the device id it waits for, and the matching slot
 * ignores answers for other ids or when nothing is pending (-1), then resets that id. A successful
 * change closes the dialog with accept.
 */
#include "devices/cmodifydeviceip.h"

#include "ui_cmodifydeviceip.h"

#include "bridge/cgloballogic.h"
#include "bridge/recordhelpers.h"
#include "devices/devicehelpers.h"
#include "widgets/fancymessagebox.h"
#include "devices/deviceslog.h"
#include "widgets/cnumberfield.h"

#include <QDebug>
#include <QLabel>

#include <algorithm>

#include <cstring>

using devicehelpers::fieldText;

namespace {

// An address read as four dot-separated numbers, one byte each; parts not read stay 0.
quint32 addressValue(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | (i < parts.size() ? (parts.at(i).toUInt() & 0xFF) : 0);
    return value;
}

// Ones from the top followed only by zeros (all ones passes, all zeros does not).
bool isContiguousMask(quint32 mask)
{
    if (mask == 0)
        return false;
    const quint32 inverted = ~mask;
    return (inverted & (inverted + 1)) == 0;
}

QString dotted(quint32 v)
{
    // Space-separated, and used only for the debug log below.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(v >> 24)
        .arg((v >> 16) & 0xFF)
        .arg((v >> 8) & 0xFF)
        .arg(v & 0xFF);
}

} // namespace

CModifyDeviceIP::CModifyDeviceIP(QWidget *parent)
    : CBoxDialog(QStringLiteral("CModifyDeviceIP"), parent)
    , m_ui(std::make_unique<Ui::CModifyDeviceIP>())
{
    m_ui->setupUi(this);
    // This dialog keeps its form's name.
    setObjectName(QStringLiteral("CModifyDeviceIP"));
    closeButton()->hide();
    setWindowTitle(tr("Modify device IP"));
    std::memset(static_cast<void *>(&m_lanInfo), 0, sizeof m_lanInfo);
    std::memset(static_cast<void *>(&m_autoLanInfo), 0, sizeof m_autoLanInfo);
    std::memset(static_cast<void *>(&m_modifyInfo), 0, sizeof m_modifyInfo);

    // Both ports are limited to 1 to 65535, even though the port and MAC fields are hidden.
    CNumberField::declare(m_ui->lineEditHttpPort, 1, 65535);
    CNumberField::declare(m_ui->lineEditTcpPort, 1, 65535);
    for (QWidget *w :
         {static_cast<QWidget *>(m_ui->labelHttpPort), static_cast<QWidget *>(m_ui->lineEditHttpPort),
          static_cast<QWidget *>(m_ui->labelTcpPort), static_cast<QWidget *>(m_ui->lineEditTcpPort),
          static_cast<QWidget *>(m_ui->labelMac), static_cast<QWidget *>(m_ui->lineEditMac)})
        w->hide();
    m_ui->lineEditMac->setEnabled(false);
    // The form stands at a fixed place: where a language's captions need more room than it
    // has, the form and the dialog widen by that much.
    for (QLabel *label : {m_ui->labelIPAddress, m_ui->labelNetMask, m_ui->labelDefaultGateWay,
                          m_ui->labelName, m_ui->labelPassword})
        label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()));
    // For example, if the captions need a layout minimum of 320 and the form is 300 wide, both the
    // form and the dialog grow by 20.
    const int lacking =
        m_ui->layoutWidget->layout()->totalMinimumSize().width() - m_ui->layoutWidget->width();
    if (lacking > 0) {
        m_ui->layoutWidget->resize(m_ui->layoutWidget->width() + lacking, m_ui->layoutWidget->height());
        resize(width() + lacking, height());
    }

    connect(m_ui->toolButtonAutoGetAddress, &QToolButton::clicked, this,
            &CModifyDeviceIP::onbtnAutoGetAddress);
    connect(m_ui->toolButtonModify, &QToolButton::clicked, this, &CModifyDeviceIP::onbtnModifyIPAddress);
    connect(m_ui->toolButtonCancel, &QToolButton::clicked, this, &CModifyDeviceIP::onbtnClose);
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    connect(bridge, &CGlobalLogic::updateGetAutoGetAddressInfo, this,
            &CModifyDeviceIP::onUpdateGetAutoGetAddressInfo);
    connect(bridge, &CGlobalLogic::updateModifyDeviceIPResult, this,
            &CModifyDeviceIP::onUpdateModifyDeviceIPResult);
}

CModifyDeviceIP::~CModifyDeviceIP() = default;

QByteArray CModifyDeviceIP::deviceKey() const
{
    // The key has the form serial_mac, the same form CItemModifyIPDelegate builds for the search
    // results.
    return m_serial.toLocal8Bit() + '_' + m_mac.toLocal8Bit();
}

long CModifyDeviceIP::lookUpDeviceId() const
{
    PYX_DeviceInfo device;
    device.deviceId = 0;
    // If the key has no device, the id is 0, and later requests go out with that id.
    if (CGlobalLogic::Instance()->getDeviceByID(deviceKey().constData(), &device) <= 0)
        return 0;
    return device.deviceId;
}

int CModifyDeviceIP::setDeviceInfo(const QString &serial, const QString &mac)
{
    m_serial = serial;
    m_mac = mac;
    // Nothing of an earlier device carries over: no automatic address, no password,
    // no pending answer.
    std::memset(static_cast<void *>(&m_autoLanInfo), 0, sizeof m_autoLanInfo);
    m_ui->lineEditPassword->clear();
    m_autoDeviceId = -1;
    m_modifyDeviceId = -1;
    m_ui->toolButtonAutoGetAddress->setEnabled(true);
    return loadLanInfo();
}

int CModifyDeviceIP::loadLanInfo()
{
    PYX_LanDeviceInfo info;
    const int result = CGlobalLogic::Instance()->getLanDeviceInfo(QString::fromLocal8Bit(deviceKey()), &info);
    // Only a result of 0 counts as no record. The form is then left as it was, and the caller gets
    // 0.
    if (result == 0) {
        FancyMessageBox::showMessage(tr("No information is available on the LAN"));
        return 0;
    }
    m_lanInfo = info;
    m_ui->lineEditIPAddress->setText(fieldText(info.ipv4));
    m_ui->lineEditNetMask->setText(fieldText(info.mask));
    m_ui->lineEditDefaultGateWay->setText(fieldText(info.gateway));
    // The HTTP field shows ports[1] and the TCP field shows port. The user name is reset to admin
    // for each device.
    m_ui->lineEditHttpPort->setText(QString::number(info.ports[1]));
    m_ui->lineEditTcpPort->setText(QString::number(info.port));
    m_ui->lineEditMac->setText(fieldText(info.mac));
    m_ui->lineEditName->setText(QStringLiteral("admin"));
    return result;
}

void CModifyDeviceIP::onbtnAutoGetAddress()
{
    const long id = lookUpDeviceId();
    const int result = CGlobalLogic::Instance()->getAutoGetAddress(id, &m_autoLanInfo);
    if (result <= 0) {
        // Refused at once: no answer will come.
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return;
    }
    m_autoDeviceId = id;
    // The button stays disabled while an answer is pending, so only one automatic request is
    // outstanding at a time.
    m_ui->toolButtonAutoGetAddress->setEnabled(false);
}

void CModifyDeviceIP::onUpdateGetAutoGetAddressInfo(long deviceId, int result)
{
    if (m_autoDeviceId < 0 || deviceId != m_autoDeviceId)
        return;
    m_autoDeviceId = -1;
    m_ui->toolButtonAutoGetAddress->setEnabled(true);
    // On success the three address fields are filled from m_autoLanInfo, which the earlier request
    // filled in. Any result not handled here just ends the wait.
    switch (result) {
    case PYXResult::Success:
        FancyMessageBox::showMessage(tr("Get ip success!"));
        m_ui->lineEditIPAddress->setText(fieldText(m_autoLanInfo.ipv4));
        m_ui->lineEditNetMask->setText(fieldText(m_autoLanInfo.mask));
        m_ui->lineEditDefaultGateWay->setText(fieldText(m_autoLanInfo.gateway));
        break;
    case PYXResult::UnknownError: FancyMessageBox::showMessage(tr("Please modify ip by hand!")); break;
    case PYXResult::InvalidParam: FancyMessageBox::showMessage(tr("Get ip failed!")); break;
    default: break;
    }
}

void CModifyDeviceIP::onbtnModifyIPAddress()
{
    // The record is zeroed and then based on the LAN record, so fields the form does not show keep
    // their LAN values and nothing from an earlier attempt remains.
    std::memset(static_cast<void *>(&m_modifyInfo), 0, sizeof m_modifyInfo);
    const long id = lookUpDeviceId();
    m_modifyInfo.lan = m_lanInfo;

    const QString address = m_ui->lineEditIPAddress->text();
    const QString mask = m_ui->lineEditNetMask->text();
    const QString gateway = m_ui->lineEditDefaultGateWay->text();
    copyRecordText(m_modifyInfo.lan.ipv4, address.toLocal8Bit());
    copyRecordText(m_modifyInfo.lan.mask, mask.toLocal8Bit());
    copyRecordText(m_modifyInfo.lan.gateway, gateway.toLocal8Bit());

    const quint32 ip = addressValue(address);
    const quint32 maskValue = addressValue(mask);
    const quint32 gatewayValue = addressValue(gateway);
    qCDebug(lcDevices).noquote() << "Modify IP:" << dotted(ip);
    qCDebug(lcDevices).noquote() << "Modify submask:" << dotted(maskValue);
    qCDebug(lcDevices).noquote() << "Modify gateway:" << dotted(gatewayValue);

    if (!isContiguousMask(maskValue)) {
        FancyMessageBox::showMessage(tr("SetSubMarkFailed"));
        return;
    }
    if ((ip & maskValue) != (gatewayValue & maskValue)) {
        FancyMessageBox::showMessage(tr("SetGatewayFailed"));
        return;
    }

    const QByteArray user = m_ui->lineEditName->text().toLocal8Bit();
    // The MAC is taken from m_autoLanInfo, and strnlen stops at the field's end. It is empty
    // unless an automatic address was fetched since setDeviceInfo zeroed that record.
    copyRecordText(m_modifyInfo.mac,
                   QByteArray(m_autoLanInfo.mac,
                              static_cast<int>(strnlen(m_autoLanInfo.mac, sizeof m_autoLanInfo.mac))));
    // The form's user name is sent both as the host name and as the login user.
    copyRecordText(m_modifyInfo.lan.hostName, user);
    copyRecordText(m_modifyInfo.user, user);
    copyRecordText(m_modifyInfo.password, m_ui->lineEditPassword->text().toLocal8Bit());

    const int result = CGlobalLogic::Instance()->modifyDeviceIP(id, &m_modifyInfo);
    if (result <= 0) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return;
    }
    m_modifyDeviceId = id;
}

void CModifyDeviceIP::onUpdateModifyDeviceIPResult(long deviceId, int result)
{
    if (m_modifyDeviceId < 0 || deviceId != m_modifyDeviceId)
        return;
    m_modifyDeviceId = -1;
    // The log is written for every answer to the pending request, before the result is checked.
    // The dialog closes only on results of 1 or more.
    CGlobalLogic::Instance()->writeModifyIPLog(deviceId);
    if (result >= 1) {
        FancyMessageBox::showMessage(tr("Modify device's IP success!"));
        accept();
    } else if (result == 0) {
        FancyMessageBox::showMessage(tr("Modify device's IP failed!The device isn't existing!"));
    } else {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
    }
}

void CModifyDeviceIP::onbtnClose()
{
    close();
}
