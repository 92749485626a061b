#ifndef BLOWFISHHEX_H
#define BLOWFISHHEX_H

#include <QByteArray>

// Stored form of the remembered login password: the password's bytes, zero-padded
// to the next multiple of 8 (at least one zero byte), encrypted with Blowfish in ECB
// mode and written as upper-case hexadecimal digits.

// Default cipher key (8 bytes, hexadecimal, first byte first). The settings store
// keeps the key as a setting with this default.
inline constexpr char kDefaultLoginKeyHex[] = "5A17C3880E6BF249";
QByteArray defaultLoginKey();

// Longest password (bytes before the first zero byte) and longest stored text.
inline constexpr int kMaxLoginPasswordLength = 95;
inline constexpr int kMaxLoginHexLength = 192;

// Writes the stored form of the zero-terminated plain text: exactly 2m digits, no
// terminator (the caller passes a zero-filled buffer; 192 digits at most). Returns
// false, writing nothing, for null pointers, an empty key or a password longer than
// kMaxLoginPasswordLength bytes.
bool blowfishEncryptToHex(const char *plain, char *out);
bool blowfishEncryptToHex(const char *plain, char *out, const QByteArray &key);

// Decodes a stored form into the password bytes plus a terminating zero (out needs
// room for kMaxLoginHexLength / 2 + 1 bytes). Returns false, writing nothing, for
// null pointers, an empty key, text of odd length, characters outside 0-9 and A-F,
// a cipher length that is not a multiple of 8 or text longer than
// kMaxLoginHexLength digits. Empty text decodes to an empty password.
bool blowfishDecryptFromHex(const char *text, char *out);
bool blowfishDecryptFromHex(const char *text, char *out, const QByteArray &key);

#endif // BLOWFISHHEX_H
