/*
 * Converts the remembered login password to its stored hexadecimal form and back, using Blowfish
 * in ECB mode with the given key or the default key. Both directions bound their lengths before
 * writing into stack buffers of kMaxCipherLength bytes.
 */
#include "core/blowfishhex.h"

#include "core/blowfishcipher.h"

#include <cstring>

namespace {

// 192 hexadecimal digits make 96 cipher bytes, the largest padded password.
constexpr int kMaxCipherLength = kMaxLoginHexLength / 2;

BlowfishCipher makeCipher(const QByteArray &key)
{
    return BlowfishCipher(reinterpret_cast<const unsigned char *>(key.constData()), unsigned(key.size()),
                          BlowfishBlock(0, 0));
}

} // namespace

QByteArray defaultLoginKey()
{
    return QByteArray::fromHex(kDefaultLoginKeyHex);
}

bool blowfishEncryptToHex(const char *plain, char *out)
{
    return blowfishEncryptToHex(plain, out, defaultLoginKey());
}

bool blowfishEncryptToHex(const char *plain, char *out, const QByteArray &key)
{
    if (!plain || !out || key.isEmpty())
        return false;
    // At most 96 characters are read, so a longer text is detected without scanning all of it.
    const size_t n = qstrnlen(plain, kMaxLoginPasswordLength + 1);
    if (n > size_t(kMaxLoginPasswordLength))
        return false;
    // There is always at least one zero byte of padding: 95 bytes give m = 96, 8 bytes give 16 and
    // an empty password gives 8.
    const unsigned m = unsigned(n / 8 * 8 + 8);

    unsigned char plainBuf[kMaxCipherLength] = {};
    unsigned char cipherBuf[kMaxCipherLength] = {};
    std::memcpy(plainBuf, plain, n);
    const BlowfishCipher cipher = makeCipher(key);
    if (!cipher.isValid())
        return false;
    cipher.encrypt(plainBuf, cipherBuf, m, BlowfishECB);
    return bytesToHex(cipherBuf, out, m);
}

bool blowfishDecryptFromHex(const char *text, char *out)
{
    return blowfishDecryptFromHex(text, out, defaultLoginKey());
}

bool blowfishDecryptFromHex(const char *text, char *out, const QByteArray &key)
{
    if (!text || !out || key.isEmpty())
        return false;
    if (qstrnlen(text, kMaxLoginHexLength + 1) > size_t(kMaxLoginHexLength))
        return false;

    unsigned char cipherBuf[kMaxCipherLength] = {};
    if (!hexToBytes(text, cipherBuf))
        return false;
    // hexToBytes already refused odd lengths, so halving the text length is exact.
    const unsigned length = unsigned(std::strlen(text) / 2);
    if (length % 8 != 0)
        return false;

    unsigned char plainBuf[kMaxCipherLength + 1] = {};
    const BlowfishCipher cipher = makeCipher(key);
    if (!cipher.isValid())
        return false;
    cipher.decrypt(cipherBuf, plainBuf, length, BlowfishECB);
    // The password ends at the first zero byte of the padding; without one, the extra byte of
    // plainBuf still terminates it.
    const size_t n = qstrnlen(reinterpret_cast<const char *>(plainBuf), length);
    std::memcpy(out, plainBuf, n);
    out[n] = '\0';
    return true;
}
