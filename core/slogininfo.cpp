/*
 * A value type for a remembered login. The default object has the user "admin", an empty password
 * and type 0. Equality compares all three fields.
 */
#include "slogininfo.h"

sLoginInfo::sLoginInfo()
    : userName(QStringLiteral("admin"))
    , loginType(0)
{
}

sLoginInfo::sLoginInfo(const QString &userName, const QString &password, int loginType)
    : userName(userName)
    , password(password)
    , loginType(loginType)
{
}

sLoginInfo::sLoginInfo(const sLoginInfo &other) = default;
sLoginInfo &sLoginInfo::operator=(const sLoginInfo &other) = default;
sLoginInfo::~sLoginInfo() = default;

bool sLoginInfo::operator==(const sLoginInfo &other) const
{
    return userName == other.userName && password == other.password && loginType == other.loginType;
}
