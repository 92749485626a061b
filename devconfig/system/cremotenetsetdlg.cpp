/*
 * Collects a new address, mask and gateway for a remote device, plus the account to log in to it,
 * and on OK packs them into an address change record that the owner reads through record(). The
 * owner sets the inputs before each run, and showEvent then fills the fields either from a found
 * device or from the entry address and display words. Auto proposes a neighbouring host on the
 * recorder's own network. The typed password is cleared from its field whenever the dialog closes,
 * and from the stored record on destruction or when wipeRecordPassword is called.
 */
#include "devconfig/system/cremotenetsetdlg.h"

#include "devconfig/system/remotefields.h"
#include "ui_cremotenetsetdlg.h"
#include "widgets/fancymessagebox.h"

#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// Devices that take the password in Base64.
const char *const kBase64Vendors[] = {"Dahua", "Jovision", "Hikvision"};
// Copied over the record's words by onbtnOK when no found device is set; a found device keeps its
// own words.
constexpr int32_t kDefaultWords[8] = {80, 34567, 8443, 34562, 10, 0, 0, 0};

// Passes the word's address, so remotefields::text reads its four bytes in memory order.
QString wordText(uint32_t word)
{
    return remotefields::text(&word);
}

} // namespace

CRemoteNetSetDlg::CRemoteNetSetDlg(QWidget *parent)
    : CBoxDialog(QStringLiteral("CRemoteNetSetDlg"), parent)
    , ui(std::make_unique<Ui::CRemoteNetSetDlg>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Net Set"));
    closeButton()->hide();
    resize(389, 357);
    // The account's password is never shown.
    ui->lineEditPassword->setEchoMode(QLineEdit::Password);
    connect(ui->toolButtonAuto, &QToolButton::clicked, this, &CRemoteNetSetDlg::onBtnAuto);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnCancel);
    for (QToolButton *b : {ui->toolButtonAuto, ui->toolButtonOK, ui->toolButtonCancel})
        b->setObjectName(QStringLiteral("NormalControlButton"));
}

CRemoteNetSetDlg::~CRemoteNetSetDlg()
{
    // Zeroes the stored password so it does not outlive the dialog.
    wipeRecordPassword();
}

void CRemoteNetSetDlg::setEntryAddress(const QString &address)
{
    m_entryAddress = address;
}

void CRemoteNetSetDlg::setDisplayMaskGateway(uint32_t mask, uint32_t gateway)
{
    m_displayMask = mask;
    m_displayGateway = gateway;
}

// Setting the flag makes showEvent and onbtnOK use this record.
void CRemoteNetSetDlg::setFoundDevice(const PYX_DigRemoteDeviceNet &device)
{
    m_device = device;
    m_found = true;
}

void CRemoteNetSetDlg::clearFoundDevice()
{
    // Drops only the flag: m_device keeps the last device, and onbtnOK still starts its record
    // from it.
    m_found = false;
}

void CRemoteNetSetDlg::setKindWord(int kind)
{
    m_kind = kind;
}

void CRemoteNetSetDlg::setChannel(int channel)
{
    m_channel = channel;
}

void CRemoteNetSetDlg::setRecorder(uint32_t address, uint32_t mask, uint32_t gateway)
{
    m_recorder = address;
    m_recorderMask = mask;
    m_recorderGateway = gateway;
}

void CRemoteNetSetDlg::wipeRecordPassword()
{
    // Only the password array is zeroed; the user name and the address fields stay in m_record.
    std::memset(m_record.password, 0, sizeof(m_record.password));
}

void CRemoteNetSetDlg::showEvent(QShowEvent *event)
{
    // Runs on every show, so any edits left over from an earlier run are replaced by the current
    // inputs.
    if (m_found) {
        ui->lineEditIPAddress->setText(wordText(m_device.ipv4));
        ui->lineEditNetMask->setText(wordText(m_device.mask));
        ui->lineEditDefaultGateWay->setText(wordText(m_device.gateway));
    } else {
        ui->lineEditIPAddress->setText(m_entryAddress);
        ui->lineEditNetMask->setText(wordText(m_displayMask));
        ui->lineEditDefaultGateWay->setText(wordText(m_displayGateway));
    }
    CBoxDialog::showEvent(event);
}

void CRemoteNetSetDlg::done(int result)
{
    // The password lives only while the dialog is up.
    ui->lineEditPassword->clear();
    CBoxDialog::done(result);
}

void CRemoteNetSetDlg::onBtnAuto()
{
    unsigned char b[4];
    std::memcpy(b, &m_recorder, 4);
    // The next host of the recorder's network, kept within 1 to 254.
    const int next = b[3] + 1 <= 254 ? b[3] + 1 : b[3] - 1;
    b[3] = static_cast<unsigned char>(std::clamp(next, 1, 254));
    ui->lineEditIPAddress->setText(remotefields::text(b));
    ui->lineEditNetMask->setText(wordText(m_recorderMask));
    ui->lineEditDefaultGateWay->setText(wordText(m_recorderGateway));
}

void CRemoteNetSetDlg::onbtnOK()
{
    PYX_DigRemoteDeviceNet device = m_device;
    // If any of the three fields fails to parse, m_device is left unchanged and the dialog stays
    // open.
    if (!remotefields::parse(ui->lineEditIPAddress->text(), &device.ipv4)
        || !remotefields::parse(ui->lineEditNetMask->text(), &device.mask)
        || !remotefields::parse(ui->lineEditDefaultGateWay->text(), &device.gateway)) {
        FancyMessageBox::showMessage(tr("Enter the address, mask and gateway as four numbers from 0 to 255 "
                                        "separated by dots."));
        return;
    }
    const QByteArray user = ui->lineEditUserName->text().toLocal8Bit();
    QByteArray password = ui->lineEditPassword->text().toLocal8Bit();
    // strnlen bounds the name by its array, so a name without a terminating zero is still read
    // safely.
    const QByteArray name(device.name, static_cast<int>(strnlen(device.name, sizeof(device.name))));
    // The listed names must match exactly, byte for byte.
    if (std::any_of(std::begin(kBase64Vendors), std::end(kBase64Vendors),
                    [&](const char *vendor) { return name == vendor; })) {
        password = password.toBase64();
        // The field holds the encoded text with its terminating zero, or nothing.
        if (password.size() >= static_cast<int>(sizeof(m_record.password))) {
            password.fill('\0');
            FancyMessageBox::showMessage(tr("The password is too long for this device."));
            return;
        }
    }
    // m_device takes the new address only after validation, so device() reflects the accepted
    // values.
    m_device = device;
    PYX_DigModifyDeviceIP record{};
    record.channel = m_channel;
    record.kind = m_kind;
    record.net = device;
    if (!m_found)
        std::copy(std::begin(kDefaultWords), std::end(kDefaultWords), record.net.words);
    // User and password text longer than its field is cut to the field's size.
    std::memcpy(record.user, user.constData(), std::min<size_t>(user.size(), sizeof(record.user)));
    std::memcpy(record.password, password.constData(),
                std::min<size_t>(password.size(), sizeof(record.password)));
    // This value is set on every acceptance, whether or not the password was encoded.
    record.passwordEncoding = 1;
    // The plain or encoded text, the password of the previous record and the local copy on the
    // stack are all zeroed, so m_record ends up holding the only copy.
    password.fill('\0');
    wipeRecordPassword();
    m_record = record;
    std::memset(record.password, 0, sizeof(record.password));
    // accept runs through done, which clears the password field.
    accept();
}

void CRemoteNetSetDlg::onbtnCancel()
{
    // reject also runs through done, so the password field is cleared on cancel as well.
    reject();
}
