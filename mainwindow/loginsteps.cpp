/*
 * Gathers the steps both login dialogs share. The remembered login is read from the main settings,
 * and its password is turned between clear text and hexadecimal Blowfish text under the configured
 * key. performLogin runs one attempt through the global logic and, on success, writes the login
 * back to the settings. safeLinkText builds the rich text of a link.
 */
#include "mainwindow/loginsteps.h"

#include "bridge/cgloballogic.h"
#include "core/blowfishhex.h"
#include "core/cmainini.h"
#include "widgets/fancymessagebox.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QUrl>

#include <cstring>

namespace {
// Both the hexadecimal stored form and the clear text pass through buffers of this size. Each
// buffer is zeroed and its last byte forced to NUL before it is read as a string, so a result
// holds at most 255 bytes.
constexpr int kBufferSize = 256;
} // namespace

QString rememberedLoginPassword()
{
    if (!CMainIni::getLoginSavePassword())
        return QString();
    sLoginInfo info;
    CMainIni::getLoginInfo(info);
    char plain[kBufferSize];
    std::memset(plain, 0, sizeof plain);
    const QByteArray stored = info.password.toLatin1();
    // Stored text longer than kMaxLoginHexLength is refused before decoding, and like text that
    // does not decode it gives an empty password.
    if (stored.size() > kMaxLoginHexLength
        || !blowfishDecryptFromHex(stored.constData(), plain, CMainIni::getLoginCipherKey()))
        return QString();
    plain[kBufferSize - 1] = '\0';
    return QString::fromLocal8Bit(plain);
}

sLoginInfo showRememberedLogin(QLineEdit *userName, QLineEdit *password, QAbstractButton *savePassword)
{
    sLoginInfo info;
    CMainIni::getLoginInfo(info);
    userName->setText(info.userName);
    savePassword->setChecked(CMainIni::getLoginSavePassword());
    if (savePassword->isChecked())
        password->setText(rememberedLoginPassword());
    // Typing starts where it is needed: in the password once the name is known, and
    // Return in the name goes on to the password.
    QObject::connect(userName, &QLineEdit::returnPressed, password,
                     [password] { password->setFocus(Qt::TabFocusReason); });
    (info.userName.isEmpty() ? userName : password)->setFocus(Qt::OtherFocusReason);
    return info;
}

QString storedLoginPassword(const QString &password)
{
    char hex[kBufferSize];
    std::memset(hex, 0, sizeof hex);
    const QByteArray plain = password.toLocal8Bit();
    if (!blowfishEncryptToHex(plain.constData(), hex, CMainIni::getLoginCipherKey()))
        return QString();
    hex[kBufferSize - 1] = '\0';
    return QString::fromLatin1(hex);
}

bool performLogin(QDialog *dialog, const QString &user, const QString &password, int type,
                  const QString &server, bool remember)
{
    if (user.isEmpty()) {
        FancyMessageBox::showMessage(
            QCoreApplication::translate("CLoginDlg", "Identification failed: user is empty!"));
        return false;
    }
    const QByteArray serverText = server.toLocal8Bit();
    const int result = CGlobalLogic::Instance()->userLogin(user, password, type, serverText.constData());
    // A userLogin result of 1 means success. Any other result is shown through errorText, and
    // nothing is stored.
    if (result != 1) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return false;
    }
    // The login is remembered only through a visible dialog. With remember unset, an empty
    // password is written, which removes the stored one.
    if (dialog && dialog->isVisible()) {
        CMainIni::setLoginInfo(user, remember ? storedLoginPassword(password) : QString(), type);
        CMainIni::setLoginSavePassword(remember);
        dialog->hide();
        dialog->accept();
    }
    return true;
}

QString safeLinkText(const QString &address, const QString &text)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme is compared in lower case, so "HTTP" passes too. An address that fails strict
    // parsing or has no host gives only the escaped text.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return text.toHtmlEscaped();
    // The encoded address is escaped as well, so a quote in it cannot end the href attribute.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), text.toHtmlEscaped());
}
