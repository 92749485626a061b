/*
 * Tests the MD5 helpers and the DES block functions declared in core/digest.h. Local wrappers turn
 * QByteArray data into the raw pointer and length arguments those functions take. digestOf yields
 * the 16 raw digest bytes, hash8 yields the eight-character text, and des runs either cipher
 * direction into a buffer rounded up to whole 8-byte blocks. The slots check known answers, output
 * forms, round trips, how the key length is read, refused arguments and concurrent calls from
 * several threads.
 */
#include "core/digest.h"

#include <QtTest>

#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Turns a hex literal into raw bytes for the expected digests, keys and cipher texts.
QByteArray digestHex(const char *text)
{
    return QByteArray::fromHex(text);
}

const uchar *digestBytes(const QByteArray &data)
{
    return reinterpret_cast<const uchar *>(data.constData());
}

uchar *digestBytes(QByteArray &data)
{
    return reinterpret_cast<uchar *>(data.data());
}

QByteArray digestOf(const QByteArray &data)
{
    QByteArray out(16, '\0');
    md5Digest(digestBytes(out), digestBytes(data), int(data.size()));
    return out;
}

QByteArray hash8(const char *text)
{
    // Nine zeroed bytes hold eight characters plus a terminator that is already in place.
    char out[9] = {};
    md5Hash8(out, text);
    return QByteArray(out);
}

enum class Des
{
    Encrypt,
    Decrypt
};

QByteArray des(Des op, const QByteArray &in, const QByteArray &key, int length = -1)
{
    if (length < 0)
        length = int(in.size());
    // The output is the length rounded up to whole blocks, e.g. 9 gives 16 and 40 stays 40;
    // desPartialBlock shows that the input is read to that rounded length as well.
    QByteArray out((length + 7) / 8 * 8, '\0');
    const auto run = op == Des::Encrypt ? desEncrypt : desDecrypt;
    // A refused call returns an empty array, which never equals an expected result.
    if (!run(digestBytes(out), digestBytes(in), length, digestBytes(key), int(key.size())))
        return QByteArray();
    return out;
}

} // namespace

class TestDigest : public QObject
{
    Q_OBJECT

private slots:
    void rfc1321_data();
    void rfc1321();
    void derivedTexts();
    void hexForms_data();
    void hexForms();
    void digitsEdgeCases();

    void desKnownAnswers_data();
    void desKnownAnswers();
    void desRoundTrip_data();
    void desRoundTrip();
    void desTripleKeyLayout();
    void desPartialBlock();
    void desRefusals();
    void desConcurrentCalls();
};

void TestDigest::rfc1321_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("digest");
    // Standard MD5 test vectors; each row is named after its own text.
    const char *rows[][2] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890"
         "1234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QByteArray(row[0]) << digestHex(row[1]);
}

void TestDigest::rfc1321()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, digest);
    QCOMPARE(digestOf(text), digest);

    char full[33];
    // Form 3 writes the full digest as 32 upper-case hex characters plus a terminator, which fills
    // the 33-byte buffer.
    md5Hex(full, text.constData(), 3);
    QCOMPARE(QByteArray(full), digest.toHex().toUpper());
}

void TestDigest::derivedTexts()
{
    QCOMPARE(hash8("abc"), QByteArray("LkM7s2Ht"));
    // MD5 of nothing: d4 1d 8c d9 8f 00 b2 04 e9 80 09 98 ec f8 42 7e.
    QCOMPARE(hash8(""), QByteArray("tlJwpbo6"));

    // md5Digits writes no terminator (see digitsEdgeCases), so the buffer is zeroed with one byte
    // to spare; the call returns its output pointer.
    char digits[7] = {};
    QVERIFY(md5Digits(digits, 6, "abc") == digits);
    QCOMPARE(QByteArray(digits), QByteArray("725930"));

    // More digits than one hash holds come from hashing the hash again.
    char many[41] = {};
    md5Digits(many, 40, "abc");
    QCOMPARE(QByteArray(many), QByteArray("7259302701537919710454698490259456272553"));
}

void TestDigest::hexForms_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("expected");
    // Form 0 is the middle 16 hex characters, offsets 8 to 23 of the full lower-case digest
    // 900150983cd24fb0d6963f7d28e17f72; form 1 is the same in upper case.
    QTest::newRow("0") << 0 << QByteArray("3cd24fb0d6963f7d");
    QTest::newRow("1") << 1 << QByteArray("3CD24FB0D6963F7D");
    QTest::newRow("2") << 2 << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("3") << 3 << QByteArray("900150983CD24FB0D6963F7D28E17F72");
    // Forms outside 0 to 3 write nothing at all.
    QTest::newRow("4") << 4 << QByteArray();
    QTest::newRow("-1") << -1 << QByteArray();
}

void TestDigest::hexForms()
{
    QFETCH(int, form);
    QFETCH(QByteArray, expected);
    char out[40];
    // Filling with 'x' makes every byte the call writes detectable.
    memset(out, 'x', sizeof out);
    md5Hex(out, "abc", form);
    if (expected.isEmpty()) {
        QCOMPARE(QByteArray(out, sizeof out), QByteArray(40, 'x'));
    } else {
        QCOMPARE(QByteArray(out), expected);
        // The terminator lands at expected.size(), and the byte after it must still be 'x', so
        // exactly size plus one bytes are written.
        QCOMPARE(out[expected.size() + 1], 'x');
    }
}

void TestDigest::digitsEdgeCases()
{
    char out[4] = {'x', 'x', 'x', 'x'};
    // A count of zero or less returns the buffer unchanged; a null buffer or null text returns
    // nullptr.
    QVERIFY(md5Digits(out, 0, "abc") == out);
    QVERIFY(md5Digits(out, -3, "abc") == out);
    QVERIFY(md5Digits(nullptr, 6, "abc") == nullptr);
    QVERIFY(md5Digits(out, 3, nullptr) == nullptr);
    QCOMPARE(QByteArray(out, 4), QByteArray("xxxx"));
    md5Digits(out, 3, "abc");
    // Three digits are written with no terminator, which leaves the fourth byte as it was.
    QCOMPARE(QByteArray(out, 4), QByteArray("725x"));
}

void TestDigest::desKnownAnswers_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    // Every row encrypts 0123456789ABCDEF; an 8-byte key means single DES, a 16-byte key triple
    // DES, and a 9-byte key is also treated as triple.
    QTest::newRow("single") << digestHex("133457799BBCDFF1") << digestHex("D172A2135BDCCB97");
    QTest::newRow("zero key") << digestHex("0000000000000000") << digestHex("556E9C9EDC1A6B04");
    QTest::newRow("triple") << digestHex("0123456789ABCDEFFEDCBA9876543210") << digestHex("BFEB234C0F805810");
    QTest::newRow("nine bytes") << digestHex("0123456789ABCDEF55") << digestHex("66F1DBE2EEC8C02F");
}

void TestDigest::desKnownAnswers()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    const QByteArray plain = digestHex("0123456789ABCDEF");
    QCOMPARE(des(Des::Encrypt, plain, key), cipher);
    QCOMPARE(des(Des::Decrypt, cipher, key), plain);
}

void TestDigest::desRoundTrip_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("empty key") << QByteArray();
    QTest::newRow("3 bytes") << QByteArray("abc");
    QTest::newRow("8 bytes") << QByteArray("K1K1K1K1");
    QTest::newRow("12 bytes") << QByteArray("K1K1K1K1K2K2");
    QTest::newRow("20 bytes") << QByteArray("K1K1K1K1K2K2K2K2tail");
}

void TestDigest::desRoundTrip()
{
    QFETCH(QByteArray, key);
    // 40 bytes are exactly five blocks, so the cipher text has the same length with no padding.
    const QByteArray plain = "Forty bytes of plain text, in 5 blocks!!";
    const QByteArray cipher = des(Des::Encrypt, plain, key);
    QCOMPARE(cipher.size(), plain.size());
    QVERIFY(cipher != plain);
    QCOMPARE(des(Des::Decrypt, cipher, key), plain);

    // Electronic codebook: equal blocks give equal cipher blocks.
    const QByteArray twice = des(Des::Encrypt, plain.left(8).repeated(2), key);
    QCOMPARE(twice.left(8), cipher.left(8));
    QCOMPARE(twice.mid(8), cipher.left(8));

    // The same buffer may be input and output.
    QByteArray inPlace = plain;
    // Using one buffer as both input and output must give the same cipher as separate buffers.
    QVERIFY(desEncrypt(digestBytes(inPlace), digestBytes(inPlace), int(inPlace.size()), digestBytes(key),
                       int(key.size())));
    QCOMPARE(inPlace, cipher);
}

void TestDigest::desTripleKeyLayout()
{
    const QByteArray plain = "8 bytes!";
    const QByteArray nine = digestHex("0123456789ABCDEF55");
    // K2 of a 9-byte key is its ninth byte followed by seven zeros.
    QCOMPARE(des(Des::Encrypt, plain, nine),
             des(Des::Encrypt, plain, digestHex("0123456789ABCDEF5500000000000000")));
    // A 9-byte key gives a different result from its first 8 bytes alone, so the ninth byte does
    // select triple DES.
    QVERIFY(des(Des::Encrypt, plain, nine) != des(Des::Encrypt, plain, nine.left(8)));
    // Key bytes after the 16th are ignored.
    const QByteArray sixteen = digestHex("0123456789ABCDEFFEDCBA9876543210");
    QCOMPARE(des(Des::Encrypt, plain, sixteen + "extra"), des(Des::Encrypt, plain, sixteen));
    // Triple DES with K2 == K1 reduces to single DES.
    const QByteArray k1 = digestHex("133457799BBCDFF1");
    QCOMPARE(des(Des::Encrypt, plain, k1 + k1), des(Des::Encrypt, plain, k1));
    // Complementing key and plain text complements the cipher text.
    QByteArray notPlain = plain, notKey = k1;
    for (char &c : notPlain)
        c = char(~c);
    for (char &c : notKey)
        c = char(~c);
    QByteArray cipher = des(Des::Encrypt, plain, k1);
    for (char &c : cipher)
        c = char(~c);
    QCOMPARE(des(Des::Encrypt, notPlain, notKey), cipher);
}

void TestDigest::desPartialBlock()
{
    const QByteArray key = "key";
    const QByteArray in = "0123456789ABCDEF";
    QByteArray out(24, 'x');
    // Length 9 rounds up to two blocks. The first 16 output bytes equal the encryption of all 16
    // input bytes, so the second block uses input bytes 9 to 15 as they are, and the third output
    // block stays 'x'.
    QVERIFY(desEncrypt(digestBytes(out), digestBytes(in), 9, digestBytes(key), 3));
    QCOMPARE(out.left(16), des(Des::Encrypt, in, key));
    QCOMPARE(out.mid(16), QByteArray(8, 'x'));
}

void TestDigest::desRefusals()
{
    const QByteArray key = "key";
    const QByteArray in(8, 'a');
    QByteArray out(8, 'x');
    // A zero or negative length, a negative key length, and a null key, input or output pointer
    // are each refused with false.
    QVERIFY(!desEncrypt(digestBytes(out), digestBytes(in), 0, digestBytes(key), 3));
    QVERIFY(!desEncrypt(digestBytes(out), digestBytes(in), -8, digestBytes(key), 3));
    QVERIFY(!desEncrypt(digestBytes(out), digestBytes(in), 8, digestBytes(key), -1));
    QVERIFY(!desDecrypt(digestBytes(out), digestBytes(in), 8, nullptr, 3));
    QVERIFY(!desDecrypt(digestBytes(out), nullptr, 8, digestBytes(key), 3));
    QVERIFY(!desDecrypt(nullptr, digestBytes(in), 8, digestBytes(key), 3));
    // None of the refused calls may touch the output.
    QCOMPARE(out, QByteArray(8, 'x'));
}

void TestDigest::desConcurrentCalls()
{
    const QByteArray single = digestHex("133457799BBCDFF1");
    const QByteArray triple = digestHex("0123456789ABCDEFFEDCBA9876543210");
    // 128 bytes, or 16 blocks, per call.
    const QByteArray plain = QByteArray("concurrent text!").repeated(8);
    const QByteArray expectSingle = des(Des::Encrypt, plain, single);
    const QByteArray expectTriple = des(Des::Encrypt, plain, triple);

    // Atomic because every thread may increment it.
    std::atomic<int> failures = 0;
    std::vector<std::unique_ptr<QThread>> threads;
    // Eight threads, even ones with the single key and odd ones with the triple key, each run 200
    // encrypt and decrypt rounds against results computed beforehand on this thread; any state
    // shared between calls would show up as a mismatch.
    for (int i = 0; i < 8; ++i) {
        const QByteArray &key = i % 2 ? triple : single;
        const QByteArray &expected = i % 2 ? expectTriple : expectSingle;
        threads.emplace_back(QThread::create([&] {
            for (int round = 0; round < 200; ++round) {
                if (des(Des::Encrypt, plain, key) != expected || des(Des::Decrypt, expected, key) != plain)
                    ++failures;
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(QDeadlineTimer(60000)));
    QCOMPARE(failures.load(), 0);
}

QTEST_APPLESS_MAIN(TestDigest)
#include "tst_digest.moc"
