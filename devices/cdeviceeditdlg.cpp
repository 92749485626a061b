/*
 * Adds or edits one device record through the library. The dialog adds while m_deviceId is -1 and
 * edits otherwise. initDialog runs on construction, on each show and after each successful save;
 * it refills the group list and either resets fields to ini defaults or fills them from the stored
 * record. The login type picks which address fields show (applyFieldSet, remembered in
 * m_shownCode), and the vendor picks the default port and whether the Onvif fields show.
 * onSaveDeviceInfo checks fields in order, then adds or edits and passes the result to
 * acceptResult.
 */
#include "devices/cdeviceeditdlg.h"

#include "ui_ceditdevicedlg.h"

#include "bridge/cgloballogic.h"
#include "bridge/recordhelpers.h"
#include "core/cmainini.h"
#include "devices/devicehelpers.h"
#include "widgets/fancymessagebox.h"
#include "widgets/cnumberfield.h"

#include "bridge/pyxvendor.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cstring>

using devicehelpers::fieldText;

namespace {

const char *const kDefaultGroup = QT_TRANSLATE_NOOP("CDeviceEditDlg", "Default Group");

// Vendor entries, in list order, with the capability bit that offers them.
struct VendorDef
{
    // Capability bit tested against getVendorCap; an entry is listed only when its bit is set.
    int bit;
    int code;
    const char *text; // null: the configured text of the own protocol
    // Port text written into the Port field when this vendor is chosen while adding.
    const char *defaultPort;
};
const VendorDef kVendors[] = {
    {0x01, 0, nullptr, "34567"},
    {0x04, 2, QT_TRANSLATE_NOOP("CDeviceEditDlg", "Hikvision"), "8000"},
    {0x08, 3, QT_TRANSLATE_NOOP("CDeviceEditDlg", "Dahua"), "37777"},
    {0x02, 1, QT_TRANSLATE_NOOP("CDeviceEditDlg", "Onvif"), "80"},
    {0x20, 5, QT_TRANSLATE_NOOP("CDeviceEditDlg", "JC"), "34567"},
    {0x40, 6, QT_TRANSLATE_NOOP("CDeviceEditDlg", "iCatch"), "34567"},
};
// Code of the Onvif entry; only that vendor shows the device type and channel count.
constexpr int kOnvif = 1;

// Linear lookup by vendor code; null for a code not in the table.
const VendorDef *vendorDef(int code)
{
    for (const VendorDef &v : kVendors) {
        if (v.code == code)
            return &v;
    }
    return nullptr;
}

// Device types offered for Onvif devices.
struct DeviceTypeDef
{
    const char *text;
    int code;
};
const DeviceTypeDef kDeviceTypes[] = {{"IPC", 2}, {"DVR", 0}, {"NVR", 1}};
// Type code of IPC: that type allows exactly one channel, the others up to 64.
constexpr int kIpcType = 2;

// Four octets from 0 to 255; the octet alternatives allow leading zeros, so 01 and 001 match.
const char kIPv4Pattern[] = R"(((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?))";
constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;

// The IPv4 pattern, but an octet above 255 stays as typed (it cannot be saved: the
// save names the fault) instead of losing its last digit and turning into another address.
class IPv4Validator : public QRegularExpressionValidator
{
public:
    explicit IPv4Validator(QObject *parent)
        : QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kIPv4Pattern)), parent)
    {
    }

    // Example: "300.1" fails the pattern but matches the digit-group shape, so it stays
    // Intermediate; "1.2.3.4.5" has a fifth group and remains Invalid.
    State validate(QString &input, int &pos) const override
    {
        const State state = QRegularExpressionValidator::validate(input, pos);
        static const QRegularExpression digits(QStringLiteral(R"(^\d{1,3}(\.\d{0,3}){0,3}$)"));
        return state == Invalid && digits.match(input).hasMatch() ? Intermediate : state;
    }
};
const char kDomainPattern[] = R"([A-Za-z0-9][A-Za-z0-9-]{0,62}(\.[A-Za-z0-9][A-Za-z0-9-]{0,62})+\.?)";

// Builds the IPv6 pattern from eight forms, one per count of groups before the collapsed part,
// with H standing for a group of 1 to 4 hex digits and V4 for an embedded IPv4 tail; the whole may
// carry a %zone suffix and surrounding spaces.
QString ipv6Pattern()
{
    const QString h = QStringLiteral("[0-9A-Fa-f]{1,4}");
    const QString v4 =
        QStringLiteral(R"((25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(\.(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3})");
    const QStringList forms = {
        QStringLiteral("(H:){7}(H|:)"),
        QStringLiteral("(H:){6}(:H|V4|:)"),
        QStringLiteral("(H:){5}((:H){1,2}|:V4|:)"),
        QStringLiteral("(H:){4}((:H){1,3}|(:H)?:V4|:)"),
        QStringLiteral("(H:){3}((:H){1,4}|(:H){0,2}:V4|:)"),
        QStringLiteral("(H:){2}((:H){1,5}|(:H){0,3}:V4|:)"),
        QStringLiteral("(H:){1}((:H){1,6}|(:H){0,4}:V4|:)"),
        QStringLiteral(":((:H){1,7}|(:H){0,5}:V4|:)"),
    };
    QString alternatives = forms.join(QLatin1Char('|'));
    // V4 is replaced before H; neither substituted text contains the other placeholder, so each
    // replacement fills only its own slots.
    alternatives.replace(QLatin1String("V4"), v4).replace(QLatin1String("H"), h);
    return QStringLiteral(R"(\s*(%1)(%.+)?\s*)").arg(alternatives);
}

// Four dot-separated decimal numbers, each 0 to 255.
bool isDottedQuad(const QString &text)
{
    // There is no trimming: three parts, an empty part or a part of 256 each return false.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &p : parts) {
        bool ok = false;
        const int v = p.toInt(&ok, 10);
        if (!ok || v < 0 || v > 255)
            return false;
    }
    return true;
}

// The popup width steps by 100 from 250 to 650 with the longest name's byte count; 30 bytes gives
// 350, and anything over 55 gives 650.
int popupWidth(int longestBytes)
{
    if (longestBytes <= 25)
        return 250;
    if (longestBytes <= 35)
        return 350;
    if (longestBytes <= 45)
        return 450;
    if (longestBytes <= 55)
        return 550;
    return 650;
}

} // namespace

CDeviceEditDlg::CDeviceEditDlg(QWidget *parent)
    : CBoxDialog(QStringLiteral("CDeviceEditDlg"), parent)
    , m_ui(std::make_unique<Ui::CEditDeviceDlg>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_CDeviceEditDlg"));
    closeButton()->hide();
    setContentsMargins(6, 38, 6, 6);
    tr(kDefaultGroup);

    // The cloud ID field accepts only hex digits.
    m_ui->CloudID->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9a-fA-F]+$")), this));

    const QString cloudName = CMainIni::getDefaultDeviceInfoCloudName();
    // Only IPv4, cloud ID and IPv6 are listed; domain and UUID records are shown with their fields
    // but have no list entry.
    m_ui->LoginType->addItem(tr("IP/Halvern DDNS"), int(LoginIPv4));
    m_ui->LoginType->addItem(cloudName, int(LoginCloudId));
    m_ui->LoginType->addItem(tr("IPV6"), int(LoginIPv6));
    for (QWidget *w :
         {static_cast<QWidget *>(m_ui->labelCloudID), static_cast<QWidget *>(m_ui->CloudID),
          static_cast<QWidget *>(m_ui->labelUUID), static_cast<QWidget *>(m_ui->lineEditUUID),
          static_cast<QWidget *>(m_ui->labelIPV6Address), static_cast<QWidget *>(m_ui->lineEditIPV6Address)})
        w->hide();
    m_ui->labelCloudID->setText(cloudName);

    m_ipv4Validator = new IPv4Validator(this);
    m_domainValidator =
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kDomainPattern)), this);
    m_ui->lineEditIPV6Address->setValidator(
        new QRegularExpressionValidator(QRegularExpression(ipv6Pattern()), this));

    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(m_ui->SaveAndContinueBtn),
          static_cast<QAbstractButton *>(m_ui->AcceptBtn), static_cast<QAbstractButton *>(m_ui->CancelBtn)})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    m_ui->SaveAndContinueBtn->setMinimumSize(130, 33);
    m_ui->SaveAndContinueBtn->setAutoDefault(false);

    // Vendors are listed in table order, filtered by the capability mask; with one vendor or none
    // the vendor row is hidden.
    const int cap = CGlobalLogic::Instance()->getVendorCap();
    for (const VendorDef &v : kVendors) {
        if (cap & v.bit)
            m_ui->comboBoxVendor->addItem(v.text ? tr(v.text) : CMainIni::getDefaultDeviceInfoVendor(),
                                          v.code);
    }
    if (m_ui->comboBoxVendor->count() <= 1) {
        m_ui->labelVendor->hide();
        m_ui->comboBoxVendor->hide();
    }
    m_ui->comboBoxVendor->setCurrentIndex(-1);

    m_ui->lineEditChannelNum->setText(QStringLiteral("1"));
    for (const DeviceTypeDef &t : kDeviceTypes)
        m_ui->comboBoxDeviceType->addItem(QString::fromLatin1(t.text), t.code);
    m_ui->comboBoxDeviceType->setCurrentIndex(-1);

    connect(m_ui->AcceptBtn, &QToolButton::clicked, this, &CDeviceEditDlg::onAccept);
    connect(m_ui->SaveAndContinueBtn, &QPushButton::clicked, this, &CDeviceEditDlg::onSaveDeviceInfo);
    connect(m_ui->CancelBtn, &QToolButton::clicked, this, &CDeviceEditDlg::onCancel);
    connect(m_ui->LoginType, &QComboBox::currentIndexChanged, this, &CDeviceEditDlg::onSelectedLoginType);
    for (QLineEdit *e : {m_ui->IPorDomain, m_ui->CloudID, m_ui->lineEditUUID, m_ui->lineEditIPV6Address})
        connect(e, &QLineEdit::textEdited, this, &CDeviceEditDlg::onAddrChanged);
    connect(m_ui->DeviceName, &QLineEdit::textChanged, this, &CDeviceEditDlg::onDeviceNameChanged);
    connect(m_ui->comboBoxVendor, &QComboBox::currentIndexChanged, this, &CDeviceEditDlg::onVendorChanged);
    connect(m_ui->comboBoxDeviceType, &QComboBox::currentIndexChanged, this,
            &CDeviceEditDlg::onDeviceTypeChanged);
    // Both lists were left without a selection until the handlers were connected, so setting index
    // 0 now emits currentIndexChanged and onVendorChanged and onDeviceTypeChanged run for the
    // first entries.
    m_ui->comboBoxVendor->setCurrentIndex(m_ui->comboBoxVendor->count() > 0 ? 0 : -1);
    m_ui->comboBoxDeviceType->setCurrentIndex(0);

    // The channel count starts limited to 1, matching IPC, the first device type.
    CNumberField::declare(m_ui->lineEditChannelNum, 1, 1);
    initDialog();
}

CDeviceEditDlg::~CDeviceEditDlg() = default;

// Enables or disables every child widget except the three action buttons and the close button.
void CDeviceEditDlg::setInputsEnabled(bool enabled)
{
    const QList<QWidget *> buttons = {m_ui->SaveAndContinueBtn, m_ui->AcceptBtn, m_ui->CancelBtn};
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!buttons.contains(w) && w != closeButton())
            w->setEnabled(enabled);
    }
}

int CDeviceEditDlg::currentVendor() const
{
    // No selection counts as vendor code 0, the entry of the own protocol.
    return m_ui->comboBoxVendor->currentIndex() < 0 ? 0 : m_ui->comboBoxVendor->currentData().toInt();
}

void CDeviceEditDlg::selectLoginType(int code)
{
    // A code without a list entry, such as domain or UUID, leaves the selection unchanged.
    const int index = m_ui->LoginType->findData(code);
    if (index >= 0)
        m_ui->LoginType->setCurrentIndex(index);
}

void CDeviceEditDlg::setAddressKind(int code)
{
    // Only IPv4 uses the address validator; domain gets the Domain label and the host-name
    // validator.
    const bool ipv4 = code == LoginIPv4;
    m_ui->labelAddr->setText(ipv4 ? tr("IP:") : tr("Domain:"));
    m_ui->IPorDomain->setValidator(ipv4 ? m_ipv4Validator : m_domainValidator);
}

// Shows the label and field pairs of one login code and records that code in m_shownCode, which
// onSaveDeviceInfo uses for codes missing from the list; an unknown code changes nothing.
void CDeviceEditDlg::applyFieldSet(int code)
{
    struct FieldSet
    {
        int code;
        bool address, port, cloud, uuid, ipv6;
    };
    static const FieldSet kSets[] = {
        {LoginIPv4, true, true, false, false, false},     {LoginDomain, true, true, false, false, false},
        {LoginCloudId, false, false, true, false, false}, {LoginUuid, false, false, false, true, false},
        {LoginIPv6, false, false, false, false, true},
    };
    for (const FieldSet &s : kSets) {
        if (s.code != code)
            continue;
        m_shownCode = code;
        m_ui->labelAddr->setVisible(s.address);
        m_ui->IPorDomain->setVisible(s.address);
        m_ui->labelPort->setVisible(s.port);
        m_ui->Port->setVisible(s.port);
        m_ui->labelCloudID->setVisible(s.cloud);
        m_ui->CloudID->setVisible(s.cloud);
        m_ui->labelUUID->setVisible(s.uuid);
        m_ui->lineEditUUID->setVisible(s.uuid);
        m_ui->labelIPV6Address->setVisible(s.ipv6);
        m_ui->lineEditIPV6Address->setVisible(s.ipv6);
        if (s.address)
            setAddressKind(code);
        // The cloud label is read again from the ini each time the cloud fields show.
        if (s.cloud)
            m_ui->labelCloudID->setText(CMainIni::getDefaultDeviceInfoCloudName());
        return;
    }
}

void CDeviceEditDlg::onSelectedLoginType(int index)
{
    // Out-of-range indices, such as -1 for no selection, are ignored.
    if (index < 0 || index >= m_ui->LoginType->count())
        return;
    applyFieldSet(m_ui->LoginType->itemData(index).toInt());
}

void CDeviceEditDlg::initDialog()
{
    QComboBox *group = m_ui->Group;
    group->clear();
    int longest = 0;
    for (const devicehelpers::GroupEntry &g : devicehelpers::readGroups("CDeviceEditDlg")) {
        group->addItem(g.text, static_cast<qlonglong>(g.id));
        // Widths are measured in local 8-bit bytes, so a name of multibyte characters counts for
        // more than its length.
        longest = qMax(longest, static_cast<int>(g.text.toLocal8Bit().size()));
    }
    group->view()->setFixedWidth(popupWidth(longest));

    PYX_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getLoginedUser(&user);
    // Account type 1 locks the group and the login type below.
    m_accountType = user.loginType;

    setInputsEnabled(true);

    // m_deviceId -1 means adding a new device; any other value edits that record.
    if (m_deviceId == -1) {
        setWindowTitle(tr("Add Device"));
        m_ui->SaveAndContinueBtn->show();
        selectLoginType(LoginIPv4);
        // Applied directly as well, since selecting an entry that is already current emits no
        // change.
        applyFieldSet(LoginIPv4);
        m_ui->Port->setText(CMainIni::getDefaultDeviceInfoDefaultPort());
        m_ui->UserName->setText(CMainIni::getDefaultDeviceInfoDefaultUser());
        m_ui->Password->setText(CMainIni::getDefaultDeviceInfoDefaultPwd());
        for (QLineEdit *e : {m_ui->DeviceName, m_ui->IPorDomain, m_ui->CloudID, m_ui->lineEditUUID,
                             m_ui->lineEditIPV6Address})
            e->clear();
        group->setCurrentIndex(group->count() > 0 ? 0 : -1);
        m_ui->comboBoxVendor->setEnabled(true);
        m_validName.clear();
        // For each new device, the Onvif channel count and type return to 1 and IPC.
        if (currentVendor() == kOnvif) {
            m_ui->lineEditChannelNum->setText(QStringLiteral("1"));
            m_ui->comboBoxDeviceType->setCurrentIndex(0);
        }
    } else {
        // The vendor is fixed while editing; its disabled state also disables the channel count
        // and device type through onVendorChanged.
        m_ui->comboBoxVendor->setEnabled(false);
        setWindowTitle(tr("Edit Device"));
        m_ui->SaveAndContinueBtn->hide();
        fillFromDevice();
    }

    if (m_accountType == 1) {
        group->setEnabled(false);
        // Row 1 is the cloud ID entry, added second in the constructor; selecting it shows the
        // cloud fields through onSelectedLoginType, and with account type 1 it is locked, as is
        // the cloud ID when editing.
        m_ui->LoginType->setCurrentIndex(1);
        m_ui->LoginType->setEnabled(false);
        if (m_deviceId != -1)
            m_ui->CloudID->setEnabled(false);
    }
}

void CDeviceEditDlg::fillFromDevice()
{
    PYX_DeviceInfo device;
    // A failed read shows a toast and leaves the fields as initDialog left them.
    if (CGlobalLogic::Instance()->getDeviceInfo(m_deviceId, &device) <= 0) {
        FancyMessageBox::showMessage(tr("Read Device Info Error!"));
        return;
    }
    const int vendorIndex = m_ui->comboBoxVendor->findData(device.vendor);
    if (vendorIndex >= 0)
        m_ui->comboBoxVendor->setCurrentIndex(vendorIndex);

    m_ui->Port->setText(QString::number(device.port));
    m_ui->UserName->setText(fieldText(device.user));
    m_ui->DeviceName->setText(fieldText(device.name));
    m_ui->Password->setText(fieldText(device.password));
    m_ui->IPorDomain->setText(fieldText(device.address));
    m_ui->CloudID->setText(fieldText(device.serial));
    m_validName = fieldText(device.name);

    switch (device.loginType) {
    case LoginIPv4:
    case LoginDomain:
    case LoginUnset: {
        // Address-based records are split by shape: four numbers from 0 to 255 show the IP fields,
        // anything else the domain fields.
        const int code = isDottedQuad(fieldText(device.address)) ? LoginIPv4 : LoginDomain;
        selectLoginType(code);
        applyFieldSet(code);
        break;
    }
    case LoginCloudId:
        selectLoginType(LoginCloudId);
        applyFieldSet(LoginCloudId);
        break;
    // UUID records keep the id in the serial field and IPv6 records keep the address in the
    // address field, each shown in its own edit.
    case LoginUuid:
        selectLoginType(LoginUuid);
        m_ui->lineEditUUID->setText(fieldText(device.serial));
        applyFieldSet(LoginUuid);
        break;
    case LoginIPv6:
        selectLoginType(LoginIPv6);
        m_ui->lineEditIPV6Address->setText(fieldText(device.address));
        applyFieldSet(LoginIPv6);
        // The IPv6 field set hides the port, so it is shown again here for editing.
        m_ui->labelPort->show();
        m_ui->Port->show();
        break;
    default: m_ui->LoginType->setCurrentIndex(0); break;
    }

    if (currentVendor() == kOnvif) {
        // The channel count shown is the analog and digital counts added, so 4 and 8 give 12.
        m_ui->lineEditChannelNum->setText(QString::number(device.analogCount + device.digitalCount));
        const int typeIndex = m_ui->comboBoxDeviceType->findData(device.deviceType);
        if (typeIndex >= 0)
            m_ui->comboBoxDeviceType->setCurrentIndex(typeIndex);
        // Run directly, so the Onvif fields show and follow the vendor list's disabled state even
        // if the vendor index did not change.
        onVendorChanged(m_ui->comboBoxVendor->currentIndex());
    }
    // The login type can be changed only for the own vendor's devices.
    m_ui->LoginType->setEnabled(PYXVendor::isOwnVendor(device.vendor));
    const int groupIndex = m_ui->Group->findData(static_cast<qlonglong>(device.groupId));
    if (groupIndex >= 0)
        m_ui->Group->setCurrentIndex(groupIndex);
}

void CDeviceEditDlg::onVendorChanged(int index)
{
    if (index < 0)
        return;
    const int code = m_ui->comboBoxVendor->itemData(index).toInt();
    const bool onvif = code == kOnvif;
    for (QWidget *w :
         {static_cast<QWidget *>(m_ui->labelDeviceType), static_cast<QWidget *>(m_ui->comboBoxDeviceType),
          static_cast<QWidget *>(m_ui->labelChannelNum), static_cast<QWidget *>(m_ui->lineEditChannelNum)})
        w->setVisible(onvif);
    // The vendor's default port is written only when adding, so editing keeps the stored port.
    if (m_deviceId < 0) {
        if (const VendorDef *v = vendorDef(code))
            m_ui->Port->setText(QString::fromLatin1(v->defaultPort));
    }
    const bool enabled = m_ui->comboBoxVendor->isEnabled();
    m_ui->lineEditChannelNum->setEnabled(enabled);
    m_ui->comboBoxDeviceType->setEnabled(enabled);
}

void CDeviceEditDlg::onDeviceTypeChanged(int index)
{
    if (index < 0)
        return;
    // IPC allows one channel, DVR and NVR up to 64; the limit is declared again on each type
    // change.
    const int top = m_ui->comboBoxDeviceType->itemData(index).toInt() == kIpcType ? 1 : 64;
    CNumberField::declare(m_ui->lineEditChannelNum, 1, top);
}

void CDeviceEditDlg::onAddrChanged(const QString &text)
{
    // Only new devices take their name from the address.
    if (m_deviceId != -1)
        return;
    const QString name = m_ui->DeviceName->text();
    // The name follows the typed address while it is a prefix of it: name "ca" and address "cam"
    // give name "cam"; once the name differs, it is left alone.
    if (name.trimmed().size() < text.size() && text.startsWith(name))
        m_ui->DeviceName->setText(text);
}

void CDeviceEditDlg::onCloudIDChanged(const QString &text)
{
    // Forwards to onAddrChanged, so the cloud ID is handled like an address.
    onAddrChanged(text);
}

void CDeviceEditDlg::onDeviceNameChanged(const QString &text)
{
    // A forbidden character restores the last accepted name; that setText raises textChanged
    // again, which stores the same name.
    if (devicehelpers::hasForbiddenNameChar(text)) {
        FancyMessageBox::showMessage(tr("Device name can't contains ") + devicehelpers::forbiddenNameChars());
        m_ui->DeviceName->setText(m_validName);
        return;
    }
    m_validName = text;
}

// code, address and identifier are in-out: checks the fields of the login code, fills identifier
// for cloud ID and UUID, replaces address for IPv6 and turns domain into the IPv4 code; a single
// toast names the failure.
bool CDeviceEditDlg::checkAddress(int &code, QString &address, QString &identifier) const
{
    QString failure;
    switch (code) {
    case LoginCloudId: {
        const int n = m_ui->CloudID->text().size();
        // Cloud IDs of 10, 12 or 16 characters are accepted and padded with an underscore and
        // twelve zeros: "0123456789" becomes "0123456789_000000000000".
        if (n != 10 && n != 12 && n != 16)
            failure = tr("Wrong serial format!");
        else
            identifier = QStringLiteral("%1_000000000000").arg(m_ui->CloudID->text());
        break;
    }
    case LoginIPv4:
        if (address.isEmpty())
            failure = tr("Input IP!");
        else if (!isDottedQuad(address))
            failure = tr("IP format is incorrect !");
        break;
    case LoginDomain:
        // A domain of at least 3 characters is saved under the IPv4 code.
        if (address.size() < 3)
            failure = tr("The length of the domain name can not be less than 3!");
        else
            code = LoginIPv4;
        break;
    case LoginUuid:
        if (m_ui->lineEditUUID->text().isEmpty())
            failure = tr("Input UUID!");
        else
            identifier = m_ui->lineEditUUID->text();
        break;
    case LoginIPv6:
        if (m_ui->lineEditIPV6Address->text().isEmpty())
            failure = tr("Input ipv6 address!");
        else
            address = m_ui->lineEditIPV6Address->text();
        break;
    default: break;
    }
    if (failure.isEmpty())
        return true;
    FancyMessageBox::showMessage(failure);
    return false;
}

bool CDeviceEditDlg::onSaveDeviceInfo()
{
    // A device shown with the fields of a code the list has no entry for (domain, UUID)
    // is checked and saved under that code.
    int code = (m_shownCode == LoginDomain || m_shownCode == LoginUuid)
                   ? m_shownCode
                   : m_ui->LoginType->currentData().toInt();
    const long groupId = static_cast<long>(m_ui->Group->currentData().toLongLong());
    QString address = m_ui->IPorDomain->text();
    const int port = m_ui->Port->text().toInt();
    const QString name = m_ui->DeviceName->text();
    QString identifier;

    // Checks run in order: name, address, port, user name, Onvif numbers; the first failure
    // returns false and leaves the dialog open.
    if (name.isEmpty()) {
        FancyMessageBox::showMessage(tr("Device name is Empty!"));
        return false;
    }
    if (devicehelpers::nameTooLong(name)) {
        FancyMessageBox::showMessage(devicehelpers::nameLimitText(
            "CDeviceEditDlg", QT_TRANSLATE_NOOP("CDeviceEditDlg", "Device name")));
        return false;
    }
    if (!checkAddress(code, address, identifier))
        return false;
    // The library refuses a port out of range with a code that names no field.
    if (!m_ui->Port->isHidden() && (port < kMinPort || port > kMaxPort)) {
        FancyMessageBox::showMessage(tr("Port: enter a number from %1 to %2.").arg(kMinPort).arg(kMaxPort));
        return false;
    }
    const QString user = m_ui->UserName->text();
    if (user.isEmpty()) {
        FancyMessageBox::showMessage(tr("User name is Empty!"));
        return false;
    }
    const int vendor = currentVendor();
    // Vendors other than Onvif send 1 channel and the IPC type.
    int channels = 1;
    int deviceType = kIpcType;
    if (vendor == kOnvif) {
        // Onvif devices need every declared number field in range, which covers the channel count.
        if (!CNumberField::checkAll(this))
            return false;
        channels = CNumberField::value(m_ui->lineEditChannelNum).value_or(1);
        deviceType = m_ui->comboBoxDeviceType->currentData().toInt();
    }

    // A positive id edits the stored record; otherwise a new device is added with the checked
    // code, address and identifier.
    if (m_deviceId > 0)
        return acceptResult(saveEdit(code, address, port, vendor), true);
    const int result =
        CGlobalLogic::Instance()->addDevice(groupId, code, address, port, identifier, user,
                                            m_ui->Password->text(), name, vendor, channels, deviceType, 1);
    return acceptResult(result, false);
}

// Starts from the stored record, so fields the dialog does not show are kept, then overwrites the
// text fields, each cut to kNameFieldBytes - 1 bytes, and sets vendor, port and group.
int CDeviceEditDlg::saveEdit(int code, const QString &address, int port, int vendor)
{
    PYX_DeviceInfo device;
    CGlobalLogic::Instance()->getDeviceInfo(m_deviceId, &device);
    const int bytes = devicehelpers::kNameFieldBytes - 1;
    copyRecordText(device.user, m_ui->UserName->text().toLocal8Bit(), bytes);
    copyRecordText(device.password, m_ui->Password->text().toLocal8Bit(), bytes);
    copyRecordText(device.name, m_ui->DeviceName->text().toLocal8Bit(), bytes);
    copyRecordText(device.address, address.toLocal8Bit(), bytes);
    device.vendor = vendor;
    // A record with an unset login code keeps it unset; any other record takes the checked code,
    // domain having become IPv4.
    if (device.loginType != LoginUnset)
        device.loginType = code;
    // The serial field gets the cloud ID for address and cloud records and the UUID for UUID
    // records.
    switch (device.loginType) {
    case LoginIPv4:
    case LoginIPv6:
    case LoginDomain:
        copyRecordText(device.address, address.toLocal8Bit(), bytes);
        copyRecordText(device.serial, m_ui->CloudID->text().toLocal8Bit(), bytes);
        break;
    case LoginCloudId: copyRecordText(device.serial, m_ui->CloudID->text().toLocal8Bit(), bytes); break;
    case LoginUuid: copyRecordText(device.serial, m_ui->lineEditUUID->text().toLocal8Bit(), bytes); break;
    default: break;
    }
    device.port = port;
    device.groupId = static_cast<int32_t>(m_ui->Group->currentData().toLongLong());
    return CGlobalLogic::Instance()->editDevice(m_deviceId, &device);
}

bool CDeviceEditDlg::acceptResult(int result, bool editing)
{
    // Done, effective after the device restarts.
    if (result == PYXResult::SuccessAfterReboot) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
    } else if (editing ? result < 0 : result < 1) {
        // Errors meaning the device already exists share one message: InvalidParam when editing, a
        // taken name or address when adding.
        const bool exists =
            editing ? result == PYXResult::InvalidParam
                    : (result == PYXResult::DeviceNameExists || result == PYXResult::DeviceAddressExists);
        FancyMessageBox::showMessage(exists ? tr("Device is exist!") : CGlobalLogic::errorText(result));
        return false;
    }
    // After a success the dialog is reset, so Save and Continue leaves empty fields for the next
    // device.
    initDialog();
    return true;
}

void CDeviceEditDlg::onAccept()
{
    // The dialog closes only when the save succeeded.
    if (onSaveDeviceInfo())
        accept();
}

void CDeviceEditDlg::onCancel()
{
    reject();
}

void CDeviceEditDlg::showEvent(QShowEvent *event)
{
    // Each show reads the groups and the user again, and when editing, the record.
    initDialog();
    CBoxDialog::showEvent(event);
}

void CDeviceEditDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onAccept();
    // Every key is accepted without calling the base handler, so Return and Enter save and other
    // keys, such as Escape, do nothing here.
    event->accept();
}
