// Result texts and the address and password helpers: no library needed.
#include "bridge/cgloballogic.h"

#include <QtTest>

#include <cstring>

class TestBridgeTexts : public QObject
{
    Q_OBJECT

private slots:
    void errorText_data();
    void errorText();
    void upgradeErrorText_data();
    void upgradeErrorText();
    void parseIpv6_data();
    void parseIpv6();
    void ipv6ToHex();
    void compareIpv6Hex_data();
    void compareIpv6Hex();
    void checkPasswordChars_data();
    void checkPasswordChars();
};

// Each listed code has its own text, spellings included. The other rows check that codes between
// and beyond them fall back to "Unknow Error".
void TestBridgeTexts::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    const struct
    {
        int code;
        const char *text;
    } known[] = {
        {1, "Success"},
        {0, "Unknow Error"},
        {-1, "Invalid Param"},
        {-2, "Device Not Exist"},
        {-3, "Offline"},
        {-4, "Timeout"},
        {-5, "Connect Server Error!"},
        {-6, "Group Not Exist"},
        {-7, "Invalid Password"},
        {-8, "User Not Exist"},
        {-12, "Device Name Is Exist"},
        {-13, "Device IP Is Exist"},
        {-14, "Group Is Exist"},
        {-15, "No power"},
        {-25, "Function is not supported"},
        {-27, "User is Locked"},
        {-28, "In BlackList"},
        {-29, "The stored record of this account is damaged; it was left as it is. Restore a backup or ask "
              "the administrator."},
        {-100, "Success,Take effect affter reboot device"},
    };
    for (const auto &k : known)
        QTest::addRow("%d", k.code) << k.code << QString::fromLatin1(k.text);
    // Neighbours of listed codes, such as -9 to -11, -16, -24, -26 and -30, get the fallback. Only
    // the listed values are mapped, not ranges.
    for (int code : {2, 3, 1000, -9, -10, -11, -16, -24, -26, -30, -99, -101, -1006})
        QTest::addRow("%d unknown", code) << code << QStringLiteral("Unknow Error");
}

void TestBridgeTexts::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(CGlobalLogic::errorText(code), text);
}

void TestBridgeTexts::upgradeErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    const struct
    {
        int code;
        const char *text;
    } known[] = {
        {1, "Success"},
        {0, "Unkown error"},
        {-1, "Device is not connected"},
        {-2, "Device is not existing"},
        {-10008, "Open file error"},
        {-11804, "No enough Memory"},
        {-11805, "Invalid Format"},
        {-11806, "Update part fail"},
        {-11807, "Invalid hardware"},
        {-11808, "Invalid vendor"},
        {-11809, "Invalid compalible"},
        {-11810, "Invalid version"},
        {-11811, "Invalid wifi drive"},
    };
    for (const auto &k : known)
        QTest::addRow("%d", k.code) << k.code << QString::fromLatin1(k.text);
    // Codes next to the listed ones, such as -10007, -10009 and -11812, fall back to "Unkown
    // error", with its own spelling.
    for (int code : {2, -3, -100, -10007, -10009, -11803, -11812})
        QTest::addRow("%d unknown", code) << code << QStringLiteral("Unkown error");
}

void TestBridgeTexts::upgradeErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(CGlobalLogic::upgradeErrorText(code), text);
}

void TestBridgeTexts::parseIpv6_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes"); // hex of the 16 bytes, empty when refused

    QTest::newRow("link local") << QByteArray("fe80::1") << QByteArray("fe800000000000000000000000000001");
    QTest::newRow("loopback") << QByteArray("::1") << QByteArray("00000000000000000000000000000001");
    QTest::newRow("trailing gap") << QByteArray("fe80::") << QByteArray("fe800000000000000000000000000000");
    QTest::newRow("full") << QByteArray("2001:DB8:0:1:2:3:4:FFFF")
                          << QByteArray("20010db800000001000200030004ffff");
    QTest::newRow("gap of one group")
        << QByteArray("1:2:3:4:5:6::8") << QByteArray("00010002000300040005000600000008");
    QTest::newRow("gap of one group at the end")
        << QByteArray("1:2:3:4:5:6:7::") << QByteArray("00010002000300040005000600070000");
    // The longest text accepted, 39 characters. The 40-character row below is refused.
    QTest::newRow("39 characters") << QByteArray("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff")
                                   << QByteArray("ffffffffffffffffffffffffffffffff");

    QTest::newRow("seven groups") << QByteArray("1:2:3:4:5:6:7") << QByteArray();
    QTest::newRow("nine groups") << QByteArray("1:2:3:4:5:6:7:8:9") << QByteArray();
    // A gap must stand for at least one group. Eight groups plus "::" is refused.
    QTest::newRow("gap standing for no group") << QByteArray("1:2:3:4::5:6:7:8") << QByteArray();
    QTest::newRow("gap after eight groups") << QByteArray("1:2:3:4:5:6:7:8::") << QByteArray();
    QTest::newRow("two gaps") << QByteArray("1::2::3") << QByteArray();
    QTest::newRow("five digits") << QByteArray("12345::1") << QByteArray();
    QTest::newRow("single leading colon") << QByteArray(":1::2") << QByteArray();
    QTest::newRow("single trailing colon") << QByteArray("1::2:") << QByteArray();
    // "::" on its own is refused. So is the empty text.
    QTest::newRow("too short") << QByteArray("::") << QByteArray();
    QTest::newRow("bad character") << QByteArray("fe80::g") << QByteArray();
    QTest::newRow("40 characters") << QByteArray("0fff:ffff:ffff:ffff:ffff:ffff:ffff:ffff0") << QByteArray();
    QTest::newRow("long text") << QByteArray(4000, '1') << QByteArray();
    QTest::newRow("empty") << QByteArray("") << QByteArray();
}

void TestBridgeTexts::parseIpv6()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    unsigned char out[16];
    // Filled with 0xAA so that any of the 16 bytes left unwritten would show up in the comparison.
    // The result is 1 when the text is accepted and 0 when it is refused.
    std::memset(out, 0xAA, sizeof(out));
    const int result = CGlobalLogic::parseIpv6(text.constData(), out);
    QCOMPARE(result, bytes.isEmpty() ? 0 : 1);
    if (result)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 16).toHex(), bytes);
}

void TestBridgeTexts::ipv6ToHex()
{
    // 32 hex digits plus a terminator. The output is read as a C string, so it must end in a zero
    // byte.
    char out[33];
    std::memset(out, 'z', sizeof(out));
    QCOMPARE(CGlobalLogic::ipv6ToHex(out, "fe80::1"), 1);
    QCOMPARE(QByteArray(out), QByteArray("fe800000000000000000000000000001"));
    std::memset(out, 'z', sizeof(out));
    QCOMPARE(CGlobalLogic::ipv6ToHex(out, "1:2:3:4:5:6:7"), 0);
    // When the text is refused, the first byte of the buffer is left as it was.
    QCOMPARE(out[0], 'z');
}

void TestBridgeTexts::compareIpv6Hex_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("bits");

    // Counts leading equal bits of two hex texts. "20010db8" and "20010db9" end in 8 (1000) and 9
    // (1001), so 31 of 32 bits agree.
    QTest::newRow("last bit differs") << QByteArray("20010db8") << QByteArray("20010db9") << 31;
    QTest::newRow("first bit differs") << QByteArray("8") << QByteArray("0") << 0;
    QTest::newRow("equal") << QByteArray("fe800000000000000000000000000001")
                           << QByteArray("fe800000000000000000000000000001") << 128;
    // Only the length of the shorter text is compared: 4 hex digits give 16 bits.
    QTest::newRow("shorter text") << QByteArray("fe80") << QByteArray("fe8000") << 16;
    // The 17th digit is 0 against 8, so the texts differ at bit 64.
    QTest::newRow("/64") << QByteArray("20010db8000000010000000000000001")
                         << QByteArray("20010db8000000018000000000000001") << 64;
}

void TestBridgeTexts::compareIpv6Hex()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, bits);
    QCOMPARE(CGlobalLogic::compareIpv6Hex(a.constData(), b.constData()), bits);
    // Swapping the arguments must not change the count.
    QCOMPARE(CGlobalLogic::compareIpv6Hex(b.constData(), a.constData()), bits);
}

void TestBridgeTexts::checkPasswordChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("modes"); // result of modes 0 to 4

    // Mode 0 is 1 when every character is allowed: space, the apostrophe and é make it 0, and the
    // empty text gives 1. Modes 1, 2 and 3 report a letter, one of the listed special characters,
    // and a digit.
    QTest::newRow("letters") << QStringLiteral("abc") << QList<int>{1, 1, 0, 0, 0};
    QTest::newRow("digits") << QStringLiteral("123") << QList<int>{1, 0, 0, 1, 0};
    QTest::newRow("mixed") << QStringLiteral("Ab1!`\\\"=") << QList<int>{1, 1, 1, 1, 0};
    QTest::newRow("space") << QStringLiteral("a b") << QList<int>{0, 1, 0, 0, 0};
    QTest::newRow("empty") << QString() << QList<int>{1, 0, 0, 0, 0};
    QTest::newRow("non-ASCII letter") << QStringLiteral("\u00e9") << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("apostrophe is not special") << QStringLiteral("'") << QList<int>{0, 0, 0, 0, 0};
}

void TestBridgeTexts::checkPasswordChars()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, modes);
    for (int mode = 0; mode < modes.size(); ++mode)
        QCOMPARE(CGlobalLogic::checkPasswordChars(text, mode), modes.at(mode));
    // A mode below 0 gives 0 for every text.
    QCOMPARE(CGlobalLogic::checkPasswordChars(text, -1), 0);
}

QTEST_MAIN(TestBridgeTexts)
#include "tst_bridgetexts.moc"
