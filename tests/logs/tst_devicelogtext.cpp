// The Type and Remark texts of device log entries.
#include "logs/devicelogtext.h"
#include "tests/scopedlanguage.h"

#include <QtTest>

#include <cstring>

// Each case calls deviceLogText(type, code, info) and checks the two strings it returns: the
// type's name and the remark built from the code and the info.
class TestDeviceLogText : public QObject
{
    Q_OBJECT

private slots:
    // Types 1 to 7 each have a fixed name, and types 0 and 8 give empty strings. A remark can take
    // one of four forms: a bracketed tag followed by the info, a tag followed by a fixed text, a
    // fixed text with no tag, or an empty string.
    void texts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("remark");

        // Type 1, code 0: the info follows the "[Shut Down]" tag unchanged.
        QTest::newRow("bracketed") << 1 << 0 << "abc"
                                   << "SystemManager"
                                   << "[Shut Down]abc";
        // Under code 1, the info "TimeChanged" is replaced by its own text, while any other info
        // is kept as it is (next row).
        QTest::newRow("time changed replaced") << 1 << 1 << "TimeChanged"
                                               << "SystemManager"
                                               << "[Time Changed]Check Time";
        QTest::newRow("time changed kept") << 1 << 1 << "abc"
                                           << "SystemManager"
                                           << "[Time Changed]abc";
        // The replacement belongs to code 1 only: the same info under code 0 stays literal.
        QTest::newRow("replacement only for its own code") << 1 << 0 << "TimeChanged"
                                                           << "SystemManager"
                                                           << "[Shut Down]TimeChanged";
        QTest::newRow("ntp server error") << 1 << 4 << "ServerError"
                                          << "SystemManager"
                                          << "[NTP]Server Error";
        // Code 3 drops the info and shows a fixed text with no tag.
        QTest::newRow("detail alone") << 1 << 3 << "abc"
                                      << "SystemManager"
                                      << "Recover Time";
        // Codes 6 and 12 give an empty remark, but the type name is still filled in.
        QTest::newRow("reboot has no remark") << 1 << 6 << "abc"
                                              << "SystemManager"
                                              << "";
        QTest::newRow("unknown code keeps the type") << 1 << 12 << "abc"
                                                     << "SystemManager"
                                                     << "";
        // Type 2, code 0 treats the info as a config key. A known key is shown by its display
        // name, and any other key, including one that differs only in case, is shown as it is.
        QTest::newRow("config key shown by its name") << 2 << 0 << "VideoColor"
                                                      << "ConfigOperation"
                                                      << "[Save Config]Video Color";
        QTest::newRow("config key shown as itself") << 2 << 0 << "NetNTP"
                                                    << "ConfigOperation"
                                                    << "[Save Config]NetNTP";
        QTest::newRow("config key without blanks") << 2 << 0 << "StorageNotExist"
                                                   << "ConfigOperation"
                                                   << "[Save Config]StorageNotExist";
        QTest::newRow("config keys are whole and case-sensitive") << 2 << 0 << "videocolor"
                                                                  << "ConfigOperation"
                                                                  << "[Save Config]videocolor";
        QTest::newRow("no config key") << 2 << 0 << "xyz"
                                       << "ConfigOperation"
                                       << "[Save Config]xyz";
        // Only code 0 of type 2 has a remark, even when the info is a known key.
        QTest::newRow("config other code") << 2 << 1 << "VideoColor"
                                           << "ConfigOperation"
                                           << "";
        QTest::newRow("storage") << 3 << 4 << "sda"
                                 << "StorageManager"
                                 << "[Disk Error]sda";
        QTest::newRow("storage detail alone") << 3 << 2 << "sda"
                                              << "StorageManager"
                                              << "Disk Over";
        // For alarms the code packs the state as code / 12 and the kind as code % 12. For example,
        // 13 gives state 1 "[Event Stop]" and kind 1 "Alarm Net", then the channel "2", then "
        // Channel".
        QTest::newRow("alarm stop net channel") << 4 << 13 << "2"
                                                << "AlarmEvent"
                                                << "[Event Stop]Alarm Net2 Channel";
        // Code 0 gives state 0 "[Event Start]" and kind 0 "Local Alarm".
        QTest::newRow("alarm start local") << 4 << 0 << "1"
                                           << "AlarmEvent"
                                           << "[Event Start]Local Alarm1 Channel";
        // Code 29 gives state 29 / 12 = 2 "[Event Latch]" and kind 29 % 12 = 5 "Camera Masking".
        QTest::newRow("alarm latch masking") << 4 << 29 << "3"
                                             << "AlarmEvent"
                                             << "[Event Latch]Camera Masking3 Channel";
        // Code 42 gives state 3, which has no text, so the brackets stay empty. Its kind, 42 % 12
        // = 6, shows the info directly after the name, with no " Channel".
        QTest::newRow("alarm without state text") << 4 << 42 << "x"
                                                  << "AlarmEvent"
                                                  << "[]Video Splitx";
        // Info holding "%1" or "%2" must come out literally in every form of remark. It is not
        // filled in with any other text.
        QTest::newRow("alarm info with a placeholder") << 4 << 15 << "%1"
                                                       << "AlarmEvent"
                                                       << "[Event Stop]Motion Detect%1 Channel";
        QTest::newRow("alarm info with a later placeholder") << 4 << 15 << "%2%1"
                                                             << "AlarmEvent"
                                                             << "[Event Stop]Motion Detect%2%1 Channel";
        QTest::newRow("bracketed info with placeholders") << 6 << 0 << "%1 %2"
                                                          << "UserManager"
                                                          << "[Login]%1 %2";
        QTest::newRow("config info with a placeholder") << 2 << 0 << "%1"
                                                        << "ConfigOperation"
                                                        << "[Save Config]%1";
        // Kind 11 takes no channel, so empty info leaves just the tag and the alarm name.
        QTest::newRow("alarm without channel") << 4 << 11 << ""
                                               << "AlarmEvent"
                                               << "[Event Start]IP Conflict";
        // A negative code gives an empty remark, but the type name is still shown.
        QTest::newRow("alarm negative code") << 4 << -1 << "x"
                                             << "AlarmEvent"
                                             << "";
        // Type 5 ignores the info completely: the remark depends only on the code, and unknown
        // codes fall back to one fixed text.
        QTest::newRow("record ignores info") << 5 << 2 << "anything"
                                             << "RecordOperation"
                                             << "[Record]Close Record";
        QTest::newRow("record unknown") << 5 << 3 << ""
                                        << "RecordOperation"
                                        << "[Record]Unknow";
        QTest::newRow("user login") << 6 << 0 << "admin"
                                    << "UserManager"
                                    << "[Login]admin";
        // Logout, code 1, is a fixed text with no tag, while Login, code 0, shows the info after a
        // tag.
        QTest::newRow("user logout") << 6 << 1 << "admin"
                                     << "UserManager"
                                     << "Logout";
        QTest::newRow("file access") << 7 << 2 << "a.dav"
                                     << "FileAccess"
                                     << "[File Access]a.dav";
        // Types outside 1 to 7 give no type name and no remark.
        QTest::newRow("type 0") << 0 << 0 << "abc"
                                << ""
                                << "";
        QTest::newRow("type 8") << 8 << 0 << "abc"
                                << ""
                                << "";
    }

    // Runs each row of texts_data. No language is set here, so the rows expect the English texts.
    void texts()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QString, info);
        QFETCH(QString, typeText);
        QFETCH(QString, remark);
        const DeviceLogText text = deviceLogText(type, code, info);
        QCOMPARE(text.type, typeText);
        QCOMPARE(text.remark, remark);
    }

    // An alarm event's remark reads as one sentence of the language, in its order: the state,
    // the alarm and the channel each where the language puts them.
    void alarmRemarkInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("remarks"); // motion stop on channel 1, IP conflict start
        // In German the channel comes after the alarm name, separated by ", Kanal". In Chinese the
        // channel comes before the alarm name.
        QTest::newRow("English") << "English"
                                 << QStringList{"[Event Stop]Motion Detect1 Channel",
                                                "[Event Start]IP Conflict"};
        QTest::newRow("German") << "German"
                                << QStringList{"[Ereignis Ende] Bewegungserkennung, Kanal 1",
                                               "[Ereignis Beginn] IP-Konflikt"};
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << QStringList{"[事件结束]通道1移动侦测", "[事件开始]IP冲突"};
    }

    void alarmRemarkInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, remarks);
        // The language stays in force while scoped exists. The test stops here if it could not be
        // set.
        const ScopedLanguage scoped(language);
        QVERIFY(scoped.ok());
        // The code packs the state (code / 12) and the alarm kind (code % 12).
        const QStringList shown = {deviceLogText(4, 12 + 3, QStringLiteral("1")).remark,
                                   deviceLogText(4, 11, QString()).remark};
        // 12 + 3 = 15 gives state 1 (stop) and kind 3 (motion detect) on channel 1. Code 11 is
        // state 0 (start) with kind 11 and no channel.
        QCOMPARE(shown, remarks);
    }

    // A translation holding a place marker of its own ("%1", "%2") shows it as it is, in every
    // remark form: no text is filled into another text's marker.
    void placeMarkersInTranslations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("remark");
        // Texts that contain a '%' are left untranslated, so only whole words gain the markers.
        // The markers must then appear literally wherever each word appears.
        QTest::newRow("bracketed") << 6 << 0 << "admin"
                                   << "[Login%1%2]admin";
        QTest::newRow("record") << 5 << 2 << ""
                                << "[Record%1%2]Close Record%1%2";
        // The info "3" follows straight after the alarm word's "%1%2", and " Channel" comes from
        // an untranslated text.
        QTest::newRow("alarm on a channel") << 4 << 15 << "3"
                                            << "[Event Stop%1%2]Motion Detect%1%23 Channel";
        QTest::newRow("alarm of the device") << 4 << 11 << "x"
                                             << "[Event Start%1%2]IP Conflict%1%2x";
        QTest::newRow("config key") << 2 << 0 << "VideoColor"
                                    << "[Save Config%1%2]Video Color%1%2";
    }

    void placeMarkersInTranslations()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QString, info);
        QFETCH(QString, remark);
        // Every word of the log texts ends in "%1%2"; the patterns (holding a '%') stay.
        struct MarkerTranslator : QTranslator
        {
            // Returning a null QString means no translation, so Qt falls back to the source text.
            // Only texts in the "CLogInfoDevice" context get the markers.
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                if (qstrcmp(context, "CLogInfoDevice") != 0 || std::strchr(source, '%'))
                    return QString();
                return QString::fromUtf8(source) + QStringLiteral("%1%2");
            }
            // Reports itself as holding translations, even though it loads no file.
            bool isEmpty() const override { return false; }
        } translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString shown = deviceLogText(type, code, info).remark;
        // Removed before the comparison because a failing QCOMPARE returns at once. That would
        // leave the local translator installed after it is destroyed.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, remark);
    }

    // Every remark of a language that starts with a tag in brackets goes on after it alike:
    // with a blank in German, without one in English and Chinese.
    void tagSpacedAlike_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("after"); // what follows every tag's ']'
        QTest::newRow("English") << "English"
                                 << "";
        QTest::newRow("German") << "German"
                                << " ";
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << "";
    }

    void tagSpacedAlike()
    {
        QFETCH(QString, language);
        QFETCH(QString, after);
        const ScopedLanguage scoped(language);
        QVERIFY(scoped.ok());
        int tagged = 0;
        // 48 codes cover all 4 alarm states times 12 kinds. Every other type is asked about the
        // same range.
        for (int type = 1; type <= DeviceLogTypes; ++type) {
            for (int code = 0; code < 48; ++code) {
                const QString remark = deviceLogText(type, code, QStringLiteral("admin")).remark;
                if (!remark.startsWith(QLatin1Char('[')))
                    continue;
                ++tagged;
                // rest is what follows the first ']'. For "[Login] admin" it is " admin".
                const QString rest = remark.mid(remark.indexOf(QLatin1Char(']')) + 1);
                const bool blank = rest.startsWith(QLatin1Char(' '));
                // There must be a blank exactly when the language wants one, and never two blanks
                // in a row.
                QVERIFY2(
                    blank == !after.isEmpty() && !rest.startsWith(after + QLatin1Char(' ')),
                    qPrintable(QStringLiteral("type %1 code %2: \"%3\"").arg(type).arg(code).arg(remark)));
            }
        }
        // Stops the test from passing when almost no remark carries a tag.
        QVERIFY(tagged > 40);
    }

    // Every word of a "Save Config" remark is in the language, the key's too.
    void configRemarkInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("remarks"); // of Encode, VideoColor, StorageNotExist, an unknown key
        // English shows "StorageNotExist" as it is, while German and Chinese translate it. The
        // unknown key "Vendor" stays the same in every language.
        QTest::newRow("English") << "English"
                                 << QStringList{"[Save Config]Encode", "[Save Config]Video Color",
                                                "[Save Config]StorageNotExist", "[Save Config]Vendor"};
        QTest::newRow("German") << "German"
                                << QStringList{"[Konfiguration speichern] Kodierung",
                                               "[Konfiguration speichern] Videofarbe",
                                               "[Konfiguration speichern] Kein Speicher vorhanden",
                                               "[Konfiguration speichern] Vendor"};
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << QStringList{"[保存配置]编码", "[保存配置]视频颜色",
                                                    "[保存配置]存储设备不存在", "[保存配置]Vendor"};
    }

    void configRemarkInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, remarks);
        const ScopedLanguage scoped(language);
        QVERIFY(scoped.ok());
        QStringList shown;
        // Type 2, code 0 is the "Save Config" remark, with the key as info.
        for (const char *key : {"Encode", "VideoColor", "StorageNotExist", "Vendor"})
            shown << deviceLogText(2, 0, QLatin1String(key)).remark;
        QCOMPARE(shown, remarks);
    }
};

// No widgets are needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestDeviceLogText)
#include "tst_devicelogtext.moc"
