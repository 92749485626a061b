#ifndef CACCOUNTRULES_H
#define CACCOUNTRULES_H

#include "bridge/pyxmetatypes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

// What the account pages share about the device's account record: bounded access to
// its tables, its text fields, the name rule and the texts of the operations' answers.
class CAccountRules
{
public:
    static constexpr int MaxRights = 200;
    static constexpr int MaxGroups = 50;
    static constexpr int MaxUsers = 60;
    // The name of the user that a channel's lists leave out.
    static constexpr char HiddenUser[] = "default";

    // Counts of a record, bounded by its slots.
    static int rightCount(const PYX_AccountManageInfo &record);
    static int groupCount(const PYX_AccountManageInfo &record);
    static int userCount(const PYX_AccountManageInfo &record);
    static int rightCount(const PYX_AccountGroupInfo &group);
    static int rightCount(const PYX_AccountUserInfo &user);

    // A text field read up to its width (local 8-bit).
    static QString text(const char *field, int width);
    template <size_t N>
    static QString text(const char (&field)[N])
    {
        return text(field, static_cast<int>(N));
    }
    // The raw bytes of a text field up to its width.
    static QByteArray bytes(const char *field, int width);
    template <size_t N>
    static QByteArray bytes(const char (&field)[N])
    {
        return bytes(field, static_cast<int>(N));
    }
    // Writes a text zero-padded into a field, cut at a character boundary so that it
    // fits the field less one byte (the terminating zero).
    static void setText(char *field, int width, const QString &text);
    template <size_t N>
    static void setText(char (&field)[N], const QString &text)
    {
        setText(field, static_cast<int>(N), text);
    }
    // The texts of count right keys (fields of 32 bytes), count bounded by the slots.
    static QStringList keys(const char (*fields)[32], int count);
    // The local 8-bit form of a text, cut at a character boundary to at most max bytes.
    static QByteArray fitted(const QString &text, int max);

    // Whether a user is left out of the lists (a "default" user while a channel is bound).
    static bool isHidden(const PYX_AccountUserInfo &user, bool hideDefaultUsers);

    // The name rule of users and groups.
    static bool isValidName(const QString &name);
    // The name rule with its toast on failure.
    static bool checkUserName(const QString &name);
    static bool checkGroupName(const QString &name);

    // The toast for a device's answer to an account operation (configuration ids 55 to 61).
    static QString resultText(int operationId, int result);

    // Cuts the links from an object's children to it: a destructor calls it first, so
    // that children dying later (a combo box clearing its items) reach none of its slots.
    static void disconnectChildren(QObject *owner);

    // Zeroes memory that held a secret, in a way the compiler keeps.
    static void wipe(void *data, size_t size);
};

#endif // CACCOUNTRULES_H
