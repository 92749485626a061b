/*
 * Tests the skin loader against skins written into a fresh temporary program folder. Each test
 * points the program paths at that folder, resets the main settings and clears the skin tables,
 * then writes a skin.xml (and sometimes a config.ini naming a theme). It calls loadSkin and reads
 * the result back: colours by role number through skinColor, the chosen folder through skinPath,
 * and a substituted style sheet through replaceSkinValues. Colour text is also parsed on its own
 * through parseSkinColor, and the start-up slope thresholds are checked bit for bit. loadSkin
 * reads what is on disk when it is called, so every file must be written before it.
 */
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "core/startupvalues.h"

#include <QDir>
#include <bit>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Skin colours, the style-sheet substitution, and the start-up slope thresholds.
class TestSkin : public QObject
{
    Q_OBJECT

private:
    // Replaced in each init, so every test starts in an empty folder; replacing the pointer
    // deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_holder;
    // Valid only after init has made the folder.
    QTemporaryDir &dir() { return *m_holder; }

    // Always writes the default skin's file, replacing earlier content. A failed QVERIFY here only
    // returns from this helper, not from the calling test.
    void writeSkin(const QByteArray &xml)
    {
        // The result is not checked; a folder that already exists is fine.
        QDir(dir().path()).mkpath(QStringLiteral("skin/default"));
        QFile f(dir().path() + QStringLiteral("/skin/default/skin.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The QFile closes when the helper returns, so the content is on disk before the caller
        // runs loadSkin.
        f.write(xml);
    }

private slots:
    // The program folder is set before CMainIni::reset, so the theme is read from this test's
    // config.ini. clearSkinTables keeps colours loaded by an earlier test from showing up here.
    void init()
    {
        m_holder = std::make_unique<QTemporaryDir>();
        QVERIFY(dir().isValid());
        CAppPaths::setProgramFolder(dir().path());
        CMainIni::reset();
        clearSkinTables();
    }

    void parseColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected"); // invalid: the colour stays what it was

        // Every form expected to parse fully must give this same colour.
        const QColor orange(255, 128, 0);
        QTest::newRow("hex") << "#FF8000" << orange;
        QTest::newRow("hex with blanks") << "  #ff8000 " << orange;
        QTest::newRow("rgb") << "rgb(255, 128, 0)" << orange;
        QTest::newRow("RGB no parentheses") << "RGB255,128,0" << orange;
        // Each two-digit pair is read on its own: "GG" gives 0, while "80" and "00" still give 128
        // and 0.
        QTest::newRow("non-hex pair counts 0") << "#GG8000" << QColor(0, 128, 0);
        // These rows expect the colour to stay as it was; an invalid expected colour marks that
        // case in parseColour.
        QTest::newRow("short hex") << "#F80" << QColor();
        QTest::newRow("name") << "red" << QColor();
        QTest::newRow("two parts") << "rgb(1,2)" << QColor();
        QTest::newRow("empty") << "" << QColor();
    }

    void parseColour()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        // A distinct valid start colour tells "left unchanged" apart from "set to some colour".
        const QColor before(1, 2, 3);
        QColor c = before;
        parseSkinColor(text, c);
        // An invalid expected colour means c must still equal before.
        QCOMPARE(c, expected.isValid() ? expected : before);
    }

    void outOfRangeComponentIsInvalid()
    {
        QColor c(1, 2, 3);
        // Unlike text that does not parse, a component above 255 does change the colour: it
        // becomes invalid instead of staying (1, 2, 3).
        parseSkinColor(QStringLiteral("rgb(300,0,0)"), c);
        QVERIFY(!c.isValid());
    }

    void rolesTakeTheColourFilledBefore()
    {
        // The entries are one good StaticText, an out-of-range TitleBackBegin, two Border entries
        // with different values, and an Item with no name.
        writeSkin("<Skin><Color>"
                  "<Item name=\"#StaticText\" value=\"#102030\"/>"
                  "<Item name=\"#TitleBackBegin\" value=\"rgb(300,0,0)\"/>"
                  "<Item name=\"#Border\" value=\"#0000FF\"/>"
                  "<Item name=\"#Border\" value=\"#00FF00\"/>"
                  "<Item value=\"#FFFFFF\"/>"
                  "</Color></Skin>");
        // A role with no entry of its own takes the colour of an earlier filled role, so role 2
        // gets role 0's value and role 4 gets role 3's. An out-of-range value leaves its role and
        // the next one dark blue, and the later of two duplicate names wins.
        loadSkin();
        // With no theme in config.ini, the default skin folder is used.
        QCOMPARE(skinPath(), dir().path() + QStringLiteral("/skin/default"));
        QCOMPARE(skinColor(0), QColor(16, 32, 48));
        QCOMPARE(skinColor(2), QColor(16, 32, 48)); // "#ButtonText" missing
        QCOMPARE(skinColor(9), QColor(0, 0, 128));  // invalid colour reads as dark blue
        QCOMPARE(skinColor(10), QColor(0, 0, 128)); // ... and so does the role after it
        QCOMPARE(skinColor(3), QColor(0, 255, 0));  // later element replaces the earlier
        QCOMPARE(skinColor(4), QColor(0, 255, 0));
        QCOMPARE(skinColor(1), QColor(0, 0, 128)); // unnamed role
        // A role number past the table reads as dark blue, just as an unfilled role does.
        QCOMPARE(skinColor(99), QColor(0, 0, 128));
    }

    void colourListFoundAsSiblingOfRoot()
    {
        // The Color element comes after the root element closes, not inside it, and its entries
        // are still read.
        writeSkin("<Skin/><Color><Item name=\"#StaticText\" value=\"#010203\"/></Color>");
        loadSkin();
        QCOMPARE(skinColor(0), QColor(1, 2, 3));
    }

    void missingOrEmptySkinGivesDarkBlue_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("no colours") << QByteArray("<Skin><Color/></Skin>");
        QTest::newRow("malformed") << QByteArray("<Skin><Color>");
        // The valid StaticText entry comes before the deep nesting, yet role 0 still reads dark
        // blue: the whole skin is dropped, not only what follows the fault.
        QTest::newRow("nested too deeply")
            << QByteArray("<Skin><Color><Item name=\"#StaticText\" value=\"#FF0000\"/>")
                   + QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000)
                   + QByteArray("</Color></Skin>");
    }

    void missingOrEmptySkinGivesDarkBlue()
    {
        QFETCH(QByteArray, xml);
        // Only the null array of the "no file" row skips writing; the other rows are non-null, so
        // they do create a skin.xml.
        if (!xml.isNull())
            writeSkin(xml);
        loadSkin();
        // Roles 0 to 39 all read as dark blue when no colour was taken from the file.
        for (int role = 0; role < 40; ++role)
            QCOMPARE(skinColor(role), QColor(0, 0, 128));
        // Even with no usable colours, @skinpath is still replaced by the default skin folder.
        QString sheet = QStringLiteral("url(@skinpath/a.png)");
        replaceSkinValues(sheet);
        QCOMPARE(sheet, QStringLiteral("url(%1/skin/default/a.png)").arg(dir().path()));
    }

    void missingThemeFallsBackToDefault_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("no such skin") << QStringLiteral("night");
        // This theme reaches the default skin through its parent folder, yet it counts as not
        // found: a theme must lie inside the skin folder.
        QTest::newRow("outside the skin folder") << QStringLiteral("../default");
    }

    void missingThemeFallsBackToDefault()
    {
        QFETCH(QString, theme);
        writeSkin("<Skin><Color><Item name=\"#StaticText\" value=\"#0A0B0C\"/></Color></Skin>");
        QFile ini(dir().path() + QStringLiteral("/config.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[GUI]\ntheme=" + theme.toUtf8() + "\n");
        ini.close();
        // The expected warning is registered before loadSkin; if loadSkin does not emit it, the
        // test fails.
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("Skin \"%1\" not found; using \"default\".").arg(theme)));
        loadSkin();
        QCOMPARE(skinPath(), dir().path() + QStringLiteral("/skin/default"));
        // The colours come from the default skin's file written above.
        QCOMPARE(skinColor(0), QColor(10, 11, 12));
    }

    // A pipe among a skin's files (its pictures are opened by name and would be waited on):
    // the chosen skin gives way to the default one, and a default skin holding one too to
    // no skin (dark blue).
    void skinWithAPipeIsNotUsed_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QStringList>("pipes"); // below skin/
        QTest::addColumn<bool>("fallsBack");    // to the default skin, else to none
        QTest::newRow("chosen skin's picture") << "night" << QStringList{"night/icons/a.png"} << true;
        QTest::newRow("chosen skin's colours") << "night" << QStringList{"night/skin.xml"} << true;
        QTest::newRow("default skin's picture") << "default" << QStringList{"default/icons/a.png"} << false;
        QTest::newRow("both skins' pictures")
            << "night" << QStringList{"night/icons/a.png", "default/icons/a.png"} << false;
    }

    void skinWithAPipeIsNotUsed()
    {
        QFETCH(QString, theme);
        QFETCH(QStringList, pipes);
        QFETCH(bool, fallsBack);
        writeSkin("<Skin><Color><Item name=\"#StaticText\" value=\"#0A0B0C\"/></Color></Skin>");
        const QString skins = dir().path() + QStringLiteral("/skin/");
        QVERIFY(QDir().mkpath(skins + QStringLiteral("night/icons")));
        QVERIFY(QDir().mkpath(skins + QStringLiteral("default/icons")));
        QFile night(skins + QStringLiteral("night/skin.xml"));
        QVERIFY(night.open(QIODevice::WriteOnly));
        night.write("<Skin><Color><Item name=\"#StaticText\" value=\"#010203\"/></Color></Skin>");
        night.close();
        // A file already at the pipe's path is removed first, because mkfifo fails on an existing
        // path.
        for (const QString &pipe : std::as_const(pipes)) {
            QFile::remove(skins + pipe);
            QCOMPARE(::mkfifo(QFile::encodeName(skins + pipe).constData(), 0600), 0);
        }
        QFile ini(dir().path() + QStringLiteral("/config.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[GUI]\ntheme=" + theme.toUtf8() + "\n");
        ini.close();
        // One "not a regular file" warning is expected per pipe, then one warning naming where
        // loading fell back to.
        for (qsizetype i = 0; i < pipes.size(); ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a regular file")));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Skin \"%1\" not used; using %2.")
                                            .arg(theme, fallsBack ? QStringLiteral("\"default\"")
                                                                  : QStringLiteral("no skin"))));
        loadSkin();
        // The fallback decides both the folder and the colours: the default skin's #0A0B0C, or no
        // folder and dark blue.
        QCOMPARE(skinPath(), fallsBack ? skins + QStringLiteral("default") : QString());
        QCOMPARE(skinColor(0), fallsBack ? QColor(10, 11, 12) : QColor(0, 0, 128));
    }

    void themeFolderFoundWithoutCase()
    {
        // "Skin/Dark" and "Skin.xml" differ in letter case from the theme "dark" and from the
        // lower-case default path, yet both are found.
        QDir(dir().path()).mkpath(QStringLiteral("Skin/Dark"));
        QFile ini(dir().path() + QStringLiteral("/config.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[GUI]\ntheme=dark\n");
        ini.close();
        QFile f(dir().path() + QStringLiteral("/Skin/Dark/Skin.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<S><Color><I name=\"#StaticText\" value=\"#0A0B0C\"/></Color></S>");
        f.close();
        loadSkin();
        QCOMPARE(skinPath(), dir().path() + QStringLiteral("/Skin/Dark"));
        QCOMPARE(skinColor(0), QColor(10, 11, 12));
    }

    void styleSheetSubstitution()
    {
        writeSkin("<Skin><Color>"
                  "<Item name=\"#Border\" value=\"#111111\"/>"
                  "<Item name=\"#BorderDark\" value=\"#222222\"/>"
                  "<Item name=\"#Unused\" value=\"#333333\"/>"
                  "</Color></Skin>");
        loadSkin();
        // #Unused is replaced too, so any name defined in the file counts. The lower-case #border
        // stays unchanged, so matching is case-sensitive.
        QString sheet = QStringLiteral("a{color:#Border;} b{color:#BorderDark;} c{color:#Unused; "
                                       "image:url(@skinpath/buttons/a.png);} d{color:#border;}");
        replaceSkinValues(sheet);
        // The shorter name sorts first and is replaced inside the longer one as well.
        QCOMPARE(sheet, QStringLiteral("a{color:#111111;} b{color:#111111Dark;} c{color:#333333; "
                                       "image:url(%1/skin/default/buttons/a.png);} d{color:#border;}")
                            .arg(dir().path()));
    }

    // std::bit_cast from <bit> compares the raw 64-bit pattern of each double, so even a
    // difference in the last bit fails.
    void slopeThresholdsUseTheStoredPi()
    {
        // Bit for bit, not within a tolerance.
        QCOMPARE(std::bit_cast<quint64>(StartupValues::lowerSlopeThreshold),
                 std::bit_cast<quint64>(0.41421355452505154));
        QCOMPARE(std::bit_cast<quint64>(StartupValues::upperSlopeThreshold),
                 std::bit_cast<quint64>(2.4142134251478535));
    }
};

QTEST_GUILESS_MAIN(TestSkin)
#include "tst_skin.moc"
