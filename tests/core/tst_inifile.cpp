/*
 * Checks CIniFile, a settings reader and writer over an INI file, against files written byte for
 * byte into a fresh temporary folder for each test. Each test writes raw content with write(),
 * opens a CIniFile on that path, and compares its results with the behaviour it expects: file,
 * group and key names match in any letter case, writes leave one spelling of a key, and typed
 * reads fall back to the default they are given. Results are read back from disk with read() or a
 * plain QSettings, so what is checked is the file itself and not only the object's memory. init()
 * runs before every test, so no file carries over from one test to the next.
 */
#include "core/cinifile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsAnySpelling_data();
    void readsAnySpelling();
    void fileNameCase();
    void writeKeepsOneSpelling();
    void typedReads_data();
    void typedReads();
    void removeAndChildKeys();
    void syncReachesDisk();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Opening with WriteOnly truncates, so the content replaces any earlier file of that name; a
    // file that cannot be opened fails the running test through QVERIFY.
    void write(const QString &name, const QByteArray &content);
    // Returns an empty array when the file is missing or unreadable, so a later check for some
    // text fails instead of reading a stale buffer.
    QByteArray read(const QString &name) const;

    // Replaced in init() before each test; the previous QTemporaryDir removes its folder and files
    // when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFile::write(const QString &name, const QByteArray &content)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray TestIniFile::read(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestIniFile::readsAnySpelling_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Each row pairs a file's content with a key asked in another spelling. The "absent" row
    // expects the very fallback the test passes, and readsAnySpelling also uses that fallback to
    // work out the expected contains() result.
    QTest::newRow("lower-case group header") << QByteArray("[gui]\ntheme=dark\n") << "GUI/theme"
                                             << "dark";
    QTest::newRow("upper-case key") << QByteArray("[GUI]\nTHEME=dark\n") << "Gui/theme"
                                    << "dark";
    QTest::newRow("exact") << QByteArray("[Local]\nlanguage=de_de\n") << "Local/language"
                           << "de_de";
    QTest::newRow("other spelling asked") << QByteArray("[Local]\nlanguage=de_de\n") << "local/Language"
                                          << "de_de";
    QTest::newRow("absent") << QByteArray("[GUI]\ntheme=dark\n") << "GUI/font"
                            << "fallback";
}

void TestIniFile::readsAnySpelling()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    write(QStringLiteral("a.ini"), content);
    const CIniFile ini(path(QStringLiteral("a.ini")));
    // Passing "fallback" here lets one expected column drive both checks.
    QCOMPARE(ini.textValue(key, QStringLiteral("fallback")), expected);
    // contains() must be true exactly when a real value was found. For example, the "absent" row
    // asks for GUI/font in a file that holds only theme, so textValue returns "fallback" and
    // contains() must be false.
    QCOMPARE(ini.contains(key), expected != QLatin1String("fallback"));
}

void TestIniFile::fileNameCase()
{
    // The file exists as Config.ini but is opened as config.ini, so the lookup has to find the
    // existing file in another letter case.
    write(QStringLiteral("Config.ini"), "[GUI]\ntheme=dark\n");
    {
        CIniFile ini(path(QStringLiteral("config.ini")));
        QCOMPARE(ini.textValue(QStringLiteral("GUI/theme")), QStringLiteral("dark"));
        // No sync() is called here: the new value is expected on disk once ini is destroyed at the
        // end of the block.
        ini.setValue(QStringLiteral("GUI/theme"), QStringLiteral("blue"));
    }
    // The existing file was written; no second spelling appeared.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("Config.ini")});
    QVERIFY(read(QStringLiteral("Config.ini")).contains("theme=blue"));
}

void TestIniFile::writeKeepsOneSpelling()
{
    // [gui] and [GUI] are two spellings of one group, holding Theme=a and theme=b, with width=5
    // only in the first.
    write(QStringLiteral("a.ini"), "[gui]\nTheme=a\nwidth=5\n\n[GUI]\ntheme=b\n");
    {
        CIniFile ini(path(QStringLiteral("a.ini")));
        ini.setValue(QStringLiteral("GUI/theme"), QStringLiteral("c"));
        ini.setValue(QStringLiteral("Gui/showtheme"), true);
        // sync() must report success before the file is checked below.
        QVERIFY(ini.sync());
    }
    const QString text = QString::fromUtf8(read(QStringLiteral("a.ini")));
    // Multiline and case-insensitive, so Theme= and theme= at the start of any line are both
    // counted; a count of 1 means the duplicate spelling was dropped.
    const QRegularExpression themeLine(QStringLiteral("^theme="),
                                       QRegularExpression::MultilineOption
                                           | QRegularExpression::CaseInsensitiveOption);
    QCOMPARE(text.count(themeLine), 1);
    QVERIFY(text.contains(QLatin1String("theme=c")));
    // A key that was not set, in the other section, must survive the rewrite.
    QVERIFY(text.contains(QLatin1String("width=5")));

    // Written with the spelling given.
    const QSettings raw(path(QStringLiteral("a.ini")), QSettings::IniFormat);
    // Read back through plain QSettings using the exact key spellings that setValue was given.
    QCOMPARE(raw.value(QStringLiteral("GUI/theme")).toString(), QStringLiteral("c"));
    // The bool set above is stored as the text "true".
    QCOMPARE(raw.value(QStringLiteral("Gui/showtheme")).toString(), QStringLiteral("true"));

    // A fresh object on the rewritten file still finds the keys in yet another spelling.
    const CIniFile again(path(QStringLiteral("a.ini")));
    QCOMPARE(again.textValue(QStringLiteral("gui/THEME")), QStringLiteral("c"));
    QCOMPARE(again.boolValue(QStringLiteral("GUI/showtheme"), false), true);
}

void TestIniFile::typedReads_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");

    // Defaults used: int 7, bool true.
    QTest::newRow("number") << QByteArray("12") << 12 << true;
    QTest::newRow("spaces") << QByteArray(" -3 ") << -3 << true;
    QTest::newRow("zero") << QByteArray("0") << 0 << false;
    QTest::newRow("text") << QByteArray("abc") << 7 << true;
    QTest::newRow("fraction") << QByteArray("1.5") << 7 << true;
    // A key that is present but empty reads false even though the default is true, so empty is not
    // treated as missing.
    QTest::newRow("empty") << QByteArray("") << 7 << false;
    QTest::newRow("False") << QByteArray("False") << 7 << false;
    QTest::newRow("true") << QByteArray("true") << 7 << true;
    QTest::newRow("list") << QByteArray("1, 2") << 7 << true;
}

void TestIniFile::typedReads()
{
    QFETCH(QByteArray, value);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);

    write(QStringLiteral("a.ini"), "[S]\nk=" + value + "\n");
    const CIniFile ini(path(QStringLiteral("a.ini")));
    // [S] with k is asked for as s/K, so both the group and the key differ in case from the file.
    QCOMPARE(ini.intValue(QStringLiteral("s/K"), 7), asInt);
    QCOMPARE(ini.boolValue(QStringLiteral("s/K"), true), asBool);
    // Keys that are truly missing return the defaults unchanged.
    QCOMPARE(ini.intValue(QStringLiteral("s/missing"), 7), 7);
    QCOMPARE(ini.boolValue(QStringLiteral("s/missing"), true), true);
}

void TestIniFile::removeAndChildKeys()
{
    // The Gui and GUI sections together hold a, B and b, while Other is a separate group.
    write(QStringLiteral("a.ini"), "[Gui]\na=1\nB=2\n\n[GUI]\nb=3\n\n[Other]\nc=4\n");
    CIniFile ini(path(QStringLiteral("a.ini")));
    QStringList children = ini.childKeys(QStringLiteral("gui"));
    children.sort(Qt::CaseInsensitive);
    // Three children, so B and b are listed as two keys even though they sit in two spellings of
    // one group.
    QCOMPARE(children.size(), 3);

    // After removing gui/b, contains(GUI/B) must be false, so B in [Gui] and b in [GUI] are both
    // gone, while a stays.
    ini.remove(QStringLiteral("gui/b"));
    QVERIFY(!ini.contains(QStringLiteral("GUI/B")));
    QVERIFY(ini.contains(QStringLiteral("GUI/A")));

    // Removing the bare group name clears every spelling of the group and leaves Other untouched.
    ini.remove(QStringLiteral("gui"));
    QVERIFY(ini.childKeys(QStringLiteral("Gui")).isEmpty());
    QCOMPARE(ini.intValue(QStringLiteral("other/c"), 0), 4);
}

void TestIniFile::syncReachesDisk()
{
    // new.ini does not exist yet; sync() is expected to create it while the object is still alive.
    CIniFile ini(path(QStringLiteral("new.ini")));
    ini.setValue(QStringLiteral("Login/username"), QStringLiteral("bob"));
    QVERIFY(ini.sync());
    // Still open, yet already on disk.
    QVERIFY(read(QStringLiteral("new.ini")).contains("username=bob"));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
