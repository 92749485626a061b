#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

#include "core/cqrencoder.h"

namespace {

// Shift-JIS bytes of two Kanji characters and their UTF-8 form.
const QByteArray kKanjiSjis("\x93\x5F\xE4\xAA", 4);
const QByteArray kKanjiUtf8("\xE7\x82\xB9\xE8\x8C\x97");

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
    for (int i = 0; i < length; ++i)
        out.append(char(33 + (i * 31 + 7) % 94));
    return out;
}

QString segmentsOf(const CQREncoder &e)
{
    QStringList parts;
    for (int i = 0; i < e.segmentCount(); ++i)
        parts << QStringLiteral("%1:%2").arg(e.segmentMode(i)).arg(e.segmentLength(i));
    return parts.join(QLatin1Char(' '));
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
            x = n - 1 - i;
            y = 8;
        } else {
            x = 8;
            y = n - 15 + i;
        }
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
        const int a = n - 11 + i % 3;
        const int b = i / 3;
        bits |= (second ? e.module(a, b) : e.module(b, a)) << i;
    }
    return bits;
}

} // namespace

class TestQrEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rejectsInvalidInput_data();
    void rejectsInvalidInput();
    void segmentation_data();
    void segmentation();
    void versionChoice_data();
    void versionChoice();
    void formatInformation_data();
    void formatInformation();
    void versionInformation_data();
    void versionInformation();
    void automaticMaskTakesLowestPenalty_data();
    void automaticMaskTakesLowestPenalty();
    void decoderReadsSymbol_data();
    void decoderReadsSymbol();

private:
    QByteArray decode(const CQREncoder &e, QString *error);

    std::unique_ptr<CQREncoder> m_encoder;
    QTemporaryDir m_dir;
    QString m_zbar;
    QStringList m_zbarOptions;
    bool m_binary = false;
};

void TestQrEncoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (m_zbar.isEmpty())
        return;

    QProcess help;
    help.start(m_zbar, {QStringLiteral("--help")});
    help.waitForFinished(30000);
    const QByteArray usage = help.readAllStandardOutput() + help.readAllStandardError();
    m_zbarOptions << QStringLiteral("--raw") << QStringLiteral("-q");
    if (usage.contains("--nodbus"))
        m_zbarOptions << QStringLiteral("--nodbus");

    // Binary output keeps byte-mode data as it is instead of guessing a charset.
    CQREncoder probe;
    QVERIFY(probe.encodeData(CQREncoder::LevelM, 0, true, -1, "PROBE", 0));
    m_zbarOptions << QStringLiteral("-Sbinary");
    QString error;
    m_binary = decode(probe, &error) == "PROBE";
    if (!m_binary) {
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
    const int module = 5;
    const int quiet = 4;
    const int n = e.sideLength();
    const int size = (n + 2 * quiet) * module;
    QImage image(size, size, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < size; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < size; ++x) {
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
    zbar.start(m_zbar, QStringList(m_zbarOptions) << path);
    if (!zbar.waitForFinished(120000)) {
        *error = QStringLiteral("zbarimg did not finish");
        return QByteArray();
    }
    QByteArray out = zbar.readAllStandardOutput();
    *error = QString::fromLocal8Bit(zbar.readAllStandardError()).trimmed();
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

    QTest::newRow("empty text") << 1 << 0 << -1 << QByteArray("") << 0;
    QTest::newRow("level below L") << -1 << 0 << -1 << QByteArray("ABC") << 0;
    QTest::newRow("level above H") << 4 << 0 << -1 << QByteArray("ABC") << 0;
    QTest::newRow("negative version") << 1 << -1 << -1 << QByteArray("ABC") << 0;
    QTest::newRow("version 41") << 1 << 41 << -1 << QByteArray("ABC") << 0;
    QTest::newRow("mask -2") << 1 << 0 << -2 << QByteArray("ABC") << 0;
    QTest::newRow("mask 8") << 1 << 0 << 8 << QByteArray("ABC") << 0;
    QTest::newRow("2957 bytes") << 0 << 0 << -1 << repeated("1", 2957) << 2957;
    QTest::newRow("2957 bytes zero-terminated") << 0 << 0 << -1 << repeated("1", 2957) << 0;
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
    QVERIFY(m_encoder->encodeData(CQREncoder::LevelQ, 2, false, 4, "KEEP", 0));
    QByteArray before;
    for (int x = 0; x < CQREncoder::MaxSide; ++x)
        before.append(reinterpret_cast<const char *>(m_encoder->matrix()[x]), CQREncoder::MaxSide);
    QVERIFY(!m_encoder->encodeData(level, version, true, mask, input.constData(), length));
    QCOMPARE(m_encoder->sideLength(), 25);
    QCOMPARE(m_encoder->version(), 2);
    QByteArray after;
    for (int x = 0; x < CQREncoder::MaxSide; ++x)
        after.append(reinterpret_cast<const char *>(m_encoder->matrix()[x]), CQREncoder::MaxSide);
    QVERIFY(before == after);

    QVERIFY(!m_encoder->encodeData(1, 0, true, -1, nullptr, 5));
}

void TestQrEncoder::segmentation_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("segments"); // mode:length, modes 0 numeric, 1 alnum, 2 byte, 3 Kanji
    QTest::addColumn<int>("version");      // at level M

    QTest::newRow("ten digits, six letters stay apart") << QByteArray("0123456789ABCDEF") << "0:10 1:6" << 1;
    QTest::newRow("short digit run joins letters") << QByteArray("AB12CD") << "1:6" << 1;
    QTest::newRow("long digit run stays numeric") << QByteArray("ABC0123456789DEF") << "1:3 0:10 1:3" << 1;
    QTest::newRow("letter joins preceding bytes") << QByteArray("abC1234") << "2:3 0:4" << 1;
    QTest::newRow("letter joins following bytes") << QByteArray("1234Cab") << "0:4 2:3" << 1;
    QTest::newRow("digit between bytes") << QByteArray("ab1cd") << "2:5" << 1;
    QTest::newRow("high bytes without Kanji pair") << QByteArray("\xA0\xA1\xFF\x80") << "2:4" << 1;
    QTest::newRow("Kanji pairs") << kKanjiSjis << "3:4" << 1;
    QTest::newRow("Kanji trail limits") << QByteArray("\x9F\xFC\xEB\xBF") << "3:4" << 1;
    QTest::newRow("trail above 0xFC after 0x9F") << QByteArray("\x9F\xFD") << "2:2" << 1;
    QTest::newRow("trail 0xC0 after 0xEB") << QByteArray("\xEB\xC0") << "2:2" << 1;
    QTest::newRow("trail below 0x40") << QByteArray("\x81\x3F") << "2:2" << 1;
    QTest::newRow("lead byte at the end") << QByteArray("\x93") << "2:1" << 1;
    QTest::newRow("long Kanji text") << kKanjiSjis.repeated(40) << "3:160" << 8;
}

void TestQrEncoder::segmentation()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, segments);
    QFETCH(int, version);

    QVERIFY(m_encoder->encodeData(CQREncoder::LevelM, 0, true, -1, input.constData(), int(input.size())));
    QCOMPARE(segmentsOf(*m_encoder), segments);
    QCOMPARE(m_encoder->version(), version);
    QCOMPARE(m_encoder->sideLength(), 4 * version + 17);
}

void TestQrEncoder::versionChoice_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("allowLarger");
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
    QTest::newRow("count width moves to second group") << threeHundred << 1 << 0 << false << 13;
    QTest::newRow("requested 9, larger allowed") << threeHundred << 1 << 9 << true << 13;
    QTest::newRow("requested 9, larger not allowed") << threeHundred << 1 << 9 << false << 0;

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

    const bool ok =
        m_encoder->encodeData(level, requested, allowLarger, -1, input.constData(), int(input.size()));
    QCOMPARE(ok, version != 0);
    if (ok) {
        QCOMPARE(m_encoder->version(), version);
        QCOMPARE(m_encoder->sideLength(), 4 * version + 17);
        // Nothing is drawn beyond the symbol.
        for (int x = 0; x < CQREncoder::MaxSide; ++x) {
            for (int y = 0; y < CQREncoder::MaxSide; ++y) {
                if (x >= m_encoder->sideLength() || y >= m_encoder->sideLength())
                    QCOMPARE(m_encoder->module(x, y), 0);
                else
                    QVERIFY(m_encoder->module(x, y) == 0 || m_encoder->module(x, y) == 1);
            }
        }
    }
}

void TestQrEncoder::formatInformation_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("bits");

    QTest::newRow("L mask 0") << 0 << 0 << 0x77C4;
    QTest::newRow("L mask 7") << 0 << 7 << 0x6976;
    QTest::newRow("M mask 2") << 1 << 2 << 0x5E7C;
    QTest::newRow("M mask 5") << 1 << 5 << 0x40CE;
    QTest::newRow("Q mask 3") << 2 << 3 << 0x3A06;
    QTest::newRow("Q mask 4") << 2 << 4 << 0x24B4;
    QTest::newRow("H mask 1") << 3 << 1 << 0x13BE;
    QTest::newRow("H mask 6") << 3 << 6 << 0x0D0C;
}

void TestQrEncoder::formatInformation()
{
    QFETCH(int, level);
    QFETCH(int, mask);
    QFETCH(int, bits);

    QVERIFY(m_encoder->encodeData(level, 0, true, mask, "FORMAT 123", 0));
    QCOMPARE(m_encoder->mask(), mask);
    QCOMPARE(m_encoder->level(), level);
    QCOMPARE(formatCopy(*m_encoder, false), bits);
    QCOMPARE(formatCopy(*m_encoder, true), bits);
    const int n = m_encoder->sideLength();
    QCOMPARE(m_encoder->module(8, n - 8), 1); // dark module
}

void TestQrEncoder::versionInformation_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bits");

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

    QVERIFY(m_encoder->encodeData(CQREncoder::LevelL, version, false, -1, "V", 0));
    QCOMPARE(m_encoder->version(), version);
    QCOMPARE(versionCopy(*m_encoder, false), bits);
    QCOMPARE(versionCopy(*m_encoder, true), bits);
}

void TestQrEncoder::automaticMaskTakesLowestPenalty_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("tie");   // the lowest penalty is shared by two masks
    QTest::addColumn<int>("lowest"); // that penalty, -1: not checked

    QTest::newRow("tie of masks 2 and 3") << QByteArray("678") << 1 << 1 << true << 1017;
    QTest::newRow("tie of masks 3 and 4") << QByteArray("912") << 1 << 1 << true << 1038;
    QTest::newRow("text at Q") << QByteArray("Lowest penalty wins") << 2 << 0 << false << -1;
    QTest::newRow("version 12 at H") << text(150) << 3 << 12 << false << -1;
}

void TestQrEncoder::automaticMaskTakesLowestPenalty()
{
    QFETCH(QByteArray, input);
    QFETCH(int, level);
    QFETCH(int, version);
    QFETCH(bool, tie);
    QFETCH(int, lowest);

    int penalties[8];
    for (int mask = 0; mask < 8; ++mask) {
        QVERIFY(m_encoder->encodeData(level, version, true, mask, input.constData(), int(input.size())));
        QCOMPARE(m_encoder->mask(), mask);
        penalties[mask] = m_encoder->penalty();
    }
    int best = 0;
    int sharing = 0;
    for (int mask = 1; mask < 8; ++mask) {
        if (penalties[mask] < penalties[best])
            best = mask;
    }
    for (int mask = 0; mask < 8; ++mask)
        sharing += penalties[mask] == penalties[best] ? 1 : 0;
    if (tie)
        QVERIFY2(sharing > 1 && best > 0, "fixture no longer gives a tie");
    if (lowest >= 0)
        QCOMPARE(penalties[best], lowest);

    QVERIFY(m_encoder->encodeData(level, version, true, -1, input.constData(), int(input.size())));
    QCOMPARE(m_encoder->mask(), best);
    QCOMPARE(m_encoder->penalty(), penalties[best]);
}

void TestQrEncoder::decoderReadsSymbol_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("version");       // expected, 0: not checked
    QTest::addColumn<QByteArray>("asText"); // zbar output without binary mode; empty: binary only

    const QByteArray mixed = QByteArray("abc123456789012DEF GHI") + kKanjiSjis.left(2)
                             + QByteArray("\xA0\xFF") + QByteArray("12345678901234567890XY");
    const QByteArray high("\xA0\xA1\xFF\x80 ok");
    const QByteArray longText = text(2953);

    QTest::newRow("numeric, version 1, L")
        << QByteArray("01234567") << 0 << 0 << -1 << 1 << QByteArray("01234567");
    QTest::newRow("numeric and letters, M")
        << QByteArray("0123456789ABCDEF") << 1 << 0 << -1 << 1 << QByteArray("0123456789ABCDEF");
    QTest::newRow("alphanumeric, Q, mask 0")
        << QByteArray("HELLO WORLD $%*+-./:") << 2 << 0 << 0 << 0 << QByteArray("HELLO WORLD $%*+-./:");
    QTest::newRow("high bytes, H, mask 1") << high << 3 << 0 << 1 << 0 << QByteArray();
    QTest::newRow("Kanji, M") << kKanjiSjis << 1 << 0 << -1 << 1 << kKanjiUtf8;
    QTest::newRow("Kanji run, H, mask 2")
        << kKanjiSjis.repeated(60) << 3 << 0 << 2 << 0 << kKanjiUtf8.repeated(60);
    QTest::newRow("mixed segments, Q, mask 3") << mixed << 2 << 0 << 3 << 0 << QByteArray();
    QTest::newRow("version 10, L, mask 4")
        << QByteArray("Version ten") << 0 << 10 << 4 << 10 << QByteArray("Version ten");
    QTest::newRow("version 14, M, mask 5") << text(300) << 1 << 14 << 5 << 14 << text(300);
    QTest::newRow("version 27, H, mask 6") << text(500) << 3 << 27 << 6 << 27 << text(500);
    QTest::newRow("version 31, Q, mask 7") << text(1000) << 2 << 0 << 7 << 0 << text(1000);
    QTest::newRow("numeric, version 40, H")
        << repeated("0123456789", 2956) << 3 << 0 << -1 << 40 << repeated("0123456789", 2956);
    QTest::newRow("alphanumeric, M") << repeated("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:", 1800) << 1
                                     << 0 << -1 << 0
                                     << repeated("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:", 1800);
    QTest::newRow("long byte text, version 40, L") << longText << 0 << 0 << -1 << 40 << longText;
}

void TestQrEncoder::decoderReadsSymbol()
{
    if (m_zbar.isEmpty())
        QSKIP("zbarimg not found; install zbar-tools to check symbols with a decoder");

    QFETCH(QByteArray, input);
    QFETCH(int, level);
    QFETCH(int, requested);
    QFETCH(int, mask);
    QFETCH(int, version);
    QFETCH(QByteArray, asText);

    QVERIFY(m_encoder->encodeData(level, requested, true, mask, input.constData(), int(input.size())));
    if (version)
        QCOMPARE(m_encoder->version(), version);
    if (mask >= 0)
        QCOMPARE(m_encoder->mask(), mask);

    if (!m_binary && asText.isEmpty())
        QSKIP("zbarimg converts byte-mode data without binary output");
    QString error;
    const QByteArray decoded = decode(*m_encoder, &error);
    QVERIFY2(!decoded.isEmpty(), qPrintable(QStringLiteral("nothing decoded: ") + error));
    QCOMPARE(decoded, m_binary ? input : asText);
}

QTEST_GUILESS_MAIN(TestQrEncoder)
#include "tst_qrencoder.moc"
