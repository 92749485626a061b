/*
 * Tests CQREncoder, which draws QR symbols, on five points: refused input, the version it picks,
 * the format and version information it draws, whether a decoder reads each symbol back, and
 * whether the program's own codes come out module for module as stored. init() gives every test a
 * fresh encoder. initTestCase() first looks for the zbarimg tool and checks whether it can print
 * byte data unchanged. That result, kept in m_binary, decides whether decoded output is compared
 * with the raw input or with its text form. decode() draws the module grid into a PNG in a
 * temporary folder and runs zbarimg on it.
 */
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <cstring>
#include <memory>

#include "core/cqrencoder.h"

namespace {

// Shift-JIS bytes of two Kanji characters and their UTF-8 form.
const QByteArray kKanjiSjis("\x93\x5F\xE4\xAA", 4);
const QByteArray kKanjiUtf8("\xE7\x82\xB9\xE8\x8C\x97");

// Builds length bytes by cycling through pattern, e.g. "0123456789" with length 2956 gives 295
// full cycles plus "012345"; pattern must be non-empty, since its length is the divisor.
QByteArray repeated(const char *pattern, int length)
{
    QByteArray out;
    const int n = int(std::strlen(pattern));
    for (int i = 0; i < length; ++i)
        out.append(pattern[i % n]);
    return out;
}

// Printable ASCII text without long runs of one class.
QByteArray text(int length)
{
    QByteArray out;
    // Each byte is 33 plus a value from 0 to 93, so it stays within '!'..'~'; since the step 31
    // shares no factor with 94, all 94 characters appear before any repeats, e.g. i=0 gives 40 '('
    // and i=1 gives 71 'G'.
    for (int i = 0; i < length; ++i)
        out.append(char(33 + (i * 31 + 7) % 94));
    return out;
}

// Format bits of the copy around the upper-left finder and of the split copy.
int formatCopy(const CQREncoder &e, bool second)
{
    const int n = e.sideLength();
    int bits = 0;
    for (int i = 0; i < 15; ++i) {
        int x;
        int y;
        if (!second) {
            // Up column 8 skipping row 6, then left along row 8 skipping column 6 (the timing
            // lines): i=6 lands on (8,7), i=8 on (7,8), i=9 on (5,8) and i=14 on (0,8).
            if (i <= 5) {
                x = 8;
                y = i;
            } else if (i == 6) {
                x = 8;
                y = 7;
            } else if (i == 7) {
                x = 8;
                y = 8;
            } else if (i == 8) {
                x = 7;
                y = 8;
            } else {
                x = 14 - i;
                y = 8;
            }
        } else if (i < 8) {
            // Left along row 8 from the right edge for bits 0 to 7, then down column 8 for bits 8
            // to 14; at n=21 bit 8 sits at (8,14) and bit 14 at (8,20).
            x = n - 1 - i;
            y = 8;
        } else {
            x = 8;
            y = n - 15 + i;
        }
        // Bit i goes to position i, so the result compares directly with the 15-bit values in
        // kFormatBits.
        bits |= (e.module(x, y) ? 1 : 0) << i;
    }
    return bits;
}

// Version bits of the block above the lower-left finder (second = left of the upper-right one).
int versionCopy(const CQREncoder &e, bool second)
{
    const int n = e.sideLength();
    int bits = 0;
    for (int i = 0; i < 18; ++i) {
        // The 18 bits fill a block three wide and six long: a runs over n-11..n-9 and b over 0..5;
        // at version 7 (n=45) bit 0 is at a=34, b=0 and bit 17 at a=36, b=5.
        const int a = n - 11 + i % 3;
        const int b = i / 3;
        // The module value is shifted as an int, so this relies on module() returning 0 or 1,
        // which versionChoice checks for every module inside the symbol.
        bits |= (second ? e.module(a, b) : e.module(b, a)) << i;
    }
    return bits;
}

// Format information of each level (L, M, Q, H) and mask, as drawn.
constexpr int kFormatBits[4][8] = {
    {0x77C4, 0x72F3, 0x7DAA, 0x789D, 0x662F, 0x6318, 0x6C41, 0x6976},
    {0x5412, 0x5125, 0x5E7C, 0x5B4B, 0x45F9, 0x40CE, 0x4F97, 0x4AA0},
    {0x355F, 0x3068, 0x3F31, 0x3A06, 0x24B4, 0x2183, 0x2EDA, 0x2BED},
    {0x1689, 0x13BE, 0x1CE7, 0x19D0, 0x0762, 0x0255, 0x0D0C, 0x083B},
};

// Codes the program shows (device serials of the simulated fleet, a cloud UUID and a device
// id), at level M with the smallest version and the automatic mask, as the former hand-written
// encoder drew them: one hexadecimal number a row, leftmost module highest.
struct ShownCode
{
    // Input encoded at level M with the call shownCodesAsBefore makes.
    const char *text;
    // Version the encoder must choose for it.
    int version;
    // Mask the encoder must report for it.
    int mask;
    // Space-separated hexadecimal values, one per row y from the top; shownCodesAsBefore_data
    // parses them and compares each against a row packed with x=0 as the highest bit.
    const char *rows;
};
// Version 1 entries hold 21 row values of 21 bits and the version 2 entry holds 25, matching
// sideLength 4 * version + 17.
const ShownCode kShownCodes[] = {
    {"5A1D000000000010", 1, 0,
     "01fc77f 0105541 017435d 017495d 017575d 0104a41 01fd57f 0000c00 "
     "0154912 01ab2a9 01bc254 004a3a3 00ec25a 0001ca2 01fcd55 010442b "
     "0175dd1 01746aa 0175655 01043a3 01fd251"},
    {"5A1D000000000020", 1, 0,
     "01fc07f 0105e41 017465d 017485d 0175b5d 0104e41 01fd57f 0000400 "
     "0154512 00202a9 01f7654 007b7a3 01a625a 00018a2 01fcd55 01044eb "
     "0175111 01746aa 0175e55 01047a3 01fd251"},
    {"5A1D000000000031", 1, 0,
     "01fca7f 0105341 0174d5d 017455d 0175b5d 0104e41 01fd57f 0000800 "
     "0154112 0049aa9 017c254 01bbba3 011525a 0001ca2 01fc155 010486b "
     "0175991 0174eea 0175e55 0104fa3 01fd651"},
    {"5A1D000000000032", 1, 0,
     "01fc07f 0105941 017465d 017475d 017575d 0104e41 01fd57f 0000800 "
     "0154112 002b6a9 01b7a54 01d23a3 003fe5a 00014a2 01fc9d5 01040ab "
     "0175551 0174eaa 0175a55 01043a3 01fda51"},
    {"5A1D000000000040", 1, 0,
     "01fc37f 0105a41 0174a5d 017425d 017575d 0104641 01fd57f 0000400 "
     "0154912 00b1aa9 00c4e54 01f97a3 005525a 00018a2 01fc5d5 010402b "
     "0175d51 01746aa 0175255 01047a3 01fd251"},
    {"5A1D000000000050", 1, 0,
     "01fc67f 0105041 017475d 0174c5d 0175f5d 0104241 01fd57f 0000c00 "
     "0154512 000a6a9 00c7654 01337a3 014ee5a 00010a2 01fc9d5 01048eb "
     "01755d1 01742aa 0175e55 01043a3 01fd651"},
    {"5A1D000000000060", 1, 0,
     "01fc27f 0105341 0174e5d 0174d5d 017535d 0104a41 01fd57f 0000000 "
     "0154d12 01c8aa9 0145254 00897a3 017725a 00018a2 01fc5d5 010446b "
     "0175511 01746aa 0175a55 01047a3 01fd251"},
    {"5A1D000000000070", 1, 6,
     "01fd47f 0105341 0175f5d 0174c5d 017515d 0104b41 01fd57f 0000f00 "
     "013f997 0011d56 012c46c 0050a15 00764f0 0001bcf 01fddf6 0105754 "
     "01753a9 0175b1c 0174cff 0104cce 01fd2b2"},
    // The former encoder drew mask 3 here (penalty 1031 against 1035 for mask 6 by its
    // weighing); libqrencode weighs the penalties its own way and takes mask 6. The segments
    // and codewords are the same: the former encoder drew exactly these modules with mask 6.
    {"5A1D000000000099", 1, 6,
     "01fdb7f 0105341 017595d 017405d 017555d 0104f41 01fd57f 0000700 "
     "013f597 00c8d56 01e446c 00f3215 00474f0 0001bcf 01fd976 0105754 "
     "01757e9 0175f5c 01744ff 01044ce 01fdab2"},
    {"SIM-UUID-0099", 1, 0,
     "01fcd7f 0105f41 0174a5d 0174b5d 017575d 0104241 01fd57f 0000800 "
     "0154112 0050aaf 01edad6 0041789 00d4e36 0001c16 01fcd5a 01048d3 "
     "0175d6f 0174e9e 017564d 010438b 01fda4d"},
    {"5A1D000000000099_000000000000", 2, 0,
     "1fce57f 1050a41 174355d 1741a5d 175655d 104ea41 1fd557f 0002a00 "
     "1549512 1719221 0d6c927 0b2d2ea 125f151 0f9faa9 117b554 089dea3 "
     "17527f2 001e51a 1fcc955 104231b 175d1f5 174baea 1753415 104de6b "
     "1fda495"},
};

} // namespace

// Qt Test slots run in declaration order, each *_data slot feeding the rows of the slot named
// after it; init() runs before every test slot.
class TestQrEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rejectsInvalidInput_data();
    void rejectsInvalidInput();
    void versionChoice_data();
    void versionChoice();
    void formatInformation();
    void versionInformation_data();
    void versionInformation();
    void decoderReadsSymbol_data();
    void decoderReadsSymbol();
    void shownCodesAsBefore_data();
    void shownCodesAsBefore();

private:
    // Returns what zbarimg printed for the symbol, or empty with *error set when the image cannot
    // be written or the tool does not finish.
    QByteArray decode(const CQREncoder &e, QString *error);

    // Replaced by init() before every test, so no test sees a symbol from an earlier one.
    std::unique_ptr<CQREncoder> m_encoder;
    // Holds symbol.png, which each decode() call overwrites.
    QTemporaryDir m_dir;
    // Empty when zbarimg is not on the path; decoding tests skip then.
    QString m_zbar;
    QStringList m_zbarOptions;
    // True only when zbarimg with -Sbinary printed the probe's data back exactly.
    bool m_binary = false;
};

void TestQrEncoder::initTestCase()
{
    // decode() writes its image into this folder, so the folder must be valid before any test
    // runs.
    QVERIFY(m_dir.isValid());
    m_zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // Without zbarimg the options stay empty and m_binary stays false; decoderReadsSymbol and the
    // last part of shownCodesAsBefore skip.
    if (m_zbar.isEmpty())
        return;

    QProcess help;
    // The help text is read only to see whether --nodbus is offered; after 30 seconds whatever
    // output has arrived is used.
    help.start(m_zbar, {QStringLiteral("--help")});
    help.waitForFinished(30000);
    const QByteArray usage = help.readAllStandardOutput() + help.readAllStandardError();
    // --raw prints only the decoded data, without the symbol type in front, and -q turns off the
    // summary lines.
    m_zbarOptions << QStringLiteral("--raw") << QStringLiteral("-q");
    if (usage.contains("--nodbus"))
        m_zbarOptions << QStringLiteral("--nodbus");

    // Binary output keeps byte-mode data as it is instead of guessing a charset.
    CQREncoder probe;
    // Level M, automatic version, larger versions allowed, automatic mask (-1); length 0 means the
    // text is read up to its terminating zero.
    QVERIFY(probe.encodeData(CQREncoder::LevelM, 0, true, -1, "PROBE", 0));
    m_zbarOptions << QStringLiteral("-Sbinary");
    QString error;
    // m_binary is still false during this call, so decode() chops a trailing newline before the
    // comparison.
    m_binary = decode(probe, &error) == "PROBE";
    if (!m_binary) {
        // -Sbinary was appended last, so removing the last option drops exactly that one.
        m_zbarOptions.removeLast();
        qWarning("zbarimg without binary output: byte-mode rows compare converted text");
    }
}

void TestQrEncoder::init()
{
    m_encoder = std::make_unique<CQREncoder>();
}

QByteArray TestQrEncoder::decode(const CQREncoder &e, QString *error)
{
    // Each module is 5 pixels and the quiet zone is 4 modules on every side: version 1 (n=21)
    // gives (21+8)*5 = 145 pixels square.
    const int module = 5;
    const int quiet = 4;
    const int n = e.sideLength();
    const int size = (n + 2 * quiet) * module;
    QImage image(size, size, QImage::Format_Grayscale8);
    // Starts all white, so the quiet zone and the light modules need no drawing.
    image.fill(255);
    for (int y = 0; y < size; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < size; ++x) {
            // Pixels in the margin map to negative module indexes or to indexes of n and above, so
            // the bounds test below leaves them white.
            const int mx = x / module - quiet;
            const int my = y / module - quiet;
            if (mx >= 0 && my >= 0 && mx < n && my < n && e.module(mx, my))
                line[x] = 0;
        }
    }
    const QString path = m_dir.filePath(QStringLiteral("symbol.png"));
    if (!image.save(path, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return QByteArray();
    }

    QProcess zbar;
    // Copies the options so that appending the path leaves m_zbarOptions unchanged for later
    // calls.
    zbar.start(m_zbar, QStringList(m_zbarOptions) << path);
    if (!zbar.waitForFinished(120000)) {
        *error = QStringLiteral("zbarimg did not finish");
        return QByteArray();
    }
    QByteArray out = zbar.readAllStandardOutput();
    *error = QString::fromLocal8Bit(zbar.readAllStandardError()).trimmed();
    // Only text output has its final newline removed; binary output is returned as read.
    if (!m_binary && out.endsWith('\n'))
        out.chop(1);
    return out;
}

void TestQrEncoder::rejectsInvalidInput_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("length");

    // Level 1 is M, version 0 asks for the smallest version, mask -1 asks for the automatic mask
    // and length 0 means a zero-terminated input.
    QTest::newRow("empty text") << 1 << 0 << -1 << QByteArray("") << 0;
    QTest::newRow("level below L") << -1 << 0 << -1 << QByteArray("ABC") << 0;
    QTest::newRow("level above H") << 4 << 0 << -1 << QByteArray("ABC") << 0;
    QTest::newRow("negative version") << 1 << -1 << -1 << QByteArray("ABC") << 0;
    QTest::newRow("version 41") << 1 << 41 << -1 << QByteArray("ABC") << 0;
    QTest::newRow("mask -2") << 1 << 0 << -2 << QByteArray("ABC") << 0;
    QTest::newRow("mask 8") << 1 << 0 << 8 << QByteArray("ABC") << 0;
    // With masks -2, 8 and 0 all expected to be refused, only the automatic mask passes in these
    // rows.
    QTest::newRow("fixed mask") << 1 << 0 << 0 << QByteArray("ABC") << 0;
    // 2957 digits are refused at level L, while versionChoice accepts 2956 digits at H, so these
    // two rows fail on length, not on capacity; the second passes length 0, so the length comes
    // from the terminating zero that QByteArray keeps.
    QTest::newRow("2957 bytes") << 0 << 0 << -1 << repeated("1", 2957) << 2957;
    QTest::newRow("2957 bytes zero-terminated") << 0 << 0 << -1 << repeated("1", 2957) << 0;
    // One byte more than the full-capacity rows of versionChoice, which accept 2953 at L and 1273
    // at H.
    QTest::newRow("2954 bytes at L") << 0 << 0 << -1 << text(2954) << 0;
    QTest::newRow("1274 bytes at H") << 3 << 0 << -1 << text(1274) << 0;
}

void TestQrEncoder::rejectsInvalidInput()
{
    QFETCH(int, level);
    QFETCH(int, version);
    QFETCH(int, mask);
    QFETCH(QByteArray, input);
    QFETCH(int, length);

    // A fresh encoder reports no symbol.
    QVERIFY(!m_encoder->encodeData(level, version, true, mask, input.constData(), length));
    QCOMPARE(m_encoder->sideLength(), 0);

    // A failed call keeps the previous symbol intact.
    QVERIFY(m_encoder->encodeData(CQREncoder::LevelQ, 2, false, -1, "KEEP", 0));
    QByteArray before;
    // Copies MaxSide bytes of each column x, so cells beyond the symbol are compared as well.
    for (int x = 0; x < CQREncoder::MaxSide; ++x)
        before.append(reinterpret_cast<const char *>(m_encoder->matrix()[x]), CQREncoder::MaxSide);
    QVERIFY(!m_encoder->encodeData(level, version, true, mask, input.constData(), length));
    QCOMPARE(m_encoder->sideLength(), 25);
    QCOMPARE(m_encoder->version(), 2);
    QByteArray after;
    for (int x = 0; x < CQREncoder::MaxSide; ++x)
        after.append(reinterpret_cast<const char *>(m_encoder->matrix()[x]), CQREncoder::MaxSide);
    QVERIFY(before == after);

    // A null input with a non-zero length must also be refused.
    QVERIFY(!m_encoder->encodeData(1, 0, true, -1, nullptr, 5));
}

void TestQrEncoder::versionChoice_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("allowLarger");
    // Level 1 is M and allowLarger lets the encoder go above the requested version.
    QTest::addColumn<int>("version"); // 0: refused

    // 40 bytes need version 3 at level M.
    const QByteArray forty = repeated("a", 40);
    QTest::newRow("automatic") << forty << 1 << 0 << false << 3;
    QTest::newRow("requested larger is kept") << forty << 1 << 5 << false << 5;
    QTest::newRow("requested exact") << forty << 1 << 3 << false << 3;
    QTest::newRow("too small, larger allowed") << forty << 1 << 2 << true << 3;
    QTest::newRow("too small, larger not allowed") << forty << 1 << 2 << false << 0;
    QTest::newRow("requested in second group") << forty << 1 << 10 << false << 10;
    QTest::newRow("requested 40") << forty << 1 << 40 << false << 40;

    // 300 bytes overflow the byte count field of versions 1 to 9.
    const QByteArray threeHundred = repeated("a", 300);
    // The byte count field of versions 1 to 9 holds at most 255, so 300 bytes need version 10 or
    // higher; 13 is the version expected at M.
    QTest::newRow("count width moves to second group") << threeHundred << 1 << 0 << false << 13;
    QTest::newRow("requested 9, larger allowed") << threeHundred << 1 << 9 << true << 13;
    QTest::newRow("requested 9, larger not allowed") << threeHundred << 1 << 9 << false << 0;

    // 80 Kanji fit version 8 at M only in Kanji mode (160 bytes would need version 9).
    QTest::newRow("Kanji mode") << kKanjiSjis.repeated(40) << 1 << 0 << false << 8;
    // These rows sit at the edge: one more byte is refused in rejectsInvalidInput.
    QTest::newRow("full capacity at L") << text(2953) << 0 << 0 << false << 40;
    QTest::newRow("full capacity at H") << text(1273) << 3 << 0 << false << 40;
    QTest::newRow("longest numeric input at H") << repeated("0123456789", 2956) << 3 << 0 << false << 40;
}

void TestQrEncoder::versionChoice()
{
    QFETCH(QByteArray, input);
    QFETCH(int, level);
    QFETCH(int, requested);
    QFETCH(bool, allowLarger);
    QFETCH(int, version);

    // The explicit size makes every byte count, including any zero byte.
    const bool ok =
        m_encoder->encodeData(level, requested, allowLarger, -1, input.constData(), int(input.size()));
    QCOMPARE(ok, version != 0);
    if (ok) {
        QCOMPARE(m_encoder->version(), version);
        // E.g. version 3 gives 4 * 3 + 17 = 29 modules.
        QCOMPARE(m_encoder->sideLength(), 4 * version + 17);
        // Nothing is drawn beyond the symbol.
        for (int x = 0; x < CQREncoder::MaxSide; ++x) {
            for (int y = 0; y < CQREncoder::MaxSide; ++y) {
                // Cells past sideLength must stay 0 and cells inside must be exactly 0 or 1, which
                // formatCopy and versionCopy rely on when they shift module values.
                if (x >= m_encoder->sideLength() || y >= m_encoder->sideLength())
                    QCOMPARE(m_encoder->module(x, y), 0);
                else
                    QVERIFY(m_encoder->module(x, y) == 0 || m_encoder->module(x, y) == 1);
            }
        }
    }
}

void TestQrEncoder::formatInformation()
{
    // Both copies of the format information name the level and the mask the encoder reports.
    bool drawn[4][8] = {};
    // 24 different texts per level give the automatic mask choice a spread of inputs.
    for (int level = CQREncoder::LevelL; level <= CQREncoder::LevelH; ++level) {
        for (int i = 0; i < 24; ++i) {
            const QByteArray input = "FORMAT " + QByteArray::number(i * 7919);
            QVERIFY(m_encoder->encodeData(level, 0, true, -1, input.constData(), 0));
            QCOMPARE(m_encoder->level(), level);
            const int mask = m_encoder->mask();
            QVERIFY(mask >= 0 && mask < 8);
            // Both copies must equal the table entry for the level and mask the encoder reports,
            // so a wrongly placed or wrongly masked bit fails here.
            QCOMPARE(formatCopy(*m_encoder, false), kFormatBits[level][mask]);
            QCOMPARE(formatCopy(*m_encoder, true), kFormatBits[level][mask]);
            const int n = m_encoder->sideLength();
            // The module at (8, n-8) is dark in every symbol, whatever the level and mask.
            QCOMPARE(m_encoder->module(8, n - 8), 1); // dark module
            drawn[level][mask] = true;
        }
        // At least two masks must have been chosen among the 24 texts of a level, else the
        // automatic choice is not really being exercised.
        QVERIFY2(std::count(drawn[level], drawn[level] + 8, true) > 1, "one mask for every text");
    }
}

void TestQrEncoder::versionInformation_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bits");

    // Only versions 7 and above carry version information, so the rows start at 7.
    QTest::newRow("7") << 7 << 0x07C94;
    QTest::newRow("8") << 8 << 0x085BC;
    QTest::newRow("20") << 20 << 0x149A6;
    QTest::newRow("27") << 27 << 0x1B08E;
    QTest::newRow("40") << 40 << 0x28C69;
}

void TestQrEncoder::versionInformation()
{
    QFETCH(int, version);
    QFETCH(int, bits);

    // An exact version with no larger one allowed; the one-letter text fits every version.
    QVERIFY(m_encoder->encodeData(CQREncoder::LevelL, version, false, -1, "V", 0));
    QCOMPARE(m_encoder->version(), version);
    QCOMPARE(versionCopy(*m_encoder, false), bits);
    QCOMPARE(versionCopy(*m_encoder, true), bits);
}

void TestQrEncoder::decoderReadsSymbol_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("version");       // expected, 0: not checked
    QTest::addColumn<QByteArray>("asText"); // zbar output without binary mode; empty: binary only

    // Letters, digits, a Kanji character (the first two bytes of kKanjiSjis), the bytes 0xA0 and
    // 0xFF and more digits put several kinds of text in one symbol; with no text form this row is
    // checked only in binary mode.
    const QByteArray mixed = QByteArray("abc123456789012DEF GHI") + kKanjiSjis.left(2)
                             + QByteArray("\xA0\xFF") + QByteArray("12345678901234567890XY");
    const QByteArray high("\xA0\xA1\xFF\x80 ok");
    const QByteArray longText = text(2953);

    QTest::newRow("numeric, version 1, L") << QByteArray("01234567") << 0 << 0 << 1 << QByteArray("01234567");
    QTest::newRow("numeric and letters, M")
        << QByteArray("0123456789ABCDEF") << 1 << 0 << 1 << QByteArray("0123456789ABCDEF");
    QTest::newRow("alphanumeric, Q") << QByteArray("HELLO WORLD $%*+-./:") << 2 << 0 << 0
                                     << QByteArray("HELLO WORLD $%*+-./:");
    QTest::newRow("high bytes, H") << high << 3 << 0 << 0 << QByteArray();
    QTest::newRow("zero bytes, M") << QByteArray("ab\0\0cd", 6) << 1 << 0 << 1 << QByteArray();
    // In text mode zbarimg prints the Kanji as UTF-8, so the text form differs from the Shift-JIS
    // input.
    QTest::newRow("Kanji, M") << kKanjiSjis << 1 << 0 << 1 << kKanjiUtf8;
    QTest::newRow("Kanji run, H") << kKanjiSjis.repeated(60) << 3 << 0 << 0 << kKanjiUtf8.repeated(60);
    QTest::newRow("mixed segments, Q") << mixed << 2 << 0 << 0 << QByteArray();
    QTest::newRow("version 10, L") << QByteArray("Version ten") << 0 << 10 << 10 << QByteArray("Version ten");
    QTest::newRow("version 14, M") << text(300) << 1 << 14 << 14 << text(300);
    QTest::newRow("version 27, H") << text(500) << 3 << 27 << 27 << text(500);
    QTest::newRow("version 31, Q") << text(1000) << 2 << 0 << 0 << text(1000);
    QTest::newRow("numeric, version 40, H")
        << repeated("0123456789", 2956) << 3 << 0 << 40 << repeated("0123456789", 2956);
    QTest::newRow("alphanumeric, M") << repeated("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:", 1800) << 1
                                     << 0 << 0
                                     << repeated("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:", 1800);
    QTest::newRow("long byte text, version 40, L") << longText << 0 << 0 << 40 << longText;
}

void TestQrEncoder::decoderReadsSymbol()
{
    if (m_zbar.isEmpty())
        QSKIP("zbarimg not found; install zbar-tools to check symbols with a decoder");

    QFETCH(QByteArray, input);
    QFETCH(int, level);
    QFETCH(int, requested);
    QFETCH(int, version);
    QFETCH(QByteArray, asText);

    // Larger versions are always allowed, so requested acts as a lower bound and the expected
    // version is checked only when non-zero.
    QVERIFY(m_encoder->encodeData(level, requested, true, -1, input.constData(), int(input.size())));
    if (version)
        QCOMPARE(m_encoder->version(), version);

    // The encoding and version checks above have already run when this skip happens.
    if (!m_binary && asText.isEmpty())
        QSKIP("zbarimg converts byte-mode data without binary output");
    QString error;
    const QByteArray decoded = decode(*m_encoder, &error);
    QVERIFY2(!decoded.isEmpty(), qPrintable(QStringLiteral("nothing decoded: ") + error));
    // Binary output must equal the input bytes; otherwise the row's text form is compared.
    QCOMPARE(decoded, m_binary ? input : asText);
}

void TestQrEncoder::shownCodesAsBefore_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<quint32>>("rows");

    for (const ShownCode &code : kShownCodes) {
        QList<quint32> rows;
        // Splits the row string on spaces and reads each piece as hexadecimal.
        for (const QByteArray &row : QByteArray(code.rows).split(' '))
            rows << row.toUInt(nullptr, 16);
        // The encoded text also names the row.
        QTest::newRow(code.text) << QByteArray(code.text) << code.version << code.mask << rows;
    }
}

void TestQrEncoder::shownCodesAsBefore()
{
    QFETCH(QByteArray, input);
    QFETCH(int, version);
    QFETCH(int, mask);
    QFETCH(QList<quint32>, rows);

    // The callers' call: level M, smallest version, automatic mask, zero-terminated text.
    QVERIFY(m_encoder->encodeData(CQREncoder::LevelM, 0, true, -1, input.constData(), 0));
    QCOMPARE(m_encoder->version(), version);
    QCOMPARE(m_encoder->mask(), mask);
    const int n = m_encoder->sideLength();
    QCOMPARE(rows.size(), n);
    for (int y = 0; y < n; ++y) {
        quint32 row = 0;
        for (int x = 0; x < n; ++x)
            row = row << 1 | quint32(m_encoder->module(x, y));
        // Both values are printed as seven zero-padded hexadecimal digits, the width of the stored
        // rows.
        QVERIFY2(row == rows[y], qPrintable(QStringLiteral("row %1: %2, before %3")
                                                .arg(y)
                                                .arg(row, 7, 16, QLatin1Char('0'))
                                                .arg(rows[y], 7, 16, QLatin1Char('0'))));
    }

    // The module comparison above runs even without zbarimg; only the decoding is skipped.
    if (m_zbar.isEmpty())
        QSKIP("zbarimg not found; install zbar-tools to check symbols with a decoder");
    QString error;
    const QByteArray decoded = decode(*m_encoder, &error);
    QVERIFY2(!decoded.isEmpty(), qPrintable(QStringLiteral("nothing decoded: ") + error));
    // The input is compared directly whatever m_binary says, since every shown text is plain
    // ASCII.
    QCOMPARE(decoded, input);
}

QTEST_GUILESS_MAIN(TestQrEncoder)
#include "tst_qrencoder.moc"
