// Qt's own texts (the standard buttons of a file chooser) in the operator's language
// through the program's start: from the program folder's copy of Qt's catalogue, else
// from Qt's installation.
#include "tests/mainwindow/zulprogram.h"

#include <QLibraryInfo>
#include <QtTest>

class TestStartQtCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void standardButtonsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("copy");   // Qt's catalogue put in the program folder; empty: none
        QTest::addColumn<QString>("browse"); // the button that opens the chooser
        QTest::addColumn<QString>("cancel"); // the chooser's Cancel button
        QTest::newRow("German from Qt's installation") << "German" << QString() << "Durchsuchen"
                                                       << "Abbrechen";
        QTest::newRow("Chinese from Qt's installation") << "SimpChinese" << QString() << "浏览"
                                                        << "取消";
        QTest::newRow("the program folder's copy first") << "German"
                                                         << "zh_CN"
                                                         << "Durchsuchen"
                                                         << "取消";
    }

    // The local settings' folder chooser, opened by its button, shows Cancel in the
    // language: pressed by that text, it closes (else "Cancel" closes it).
    void standardButtonsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, copy);
        QFETCH(QString, browse);
        QFETCH(QString, cancel);
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"),
                        "[GUI]\nshowwizard=false\n[Local]\nlanguage=" + language.toLatin1() + '\n'));
        const QString programCopy = p.folder(QStringLiteral("translations/%1_Qt.qm").arg(language));
        QVERIFY(QFile::remove(programCopy));
        if (!copy.isEmpty())
            QVERIFY(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                    + QStringLiteral("/qtbase_") + copy + QStringLiteral(".qm"),
                                programCopy));
        QProcess zul;
        zul.setProcessEnvironment(
            p.environment(QStringLiteral("admin:prog-pw"),
                          QStringLiteral("open 11;click %1;wait buttonBox;press %2;press Cancel;close")
                              .arg(browse, cancel)));
        zul.start(p.path(), {});
        QVERIFY(ZulProgram::waitToEnd(zul));
        const QStringList lines = p.logLines();
        const QString log = lines.join(QLatin1Char('|'));
        QVERIFY2(lines.contains(QStringLiteral("main window")) && lines.last() == QStringLiteral("exit 0"),
                 qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("timeout")), qPrintable(log));
        QVERIFY2(!lines.contains(QStringLiteral("no button ") + cancel), qPrintable(log));
    }
};

QTEST_MAIN(TestStartQtCatalogue)
#include "tst_startqtcatalogue.moc"
