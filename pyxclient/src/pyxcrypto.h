// Password digests for client users: SHA-256, HMAC-SHA256 and PBKDF2 (libcrypto's).
#ifndef PYXCRYPTO_H
#define PYXCRYPTO_H

#include <QByteArray>

namespace pyx {

QByteArray sha256(const QByteArray &data);
QByteArray hmacSha256(const QByteArray &key, const QByteArray &message);
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length);
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);
QByteArray randomBytes(int count);

} // namespace pyx

#endif // PYXCRYPTO_H
