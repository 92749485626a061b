/*
 * Checks the Blowfish block cipher and the hex stored form of login passwords. The helpers in the
 * anonymous namespace show QByteArray buffers as raw byte pointers and build a cipher from a key
 * and an optional starting chain block. They also run whole-buffer encryption or decryption into a
 * new buffer of the same size. The first group of tests checks the cipher against known-answer
 * rows, chained modes, key lengths and refused input. The second group checks blowfishEncryptToHex
 * and blowfishDecryptFromHex: the text length, known values, round trips, and that a refused call
 * writes nothing into the caller's buffer.
 */
#include "core/blowfishcipher.h"
#include "core/blowfishhex.h"

#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const uchar *bytes(const QByteArray &data)
{
    return reinterpret_cast<const uchar *>(data.constData());
}

// Mutable view for output buffers. data() detaches a shared QByteArray, so writes never reach its
// copies.
uchar *bytes(QByteArray &data)
{
    return reinterpret_cast<uchar *>(data.data());
}

// The default chain block is zero. The key length is the array size, so a key with zero bytes in
// it keeps its full length.
BlowfishCipher cipherFor(const QByteArray &key, const BlowfishBlock &chain = BlowfishBlock(0, 0))
{
    return BlowfishCipher(bytes(key), unsigned(key.size()), chain);
}

QByteArray encrypted(const BlowfishCipher &cipher, const QByteArray &in, BlowfishMode mode)
{
    // The output starts zero-filled and the same size as the input, so any byte the cipher leaves
    // unwritten reads as zero.
    QByteArray out(in.size(), '\0');
    cipher.encrypt(bytes(in), bytes(out), unsigned(in.size()), mode);
    return out;
}

QByteArray decrypted(const BlowfishCipher &cipher, const QByteArray &in, BlowfishMode mode)
{
    QByteArray out(in.size(), '\0');
    cipher.decrypt(bytes(in), bytes(out), unsigned(in.size()), mode);
    return out;
}

// Gives the same filler for the same arguments: byte i is (i*37 + seed*11 + 1) & 0xff. For
// example, length 3 with seed 0 gives 01 26 4B. Changing the seed shifts every byte, and some
// positions can come out as zero.
QByteArray pattern(int length, int seed)
{
    QByteArray data(length, '\0');
    for (int i = 0; i < length; ++i)
        data[i] = char((i * 37 + seed * 11 + 1) & 0xff);
    return data;
}

// Stored form of a password (empty on refusal).
QByteArray storedForm(const QByteArray &password, const QByteArray &key = defaultLoginKey())
{
    // 256 chars hold the longest text that encodes (192 digits for 95 bytes, as storedFormLength
    // shows) plus its terminator.
    char out[256] = {};
    if (!blowfishEncryptToHex(password.constData(), out, key))
        return QByteArray();
    return QByteArray(out);
}

} // namespace

// Each private slot is one test function. A slot with a _data twin runs once for each row that
// twin adds.
class TestBlowfish : public QObject
{
    Q_OBJECT

private slots:
    void publishedVectors_data();
    void publishedVectors();
    void variableKeyLength_data();
    void variableKeyLength();
    void publishedChainModes();
    void roundTrip_data();
    void roundTrip();
    void incompleteLengthsLeaveOutputUntouched();
    void keyCutTo56Bytes();
    void emptyKeyRefused();
    void blockAndHexConversions();

    void storedFormLength_data();
    void storedFormLength();
    void storedFormKnownValues();
    void storedFormRoundTrip();
    void storedFormWithZeroCipherBytes();
    void storedFormRefusals_data();
    void storedFormRefusals();
    void overlongPasswordRefused();
    void configuredKey();
};

void TestBlowfish::publishedVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    // Each row holds a key, a plaintext and a ciphertext, each 16 hex digits (one 8-byte block).
    // The key string also serves as the row name.
    const char *rows[][3] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
        {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
        {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << hex(row[0]) << hex(row[1]) << hex(row[2]);
}

void TestBlowfish::publishedVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    const BlowfishCipher bf = cipherFor(key);

    // The single-block path and the buffer path (one-block ECB) are both checked, so they must
    // agree on byte order.
    BlowfishBlock block = bytesToBlock(bytes(plain));
    bf.encryptBlock(block);
    QCOMPARE(block, bytesToBlock(bytes(cipher)));
    bf.decryptBlock(block);
    QCOMPARE(block, bytesToBlock(bytes(plain)));

    QCOMPARE(encrypted(bf, plain, BlowfishECB), cipher);
    QCOMPARE(decrypted(bf, cipher, BlowfishECB), plain);
}

void TestBlowfish::variableKeyLength_data()
{
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<QByteArray>("cipher");
    // results[i] is the ciphertext for a key made of the first i+1 bytes of the 24-byte key below.
    const char *results[] = {
        "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05", "B39E44481BDB1E6E",
        "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82", "15750E7A4F4EC577", "122BA70B3AB64AE0",
        "3A833C9AFFC537F6", "9409DA87A90F6BF2", "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F",
        "93142887EE3BE15C", "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
        "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080",
    };
    for (int i = 0; i < 24; ++i)
        QTest::addRow("%d bytes", i + 1) << i + 1 << hex(results[i]);
}

void TestBlowfish::variableKeyLength()
{
    QFETCH(int, keyLength);
    QFETCH(QByteArray, cipher);
    // left(keyLength) takes a prefix, so row n tests key bytes 0..n-1 of one fixed key against one
    // fixed plaintext.
    const QByteArray key = hex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677").left(keyLength);
    const QByteArray plain = hex("FEDCBA9876543210");
    const BlowfishCipher bf = cipherFor(key);
    QCOMPARE(encrypted(bf, plain, BlowfishECB), cipher);
    QCOMPARE(decrypted(bf, cipher, BlowfishECB), plain);
}

void TestBlowfish::publishedChainModes()
{
    const QByteArray key = hex("0123456789ABCDEFF0E1D2C3B4A59687");
    const BlowfishBlock iv = bytesToBlock(bytes(hex("FEDCBA9876543210")));
    const BlowfishCipher bf = cipherFor(key, iv);

    // 28 text bytes plus 4 zero bytes make 32 bytes, which is four whole blocks.
    QByteArray plain("7654321 Now is the time for ");
    plain.append(4, '\0');
    const QByteArray cbc = hex("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC");
    QCOMPARE(encrypted(bf, plain, BlowfishCBC), cbc);
    QCOMPARE(decrypted(bf, cbc, BlowfishCBC), plain);

    // CFB is checked on the first 24 bytes, which is three blocks.
    const QByteArray plain24 = plain.left(24);
    const QByteArray cfb = hex("E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200");
    QCOMPARE(encrypted(bf, plain24, BlowfishCFB), cfb);
    QCOMPARE(decrypted(bf, cfb, BlowfishCFB), plain24);

    // Every call starts again from the initial chain.
    QCOMPARE(encrypted(bf, plain, BlowfishCBC), cbc);
}

void TestBlowfish::roundTrip_data()
{
    QTest::addColumn<int>("mode");
    // 7 lies beyond the three modes used elsewhere; the check below expects it to act as ECB.
    for (int mode : {0, 1, 2, 7})
        QTest::addRow("mode %d", mode) << mode;
}

void TestBlowfish::roundTrip()
{
    QFETCH(int, mode);
    const auto m = BlowfishMode(mode);
    // A nonzero chain block, so the chained modes depend on it.
    const BlowfishCipher bf = cipherFor(hex("5A17C3880E6BF249"), BlowfishBlock(0x01234567, 0x89ABCDEF));
    // Only whole blocks from 8 to 64 bytes, because a length that is not a multiple of 8 is not
    // processed (see incompleteLengthsLeaveOutputUntouched).
    for (int length = 8; length <= 64; length += 8) {
        const QByteArray plain = pattern(length, mode);
        const QByteArray cipher = encrypted(bf, plain, m);
        QVERIFY(cipher != plain);
        QCOMPARE(decrypted(bf, cipher, m), plain);

        // The two-argument overloads work in place and must match the result from separate
        // buffers.
        QByteArray inPlace = plain;
        bf.encrypt(bytes(inPlace), unsigned(length), m);
        QCOMPARE(inPlace, cipher);
        bf.decrypt(bytes(inPlace), unsigned(length), m);
        QCOMPARE(inPlace, plain);

        // Only mode 7 gets here, and it must give the ECB result.
        if (mode > 2)
            QCOMPARE(cipher, encrypted(bf, plain, BlowfishECB));
    }
}

void TestBlowfish::incompleteLengthsLeaveOutputUntouched()
{
    const BlowfishCipher bf = cipherFor(hex("0123456789ABCDEF"));
    const QByteArray in = pattern(16, 3);
    // 0 bytes and 12 bytes (one and a half blocks) are both refused whole: not even the first
    // complete block of the 12 is written.
    for (unsigned n : {0u, 12u}) {
        for (int mode : {0, 1, 2}) {
            QByteArray out(16, 'x');
            bf.encrypt(bytes(in), bytes(out), n, BlowfishMode(mode));
            QCOMPARE(out, QByteArray(16, 'x'));
            bf.decrypt(bytes(in), bytes(out), n, BlowfishMode(mode));
            QCOMPARE(out, QByteArray(16, 'x'));
        }
    }
}

void TestBlowfish::keyCutTo56Bytes()
{
    // A 60-byte key gives the same result as its 56-byte prefix, so bytes past 56 are ignored. The
    // 55-byte prefix differs, so byte 56 still counts.
    const QByteArray key60 = pattern(60, 9);
    const QByteArray plain = pattern(32, 2);
    QCOMPARE(encrypted(cipherFor(key60), plain, BlowfishECB),
             encrypted(cipherFor(key60.left(56)), plain, BlowfishECB));
    QVERIFY(encrypted(cipherFor(key60.left(55)), plain, BlowfishECB)
            != encrypted(cipherFor(key60.left(56)), plain, BlowfishECB));
}

void TestBlowfish::emptyKeyRefused()
{
    // A one-byte buffer given with length 0: the length, not the pointer, makes the key empty.
    const uchar key[1] = {0};
    const BlowfishCipher bf(key, 0);
    QVERIFY(!bf.isValid());
    // A null key is refused even with a length of 8, while a single zero byte is a usable key.
    QVERIFY(!BlowfishCipher(nullptr, 8).isValid());
    QVERIFY(cipherFor(hex("00")).isValid());

    // An invalid cipher leaves the data as it was: the block pair and the buffer call both change
    // nothing.
    BlowfishBlock block(1, 2);
    bf.encryptBlock(block);
    bf.decryptBlock(block);
    QCOMPARE(block, BlowfishBlock(1, 2));
    const QByteArray in = pattern(16, 1);
    QByteArray out(16, 'x');
    bf.encrypt(bytes(in), bytes(out), 16, BlowfishECB);
    QCOMPARE(out, QByteArray(16, 'x'));
}

void TestBlowfish::blockAndHexConversions()
{
    // Blocks are big-endian: bytes 01..08 give left 0x01020304 and right 0x05060708.
    const QByteArray raw = hex("0102030405060708");
    const BlowfishBlock block = bytesToBlock(bytes(raw));
    QCOMPARE(block.left, 0x01020304u);
    QCOMPARE(block.right, 0x05060708u);
    QByteArray back(8, '\0');
    blockToBytes(block, bytes(back));
    QCOMPARE(back, raw);

    // Two bytes become four upper-case digits plus a terminator, hence five chars.
    char text[5] = {};
    QVERIFY(bytesToHex(bytes(hex("0AF1")), text, 2));
    QCOMPARE(QByteArray(text), QByteArray("0AF1"));

    // The 0xEE sentinels show that two digits write exactly one byte.
    uchar out[2] = {0xEE, 0xEE};
    QVERIFY(hexToBytes("0A", out));
    QCOMPARE(out[0], uchar(10));
    QCOMPARE(out[1], uchar(0xEE));
    // Reset so the refusals below can be shown to write nothing. Lower case, odd length, a non-hex
    // digit and null are each refused.
    out[0] = 0xEE;
    QVERIFY(!hexToBytes("0a", out));
    QVERIFY(!hexToBytes("ABC", out));
    QVERIFY(!hexToBytes("0G", out));
    QVERIFY(!hexToBytes(nullptr, out));
    QCOMPARE(out[0], uchar(0xEE));
    // Empty input is accepted as zero bytes.
    QVERIFY(hexToBytes("", out));
}

void TestBlowfish::storedFormLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("digits");
    // The text has (length / 8 * 8 + 8) * 2 digits. 7 bytes give one block (16 digits); 8 bytes
    // give two blocks (32), because a whole extra block follows a length that fills its blocks. 95
    // bytes give 96 bytes, which is 192 digits.
    const int rows[][2] = {{0, 16}, {7, 16}, {8, 32}, {15, 32}, {16, 48}, {95, 192}};
    for (const auto &row : rows)
        QTest::addRow("%d bytes", row[0]) << row[0] << row[1];
}

void TestBlowfish::storedFormLength()
{
    QFETCH(int, length);
    QFETCH(int, digits);
    const QByteArray text = storedForm(QByteArray(length, 'p'));
    QCOMPARE(text.size(), digits);
    QCOMPARE(text, text.toUpper());
}

void TestBlowfish::storedFormKnownValues()
{
    QCOMPARE(QByteArray(kDefaultLoginKeyHex), QByteArray("5A17C3880E6BF249"));
    // The empty password's text equals the second half of the text for "password". Both are one
    // zero block enciphered, so each block is enciphered without depending on the block before it.
    QCOMPARE(storedForm(""), QByteArray("B2287C5A2FD727D9"));
    QCOMPARE(storedForm("admin"), QByteArray("DBDB1646BD3A297F"));
    // A password of 8 bytes gets a whole zero block.
    QCOMPARE(storedForm("password"), QByteArray("C1C0B42BC81499C1D40A9ACB28920672"));

    char out[100];
    memset(out, 'x', sizeof out);
    QVERIFY(blowfishDecryptFromHex("DBDB1646BD3A297F", out));
    QCOMPARE(QByteArray(out), QByteArray("admin"));
    memset(out, 'x', sizeof out);
    // An empty text decodes to an empty string: out[0] becomes the terminator.
    QVERIFY(blowfishDecryptFromHex("", out));
    QCOMPARE(out[0], '\0');
}

void TestBlowfish::storedFormRoundTrip()
{
    for (int length = 0; length <= kMaxLoginPasswordLength; ++length) {
        QByteArray password = pattern(length, length);
        // A zero byte would end the C string early, so each one becomes 0x7f.
        password.replace('\0', '\x7f');
        const QByteArray text = storedForm(password);
        QCOMPARE(text.size(), (length / 8 * 8 + 8) * 2);
        // One byte for every two digits, plus a terminator, for the longest text.
        char out[kMaxLoginHexLength / 2 + 1];
        memset(out, 'x', sizeof out);
        QVERIFY(blowfishDecryptFromHex(text.constData(), out));
        QCOMPARE(QByteArray(out), password);
    }
}

void TestBlowfish::storedFormWithZeroCipherBytes()
{
    // Find a password whose cipher text holds a zero byte.
    for (int i = 0; i < 5000; ++i) {
        const QByteArray password = "pw" + QByteArray::number(i);
        const QByteArray text = storedForm(password);
        bool zero = false;
        // Stepping by 2 counts only a byte-aligned "00", not a 0 that ends one byte followed by a
        // 0 that starts the next.
        for (int pos = 0; pos < text.size() && !zero; pos += 2)
            zero = text.mid(pos, 2) == "00";
        if (!zero)
            continue;
        // Decoding must not stop at a zero cipher byte; it must give back the whole password.
        char out[100] = {};
        QVERIFY(blowfishDecryptFromHex(text.constData(), out));
        QCOMPARE(QByteArray(out), password);
        return;
    }
    // If 5000 tries find no zero byte, the test fails instead of passing without checking
    // anything.
    QFAIL("no cipher text with a zero byte found");
}

void TestBlowfish::storedFormRefusals_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray valid = storedForm("secret");
    QTest::newRow("odd length") << valid.left(15);
    QTest::newRow("lower case") << valid.toLower();
    QTest::newRow("not hex") << QByteArray("DBDB1646BD3A297G");
    // The 16 digits for "a" are doubled and cut to 24: an even count, but 12 bytes, which is not a
    // whole number of blocks.
    QTest::newRow("24 digits") << storedForm("a").repeated(2).left(24);
    // 194 digits are 97 bytes: longer than any stored text, and not whole blocks.
    QTest::newRow("194 digits") << QByteArray(194, 'A');
    // 192 + 16 = 208 digits are 104 bytes: whole blocks, but longer than the 192-digit text of a
    // 95-byte password.
    QTest::newRow("208 digits") << storedForm(QByteArray(95, 'q')) + valid;
}

void TestBlowfish::storedFormRefusals()
{
    QFETCH(QByteArray, text);
    char out[256];
    memset(out, 'x', sizeof out);
    QVERIFY(!blowfishDecryptFromHex(text.constData(), out));
    // Comparing all 256 bytes shows that a refusal writes not even a terminator.
    QCOMPARE(QByteArray(out, sizeof out), QByteArray(256, 'x'));
}

void TestBlowfish::overlongPasswordRefused()
{
    char out[256];
    memset(out, 'x', sizeof out);
    // 96 bytes is one more than the 95 that encode in storedFormLength.
    QVERIFY(!blowfishEncryptToHex(QByteArray(96, 'p').constData(), out));
    QCOMPARE(QByteArray(out, sizeof out), QByteArray(256, 'x'));

    // The longest stored text decodes.
    char plain[kMaxLoginHexLength / 2 + 1];
    // A text of the maximum length made only of valid digits decodes, and a buffer of half that
    // length plus one is enough.
    QVERIFY(blowfishDecryptFromHex(QByteArray(kMaxLoginHexLength, 'A').constData(), plain));
}

void TestBlowfish::configuredKey()
{
    // A ten-byte key that differs from the default.
    const QByteArray key = hex("00112233445566778899");
    const QByteArray text = storedForm("secret", key);
    QCOMPARE(text.size(), 16);
    QVERIFY(text != storedForm("secret"));
    char out[100] = {};
    QVERIFY(blowfishDecryptFromHex(text.constData(), out, key));
    QCOMPARE(QByteArray(out), QByteArray("secret"));

    // The default argument and an explicit defaultLoginKey() give the same text.
    QCOMPARE(storedForm("secret", defaultLoginKey()), storedForm("secret"));
    char untouched[100];
    memset(untouched, 'x', sizeof untouched);
    // An empty key is refused in both directions and leaves the buffer as it was.
    QVERIFY(!blowfishEncryptToHex("secret", untouched, QByteArray()));
    QVERIFY(!blowfishDecryptFromHex(text.constData(), untouched, QByteArray()));
    QCOMPARE(untouched[0], 'x');
}

QTEST_APPLESS_MAIN(TestBlowfish)
#include "tst_blowfish.moc"
