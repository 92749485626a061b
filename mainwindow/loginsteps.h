#ifndef LOGINSTEPS_H
#define LOGINSTEPS_H

#include "core/slogininfo.h"

#include <QString>

class QAbstractButton;
class QDialog;
class QLineEdit;

// The steps both login dialogs share.

// The remembered password in clear: empty unless Login/savepassword is set and the
// stored form decodes.
QString rememberedLoginPassword();

// Fills a login form from the remembered login: the user name, the save-password box and,
// when that is ticked, the remembered password. Returns the remembered login.
sLoginInfo showRememberedLogin(QLineEdit *userName, QLineEdit *password, QAbstractButton *savePassword);

// One login attempt. An empty user name or a refused login shows a toast and gives false.
// After a successful login through a visible dialog the login is remembered (the stored
// password only when remember is set; otherwise the stored password is removed) and the
// dialog is hidden and accepted; a successful login without a visible dialog stores
// nothing.
bool performLogin(QDialog *dialog, const QString &user, const QString &password, int type,
                  const QString &server, bool remember);

// The stored form of a password: the hexadecimal Blowfish text under the configured key,
// or empty when the password cannot be stored.
QString storedLoginPassword(const QString &password);

// Rich text of a link to address with the (already translated) text: an anchor only for
// http and https addresses, everything escaped.
QString safeLinkText(const QString &address, const QString &text);

#endif // LOGINSTEPS_H
