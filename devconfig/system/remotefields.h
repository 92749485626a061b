#ifndef REMOTEFIELDS_H
#define REMOTEFIELDS_H

#include <QString>

#include <cstring>

class QStandardItem;

// Fields of the remote channel records. IPv4 addresses are four bytes, first octet first.
namespace remotefields {

// "a.b.c.d" of the four bytes at `bytes`.
QString text(const void *bytes);
// Exactly four decimal parts of 0 to 255 joined by dots; false (and `bytes` untouched)
// for anything else.
bool parse(const QString &text, void *bytes);
// A zero-terminated copy of `text` into a slot of `width` bytes (cut to width - 1).
void copyText(char *slot, int width, const QByteArray &text);

// A zero-terminated text field of a record, in the local 8-bit encoding.
template <size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromLocal8Bit(field, static_cast<qsizetype>(strnlen(field, N)));
}

// A list cell centred both ways.
QStandardItem *centredItem(const QString &text);

} // namespace remotefields

#endif // REMOTEFIELDS_H
