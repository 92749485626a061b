/*
 * Gives the account pages shared, stateless helpers over the device's account record. Counts read
 * from the record are clamped into the table slots. Fixed-width char fields are read up to their
 * first zero, and written back zero-padded and cut at a whole character. Names are checked against
 * one rule. An operation id together with the device's answer is mapped to a translatable toast:
 * kOperations picks, for each operation, a success text, a failure text and which code table may
 * give a more specific failure text, and resultText follows that choice.
 */
#include "devconfig/maintenance/caccountrules.h"

#include "widgets/fancymessagebox.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Answers with texts of their own; any other answer is the operation's failure.
struct CodeText
{
    int code;
    const char *text;
};
// Used by every operation marked Common; the first entry whose code equals the answer wins.
const CodeText kCommonCodes[] = {
    {PYXResult::InvalidParam, QT_TRANSLATE_NOOP("CAccountRules", "Unknown Error!")},
    {PYXResult::AccountUserExists, QT_TRANSLATE_NOOP("CAccountRules", "The User is Existing!")},
    {PYXResult::AccountGroupExists, QT_TRANSLATE_NOOP("CAccountRules", "This Group is Existing!")},
    {PYXResult::AccountUserUnknown, QT_TRANSLATE_NOOP("CAccountRules", "The User is not Existing!")},
    {PYXResult::AccountWrongPassword, QT_TRANSLATE_NOOP("CAccountRules", "The Password is Error!")},
    {PYXResult::AccountUserReserved, QT_TRANSLATE_NOOP("CAccountRules", "The User is Reserved!")},
};
const CodeText kDeleteGroupCodes[] = {
    {PYXResult::AccountGroupUnknown, QT_TRANSLATE_NOOP("CAccountRules", "This Group is not existing!")},
    {PYXResult::AccountGroupInUse, QT_TRANSLATE_NOOP("CAccountRules", "It exists Users in this Group!")},
};

struct OperationTexts
{
    int operationId;
    const char *success;
    const char *failure;
    // Which answers have texts of their own: the common ones, the delete-group ones or none.
    enum Codes
    {
        Common,
        DeleteGroup,
        None
    } codes;
};
// One row per account operation; resultText returns an empty string for an id not listed here.
const OperationTexts kOperations[] = {
    {PYXConfig::AddUser, QT_TRANSLATE_NOOP("CAccountRules", "Add User Success!"),
     QT_TRANSLATE_NOOP("CAccountRules", "Add User Failed!"), OperationTexts::Common},
    {PYXConfig::AddGroup, QT_TRANSLATE_NOOP("CAccountRules", "Add Group Success!"),
     QT_TRANSLATE_NOOP("CAccountRules", "Add Group Failed!"), OperationTexts::Common},
    {PYXConfig::ModifyUser, QT_TRANSLATE_NOOP("CAccountRules", "Modify User Success!"),
     QT_TRANSLATE_NOOP("CAccountRules", "Modify User Failed!"), OperationTexts::Common},
    {PYXConfig::ModifyGroup, QT_TRANSLATE_NOOP("CAccountRules", "Modify Group Success!"),
     QT_TRANSLATE_NOOP("CAccountRules", "Modify Group Failed!"), OperationTexts::Common},
    {PYXConfig::ModifyPassword, QT_TRANSLATE_NOOP("CAccountRules", "Modify Password Success!"),
     QT_TRANSLATE_NOOP("CAccountRules", "Modify Password Failed!"), OperationTexts::Common},
    {PYXConfig::DeleteUser, QT_TRANSLATE_NOOP("CAccountRules", "Delete User Success!"),
     QT_TRANSLATE_NOOP("CAccountRules", "Delete User Failed!"), OperationTexts::None},
    {PYXConfig::DeleteGroup, QT_TRANSLATE_NOOP("CAccountRules", "Delete Group Success!"),
     QT_TRANSLATE_NOOP("CAccountRules", "Delete Group Failed!"), OperationTexts::DeleteGroup},
};

// Looks texts up under the same context that QT_TRANSLATE_NOOP marked them with, so the tables'
// strings get translated.
QString tr(const char *text)
{
    return QCoreApplication::translate("CAccountRules", text);
}

// Clamps a count sent by the device into 0..max: with max 200, a count of -3 gives 0 and a count
// of 250 gives 200. Loops over the fixed slots therefore stay inside them.
int bounded(int32_t count, int max)
{
    return std::clamp(static_cast<int>(count), 0, max);
}

} // namespace

int CAccountRules::rightCount(const PYX_AccountManageInfo &record)
{
    return bounded(record.rightCount, MaxRights);
}

int CAccountRules::groupCount(const PYX_AccountManageInfo &record)
{
    return bounded(record.groupCount, MaxGroups);
}

int CAccountRules::userCount(const PYX_AccountManageInfo &record)
{
    return bounded(record.userCount, MaxUsers);
}

int CAccountRules::rightCount(const PYX_AccountGroupInfo &group)
{
    return bounded(group.rightCount, MaxRights);
}

int CAccountRules::rightCount(const PYX_AccountUserInfo &user)
{
    return bounded(user.rightCount, MaxRights);
}

QByteArray CAccountRules::bytes(const char *field, int width)
{
    if (!field || width <= 0)
        return QByteArray();
    // strnlen stops at the first zero or at width, so a field filled to its end with no terminator
    // still yields at most width bytes.
    return QByteArray(field, static_cast<qsizetype>(strnlen(field, static_cast<size_t>(width))));
}

QString CAccountRules::text(const char *field, int width)
{
    return QString::fromLocal8Bit(bytes(field, width));
}

QStringList CAccountRules::keys(const char (*fields)[32], int count)
{
    QStringList out;
    // A negative count gives an empty list, and at most MaxRights fields of 32 bytes each are
    // read.
    for (int i = 0; i < std::clamp(count, 0, MaxRights); ++i)
        out << text(fields[i], 32);
    return out;
}

QByteArray CAccountRules::fitted(const QString &text, int max)
{
    QByteArray out = text.toLocal8Bit();
    if (out.size() <= max)
        return out;
    // Whole characters only: drop code points from the end until the rest fits.
    QString cut = text;
    // Each pass encodes the whole shortened text again, because one character can take a different
    // number of local 8-bit bytes. If the text runs out, an empty array is returned.
    while (!cut.isEmpty() && out.size() > max) {
        // Removes a surrogate pair as one step, so no half code point is left; a trailing emoji
        // drops both of its UTF-16 units at once.
        cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
        out = cut.toLocal8Bit();
    }
    return out;
}

void CAccountRules::setText(char *field, int width, const QString &text)
{
    if (!field || width <= 0)
        return;
    // Keeps the last byte for the terminating zero: with width 32, at most 31 bytes are copied.
    const QByteArray b = fitted(text, width - 1);
    // Clearing the whole field first leaves nothing of an older, longer value behind the new text.
    std::memset(field, 0, static_cast<size_t>(width));
    std::memcpy(field, b.constData(), static_cast<size_t>(b.size()));
}

bool CAccountRules::isHidden(const PYX_AccountUserInfo &user, bool hideDefaultUsers)
{
    // Compares the bytes up to the name's zero with HiddenUser exactly, so a different case or any
    // extra characters keep the user listed.
    return hideDefaultUsers && bytes(user.name) == HiddenUser;
}

bool CAccountRules::isValidName(const QString &name)
{
    const QByteArray b = name.trimmed().toLocal8Bit();
    // The name is trimmed first, so a name made only of spaces counts as empty.
    if (b.isEmpty() || b.front() == '&')
        return false;
    // strchr also matches the terminating zero of its set, so the c != '\0' test stops a zero byte
    // in the name from counting as a forbidden character.
    return std::none_of(b.begin(), b.end(), [](char c) { return std::strchr(".[]%\"\\", c) && c != '\0'; });
}

bool CAccountRules::checkUserName(const QString &name)
{
    if (isValidName(name))
        return true;
    FancyMessageBox::showMessage(tr(QT_TRANSLATE_NOOP(
        "CAccountRules", "User name can not contain .[ ] %\\ can not begin with &, also can not be empty")));
    return false;
}

bool CAccountRules::checkGroupName(const QString &name)
{
    if (isValidName(name))
        return true;
    FancyMessageBox::showMessage(tr(QT_TRANSLATE_NOOP(
        "CAccountRules", "Group name can not contain .[ ] %\\ can not begin with &, also can not be empty")));
    return false;
}

QString CAccountRules::resultText(int operationId, int result)
{
    const auto op =
        std::find_if(std::begin(kOperations), std::end(kOperations),
                     [operationId](const OperationTexts &o) { return o.operationId == operationId; });
    if (op == std::end(kOperations))
        return QString();
    // Any positive answer is success; zero and negative answers first look for a text of their
    // own.
    if (result > 0)
        return tr(op->success);
    auto textOf = [result](const auto &codes) -> const char * {
        for (const CodeText &c : codes)
            if (c.code == result)
                return c.text;
        return nullptr;
    };
    const char *own = nullptr;
    if (op->codes == OperationTexts::Common)
        own = textOf(kCommonCodes);
    else if (op->codes == OperationTexts::DeleteGroup)
        own = textOf(kDeleteGroupCodes);
    // A code found in no table falls back to the operation's general failure text.
    return tr(own ? own : op->failure);
}

void CAccountRules::disconnectChildren(QObject *owner)
{
    // findChildren searches recursively, so every descendant, not only the direct children, loses
    // each of its connections to owner.
    for (QObject *child : owner->findChildren<QObject *>())
        QObject::disconnect(child, nullptr, owner, nullptr);
}

void CAccountRules::wipe(void *data, size_t size)
{
    if (!data)
        return;
    volatile unsigned char *p = static_cast<volatile unsigned char *>(data);
    while (size--)
        *p++ = 0;
}
