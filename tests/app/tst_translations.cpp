/*
 * Checks the translation catalogues in four ways. lupdate runs on copies of the catalogues against
 * the current sources, and each message must be translated with its source's placeholders and
 * plural forms. kGlossary fixes the translation of given source texts and rules out some words in
 * every translation. Soft hyphens may stand in German translations only where FormCheck accepts
 * the break, and never in Chinese. Texts that the program forms from numbers and results must read
 * as expected through the built .qm files. readCatalogue from tscatalogue.h parses a .ts file into
 * TsMessage records with context, source, translations and the unfinished and numerus flags.
 */
#include "tscatalogue.h"

#include "bridge/cgloballogic.h"
#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/ccameraparamconfig.h"
#include "devconfig/media/cdiskconfig.h"
#include "devconfig/network/netfields.h"
#include "playback/cplaybackrecordlist.h"
#include "schedule/ckalendowidget.h"
#include "tests/formcheck.h"
#include "widgets/cloadingwidget.h"

#include <pyxclient/PYXResults.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// One meaning, one word. Each source text reads as the glossary says in the contexts named
// (in every context when none is named), and no translation at all uses a word ruled out.
struct Term
{
    const char *contexts; // comma-separated; empty: every context
    const char *sources;  // comma-separated source texts of the one meaning
    // Compared with a message's translations after soft hyphens are removed; a matching message
    // with any other translation is a fault.
    const char *german;
    const char *chinese;
    const char *notGerman; // comma-separated words no German translation uses
    // Same as notGerman, for the Chinese catalogue; empty rules out nothing.
    const char *notChinese;
};

// A source may appear in several rows with different contexts, as "Close" does, so one source can
// have one word per context. A row must match at least as many messages as it names contexts, or
// at least one when it names none.
const Term kGlossary[] = {
    // The second stream of a channel.
    {"", "Sub Stream,Extra Stream,Extern Stream,ExtStream", "Substream", "子码流", "Zusatzstream", "辅码流"},
    // The off state of a mode, not the closing of a window.
    {"CRecordConfig,CSnapConfig,CSnapScheduleConfig,CEncodeMediaConfig,CLprBlackWhiteListConfigWidget,"
     "CLPRRealPlayConfigWidget",
     "Close", "Aus", "关闭", "", ""},
    {"CTitleBar,CBoxDialog,CTourViewWidget", "Close", "Schließen", "关闭", "", ""},
    // The on and off states of a setting's list, written as the other on and off states.
    {"", "OFF", "Aus", "关", "AUS", ""},
    {"", "ON", "Ein", "开", "", ""},
    // A picture taken from a channel: one word wherever it is named.
    {"", "Snapshot,Snap", "Schnappschuss", "抓图", "Einzelbild", ""},
    {"CDeviceConfigWidget", "Snap Config", "Schnappschuss", "抓图配置", "", ""},
    // Units behind a number field hold any number.
    {"CRecordConfig", "Minute", "Minuten", "分钟", "", ""},
    {"CRecordConfig,CDigiChannelCfgPanel", "Second", "Sekunden", "秒", "", ""},
    // Names of the functions, the same on every page.
    {"", "Alarm Input", "Alarmeingang", "报警输入", "Alarm-Eingang", ""},
    {"", "Alarm Output", "Alarmausgang", "报警输出", "Alarm-Ausgang", ""},
    {"", "Alarm Config,AlarmConfig", "Alarm-Einstellungen", "报警配置", "Alarmeinstellungen", ""},
    {"", "Record Plan", "Aufnahmeplan", "录像计划", "Aufnahme-Zeitplan", ""},
    {"", "Smart alert", "Smart-Warnung", "智能警戒", "", ""},
    // A platform's name reads in the language too; a hint key becomes the hint.
    {"CNetworkConfig", "God Eye", "God-Eye-Plattform", "天眼平台", "", ""},
    {"CNetGodEyeConfig", "AddressTips", "IP-Adresse oder Domainname", "IP地址或域名", "", ""},
    {"CLogStorage", "Flash", "Flash-Speicher", "闪存", "", ""},
    // The locale whose numbers go with the texts.
    {"CLanguage", "en_US", "de_DE", "zh_CN", "", ""},
};

} // namespace

// Every string lupdate finds in the sources is in each catalogue and translated, with the
// placeholders of its source. lupdate runs on copies of the catalogues, so the sources as
// they are now count, not the catalogues' last update (`ninja translations` updates them).
class TestTranslations : public QObject
{
    Q_OBJECT

    static QStringList list(const char *joined)
    {
        // SkipEmptyParts turns an empty string into an empty list, which glossary() reads as
        // "every context" or "no words ruled out".
        return QString::fromUtf8(joined).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // The source tree's root, from the build environment; lupdate runs there, and the catalogue
    // paths hang from it.
    static QString sourceDir() { return qEnvironmentVariable("ZUL_SOURCE_DIR"); }

    // %1..%99 and %n as a sorted list.
    static QStringList placeholders(const QString &text)
    {
        // Matches %1 to %99 and %n; in "%100" only "%10" is taken. Sorting and removing duplicates
        // ignore order and repetition, so "%2 of %1 (%1)" and "%1 von %2" give the same list.
        static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
        QStringList found;
        for (const QRegularExpressionMatch &m : marker.globalMatch(text))
            found << m.captured();
        found.sort();
        found.removeDuplicates();
        return found;
    }

    // The program's catalogue of a language, as the sources hold it.
    static QList<TsMessage> programCatalogue(const QString &language, QString *error)
    {
        return readCatalogue(sourceDir() + QStringLiteral("/resources/translations/") + language
                                 + QStringLiteral(".ts"),
                             error);
    }

private slots:
    void catalogues_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("folders");
        const QString translations = sourceDir() + QStringLiteral("/resources/translations");
        // Two groups of catalogues: the program's in resources/translations and those in its
        // Mordane subfolder, each with the source folders that lupdate scans for it, as the build
        // defines them.
        const struct
        {
            QString folder;
            QStringList sources;
        } programs[] = {{translations, list(ZUL_TRANSLATED_FOLDERS)},
                        {translations + QStringLiteral("/Mordane"), list(ZUL_QUILLON_TRANSLATED_FOLDERS)}};
        for (const auto &program : programs) {
            const QStringList files = QDir(program.folder).entryList({QStringLiteral("*.ts")}, QDir::Files);
            // At least two catalogues per folder, so a wrong path that finds no files fails
            // instead of giving no rows.
            QVERIFY2(files.size() >= 2, qPrintable(program.folder));
            for (const QString &name : files) {
                const QString path = program.folder + QLatin1Char('/') + name;
                // Each .ts file becomes a row named by its path relative to the source tree.
                QTest::newRow(qPrintable(QDir(sourceDir()).relativeFilePath(path)))
                    << path << program.sources;
            }
        }
    }

    void catalogues()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, folders);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // lupdate rewrites the catalogue it is given, so it works on a copy in a temporary folder;
        // the copy is made writable for the owner.
        const QString copy = dir.filePath(QFileInfo(catalogue).fileName());
        QVERIFY(QFile::copy(catalogue, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));

        QProcess lupdate;
        lupdate.setWorkingDirectory(sourceDir());
        // Merged channels let the failure message show lupdate's output and its errors together.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The scanned folders go before -ts and the copy after it; the lupdate path and options
        // are fixed at build time.
        lupdate.start(QStringLiteral(ZUL_LUPDATE),
                      list(ZUL_LUPDATE_OPTIONS) + folders + QStringList{QStringLiteral("-ts"), copy});
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        QString error;
        const QList<TsMessage> messages = readCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const TsMessage &m : messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            // A message counts as untranslated if it is unfinished, has no translation, or has any
            // empty plural form; it then skips the other checks.
            const bool empty = std::any_of(m.translations.cbegin(), m.translations.cend(),
                                           [](const QString &t) { return t.isEmpty(); });
            if (m.unfinished || m.translations.isEmpty() || empty) {
                faults << QStringLiteral("untranslated ") + where;
                continue;
            }
            // A number in the text (%n) takes the language's plural forms, each with the number.
            const bool counted = m.source.contains(QLatin1String("%n"));
            // A source with %n must be a numerus message, and one without must not be; both
            // mismatches are reported.
            if (counted != m.numerus)
                faults << QStringLiteral("plural forms missing or unasked in ") + where;
            for (const QString &t : m.translations) {
                // Each plural form must carry exactly the placeholders of the source.
                if (placeholders(t) != placeholders(m.source))
                    faults << QStringLiteral("placeholders differ in ") + where + QStringLiteral(" -> ") + t;
            }
        }
        if (!faults.isEmpty()) {
            // Shows at most the first 200 faults, so a large gap stays readable, while the count
            // covers them all.
            qInfo().noquote() << faults.size() << "of" << messages.size() << "messages in" << catalogue
                              << "need work (run `ninja translations`, then translate):\n "
                              << faults.mid(0, 200).join(QStringLiteral("\n  "));
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 untranslated or faulty").arg(faults.size())));
    }

    void glossary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("German");
        QTest::newRow("SimpChinese") << QStringLiteral("SimpChinese");
    }

    void glossary()
    {
        QFETCH(QString, language);
        QString error;
        const QList<TsMessage> messages = programCatalogue(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Any other language row is checked against the Chinese columns.
        const bool german = language == QLatin1String("German");
        QStringList faults;
        for (const Term &term : kGlossary) {
            const QStringList contexts = list(term.contexts);
            const QStringList sources = list(term.sources);
            const QString wanted = QString::fromUtf8(german ? term.german : term.chinese);
            const QStringList avoided = list(german ? term.notGerman : term.notChinese);
            int found = 0;
            for (const TsMessage &m : messages) {
                for (const QString &t : m.translations) {
                    // The ruled-out words are sought in every translation of the catalogue,
                    // whatever its source or context.
                    for (const QString &word : avoided) {
                        if (t.contains(word))
                            faults << QStringLiteral("%1: \"%2\" -> \"%3\" says \"%4\"")
                                          .arg(m.context, m.source, t, word);
                    }
                }
                // Only messages with a listed source, and with a listed context when the row names
                // any, are checked for the wanted word.
                if (!sources.contains(m.source) || (!contexts.isEmpty() && !contexts.contains(m.context)))
                    continue;
                ++found;
                // A soft hyphen marks where a word may break; it is no part of the spelling.
                QStringList spelled = m.translations;
                for (QString &t : spelled)
                    t.remove(QChar::SoftHyphen);
                // The translations must be exactly the one wanted text, so a numerus message with
                // several forms fails. A translation with a soft hyphen inside "Schnappschuss"
                // still counts as "Schnappschuss".
                if (spelled != QStringList{wanted})
                    faults << QStringLiteral("%1: \"%2\" -> \"%3\", the glossary says \"%4\"")
                                  .arg(m.context, m.source, m.translations.join(QLatin1Char('|')), wanted);
            }
            // A glossary row that no longer matches anything is stale.
            if (found < std::max<qsizetype>(contexts.size(), 1))
                faults << QStringLiteral("glossary row \"%1\" in \"%2\" matches %3 messages")
                              .arg(sources.join(QLatin1Char(',')), contexts.join(QLatin1Char(',')))
                              .arg(found);
        }
        // The same fault found more than once is reported once.
        faults.removeDuplicates();
        for (const QString &fault : std::as_const(faults))
            qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 glossary faults").arg(faults.size())));
    }

    // A caption's break points are soft hyphens in its translation: each German one parts a
    // compound as German does (the caption check's own witness), and Chinese, which breaks
    // between any two characters, has none.
    void softHyphens_data() { glossary_data(); }

    void softHyphens()
    {
        QFETCH(QString, language);
        QString error;
        const QList<TsMessage> messages = programCatalogue(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        int points = 0;
        for (const TsMessage &m : messages) {
            for (const QString &t : m.translations) {
                // Visits every soft hyphen in the translation; each counts as one break point.
                for (qsizetype at = t.indexOf(QChar::SoftHyphen); at >= 0;
                     at = t.indexOf(QChar::SoftHyphen, at + 1)) {
                    ++points;
                    // Letters of any script ("Geräte", "länge").
                    static const QRegularExpression letters(QStringLiteral("\\w+$"),
                                                            QRegularExpression::UseUnicodePropertiesOption);
                    static const QRegularExpression other(QStringLiteral("\\W"),
                                                          QRegularExpression::UseUnicodePropertiesOption);
                    // head is the run of letters right before the hyphen and tail the letters
                    // after it up to the next non-letter. In "Geräte" + hyphen + "länge" that
                    // gives "Geräte" and "länge"; Unicode properties make ä a letter.
                    const QString head = letters.match(t.left(at)).captured();
                    const QString tail = t.mid(at + 1).section(other, 0, 0);
                    // Any soft hyphen outside German is a fault; in German, FormCheck::germanBreak
                    // decides whether the split is a real compound break.
                    if (language != QLatin1String("German") || !FormCheck::germanBreak(head, tail))
                        faults << QStringLiteral("%1: \"%2\" breaks at \"%3-%4\"")
                                      .arg(m.context, m.source, head, tail);
                }
            }
        }
        for (const QString &fault : std::as_const(faults))
            qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 soft hyphen faults").arg(faults.size())));
        // German must have at least one break point, so the check cannot pass on a catalogue that
        // has none.
        if (language == QLatin1String("German"))
            QVERIFY(points > 0);
    }

    // Texts the program forms from a number or a result read as a whole in each language.
    void formedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        const QStringList english = {
            QStringLiteral("Encode Save Config Success"),
            QStringLiteral(" Save Config Success"),
            QStringLiteral("Camera Save Config Timeout"),
            QStringLiteral(" Save Config Offline"),
            QStringLiteral("System Get Config Offline"),
            QStringLiteral(" Get Config Timeout"),
            QStringLiteral(
                "Save ConfigSuccess,Take effect affter reboot device,Whether to restart immediately?"),
            QStringLiteral("1Hours0Minutes 1.8GB"),
            QStringLiteral("2Hours1Minutes 1024.0MB"),
            QStringLiteral("1Minutes 1024KB"),
            QStringLiteral("59Seconds 1.0MB"),
            QStringLiteral("1.50GB"),
            QStringLiteral("512MB"),
            QStringLiteral("TCP Port and Http Port Conflict"),
            QStringLiteral("Run status is running(no power)"),
            QStringLiteral("Record function is recording"),
            QStringLiteral("HandOper1/25"),
            QStringLiteral("Device:192.0.2.10 Upgrade Success"),
        };
        // No language and no translator, so the English row shows the source texts as the program
        // forms them.
        QTest::newRow("English") << QString() << english;
        QTest::newRow("German")
            << QStringLiteral("German")
            << QStringList{
                   QStringLiteral("Kodierung: Konfiguration gespeichert"),
                   QStringLiteral("Konfiguration gespeichert"),
                   QStringLiteral("Kamera: Konfiguration nicht gespeichert (Zeitüberschreitung)"),
                   QStringLiteral("Konfiguration nicht gespeichert (Offline)"),
                   QStringLiteral("System: Konfiguration nicht gelesen (Offline)"),
                   QStringLiteral("Konfiguration nicht gelesen (Zeitüberschreitung)"),
                   QStringLiteral("Konfiguration gespeichert; sie wirkt nach einem Neustart "
                                  "des Geräts. Jetzt neu starten?"),
                   QStringLiteral("1 Std. 0 Min. 1,8 GB"),
                   QStringLiteral("2 Std. 1 Min. 1024,0 MB"),
                   QStringLiteral("1 Min. 1024 KB"),
                   QStringLiteral("59 Sek. 1,0 MB"),
                   QStringLiteral("1,50 GB"),
                   QStringLiteral("512 MB"),
                   QStringLiteral("TCP-Port und HTTP-Port sind gleich"),
                   QStringLiteral("Betriebsstatus: läuft (keine Berechtigung)"),
                   QStringLiteral("Aufnahme: läuft"),
                   QStringLiteral("Manuell 1/25"),
                   QStringLiteral("Gerät 192.0.2.10: Update erfolgreich"),
               };
        QTest::newRow("SimpChinese") << QStringLiteral("SimpChinese")
                                     << QStringList{
                                            QStringLiteral("编码：配置保存成功"),
                                            QStringLiteral("配置保存成功"),
                                            QStringLiteral("摄像机：配置保存失败（超时）"),
                                            QStringLiteral("配置保存失败（离线）"),
                                            QStringLiteral("系统：获取配置失败（离线）"),
                                            QStringLiteral("获取配置失败（超时）"),
                                            QStringLiteral("配置保存成功，重启设备后生效。是否立即重启？"),
                                            QStringLiteral("1小时0分钟 1.8GB"),
                                            QStringLiteral("2小时1分钟 1024.0MB"),
                                            QStringLiteral("1分钟 1024KB"),
                                            QStringLiteral("59秒 1.0MB"),
                                            QStringLiteral("1.50GB"),
                                            QStringLiteral("512MB"),
                                            QStringLiteral("TCP端口与HTTP端口冲突"),
                                            QStringLiteral("运行状态：正在运行（没有权限）"),
                                            QStringLiteral("录像功能：正在录像"),
                                            QStringLiteral("手动 1/25"),
                                            QStringLiteral("设备192.0.2.10：升级成功"),
                                        };
    }

    void formedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QTranslator translator;
        // Installed only while the texts are formed and removed before any comparison, since a
        // failed comparison returns at once and would leave it installed.
        if (!language.isEmpty()) {
            QVERIFY(translator.load(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/translations/")
                                    + language + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        // The record list's length column: duration, a blank, size.
        const auto length = [](quint32 seconds, qint64 kilobytes) {
            return CPlaybackRecordList::durationText(seconds) + QLatin1Char(' ')
                   + CPlaybackRecordList::sizeText(kilobytes);
        };
        // The order must match the expected lists exactly, because the texts are compared by
        // index.
        const QStringList formed = {
            CConfigIdTable::saveResultText(ConfigEncode, PYXResult::Success),
            CConfigIdTable::saveResultText(ConfigChannelStatus, PYXResult::Success),
            CConfigIdTable::saveResultText(ConfigCameraParam, PYXResult::Timeout),
            CConfigIdTable::saveResultText(ConfigChannelStatus, PYXResult::Offline),
            CConfigIdTable::readResultText(ConfigSystem, CGlobalLogic::errorText(PYXResult::Offline)),
            CConfigIdTable::readResultText(ConfigChannelStatus, CGlobalLogic::errorText(PYXResult::Timeout)),
            CDeviceConfigWidget::restartQuestion(),
            length(3600, 1887437),
            length(2 * 3600 + 60, 1048576),
            length(60, 1024),
            length(59, 1025),
            CDiskConfig::sizeText(1536),
            CDiskConfig::sizeText(512),
            NetCheck::portConflict(80, 80, 554, 8899, true),
            CKalendoWidget::runText(4),
            CKalendoWidget::recordText(3),
            CCameraParamConfig::shutterText(40000),
            CLoadingWidget::upgradeResultText(1, QStringLiteral("192.0.2.10")),
        };
        QCoreApplication::removeTranslator(&translator);
        // Equal sizes first, so the loop below stays within both lists.
        QCOMPARE(formed.size(), expected.size());
        QStringList faults;
        // Collects every differing text, so one run shows all wrong texts for the language.
        for (qsizetype i = 0; i < formed.size(); ++i) {
            if (formed.at(i) != expected.at(i))
                faults << QStringLiteral("\"%1\" where \"%2\" belongs").arg(formed.at(i), expected.at(i));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
