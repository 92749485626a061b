/*
 * Tests CLanguage in three parts: which language is shown for a stored setting, loading Qt's own
 * translation catalogue for that language, and applying the matching locale to the whole program.
 * Each test builds a throwaway program folder with QTemporaryDir and passes its path, so only the
 * catalogues installed with Qt are taken from outside that folder. shown() fills the folder with
 * empty .qm files and checks which stored values are accepted as a shipped language.
 * localeOfTheLanguage() switches the language through ScopedLanguage and restores the default
 * QLocale afterwards, so every row starts from the same state.
 */
#include "core/cdatetimeformat.h"
#include "core/clanguage.h"
#include "tests/scopedlanguage.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The shown language: the stored one when its translation is shipped, English otherwise.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Only German has its own catalogue in the folder built by shown(). C, C.UTF-8, a locale name
    // and the empty string are not shipped names; Dutch has only Qt's catalogue; and a path or a
    // folder name is refused even though a matching file or folder exists.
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
        // A folder under translations named like a language, so a directory is not mistaken for a
        // shipped catalogue.
        QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("translations/Mordane"))));
        // German gets both catalogues, while Dutch gets only the Qt one, which alone must not make
        // Dutch shown.
        for (const char *file : {"German.qm", "German_Qt.qm", "Dutch_Qt.qm"})
            QVERIFY(QFile(program.filePath(QStringLiteral("translations/") + QLatin1String(file)))
                        .open(QIODevice::WriteOnly));
        // Placed where "../German", resolved against translations/, would land, so that row checks
        // that the path form itself is refused.
        QVERIFY(QFile(program.filePath(QStringLiteral("German.qm"))).open(QIODevice::WriteOnly));
        QCOMPARE(CLanguage::shown(stored, program.path()), shown);
    }

    // Qt's own texts (its dialogs' buttons and file columns) in the shown language: from
    // the program folder's copy of Qt's catalogue, else from the one Qt was installed with.
    void qtCatalogue_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("copied"); // Qt catalogue copied as translations/<language>_Qt.qm
        QTest::addColumn<QString>("cancel"); // the Cancel button's text
        QTest::addColumn<QString>("type");   // the file column's heading
        // In the row named "the program folder's copy first", Qt's Chinese catalogue is copied
        // under German_Qt.qm. Chinese texts for German then prove the program folder's copy wins
        // over the one installed with Qt.
        QTest::newRow("German from Qt") << "German" << QString() << "Abbrechen"
                                        << "Typ";
        QTest::newRow("Chinese from Qt") << "SimpChinese" << QString() << "取消"
                                         << "类型";
        QTest::newRow("the program folder's copy first") << "German"
                                                         << "zh_CN"
                                                         << "取消"
                                                         << "类型";
        QTest::newRow("English") << "English" << QString() << "Cancel"
                                 << "Type";
        QTest::newRow("a path") << "../German" << QString() << "Cancel"
                                << "Type";
    }

    void qtCatalogue()
    {
        QFETCH(QString, language);
        QFETCH(QString, copied);
        QFETCH(QString, cancel);
        QFETCH(QString, type);
        QTemporaryDir program;
        QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("translations"))));
        // Qt's installed translations folder, the source of the qtbase_<locale>.qm files copied
        // into the program folder.
        const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!copied.isEmpty())
            QVERIFY(QFile::copy(
                qt + QStringLiteral("/qtbase_") + copied + QStringLiteral(".qm"),
                program.filePath(QStringLiteral("translations/") + language + QStringLiteral("_Qt.qm"))));
        QTranslator translator;
        // The result must be true exactly when the texts are expected to differ from the English
        // source, so the English and path rows must report no catalogue loaded.
        QCOMPARE(CLanguage::loadQtCatalogue(translator, program.path(), language), cancel != "Cancel");
        // Installed only for the two lookups and removed before any comparison, so a failing
        // QCOMPARE cannot leave the translator installed for later rows.
        QCoreApplication::installTranslator(&translator);
        // The contexts are those of Qt's own dialog buttons and file model, not of this program.
        const QString shownCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        const QString shownType = QCoreApplication::translate("QFileSystemModel", "Type");
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shownCancel, cancel);
        QCOMPARE(shownType, type);
    }

    // The program's locale follows the installed catalogue: its dates, times and decimal
    // point, with no month name of another language.
    void localeOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("English") << "English"
                                 << "en_US"
                                 << "12/14/2026 23:59:59"
                                 << "1.5";
        QTest::newRow("German") << "German"
                                << "de_DE"
                                << "14.12.2026 23:59:59"
                                << "1,5";
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << "zh_CN"
                                     << "2026/12/14 23:59:59"
                                     << "1.5";
    }

    void localeOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, dateTime);
        QFETCH(QString, decimal);
        QString format;
        QLocale applied;
        {
            // The language is switched only inside this block; ok() must hold before anything is
            // read.
            const ScopedLanguage scoped(language);
            QVERIFY(scoped.ok());
            // Kept so that setDefault can undo the process-wide default locale that applyLocale
            // changes, keeping later rows independent.
            const QLocale before;
            CLanguage::applyLocale();
            applied = QLocale();
            // The date and time format is taken while the language is still in effect.
            format = CDateTimeFormat::format(CDateTimeFormat::language());
            QLocale::setDefault(before);
        }
        QCOMPARE(applied.name(), locale);
        // With 14 December 2026 at 23:59:59, the en_US row expects 12/14/2026 and de_DE
        // 14.12.2026, numbers only, with no month name.
        const QDateTime time(QDate(2026, 12, 14), QTime(23, 59, 59));
        QCOMPARE(applied.toString(time, format), dateTime);
        QCOMPARE(applied.toString(1.5), decimal);
        // Group separators are neither written nor read.
        QCOMPARE(applied.toString(12345), QStringLiteral("12345"));
        bool ok = true;
        (void)applied.toInt(applied.toString(1000).insert(1, applied.groupSeparator()), &ok);
        QVERIFY(!ok);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
