/*
 * Tests CMainIni, a static interface to the program's config.ini in the program folder and to a
 * per-user config.ini under data/users/<user>. It covers defaults, how stored values are checked,
 * and what is written, when and where. Each test points CAppPaths at a fresh temporary folder and
 * calls CMainIni::reset() before and after, dropping cached values; restart() does the same
 * mid-test to stand for a new run of the program. The tests show two kinds of access: getters that
 * load the program file into a cache that saveData() writes back, and setters and per-user
 * accessors that go straight to disk. CPlatformInfo's caption height is reset too, since it scales
 * the font sizes the getters return.
 */
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "platform/cplatforminfo.h"
#include "tests/extremesettings.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Getter = QVariant (*)();
// Registers the function pointer type so it can be a QTest data column.
Q_DECLARE_METATYPE(Getter)

namespace {

// Starts from a record holding x, x and 9, so every field shows whether getLoginInfo overwrote it.
// The fields are joined as user|password|type, giving admin||0 for the defaults.
QString loginText()
{
    sLoginInfo info("x", "x", 9);
    CMainIni::getLoginInfo(info);
    return info.userName + QLatin1Char('|') + info.password + QLatin1Char('|')
           + QString::number(info.loginType);
}

} // namespace

class TestMainIni : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsWithoutFile_data();
    void defaultsWithoutFile();
    void saveWritesExitKeys();
    void saveBeforeLoadKeepsFile();
    void searchDeviceTime_data();
    void searchDeviceTime();
    void fluencyLevel_data();
    void fluencyLevel();
    void fontSizeScaling_data();
    void fontSizeScaling();
    void malformedValuesReadAsDefault();
    void extremeNumbersReadAsDefault_data();
    void extremeNumbersReadAsDefault();
    void windowSizeBounds();
    void setterReachesFile();
    void anySpellingOfFileAndGroup_data();
    void anySpellingOfFileAndGroup();
    void soundFilePaths();
    void alarmKeysSurviveRuns();
    void guiFont_data();
    void guiFont();
    void cipherKey_data();
    void cipherKey();
    void cloudName();
    void loginRoundTrip();

    void maxAlarmInfoNum_data();
    void maxAlarmInfoNum();
    void perUserDefaultsAndWrites();
    void perUserFollowsLogin();
    void platePicturePath();
    void userFolderStaysInside_data();
    void userFolderStaysInside();

private:
    QString pf(const QString &relative = QString()) const
    {
        // An empty relative path gives the program folder itself.
        return relative.isEmpty() ? m_dir->path() : m_dir->filePath(relative);
    }
    // Creates parent folders first, so nested paths such as data/users/admin/config.ini can be
    // written.
    void write(const QString &relative, const QByteArray &content);
    QByteArray read(const QString &relative) const;
    // A new run: the cache is dropped and the file read afresh.
    static void restart() { CMainIni::reset(); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMainIni::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The program folder is set before reset(), so nothing loaded later can point at a previous
    // test's folder.
    CAppPaths::setProgramFolder(m_dir->path());
    // Tests such as fontSizeScaling change the caption height, which would scale the expected font
    // sizes.
    CPlatformInfo::resetCaptionHeight();
    CMainIni::reset();
}

void TestMainIni::cleanup()
{
    CMainIni::reset();
    CPlatformInfo::resetCaptionHeight();
    CAppPaths::setProgramFolder(QString());
}

void TestMainIni::write(const QString &relative, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(pf(relative)).path()));
    QFile file(pf(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray TestMainIni::read(const QString &relative) const
{
    QFile file(pf(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---------------------------------------------------------------------------

void TestMainIni::defaultsWithoutFile_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QVariant>("expected");

// Turns a getter name into a row: the name becomes the row label, a captureless lambda becomes a
// plain function pointer through unary +, and the expected value is wrapped in a QVariant of the
// same type the getter returns.
#define ROW(name, value)                                                                                \
    QTest::newRow(#name) << Getter(+[]() -> QVariant { return QVariant::fromValue(CMainIni::name()); }) \
                         << QVariant::fromValue(value)

    ROW(getGuiShowTheme, true);
    ROW(getGuiTheme, QStringLiteral("default"));
    ROW(getGuiFont, QStringLiteral("Microsoft YaHei"));
    ROW(getGuiFontSize, 10);
    ROW(getGuiMainTabBarFunctionButtonSize, 100);
    ROW(getGuiMainTabBarFunctionButtonIconSize, 40);
    ROW(getGuiZULMainWidgetArcR, 10);
    ROW(getGuiBoxDialogTitleArcR, 10);
    ROW(getGuiBoxDialogTitleHeight, 35);
    ROW(getGuiBoxDialogTitleTextFontSize, 11);
    ROW(getGuiWindowSize, QSize(1080, 720));
    ROW(getGuiMinimizeSize, QSize(1080, 720));
    ROW(getGuiHasFrame, false);
    ROW(getGuiWindowStatus, 0);
    ROW(getGuiShowWizard, true);
    ROW(getGuiWizardWaitTime, 10);
    ROW(getGuiLoginLicence, QString());
    ROW(getGuiShowBitRate, false);
    ROW(getGuiAutoCapture, false);
    ROW(getGuiAutoCaptureTime, 60);
    ROW(getGuiShowZULHelp, true);
    ROW(getModifyIpStartIp, 101);
    ROW(getModifyIpEndIp, 255);
    // The login defaults come out through loginText as a single text value.
    QTest::newRow("getLoginInfo") << Getter(+[]() -> QVariant { return loginText(); })
                                  << QVariant(QStringLiteral("admin||0"));
    ROW(getLoginAutoLogin, false);
    ROW(getLoginSavePassword, false);
    ROW(getLoginCipherKey, QByteArray::fromHex("5A17C3880E6BF249"));
    // With no file, the language defaults to the system locale's name.
    ROW(getLocalLanguage, QLocale::system().name());
    ROW(getLocalOneWndTourTime, 5);
    ROW(getLocalSearchDeviceTime, 6);
    ROW(getLocalFluencyLevel, 4);
    ROW(getLocalAutoSyncSystemTime, true);
    ROW(getAlarmGlobalMotionDetect, false);
    ROW(getAlarmGlobalSoundMD, false);
    ROW(getAlarmGlobalVideoLoss, false);
    ROW(getAlarmGlobalSoundVL, false);
    ROW(getAlarmGlobalBlindDetect, false);
    ROW(getAlarmGlobalSoundBD, false);
    ROW(getAlarmGlobalIOAlarm, false);
    ROW(getAlarmGlobalSoundIOAlarm, false);
    ROW(getAlarmGlobalVAalarm, false);
    ROW(getAlarmGlobalSoundVA, false);
    ROW(getAlarmGlobalDiskError, false);
    ROW(getAlarmGlobalSoundDE, false);
    ROW(getAlarmGlobalHumanDetect, false);
    ROW(getAlarmGlobalSoundHumanDetect, false);
    ROW(getAlarmGlobalDiskFull, false);
    ROW(getAlarmGlobalSoundDF, false);
    ROW(getAlarmGlobalLogsNumType, 0);
    ROW(getAlarmGlobalAlarmRecord, false);
    ROW(getAlarmGlobalPreRecordTime, 0);
    ROW(getAlarmGlobalAlarmID, QString());
    ROW(getAlarmGlobalAlarmAddress, QString());
    ROW(getAlarmGlobalAlarmSet, QString());
    ROW(getCloudRegisterUrl, QStringLiteral("https://cloud.halvern.example/login.do?method=register"));
    ROW(getCloudUrl, QStringLiteral("cloud.halvern.example"));
    ROW(getDefaultDeviceInfoCloudName, QStringLiteral("Halvern Cloud ID"));
    ROW(getDefaultDeviceInfoVendor, QStringLiteral("RV"));
    ROW(getDefaultDeviceInfoDefaultPort, QStringLiteral("34567"));
    ROW(getDefaultDeviceInfoDefaultUser, QStringLiteral("admin"));
    ROW(getDefaultDeviceInfoDefaultPwd, QString());
    // The cached and the per-user alarm limits agree at 30000 when neither file exists.
    ROW(getCachedSystemMaxAlarmInfoNum, 30000);
    ROW(getSystemMaxAlarmInfoNum, 30000);
    ROW(getKalendoDiskReserveSpace, 5);
    ROW(getKalendoFilePacketTime, 60);
    ROW(getKalendoOverWrite, true);
    ROW(getKalendoAlarmRecordDelayTime, 10);
    ROW(getKalendoDiskNo, QString());
#undef ROW
}

void TestMainIni::defaultsWithoutFile()
{
    QFETCH(Getter, getter);
    QFETCH(QVariant, expected);
    // Each getter runs alone in its own row, on an empty folder.
    QCOMPARE(getter(), expected);
    // Reading never creates a file.
    QVERIFY(QDir(pf()).entryList(QDir::Files).isEmpty());
}

void TestMainIni::saveWritesExitKeys()
{
    struct Expected
    {
        const char *key;
        QString value;
    };
    // The exact set of keys saveData writes when no file exists, each with its default in text
    // form. Login, font and cipher keys are not among them.
    const Expected exitKeys[] = {
        {"Gui/showtheme", "true"},
        {"GUI/theme", "default"},
        {"GUI/width", "1080"},
        {"GUI/height", "720"},
        {"GUI/minimizeheight", "720"},
        {"GUI/minimizewidth", "1080"},
        {"GUI/hasframe", "false"},
        {"GUI/windowstatus", "0"},
        {"Local/language", QLocale::system().name()},
        {"GUI/showwizard", "true"},
        {"GUI/wizardwaittime", "10"},
        {"GUI/ShowBitRate", "false"},
        {"GUI/AutoCapture", "false"},
        {"GUI/AutoCaptureTime", "60"},
        {"AlarmGlobal/MotionDetect", "false"},
        {"AlarmGlobal/SoundMD", "false"},
        {"AlarmGlobal/VideoLoss", "false"},
        {"AlarmGlobal/SoundVL", "false"},
        {"AlarmGlobal/BlindDetect", "false"},
        {"AlarmGlobal/SoundBD", "false"},
        {"AlarmGlobal/IOAlarm", "false"},
        {"AlarmGlobal/SoundIOAlarm", "false"},
        {"AlarmGlobal/VAalarm", "false"},
        {"AlarmGlobal/SoundVA", "false"},
        {"AlarmGlobal/DiskError", "false"},
        {"AlarmGlobal/SoundDE", "false"},
        {"AlarmGlobal/HumanDetect", "false"},
        {"AlarmGlobal/SoundHumanDetect", "false"},
        {"AlarmGlobal/DiskFull", "false"},
        {"AlarmGlobal/SoundDF", "false"},
        {"AlarmGlobal/SoundFileMD", ""},
        {"AlarmGlobal/SoundFileVL", ""},
        {"AlarmGlobal/SoundFileBD", ""},
        {"AlarmGlobal/SoundFileIOAlarm", ""},
        {"AlarmGlobal/SoundFileVAalarm", ""},
        {"AlarmGlobal/AlarmRecord", "false"},
        {"AlarmGlobal/PreRecordTime", "0"},
    };

    // A getter runs first so the cache is loaded; saveBeforeLoadKeepsFile shows that saveData
    // writes nothing without a load.
    QCOMPARE(CMainIni::getGuiTheme(), QStringLiteral("default"));
    CMainIni::saveData();

    const QSettings file(pf(QStringLiteral("config.ini")), QSettings::IniFormat);
    for (const Expected &e : exitKeys) {
        const QString key = QString::fromLatin1(e.key);
        QVERIFY2(file.contains(key), e.key);
        QCOMPARE(file.value(key).toString(), e.value);
    }
    // The count check fails if any key beyond the listed ones is written.
    QCOMPARE(file.allKeys().size(), qsizetype(std::size(exitKeys)));
}

void TestMainIni::saveBeforeLoadKeepsFile()
{
    write(QStringLiteral("config.ini"), "[GUI]\ntheme=dark\nwidth=640\n");
    // No getter has run, so saveData must not replace theme=dark and width=640 with defaults.
    CMainIni::saveData();
    const QSettings file(pf(QStringLiteral("config.ini")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("GUI/theme")).toString(), QStringLiteral("dark"));
    QCOMPARE(file.value(QStringLiteral("GUI/width")).toInt(), 640);
}

void TestMainIni::searchDeviceTime_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    // Only 3 to 10 are accepted: 2 and 11 fall back to 6, and so does text.
    QTest::newRow("2") << QByteArray("2") << 6;
    QTest::newRow("3") << QByteArray("3") << 3;
    QTest::newRow("10") << QByteArray("10") << 10;
    QTest::newRow("11") << QByteArray("11") << 6;
    QTest::newRow("text") << QByteArray("soon") << 6;
}

void TestMainIni::searchDeviceTime()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    write(QStringLiteral("config.ini"), "[Local]\nSearchDeviceTime=" + stored + "\n");
    QCOMPARE(CMainIni::getLocalSearchDeviceTime(), expected);
}

void TestMainIni::fluencyLevel_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");
    // Out-of-range values are pulled to the nearest bound instead (0 gives 1 and 9 gives 7), while
    // an absent or text value gives 4.
    QTest::newRow("0") << QByteArray("[Local]\nFluencyLevel=0\n") << 1;
    QTest::newRow("9") << QByteArray("[Local]\nFluencyLevel=9\n") << 7;
    QTest::newRow("5") << QByteArray("[Local]\nFluencyLevel=5\n") << 5;
    QTest::newRow("absent") << QByteArray("[Local]\n") << 4;
    QTest::newRow("text") << QByteArray("[Local]\nFluencyLevel=high\n") << 4;
}

void TestMainIni::fluencyLevel()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    write(QStringLiteral("config.ini"), content);
    QCOMPARE(CMainIni::getLocalFluencyLevel(), expected);

    // Read from the file at each call, not cached.
    CMainIni::setLocalFluencyLevel(3);
    // The value just set is returned at once, with no restart in between.
    QCOMPARE(CMainIni::getLocalFluencyLevel(), 3);
}

void TestMainIni::fontSizeScaling_data()
{
    QTest::addColumn<int>("caption");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("titleSize");
    // Stored: FontSize 10, BoxDialogTitleTextFontSize 11.
    QTest::newRow("22") << 22 << 10 << 11;
    QTest::newRow("23") << 23 << 9 << 10;
    QTest::newRow("30") << 30 << 7 << 8;
    QTest::newRow("0") << 0 << 10 << 11;
    QTest::newRow("-5") << -5 << 10 << 11;
}

void TestMainIni::fontSizeScaling()
{
    QFETCH(int, caption);
    QFETCH(int, fontSize);
    QFETCH(int, titleSize);
    write(QStringLiteral("config.ini"), "[GUI]\nFontSize=10\nBoxDialogTitleTextFontSize=11\n");
    CPlatformInfo::setCaptionHeight(caption);
    QCOMPARE(CMainIni::getGuiFontSize(), fontSize);
    QCOMPARE(CMainIni::getGuiBoxDialogTitleTextFontSize(), titleSize);

    // Scaling applies only to what the getters return; saveData writes back the stored 10 and 11.
    CMainIni::saveData();
    const QSettings file(pf(QStringLiteral("config.ini")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("GUI/FontSize")).toInt(), 10);
    QCOMPARE(file.value(QStringLiteral("GUI/BoxDialogTitleTextFontSize")).toInt(), 11);
}

void TestMainIni::malformedValuesReadAsDefault()
{
    // A word, an empty value and 1e3, which is not a plain integer, all read as defaults; a bad
    // width or height gives the whole 1080x720 size.
    write(QStringLiteral("config.ini"), "[GUI]\nFontSize=big\nwidth=wide\nheight=\nwizardwaittime=1e3\n");
    QCOMPARE(CMainIni::getGuiFontSize(), 10);
    QCOMPARE(CMainIni::getGuiWindowSize(), QSize(1080, 720));
    QCOMPARE(CMainIni::getGuiWizardWaitTime(), 10);
}

void TestMainIni::extremeNumbersReadAsDefault_data()
{
    QTest::addColumn<QByteArray>("value");
    // Both ends of a 32-bit int, a negative, a value beyond 32 bits, empty and text.
    QTest::newRow("minimum") << QByteArray("-2147483648");
    QTest::newRow("maximum") << QByteArray("2147483647");
    QTest::newRow("negative") << QByteArray("-1");
    QTest::newRow("beyond 32 bits") << QByteArray("99999999999");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("text") << QByteArray("x");
}

// Every integer key of both files holding an extreme value reads as its default.
void TestMainIni::extremeNumbersReadAsDefault()
{
    QFETCH(QByteArray, value);
    // The same value goes into the program file and into the default user's file, so both kinds of
    // getter see it.
    write(QStringLiteral("config.ini"), extremesettings::iniText(extremesettings::kProgramKeys, value));
    write(QStringLiteral("data/users/admin/config.ini"),
          extremesettings::iniText(extremesettings::kUserKeys, value));

    QCOMPARE(CMainIni::getGuiFontSize(), 10);
    QCOMPARE(CMainIni::getGuiMainTabBarFunctionButtonSize(), 100);
    QCOMPARE(CMainIni::getGuiMainTabBarFunctionButtonIconSize(), 40);
    QCOMPARE(CMainIni::getGuiZULMainWidgetArcR(), 10);
    QCOMPARE(CMainIni::getGuiBoxDialogTitleArcR(), 10);
    QCOMPARE(CMainIni::getGuiBoxDialogTitleHeight(), 35);
    QCOMPARE(CMainIni::getGuiBoxDialogTitleTextFontSize(), 11);
    QCOMPARE(CMainIni::getGuiWindowSize(), QSize(1080, 720));
    QCOMPARE(CMainIni::getGuiMinimizeSize(), QSize(1080, 720));
    QCOMPARE(CMainIni::getGuiWindowStatus(), 0);
    QCOMPARE(CMainIni::getGuiWizardWaitTime(), 10);
    QCOMPARE(CMainIni::getGuiAutoCaptureTime(), 60);
    QCOMPARE(CMainIni::getModifyIpStartIp(), 101);
    QCOMPARE(CMainIni::getModifyIpEndIp(), 255);
    // The login type is one of the integers checked, through the joined login text.
    QCOMPARE(loginText(), QStringLiteral("admin||0"));
    QCOMPARE(CMainIni::getLocalOneWndTourTime(), 5);
    QCOMPARE(CMainIni::getLocalSearchDeviceTime(), 6);
    QCOMPARE(CMainIni::getAlarmGlobalPreRecordTime(), 0);
    QCOMPARE(CMainIni::getAlarmGlobalLogsNumType(), 0);
    QCOMPARE(CMainIni::getCachedSystemMaxAlarmInfoNum(), 30000);
    QCOMPARE(CMainIni::getSystemMaxAlarmInfoNum(), 30000);
    QCOMPARE(CMainIni::getKalendoDiskReserveSpace(), 5);
    QCOMPARE(CMainIni::getKalendoFilePacketTime(), 60);
    QCOMPARE(CMainIni::getKalendoAlarmRecordDelayTime(), 10);
}

void TestMainIni::windowSizeBounds()
{
    // Checks each dimension on its own bounds.
    write(QStringLiteral("config.ini"),
          "[GUI]\nwidth=8192\nheight=1\nminimizewidth=8193\nminimizeheight=0\n");
    // 8192 is still accepted as a width and 1 as a height.
    QCOMPARE(CMainIni::getGuiWindowSize(), QSize(8192, 1));
    // A minimise width of 8193 falls back to 1080, while a minimise height of 0 is kept as it
    // stands.
    QCOMPARE(CMainIni::getGuiMinimizeSize(), QSize(1080, 0));
}

void TestMainIni::setterReachesFile()
{
    // The setter writes straight to the file without saveData.
    CMainIni::setGuiTheme(QStringLiteral("dark"));
    QVERIFY(read(QStringLiteral("config.ini")).contains("theme=dark"));

    CMainIni::setGuiWindowSize(QSize(1280, 800));
    const QByteArray text = read(QStringLiteral("config.ini"));
    QVERIFY(text.contains("width=1280"));
    QVERIFY(text.contains("height=800"));

    // Setters do not load; the next run reads what they wrote.
    restart();
    QCOMPARE(CMainIni::getGuiTheme(), QStringLiteral("dark"));
    QCOMPARE(CMainIni::getGuiWindowSize(), QSize(1280, 800));
}

void TestMainIni::anySpellingOfFileAndGroup_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    // The file name, the group header and the key may each differ in case; the last row splits one
    // group over two spellings.
    QTest::newRow("lower-case header") << "config.ini" << QByteArray("[gui]\nshowtheme=false\ntheme=dark\n");
    QTest::newRow("Config.ini") << "Config.ini" << QByteArray("[GUI]\nshowtheme=false\ntheme=dark\n");
    QTest::newRow("CONFIG.INI, mixed")
        << "CONFIG.INI" << QByteArray("[Gui]\nSHOWTHEME=false\n\n[GUI]\nTheme=dark\n");
}

void TestMainIni::anySpellingOfFileAndGroup()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    write(fileName, content);

    // Both values are found whatever the spelling in the file.
    QCOMPARE(CMainIni::getGuiShowTheme(), false);
    QCOMPARE(CMainIni::getGuiTheme(), QStringLiteral("dark"));

    CMainIni::setGuiTheme(QStringLiteral("blue"));
    CMainIni::saveData();

    // Only the file name as written, with no lower-case config.ini created beside it.
    QCOMPARE(QDir(pf()).entryList(QDir::Files), QStringList{fileName});
    const QString text = QString::fromUtf8(read(fileName));
    const auto lines = [&text](const char *pattern) {
        return text.count(QRegularExpression(QString::fromLatin1(pattern),
                                             QRegularExpression::MultilineOption
                                                 | QRegularExpression::CaseInsensitiveOption));
    };
    // One theme line and one showtheme line in any case, so saving in the program's own spelling
    // replaced the other spellings instead of adding next to them.
    QCOMPARE(lines("^theme="), 1);
    QCOMPARE(lines("^showtheme="), 1);
    QVERIFY(text.contains(QLatin1String("theme=blue")));

    restart();
    QCOMPARE(CMainIni::getGuiTheme(), QStringLiteral("blue"));
    // showtheme=false, read in another spelling, survives saveData and a restart.
    QCOMPARE(CMainIni::getGuiShowTheme(), false);
}

void TestMainIni::soundFilePaths()
{
    // MD names a missing absolute file, VL an existing absolute one, BD a path relative to the
    // program folder, and VAalarm a folder; saveData keeps only the names of existing files.
    write(QStringLiteral("sound/alarm.wav"), "RIFF");
    const QByteArray existing = pf(QStringLiteral("sound/alarm.wav")).toUtf8();
    const QByteArray gone = pf(QStringLiteral("sound/gone.wav")).toUtf8();
    write(QStringLiteral("config.ini"), "[AlarmGlobal]\nSoundFileMD=" + gone + "\nSoundFileVL=" + existing
                                            + "\nSoundFileBD=sound/alarm.wav\nSoundFileVAalarm=sound\n");

    QCOMPARE(CMainIni::getGuiTheme(), QStringLiteral("default")); // loads
    CMainIni::saveData();

    const QSettings file(pf(QStringLiteral("config.ini")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("AlarmGlobal/SoundFileMD")).toString(), QString());
    QCOMPARE(file.value(QStringLiteral("AlarmGlobal/SoundFileVL")).toString(), QString::fromUtf8(existing));
    // Relative to the program folder; a folder is not a sound file.
    QCOMPARE(file.value(QStringLiteral("AlarmGlobal/SoundFileBD")).toString(),
             QStringLiteral("sound/alarm.wav"));
    QCOMPARE(file.value(QStringLiteral("AlarmGlobal/SoundFileVAalarm")).toString(), QString());
}

void TestMainIni::alarmKeysSurviveRuns()
{
    write(QStringLiteral("config.ini"), "[AlarmGlobal]\nSoundVL=true\nMotionDetect=true\n");
    // The setters below are mixed with keys already in the file.
    QCOMPARE(CMainIni::getAlarmGlobalSoundMD(), false);
    CMainIni::setAlarmGlobalSoundMD(true);
    CMainIni::setAlarmGlobalAlarmID(QStringLiteral("id-7"));
    CMainIni::saveData();

    restart();
    // SoundMD and AlarmID come from the setters, SoundVL and MotionDetect from the file; all must
    // survive saveData and a restart, while SoundBD keeps its default.
    QCOMPARE(CMainIni::getAlarmGlobalSoundMD(), true);
    QCOMPARE(CMainIni::getAlarmGlobalSoundVL(), true);
    QCOMPARE(CMainIni::getAlarmGlobalSoundBD(), false);
    QCOMPARE(CMainIni::getAlarmGlobalMotionDetect(), true);
    QCOMPARE(CMainIni::getAlarmGlobalAlarmID(), QStringLiteral("id-7"));
}

void TestMainIni::guiFont_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    // The stored name may arrive decoded, or as its UTF-8 bytes read as Latin-1, which the getter
    // turns back into characters. The Latin-1 row checks that a name with é is not altered by that
    // repair.
    const QString yahei = QStringLiteral(u"微软雅黑");
    QTest::newRow("plain") << "Arial"
                           << "Arial";
    QTest::newRow("decoded by the reader") << yahei << yahei;
    QTest::newRow("local bytes read as Latin-1") << QString::fromLatin1(yahei.toUtf8()) << yahei;
    QTest::newRow("Latin-1 family") << QStringLiteral(u"Café") << QStringLiteral(u"Café");
    // Longer names are cut at 255 bytes.
    QTest::newRow("300 bytes cut at 255") << QString(300, QLatin1Char('A')) << QString(255, QLatin1Char('A'));
    // One byte and 3-byte characters: the cut at 255 bytes falls inside the 85th.
    QTest::newRow("cut keeps whole characters")
        << QLatin1Char('A') + QString(100, QChar(0x96c5)) << QLatin1Char('A') + QString(84, QChar(0x96c5));
}

void TestMainIni::guiFont()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    {
        // Written inside a block so QSettings writes the file when destroyed, before getGuiFont
        // reads it.
        QSettings file(pf(QStringLiteral("config.ini")), QSettings::IniFormat);
        file.setValue(QStringLiteral("GUI/Font"), stored);
    }
    QCOMPARE(CMainIni::getGuiFont(), expected);
    QCOMPARE(CMainIni::getGuiFont(), expected); // a second call changes nothing
}

void TestMainIni::cipherKey_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");
    // The key used when none is stored or the stored one is refused.
    const QByteArray standard = QByteArray::fromHex("5A17C3880E6BF249");
    QTest::newRow("absent") << QByteArray() << standard;
    QTest::newRow("set") << QByteArray("[Login]\ncipherkey=00112233445566FF\n")
                         << QByteArray::fromHex("00112233445566FF");
    // Only exactly 16 hex digits are taken: ten digits, or a GG pair, fall back to the standard
    // key.
    QTest::newRow("too short") << QByteArray("[Login]\ncipherkey=0011223344\n") << standard;
    QTest::newRow("not hex") << QByteArray("[Login]\ncipherkey=00112233445566GG\n") << standard;
}

void TestMainIni::cipherKey()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    if (!content.isEmpty())
        write(QStringLiteral("config.ini"), content);
    QCOMPARE(CMainIni::getLoginCipherKey(), expected);
    CMainIni::saveData();
    const QSettings file(pf(QStringLiteral("config.ini")), QSettings::IniFormat);
    // cipherkey is in the file after saveData only when the test wrote it there, so the standard
    // key is never written out.
    QCOMPARE(file.contains(QStringLiteral("Login/cipherkey")), !content.isEmpty());
}

void TestMainIni::cloudName()
{
    write(QStringLiteral("config.ini"), "[DefaultDeviceInfo]\nCloudName=Serial\nVendor=XY\n");
    QCOMPARE(CMainIni::getDefaultDeviceInfoCloudName(), QStringLiteral("Serial"));
    QCOMPARE(CMainIni::getDefaultDeviceInfoVendor(), QStringLiteral("XY"));
}

void TestMainIni::loginRoundTrip()
{
    // A default-constructed record holds admin, an empty password and type 0, matching the
    // defaults in defaultsWithoutFile.
    const sLoginInfo standard;
    QCOMPARE(standard.userName, QStringLiteral("admin"));
    QCOMPARE(standard.password, QString());
    QCOMPARE(standard.loginType, 0);

    const sLoginInfo record(QStringLiteral("alice"), QStringLiteral("0A1B2C3D4E5F6071"), 1);
    sLoginInfo copy;
    // Copy assignment, equality and the copy constructor are all checked before the record is
    // stored.
    copy = record;
    QCOMPARE(copy, record);
    QCOMPARE(sLoginInfo(record).loginType, 1);

    // The login setters write straight to the file, so getLoginInfo reads them back both now and
    // after a restart.
    CMainIni::setLoginInfo(record.userName, record.password, record.loginType);
    CMainIni::setLoginSavePassword(true);
    CMainIni::setLoginAutoLogin(true);
    sLoginInfo got;
    CMainIni::getLoginInfo(got);
    QCOMPARE(got, record);

    restart();
    sLoginInfo again;
    CMainIni::getLoginInfo(again);
    QCOMPARE(again, record);
    QCOMPARE(CMainIni::getLoginSavePassword(), true);
    QCOMPARE(CMainIni::getLoginAutoLogin(), true);

    // Login keys are not written at exit.
    write(QStringLiteral("config.ini"), "[Login]\nusername=carol\n");
    // A username written behind the cache's back must be left alone by saveData.
    CMainIni::saveData();
    QCOMPARE(QSettings(pf(QStringLiteral("config.ini")), QSettings::IniFormat)
                 .value(QStringLiteral("Login/username"))
                 .toString(),
             QStringLiteral("carol"));
}

// ---------------------------------------------------------------------------
// Per-user file

void TestMainIni::maxAlarmInfoNum_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");
    // 0 and negative values fall back to 30000; the group and key may be in lower case.
    QTest::newRow("absent") << QByteArray("[System]\n") << 30000;
    QTest::newRow("0") << QByteArray("[System]\nMaxAlarmInfoNum=0\n") << 30000;
    QTest::newRow("-5") << QByteArray("[System]\nMaxAlarmInfoNum=-5\n") << 30000;
    QTest::newRow("60000") << QByteArray("[System]\nMaxAlarmInfoNum=60000\n") << 60000;
    QTest::newRow("lower-case") << QByteArray("[system]\nmaxalarminfonum=90000\n") << 90000;
}

void TestMainIni::maxAlarmInfoNum()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    // The program file's value is taken as stored until the per-user getter runs.
    write(QStringLiteral("config.ini"), "[System]\nMaxAlarmInfoNum=0\n");
    // The per-user file is named Config.ini, so it must be found in any letter case.
    write(QStringLiteral("data/users/admin/Config.ini"), content);
    // Before the per-user getter runs, the cached value is the program file's 0, not checked;
    // afterwards the cache holds the per-user result.
    QCOMPARE(CMainIni::getCachedSystemMaxAlarmInfoNum(), 0);
    QCOMPARE(CMainIni::getSystemMaxAlarmInfoNum(), expected);
    QCOMPARE(CMainIni::getCachedSystemMaxAlarmInfoNum(), expected);
}

void TestMainIni::perUserDefaultsAndWrites()
{
    QCOMPARE(CMainIni::getCachedSystemMaxAlarmInfoNum(), 30000); // the program has loaded
    // Written after the program file has loaded, yet read at the getter call, so per-user values
    // are not cached with the program file.
    write(QStringLiteral("data/users/admin/config.ini"), "[Kalendo]\nFilePacketTime=30\n");
    QCOMPARE(CMainIni::getKalendoOverWrite(), true);
    QCOMPARE(CMainIni::getKalendoFilePacketTime(), 30);

    CMainIni::setKalendoOverWrite(false);
    CMainIni::setKalendoDiskNo(QStringLiteral("C;D"));
    // The setter updates the cached limit as well as the user's file.
    CMainIni::setSystemMaxAlarmInfoNum(90000);
    QCOMPARE(CMainIni::getCachedSystemMaxAlarmInfoNum(), 90000);

    const QSettings file(pf(QStringLiteral("data/users/admin/config.ini")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Kalendo/OverWrite")).toString(), QStringLiteral("false"));
    QCOMPARE(file.value(QStringLiteral("Kalendo/DiskNo")).toString(), QStringLiteral("C;D"));
    QCOMPARE(file.value(QStringLiteral("System/MaxAlarmInfoNum")).toInt(), 90000);
    QCOMPARE(CMainIni::getKalendoOverWrite(), false);
    // The program file is not touched by per-user accessors.
    QVERIFY(!QFileInfo::exists(pf(QStringLiteral("config.ini"))));
    // The alarm list limit is only kept in the user's file.
    CMainIni::saveData();
    // saveData does not copy the per-user alarm limit into the program file.
    QVERIFY(!QSettings(pf(QStringLiteral("config.ini")), QSettings::IniFormat)
                 .contains(QStringLiteral("System/MaxAlarmInfoNum")));
}

void TestMainIni::perUserFollowsLogin()
{
    // Logging in as another user moves every per-user read and write to that user's folder.
    CMainIni::setLoginInfo(QStringLiteral("bob"), QString(), 0);
    CMainIni::setKalendoAlarmRecordDelayTime(25); // creates the user's folder
    QCOMPARE(QSettings(pf(QStringLiteral("data/users/bob/config.ini")), QSettings::IniFormat)
                 .value(QStringLiteral("Kalendo/AlarmRecordDelayTime"))
                 .toInt(),
             25);
    // The default user's folder is not created along the way.
    QVERIFY(!QFileInfo::exists(pf(QStringLiteral("data/users/admin"))));

    CMainIni::setLoginInfo(QStringLiteral("eve"), QString(), 0);
    // A new user gets the default 10, not the previous user's 25.
    QCOMPARE(CMainIni::getKalendoAlarmRecordDelayTime(), 10);
    // The getter creates the incConfig folder as well as returning its path.
    QCOMPARE(CMainIni::getIncConfigPath(), pf(QStringLiteral("data/users/eve/incConfig")));
    QVERIFY(QFileInfo(pf(QStringLiteral("data/users/eve/incConfig"))).isDir());
}

void TestMainIni::platePicturePath()
{
    // The default is platePicture in the user's folder; it is created on read and not stored in
    // the config file.
    const QString folder = pf(QStringLiteral("data/users/admin/platePicture"));
    QCOMPARE(CMainIni::getLocalPlatePicturePath(), folder);
    QVERIFY(QFileInfo(folder).isDir());
    const QSettings file(pf(QStringLiteral("data/users/admin/config.ini")), QSettings::IniFormat);
    QVERIFY(!file.contains(QStringLiteral("Local/PlatePicturePath")));

    const QString configured = pf(QStringLiteral("plates/deep"));
    // A configured folder is created when read, even several levels deep.
    CMainIni::setLocalPlatePicturePath(configured);
    QCOMPARE(CMainIni::getLocalPlatePicturePath(), configured);
    QVERIFY(QFileInfo(configured).isDir());
}

void TestMainIni::userFolderStaysInside_data()
{
    QTest::addColumn<QString>("user");
    // Names with separators, .., back-slashes, an absolute path or nothing at all.
    QTest::newRow("parent path") << "../../etc";
    QTest::newRow("separator") << "a/b";
    QTest::newRow("dot-dot") << "..";
    QTest::newRow("back-slash") << "..\\x";
    QTest::newRow("absolute") << "/tmp";
    QTest::newRow("empty") << "";
}

void TestMainIni::userFolderStaysInside()
{
    QFETCH(QString, user);
    const QString users = pf(QStringLiteral("data/users"));
    // Whatever the name, the folder must be a direct child of data/users.
    const QString folder = CMainIni::userFolder(user);
    QCOMPARE(QFileInfo(folder).path(), users);
    QVERIFY(CAppPaths::isInside(folder, users));

    // Settings for such a user land in that mapped folder and read back from it.
    CMainIni::setLoginInfo(user, QString(), 0);
    CMainIni::setKalendoDiskReserveSpace(9);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/config.ini")));
    QCOMPARE(CMainIni::getKalendoDiskReserveSpace(), 9);

    // Names that are already safe map unchanged, found in any letter case.
    QCOMPARE(CMainIni::userFolder(QStringLiteral("Admin")), users + QStringLiteral("/Admin"));
    QVERIFY(QDir().mkpath(users + QStringLiteral("/Admin")));
    // Once Admin exists on disk, asking for admin returns the existing folder instead of a second
    // spelling.
    QCOMPARE(CMainIni::userFolder(QStringLiteral("admin")), users + QStringLiteral("/Admin"));
}

QTEST_GUILESS_MAIN(TestMainIni)
#include "tst_mainini.moc"
