#include "restore/quillon.h"

#include "core/capppaths.h"
#include "tests/widgets/offscreenscreens.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

// Quillon's window in-process: a refusal is shown whole in it, however long the folder's
// path or the text, and as written, markup in a folder's name and all.
class TestQuillonWindow : public QObject
{
    Q_OBJECT

    // Quillon's catalogue of the language.
    static QString catalogue(const QString &language)
    {
        return qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/translations/Mordane/") + language
               + QStringLiteral(".qm");
    }

    // A program folder in dir of the program "zulwindow" with a user folder and the folder
    // source below it, set as the program's; false when it cannot be made.
    static bool programFolder(const QTemporaryDir &dir, const QString &source)
    {
        QFile version(dir.filePath(QStringLiteral("version.txt")));
        if (!QDir().mkpath(dir.filePath(QStringLiteral("data/users/admin")))
            || !QDir().mkpath(dir.filePath(source)) || !version.open(QIODevice::WriteOnly)
            || version.write("[info]\nappname=zulwindow\n") < 0)
            return false;
        version.close();
        CAppPaths::setProgramFolder(dir.path());
        return true;
    }

private slots:
    void cleanup() { CAppPaths::setProgramFolder(QString()); }

    void refusalIsShownWhole_data()
    {
        QTest::addColumn<QString>("source"); // below the program folder; holds no backup
        QTest::addColumn<QString>("language");
        const QString many = QStringLiteral("a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z");
        QTest::newRow("short path") << "b"
                                    << "English";
        QTest::newRow("long folder name")
            << QStringLiteral("backup-") + QString(40, QLatin1Char('x')) << "English";
        QTest::newRow("many folders") << many << "English";
        QTest::newRow("many folders, German") << many << "German";
        QTest::newRow("many folders, Chinese") << many << "SimpChinese";
    }

    // The waiting text shows whole in every language, on one line within the window.
    void waitingTextIsShownWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "German";
        QTest::newRow("Chinese") << "SimpChinese";
    }

    void waitingTextIsShownWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(language == QLatin1String("English") || translator.load(catalogue(language)));
        QCoreApplication::installTranslator(&translator);
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        Quillon window;
        window.show();
        const auto *label = window.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        if (language != QLatin1String("English"))
            QVERIFY2(label->text() != QLatin1String("Data is recovering, please wait a moment"),
                     "not translated");
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(QStringLiteral("%1 px for %2").arg(label->width()).arg(label->text())));
        QVERIFY(label->x() > 0);
        QVERIFY(window.rect().contains(label->geometry()));
    }

    // A backup folder whose name holds markup: its window's text and tool tip show the path
    // as written. Looked at before the window shows: Quillon's program has no kit that makes
    // its labels plain.
    void refusalShownAsWritten()
    {
        QTemporaryDir dir;
        QVERIFY(programFolder(dir, QStringLiteral("bk<b>BOLD<u>U")));
        const QString source = dir.filePath(QStringLiteral("bk<b>BOLD<u>U"));
        Quillon window;
        window.setArguments(
            {source, dir.filePath(QStringLiteral("data/users/admin")), QStringLiteral("zulwindow")});
        window.startRestore();
        const auto *label = window.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        QVERIFY2(label->text().contains(source), qPrintable(label->text()));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        const QString tip = label->toolTip();
        const QString tipShown =
            Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
        QVERIFY2(tipShown.contains(source), qPrintable(tip));
    }

    // A backup folder whose name holds what would turn the text around or hide a part of it:
    // the window and its tool tip show it as its escape, so the path reads as it is.
    void refusalShowsWhatTurnsTheTextAround_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right to left override")
            << QStringLiteral("RTL-\u202Egpj.exe") << QStringLiteral("RTL-\\u202egpj.exe");
        QTest::newRow("an escape") << QStringLiteral("esc\u001B[8mhidden")
                                   << QStringLiteral("esc\\u001b[8mhidden");
        const QString family = QStringLiteral("Sicherung \U0001F468\u200D\U0001F469\u200D\U0001F467 Familie");
        QTest::newRow("an emoji of joined emoji") << family << family;
    }

    void refusalShowsWhatTurnsTheTextAround()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QVERIFY(programFolder(dir, name));
        Quillon window;
        window.show();
        window.setArguments({dir.filePath(name), dir.filePath(QStringLiteral("data/users/admin")),
                             QStringLiteral("zulwindow")});
        window.startRestore();
        const auto *label = window.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        const QString told =
            QStringLiteral("Nothing was restored: %1 holds no backup").arg(dir.filePath(shown));
        QCOMPARE(label->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), told);
        QCOMPARE(QTextDocumentFragment::fromHtml(label->toolTip()).toPlainText(), told);
    }

    // A refusal longer than the screen has room for (a path of many folders): the window stays
    // within the screen, the text cut with "…" where the room ends.
    void longRefusalFitsTheScreen()
    {
        QTemporaryDir dir;
        QStringList deep;
        // Wide letters: more lines than a screen of 600 pixels has room for, within PATH_MAX.
        for (int i = 0; i < 900; ++i)
            deep << QStringLiteral("WM%1").arg(i % 10);
        const QString source = deep.join(QLatin1Char('/'));
        QVERIFY(programFolder(dir, source));
        Quillon window;
        window.show();
        window.setArguments({dir.filePath(source), dir.filePath(QStringLiteral("data/users/admin")),
                             QStringLiteral("zulwindow")});
        window.startRestore();
        const auto *label = window.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        const QRect room = window.screen()->availableGeometry();
        QVERIFY2(window.height() <= room.height() && window.width() <= room.width(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(window.width())
                                .arg(window.height())
                                .arg(room.width())
                                .arg(room.height())));
        QVERIFY(window.rect().contains(label->geometry()));
        QVERIFY2(label->text().endsWith(QChar(0x2026)),
                 qPrintable(QStringLiteral("%1 lines in %2x%3: %4")
                                .arg(label->text().count(QLatin1Char('\n')) + 1)
                                .arg(window.width())
                                .arg(window.height())
                                .arg(label->text().right(200))));
    }

    void refusalIsShownWhole()
    {
        QFETCH(QString, source);
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(language == QLatin1String("English") || translator.load(catalogue(language)));
        QCoreApplication::installTranslator(&translator);
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        QTemporaryDir dir;
        QVERIFY(programFolder(dir, source));

        Quillon window;
        window.show();
        window.setArguments({dir.filePath(source), dir.filePath(QStringLiteral("data/users/admin")),
                             QStringLiteral("zulwindow")});
        window.startRestore();
        const auto *label = window.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        QVERIFY2(label->text().contains(dir.filePath(source)), qPrintable(label->text()));
        const QString path = dir.filePath(source);
        QVERIFY(window.rect().contains(label->geometry()));
        QVERIFY(label->x() > 0 && label->y() > 0);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        const QFontMetrics metrics(label->font());
        if (language == QLatin1String("English"))
            for (const QString &word : label->text().split(QRegularExpression(QStringLiteral("\\s"))))
                QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(word));
        // Every line as the label lays the text out fits its width, and one holds the whole
        // path (it broke after a "/" or a "-").
        QTextLayout layout(QString(label->text()).replace(QLatin1Char('\n'), QChar::LineSeparator),
                           label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        bool whole = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->width());
            QVERIFY2(line.naturalTextWidth() <= label->width(),
                     qPrintable(label->text().mid(line.textStart(), line.textLength())));
            whole = whole || label->text().mid(line.textStart(), line.textLength()).contains(path);
        }
        layout.endLayout();
        QVERIFY2(whole, qPrintable(label->text()));
        // A text written without spaces (Chinese) breaks beside its characters: the window
        // is not as wide as all that comes before the first space.
        if (language == QLatin1String("SimpChinese"))
            QVERIFY2(label->width()
                         < metrics.horizontalAdvance(label->text().section(QLatin1Char(' '), 0, 0)),
                     qPrintable(QStringLiteral("%1 px for %2").arg(label->width()).arg(label->text())));
    }
};

// The smallest screen the program is shown on.
constexpr char kQuillonScreen[] =
    R"({"screens":[{"name":"small","x":0,"y":0,"width":800,"height":600,"logicalDpi":96}]})";

int main(int argc, char *argv[])
{
    return OffscreenScreens::run<TestQuillonWindow>(kQuillonScreen, argc, argv);
}
#include "tst_quillonwindow.moc"
