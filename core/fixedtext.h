#ifndef FIXEDTEXT_H
#define FIXEDTEXT_H

#include <QByteArray>
#include <QString>

// Texts in fixed, zero-terminated byte fields of device records. The encoding is a
// codec name ("GBK"); an empty name is the system's local 8-bit encoding.
namespace FixedText {

// The text encoded, cut after the last whole character that fits in maxBytes.
QByteArray fit(const QString &text, int maxBytes, const char *codec = nullptr);

// Writes text into a field of fieldSize bytes: zero-fills the field, then copies at
// most fieldSize - 1 bytes of whole characters, so the terminator always stays.
void write(char *field, int fieldSize, const QString &text, const char *codec = nullptr);

// The text of a field up to its first zero byte, never past fieldSize bytes.
QString read(const char *field, int fieldSize, const char *codec = nullptr);

} // namespace FixedText

#endif // FIXEDTEXT_H
