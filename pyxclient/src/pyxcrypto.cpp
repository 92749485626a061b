/*
 * Wraps libcrypto's one-shot SHA-256, HMAC-SHA256 and PBKDF2 calls behind QByteArray inputs and
 * outputs, plus a length-aware comparison and system-sourced random bytes. Each digest function
 * returns an empty array on failure, so an empty result means the call failed.
 */
#include "pyxcrypto.h"

#include <QRandomGenerator>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace pyx {

QByteArray sha256(const QByteArray &data)
{
    // Preallocated to SHA-256's 32-byte digest size, which EVP_Digest fills in full.
    QByteArray out(32, '\0');
    unsigned int size = 0;
    if (!EVP_Digest(data.constData(), size_t(data.size()), reinterpret_cast<unsigned char *>(out.data()),
                    &size, EVP_sha256(), nullptr))
        return QByteArray();
    return out;
}

QByteArray hmacSha256(const QByteArray &key, const QByteArray &message)
{
    QByteArray out(32, '\0');
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()),
              reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
              reinterpret_cast<unsigned char *>(out.data()), &size))
        return QByteArray();
    return out;
}

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    // Zero or negative counts give an empty array before libcrypto is called.
    if (iterations < 1 || length < 1)
        return QByteArray();
    QByteArray out(length, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                           reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                           iterations, EVP_sha256(), length, reinterpret_cast<unsigned char *>(out.data())))
        return QByteArray();
    return out;
}

bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    // Different lengths fail at once; equal lengths go to CRYPTO_memcmp, whose time does not
    // depend on where the bytes differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QByteArray randomBytes(int count)
{
    QByteArray out(count, '\0');
    // bounded(256) yields 0 to 255, so each byte is uniform over all byte values.
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return out;
}

} // namespace pyx
