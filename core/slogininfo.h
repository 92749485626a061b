#ifndef SLOGININFO_H
#define SLOGININFO_H

#include <QString>

// The remembered login: user name, stored form of the password (uppercase
// hexadecimal cipher text, or empty) and login type (0 local, 1 cloud, 2 platform,
// 3 ARSP).
struct sLoginInfo
{
    sLoginInfo();
    sLoginInfo(const QString &userName, const QString &password, int loginType);
    sLoginInfo(const sLoginInfo &other);
    sLoginInfo &operator=(const sLoginInfo &other);
    ~sLoginInfo();

    bool operator==(const sLoginInfo &other) const;

    QString userName;
    QString password;
    qint32 loginType;
};

#endif // SLOGININFO_H
