#ifndef BLOWFISHCIPHER_H
#define BLOWFISHCIPHER_H

#include "core/blowfishblock.h"

// Buffer mode of BlowfishCipher::encrypt / decrypt. Any value other than CBC and
// CFB means ECB.
enum BlowfishMode : int
{
    BlowfishECB = 0,
    BlowfishCBC = 1,
    BlowfishCFB = 2, // 64-bit feedback
};

// Blowfish (64-bit blocks, 16 rounds, keys of 1 to 56 bytes).
class BlowfishCipher
{
public:
    // Runs the key schedule. Only the first 56 key bytes count. A null key or a key
    // length of 0 is refused: the cipher stays unkeyed, isValid() is false and every
    // operation leaves its data unchanged. The chain block is the initialisation
    // vector of CBC and CFB; every buffer operation starts from it.
    BlowfishCipher(const unsigned char *key, unsigned keyLength,
                   const BlowfishBlock &chain = BlowfishBlock(0, 0));

    bool isValid() const { return m_valid; }

    void encryptBlock(BlowfishBlock &block) const;
    void decryptBlock(BlowfishBlock &block) const;

    // Buffer operations on n bytes. Nothing happens when n is 0 or not a multiple of 8.
    // The (in, out) forms may be given the same buffer twice.
    void encrypt(unsigned char *buffer, unsigned n, BlowfishMode mode = BlowfishECB) const;
    void encrypt(const unsigned char *in, unsigned char *out, unsigned n,
                 BlowfishMode mode = BlowfishECB) const;
    void decrypt(unsigned char *buffer, unsigned n, BlowfishMode mode = BlowfishECB) const;
    void decrypt(const unsigned char *in, unsigned char *out, unsigned n,
                 BlowfishMode mode = BlowfishECB) const;

    static constexpr unsigned kMaxKeyLength = 56;

private:
    quint32 f(quint32 x) const;
    void encipher(BlowfishBlock &block) const;

    BlowfishBlock m_chain;
    quint32 m_p[18];
    quint32 m_s[4][256];
    bool m_valid = false;
};

// Eight bytes as a block, big-endian half by half (byte 0 is the top byte of left).
BlowfishBlock bytesToBlock(const unsigned char *bytes);
void blockToBytes(const BlowfishBlock &block, unsigned char *bytes);

// Writes n bytes as 2n upper-case hexadecimal digits, high half first, without a
// terminator. Returns true.
bool bytesToHex(const unsigned char *data, char *out, unsigned n);

// Reads zero-terminated text of 0-9 and A-F (lower case is refused) into length / 2
// bytes, without a terminator. False, with nothing written, for null or odd-length
// text or any other character.
bool hexToBytes(const char *text, unsigned char *out);

#endif // BLOWFISHCIPHER_H
