#include "tscatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One meaning, one word. Each source text reads as the glossary says in the contexts named
// (in every context when none is named), and no translation at all uses a word ruled out.
struct Term
{
    const char *contexts; // comma-separated; empty: every context
    const char *sources;  // comma-separated source texts of the one meaning
    const char *german;
    const char *chinese;
    const char *notGerman; // comma-separated words no German translation uses
    const char *notChinese;
};

const Term kGlossary[] = {
    // The second stream of a channel.
    {"", "Sub Stream,Extra Stream,Extern Stream,ExtStream", "Substream", "子码流", "Zusatzstream", "辅码流"},
    // The off state of a mode, not the closing of a window.
    {"CRecordConfig,CSnapConfig,CSnapScheduleConfig,CEncodeMediaConfig,CLprBlackWhiteListConfigWidget,"
     "CLPRRealPlayConfigWidget",
     "Close", "Aus", "关闭", "", ""},
    {"CTitleBar,CBoxDialog,CTourViewWidget", "Close", "Schließen", "关闭", "", ""},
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
        return QString::fromUtf8(joined).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    static QString sourceDir() { return qEnvironmentVariable("ZUL_SOURCE_DIR"); }

    // %1..%99 and %n as a sorted list.
    static QStringList placeholders(const QString &text)
    {
        static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
        QStringList found;
        for (const QRegularExpressionMatch &m : marker.globalMatch(text))
            found << m.captured();
        found.sort();
        found.removeDuplicates();
        return found;
    }

private slots:
    void catalogues_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("folders");
        const QString translations = sourceDir() + QStringLiteral("/resources/translations");
        const struct
        {
            QString folder;
            QStringList sources;
        } programs[] = {{translations, list(ZUL_TRANSLATED_FOLDERS)},
                        {translations + QStringLiteral("/Mordane"), list(ZUL_QUILLON_TRANSLATED_FOLDERS)}};
        for (const auto &program : programs) {
            const QStringList files = QDir(program.folder).entryList({QStringLiteral("*.ts")}, QDir::Files);
            QVERIFY2(files.size() >= 2, qPrintable(program.folder));
            for (const QString &name : files) {
                const QString path = program.folder + QLatin1Char('/') + name;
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
        const QString copy = dir.filePath(QFileInfo(catalogue).fileName());
        QVERIFY(QFile::copy(catalogue, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));

        QProcess lupdate;
        lupdate.setWorkingDirectory(sourceDir());
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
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
            const bool empty = std::any_of(m.translations.cbegin(), m.translations.cend(),
                                           [](const QString &t) { return t.isEmpty(); });
            if (m.unfinished || m.translations.isEmpty() || empty) {
                faults << QStringLiteral("untranslated ") + where;
                continue;
            }
            for (const QString &t : m.translations) {
                if (!m.source.contains(QLatin1String("%n")) && placeholders(t) != placeholders(m.source))
                    faults << QStringLiteral("placeholders differ in ") + where + QStringLiteral(" -> ") + t;
            }
        }
        if (!faults.isEmpty()) {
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
        const QList<TsMessage> messages = readCatalogue(
            sourceDir() + QStringLiteral("/resources/translations/") + language + QStringLiteral(".ts"),
            &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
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
                    for (const QString &word : avoided) {
                        if (t.contains(word))
                            faults << QStringLiteral("%1: \"%2\" -> \"%3\" says \"%4\"")
                                          .arg(m.context, m.source, t, word);
                    }
                }
                if (!sources.contains(m.source) || (!contexts.isEmpty() && !contexts.contains(m.context)))
                    continue;
                ++found;
                if (m.translations != QStringList{wanted})
                    faults << QStringLiteral("%1: \"%2\" -> \"%3\", the glossary says \"%4\"")
                                  .arg(m.context, m.source, m.translations.join(QLatin1Char('|')), wanted);
            }
            // A glossary row that no longer matches anything is stale.
            if (found < std::max<qsizetype>(contexts.size(), 1))
                faults << QStringLiteral("glossary row \"%1\" in \"%2\" matches %3 messages")
                              .arg(sources.join(QLatin1Char(',')), contexts.join(QLatin1Char(',')))
                              .arg(found);
        }
        faults.removeDuplicates();
        for (const QString &fault : std::as_const(faults))
            qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 glossary faults").arg(faults.size())));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
