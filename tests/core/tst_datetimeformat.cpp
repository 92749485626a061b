/*
 * Checks how CDateTimeFormat builds display format strings and rendered text, both from the UI
 * language and from a device's numeric order, separator and clock settings, and how
 * chooserStartFolder picks where a file chooser opens. Format strings are confirmed by rendering
 * them with QLocale::c() and comparing the result with the text CDateTimeFormat writes itself, so
 * both paths must agree. The language tests switch language through ScopedLanguage; the folder
 * test swaps HOME for a temporary directory.
 */
#include "core/cdatetimeformat.h"
#include "core/chooserfolder.h"
#include "tests/scopedlanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Style = CDateTimeFormat::Style;
using Part = CDateTimeFormat::Part;
// Needed so that Part can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CDateTimeFormat::Part)

// The one rule for written dates and times, and the folder a chooser opens at.
class TestDateTimeFormat : public QObject
{
    Q_OBJECT

private slots:
    // The language's date order and separator, every field padded, the 24-hour clock.
    void languageFormats_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "English"
                                 << "MM/dd/yyyy HH:mm:ss"
                                 << "01/05/2026 09:03:07";
        QTest::newRow("German") << "German"
                                << "dd.MM.yyyy HH:mm:ss"
                                << "05.01.2026 09:03:07";
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << "yyyy/MM/dd HH:mm:ss"
                                     << "2026/01/05 09:03:07";
    }

    void languageFormats()
    {
        QFETCH(QString, language);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QString made;
        {
            // The language switch lasts only for this block, so it is undone before the
            // comparisons run, even if they fail.
            const ScopedLanguage scoped(language);
            QVERIFY(scoped.ok());
            made = CDateTimeFormat::format(CDateTimeFormat::language());
        }
        QCOMPARE(made, format);
        // The C locale renders the format independently of the machine's locale settings.
        QCOMPARE(QLocale::c().toString(QDateTime(QDate(2026, 1, 5), QTime(9, 3, 7)), made), shown);
    }

    // A device's date order, separator and clock (the numbers of its records), as a
    // display format and as the text of the overlay's time tag.
    void deviceFormats_data()
    {
        QTest::addColumn<QList<int>>("numbers"); // order, separator, clock
        QTest::addColumn<QTime>("time");
        QTest::addColumn<Part>("part");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        const QTime afternoon(16, 3, 19);
        // From these rows, order 0/1/2 is y-m-d, m-d-y and d-m-y; separator 0/1/2 is '.', '-' and
        // '/'; clock 0 is 24-hour and clock 1 is 12-hour with AM/PM.
        QTest::newRow("y-m-d 24 h") << QList<int>{0, 1, 0} << afternoon << Part::DateTime
                                    << "yyyy-MM-dd HH:mm:ss"
                                    << "2026-03-05 16:03:19";
        QTest::newRow("m.d.y 12 h") << QList<int>{1, 0, 1} << afternoon << Part::DateTime
                                    << "MM.dd.yyyy hh:mm:ss AP"
                                    << "03.05.2026 04:03:19 PM";
        // On the 12-hour clock, midnight is written as 12 AM and noon, in the next row, as 12 PM.
        QTest::newRow("d/m/y 12 h midnight")
            << QList<int>{2, 2, 1} << QTime(0, 7, 0) << Part::DateTime << "dd/MM/yyyy hh:mm:ss AP"
            << "05/03/2026 12:07:00 AM";
        QTest::newRow("12 h noon") << QList<int>{0, 1, 1} << QTime(12, 7, 0) << Part::DateTime
                                   << "yyyy-MM-dd hh:mm:ss AP"
                                   << "2026-03-05 12:07:00 PM";
        QTest::newRow("12 h morning")
            << QList<int>{0, 1, 1} << QTime(9, 0, 5) << Part::DateTime << "yyyy-MM-dd hh:mm:ss AP"
            << "2026-03-05 09:00:05 AM";
        // text ignores the part: the date-only and time-only rows still expect the full date and
        // time in the style's clock.
        QTest::newRow("date only") << QList<int>{2, 0, 0} << afternoon << Part::Date << "dd.MM.yyyy"
                                   << "05.03.2026 16:03:19";
        QTest::newRow("time only") << QList<int>{2, 0, 1} << afternoon << Part::Time << "hh:mm:ss AP"
                                   << "05.03.2026 04:03:19 PM";
        // Order 3, separator 3 and clock 2 fall outside every list and, with no fallback given,
        // yield a single space as both format and text.
        QTest::newRow("unknown parts") << QList<int>{3, 3, 2} << afternoon << Part::DateTime << " "
                                       << " ";
        // Separator -1 joins the date fields with nothing between them.
        QTest::newRow("unknown separator") << QList<int>{0, -1, 0} << afternoon << Part::Date << "yyyyMMdd"
                                           << "20260305 16:03:19";
    }

    void deviceFormats()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QTime, time);
        QFETCH(Part, part);
        QFETCH(QString, format);
        QFETCH(QString, text);
        const Style style = CDateTimeFormat::device(numbers[0], numbers[1], numbers[2]);
        QCOMPARE(CDateTimeFormat::format(style, part), format);
        // Every row uses the fixed date 2026-03-05; only the time varies.
        QCOMPARE(CDateTimeFormat::text(style, 2026, 3, 5, time.hour(), time.minute(), time.second()), text);
        // The edits and the tag write the same text.
        if (part == Part::DateTime)
            QCOMPARE(QLocale::c().toString(QDateTime(QDate(2026, 3, 5), time), format), text);
    }

    // A number outside its list takes the fallback's part; numbers are written as they
    // are, a day that is no calendar day too.
    void deviceFallbackAndRawNumbers()
    {
        const Style fallback{CDateTimeFormat::DateOrder::DayMonthYear, QStringLiteral("."),
                             CDateTimeFormat::Clock::Hours24};
        // Order -1 and clock 5 take the fallback's DayMonthYear and 24 hours, while separator 2 is
        // valid and gives '/' instead of the fallback's '.'.
        QCOMPARE(CDateTimeFormat::format(CDateTimeFormat::device(-1, 2, 5, fallback)),
                 QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        // Zero fields are padded, not checked: year 0 prints as 0000 and day 0 as 00.
        QCOMPARE(CDateTimeFormat::text(CDateTimeFormat::device(0, 1, 0), 0, 0, 0, 0, 0, 0),
                 QStringLiteral("0000-00-00 00:00:00"));
    }

    // The chooser's start: the value when it is a folder, else the folder holding it,
    // else home.
    void chooserStartFolder_data()
    {
        QTest::addColumn<QString>("value"); // "@" is a folder that exists
        QTest::addColumn<QString>("start"); // "~" is home
        QTest::newRow("folder") << "@"
                                << "@";
        QTest::newRow("folder with a slash") << "@/"
                                             << "@";
        QTest::newRow("file in it") << "@/sound.wav"
                                    << "@";
        // A missing last element still starts at its existing parent; only a missing parent, as in
        // the next row, falls back to home.
        QTest::newRow("missing folder in it") << "@/new"
                                              << "@";
        QTest::newRow("missing parent") << "@/gone/sound.wav"
                                        << "~";
        QTest::newRow("empty") << ""
                               << "~";
        // A relative path is not resolved against any folder and goes to home.
        QTest::newRow("relative") << "sound.wav"
                                  << "~";
    }

    void chooserStartFolder()
    {
        QFETCH(QString, value);
        QFETCH(QString, start);
        QTemporaryDir home;
        QTemporaryDir folder;
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at a fresh temporary folder so that the "~" rows are predictable; the scope
        // guard restores the old value when the slot returns.
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        // The temporary QFile creates sound.wav and closes it at the end of the statement.
        QVERIFY(QFile(folder.filePath(QStringLiteral("sound.wav"))).open(QIODevice::WriteOnly));
        value.replace(QLatin1Char('@'), folder.path());
        start.replace(QLatin1Char('@'), folder.path()).replace(QLatin1Char('~'), home.path());
        // The expected path is cleaned so that "@/" compares equal to "@".
        QCOMPARE(::chooserStartFolder(value), QDir::cleanPath(start));
    }
};

QTEST_GUILESS_MAIN(TestDateTimeFormat)
#include "tst_datetimeformat.moc"
