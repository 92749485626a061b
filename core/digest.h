#ifndef DIGEST_H
#define DIGEST_H

// MD5 (RFC 1321) and texts derived from it, and a DES-structured block cipher.

// Writes the 16-byte MD5 digest of length bytes of data. A null data pointer or a
// length below 1 digests zero bytes; a null output writes nothing.
void md5Digest(unsigned char *out, const unsigned char *data, int length);

// Writes 8 characters of 0-9, A-Z, a-z (no terminator) derived from the MD5 of the
// zero-terminated text. Writes nothing when a pointer is null.
void md5Hash8(char *out, const char *text);

// Writes the MD5 of the text as zero-terminated hexadecimal: form 0 digest bytes 4
// to 11 in lower case (17 bytes written), 1 the same in upper case, 2 all 16 bytes
// in lower case (33 bytes written), 3 the same in upper case. Any other form, or a
// null pointer, writes nothing.
void md5Hex(char *out, const char *text, int form);

// Writes count decimal digits (no terminator) drawn from repeated md5Hash8 of the
// text and returns out. Null out or text: writes nothing and returns null. A count
// below 1 writes nothing.
char *md5Digits(char *out, int count, const char *text);

// DES-structured cipher, electronic codebook over ceil(length / 8) whole blocks
// (reads and writes that many bytes; no padding). Up to 8 key bytes select single
// DES; 9 to 16 select two-key triple DES with K2 = key bytes 8..15 zero-filled;
// bytes after the 16th are ignored. Bits are numbered from the least significant
// bit of each byte, S-box values enter least significant bit first and the halves
// are not exchanged after the last round, so the output differs from standard DES.
// Returns false for null pointers, length below 1 or a negative key length.
// Calls are serialised; out may equal in.
bool desEncrypt(unsigned char *out, const unsigned char *in, int length, const unsigned char *key,
                int keyLength);
bool desDecrypt(unsigned char *out, const unsigned char *in, int length, const unsigned char *key,
                int keyLength);

#endif // DIGEST_H
