#include "core/clanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The shown language: the stored one when its translation is shipped, English otherwise.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void shown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("shipped") << "German"
                                 << "German";
        QTest::newRow("English without a file") << "English"
                                                << "English";
        QTest::newRow("system locale C") << "C"
                                         << "English";
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << "English";
        QTest::newRow("locale name") << "zh_CN"
                                     << "English";
        QTest::newRow("empty") << ""
                               << "English";
        QTest::newRow("Qt catalogue only") << "Dutch"
                                           << "English";
        QTest::newRow("a path") << "../German"
                                << "English";
        QTest::newRow("a folder") << "Mordane"
                                  << "English";
    }

    void shown()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QTemporaryDir program;
        QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("translations/Mordane"))));
        for (const char *file : {"German.qm", "German_Qt.qm", "Dutch_Qt.qm"})
            QVERIFY(QFile(program.filePath(QStringLiteral("translations/") + QLatin1String(file)))
                        .open(QIODevice::WriteOnly));
        QVERIFY(QFile(program.filePath(QStringLiteral("German.qm"))).open(QIODevice::WriteOnly));
        QCOMPARE(CLanguage::shown(stored, program.path()), shown);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
