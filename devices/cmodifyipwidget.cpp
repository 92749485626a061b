/*
 * Edits a searched device's address, port, mask and gateway and sends them to the library without
 * a login. The setters fill the form, and onSave checks each address against a whole-text IPv4
 * pattern and the port against its range. It then passes every field to the bridge as local 8-bit
 * text and, on success, emits ipSaved with the row given by setRow so the results table can update
 * that row.
 */
#include "devices/cmodifyipwidget.h"

#include "ui_cmodifyipwidget.h"

#include "bridge/cgloballogic.h"
#include "widgets/cipv4validator.h"
#include "widgets/fancymessagebox.h"

#include <QRegularExpression>

namespace {

// One dotted quad whose parts are each 0 to 199 (through 1?\d{1,2}), 200 to 249 or 250 to 255, so
// "256" matches no alternative as a whole part.
const char kAddressPattern[] = R"(((1?\d{1,2}|2[0-4]\d|25[0-5])\.){3}(1?\d{1,2}|2[0-4]\d|25[0-5]))";

bool isCompleteAddress(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^%1$").arg(QString::fromLatin1(kAddressPattern)));
    return whole.match(text).hasMatch();
}

} // namespace

CModifyIPWidget::CModifyIPWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CModifyIPWidget>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("ItemDelegateWidget"));
    m_ui->lineEditUserName->setText(tr("admin"));
    // Each address field gets its own validator, parented to that field.
    for (QLineEdit *e : {m_ui->lineEditIP, m_ui->lineEditSubMask, m_ui->lineEditGateway})
        e->setValidator(new CIpv4Validator(e));
    connect(m_ui->toolButtonOK, &QToolButton::clicked, this, &CModifyIPWidget::onSave);
}

CModifyIPWidget::~CModifyIPWidget() = default;

void CModifyIPWidget::setIP(const QString &ip)
{
    m_ui->lineEditIP->setText(ip);
}

void CModifyIPWidget::setPort(int port)
{
    m_ui->lineEditPort->setText(QStringLiteral("%1").arg(port));
}

void CModifyIPWidget::setGateway(const QString &gateway)
{
    m_ui->lineEditGateway->setText(gateway);
}

void CModifyIPWidget::setSubMask(const QString &mask)
{
    m_ui->lineEditSubMask->setText(mask);
}

QString CModifyIPWidget::ip() const
{
    return m_ui->lineEditIP->text();
}

int CModifyIPWidget::port() const
{
    return m_ui->lineEditPort->text().toInt();
}

QString CModifyIPWidget::gateway() const
{
    return m_ui->lineEditGateway->text();
}

QString CModifyIPWidget::subMask() const
{
    return m_ui->lineEditSubMask->text();
}

void CModifyIPWidget::onSave()
{
    // Incomplete addresses and ports outside 1 to 65535 never reach the device.
    const int p = port();
    if (!isCompleteAddress(ip()) || !isCompleteAddress(subMask()) || !isCompleteAddress(gateway()) || p < 1
        || p > 65535) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(-1));
        return;
    }
    // The byte arrays must live until the call returns, since only pointers into them are passed.
    const QByteArray password = m_ui->lineEditPassword->text().toLocal8Bit();
    const QByteArray user = m_ui->lineEditUserName->text().toLocal8Bit();
    const QByteArray gw = gateway().toLocal8Bit();
    const QByteArray mask = subMask().toLocal8Bit();
    const QByteArray address = ip().toLocal8Bit();
    const QByteArray key = m_deviceKey.toLocal8Bit();
    // A result below 1 is a failure code, which errorText turns into the message shown.
    const int result = CGlobalLogic::Instance()->modifyIPWithoutLogin(key.constData(), address.constData(), p,
                                                                      mask.constData(), gw.constData(),
                                                                      user.constData(), password.constData());
    if (result < 1) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return;
    }
    FancyMessageBox::showMessage(tr("Success!"));
    // Reports the values the form now holds, with the row from setRow, which is -1 if it was never
    // set.
    emit ipSaved(m_row, ip(), p, subMask(), gateway());
}
