#ifndef DEVICEHELPERS_H
#define DEVICEHELPERS_H

// Small pieces the device-management dialogs share: the group list, name rules and
// the texts of fixed record fields.

#include <QList>
#include <QString>

class QWidget;

namespace devicehelpers {

// Library fields of names hold 64 bytes with the terminating zero.
constexpr int kNameFieldBytes = 64;

struct GroupEntry
{
    long id;
    QString text;
};

// The device groups in the library's order; with a context the default group's stored
// name is translated in it. Empty when the library returns none.
QList<GroupEntry> readGroups(const char *context);

// True when the name takes 64 bytes or more in the local 8-bit encoding.
bool nameTooLong(const QString &name);
// "<field> Maximum character limit is 64", translated in the given context.
QString nameLimitText(const char *context, const char *field);

// The characters a device name must not contain, in the order the messages list them.
QString forbiddenNameChars();
bool hasForbiddenNameChar(const QString &name);

// A zero-terminated text field of at most N bytes.
template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    std::size_t n = 0;
    while (n < N && field[n])
        ++n;
    return QString::fromLocal8Bit(field, static_cast<qsizetype>(n));
}

// Moves a dialog to the centre of the screen it belongs to.
void centreOnDesktop(QWidget *dialog);

} // namespace devicehelpers

#endif // DEVICEHELPERS_H
