#include "core/visibletext.h"

#include <QtTest>

// Names and texts from outside as the operator is shown them: what would turn them around or
// hide a part of them written as its escape, every script, emoji and flag as it is.
class TestVisibleText : public QObject
{
    Q_OBJECT

private slots:
    void escapesWhatTurnsOrHides_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oneLine"); // VisibleText::Lines::One
        QTest::addColumn<QString>("lines");   // VisibleText::Lines::Many
        // Adds a row whose three columns are all the input itself, for texts that neither line
        // mode may change.
        const auto same = [](const char *tag, const QString &text) {
            QTest::newRow(tag) << text << text << text;
        };
        same("plain", QStringLiteral("admin/Sicherung 2026"));
        same("a family of joined emoji",
             QStringLiteral("Sicherung \U0001F468\u200D\U0001F469\u200D\U0001F467"));
        same("a joiner of a script", QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"));
        // These tag characters follow a flag emoji and are kept, while the last row expects tag
        // characters after a plain letter to be escaped.
        same("a flag of tags",
             QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"));
        same("right to left letters", QStringLiteral("\u05D2\u05D9\u05D1\u05D5\u05D9 2026"));
        same("Chinese", QStringLiteral("备份已损坏"));
        QTest::newRow("right to left override")
            << QStringLiteral("RTL-\u202Egpj.exe") << QStringLiteral("RTL-\\u202egpj.exe")
            << QStringLiteral("RTL-\\u202egpj.exe");
        QTest::newRow("isolates and marks") << QStringLiteral("\u2067a\u2069\u200Fb\u061C")
                                            << QStringLiteral("\\u2067a\\u2069\\u200fb\\u061c")
                                            << QStringLiteral("\\u2067a\\u2069\\u200fb\\u061c");
        QTest::newRow("an escape") << QStringLiteral("esc\u001B[8mhidden")
                                   << QStringLiteral("esc\\u001b[8mhidden")
                                   << QStringLiteral("esc\\u001b[8mhidden");
        QTest::newRow("line breaks and tabs")
            << QStringLiteral("a\nb\tc") << QStringLiteral("a\\nb\\u0009c") << QStringLiteral("a\nb\tc");
        // Carriage return is escaped even with Lines::Many, so in this table newline and tab are
        // the only characters that mode keeps.
        QTest::newRow("carriage return, DEL, C1")
            << QStringLiteral("a\rb\u007Fc\u0085") << QStringLiteral("a\\u000db\\u007fc\\u0085")
            << QStringLiteral("a\\u000db\\u007fc\\u0085");
        QTest::newRow("line separator")
            << QStringLiteral("a\u2028b") << QStringLiteral("a\\u2028b") << QStringLiteral("a\\u2028b");
        QTest::newRow("invisible in a name")
            << QStringLiteral("logs\u200B\u00AD\uFEFF.db") << QStringLiteral("logs\\u200b\\u00ad\\ufeff.db")
            << QStringLiteral("logs\\u200b\\u00ad\\ufeff.db");
        QTest::newRow("tags hiding a text")
            << QStringLiteral("a\U000E0041\U000E0042") << QStringLiteral("a\\U000e0041\\U000e0042")
            << QStringLiteral("a\\U000e0041\\U000e0042");
    }

    void escapesWhatTurnsOrHides()
    {
        QFETCH(QString, text);
        QFETCH(QString, oneLine);
        QFETCH(QString, lines);
        // The one-argument call is compared with the oneLine column, so its default must behave as
        // Lines::One.
        QCOMPARE(VisibleText::of(text), oneLine);
        QCOMPARE(VisibleText::of(text, VisibleText::Lines::Many), lines);
        // Shown twice, it stays as it was shown once.
        QCOMPARE(VisibleText::of(oneLine), oneLine);
        QCOMPARE(VisibleText::of(lines, VisibleText::Lines::Many), lines);
    }
};

// Runs the tests without an application object; nothing here creates widgets or needs an event
// loop.
QTEST_APPLESS_MAIN(TestVisibleText)
#include "tst_visibletext.moc"
