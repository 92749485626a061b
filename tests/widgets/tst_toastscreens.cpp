// The toast on two screens of different widths side by side: a text wider than the screens,
// raised by a window on either screen, maximised or small at either edge, breaks into lines
// that fill the width of its window's screen and lies within that screen; what it draws is
// those lines, each clear of its edges. A text taller than the screen (a written outcome of
// 5 MB, a binary file of 8 KiB) shows its first lines, the last ending in "…", within it.
#include "core/skin.h"
#include "tests/skinfiles.h"
#include "tests/hostiletexts.h"
#include "tests/widgets/offscreenscreens.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPropertyAnimation>
#include <QScreen>
#include <QtTest>

namespace {

// The two screens, wide on the left, narrow on its right, tops misaligned.
constexpr char kScreens[] = R"({"screens":[
    {"name":"wide","x":0,"y":0,"width":1280,"height":720,"logicalDpi":96},
    {"name":"narrow","x":1280,"y":40,"width":1080,"height":720,"logicalDpi":96}]})";

// Room the toast keeps between its text and its sides.
constexpr int kSidePadding = 10;

QFont toastFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSize(10);
    return font;
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The runs of pixel rows of image that hold drawing other than the background between its
// left and right columns (the outline left out): the text's lines as drawn.
QList<QPair<int, int>> inkRows(const QImage &image, int left, int right)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int y = 1; y < image.height() - 1; ++y) {
        // The background is a vertical gradient: the same colour along a row, as at its end.
        const QColor back = image.pixelColor(2, y);
        bool ink = false;
        for (int x = left; x <= right && !ink; ++x) {
            const QColor c = image.pixelColor(x, y);
            ink = qAbs(c.red() - back.red()) + qAbs(c.green() - back.green()) + qAbs(c.blue() - back.blue())
                  > 60;
        }
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            runs.append({start, y - 1});
            start = -1;
        }
    }
    if (start >= 0)
        runs.append({start, image.height() - 2});
    return runs;
}

} // namespace

class TestToastScreens : public QObject
{
    Q_OBJECT

    // Shows a window on screen, maximised or small at one of its edges, and raises text over it.
    FancyMessageBox *raiseOver(QWidget &window, QScreen *screen, const QString &place, const QString &text)
    {
        const QRect free = screen->availableGeometry();
        const QSize small(360, 240);
        window.setScreen(screen);
        if (place == QLatin1String("maximised"))
            window.setGeometry(free);
        else if (place == QLatin1String("left edge"))
            window.setGeometry(QRect(free.topLeft(), small));
        else
            window.setGeometry(
                QRect(QPoint(free.right() + 1 - small.width(), free.bottom() + 1 - small.height()), small));
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, ZUL_TRY_TIMEOUT))
            return nullptr;
        FancyMessageBox::showMessage(text);
        return FancyMessageBox::Instance();
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(screenNamed(QStringLiteral("wide")) && screenNamed(QStringLiteral("narrow")));
        QVERIFY(copySkinFiles());
        loadSkin();
        applyProgramFont();
    }
    void init() { FancyMessageBox::UnInstance(); }
    void cleanupTestCase() { FancyMessageBox::UnInstance(); }

    void withinTheScreenOfItsWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        // Words, and one of a text written without blanks: its lines reach the limit.
        const QString words =
            QStringLiteral("Recorder Lobby East, channel 12: Connect Server Error! ").repeated(8);
        const QString unspaced = QStringLiteral("5A1D000000000050").repeated(20);
        for (const char *screen : {"wide", "narrow"})
            for (const char *place : {"maximised", "left edge", "right edge"}) {
                QTest::addRow("%s, %s, words", screen, place) << screen << place << words;
                QTest::addRow("%s, %s, unspaced", screen, place) << screen << place << unspaced;
            }
    }

    void withinTheScreenOfItsWindow()
    {
        QFETCH(QString, screen);
        QFETCH(QString, place);
        QFETCH(QString, text);
        QScreen *own = screenNamed(screen);
        QScreen *other =
            screenNamed(screen == QLatin1String("wide") ? QStringLiteral("narrow") : QStringLiteral("wide"));
        QVERIFY(own && other);
        const QFontMetrics metrics(toastFont());
        QVERIFY(metrics.horizontalAdvance(text) > 2 * own->availableGeometry().width());

        QWidget window;
        FancyMessageBox *toast = raiseOver(window, own, place, text);
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        QCOMPARE(window.screen(), own);

        const QRect shown = toast->frameGeometry();
        QVERIFY2(own->availableGeometry().contains(shown),
                 qPrintable(describe(shown) + QStringLiteral(" on ") + describe(own->availableGeometry())));
        const QStringList lines = toast->shownLines();
        QVERIFY(lines.size() > 1);
        int widest = 0;
        for (const QString &line : lines) {
            const int width = metrics.horizontalAdvance(line);
            QVERIFY2(width + 2 * kSidePadding <= toast->width(), qPrintable(line));
            widest = qMax(widest, width);
        }
        // The lines take the room of their own screen, not that of the other.
        // A line falls short of the room by less than the next word (or character) it could
        // not take.
        int slack = metrics.horizontalAdvance(QLatin1Char('W'));
        if (text.contains(QLatin1Char(' ')))
            for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                slack = qMax(slack, metrics.horizontalAdvance(word + QLatin1Char(' ')));
        const int room = own->availableGeometry().width() - 2 * kSidePadding;
        QVERIFY2(widest > room - 2 * kSidePadding - slack,
                 qPrintable(QStringLiteral("widest line %1 of %2").arg(widest).arg(room)));
        if (other->availableGeometry().width() < own->availableGeometry().width())
            QVERIFY(widest > other->availableGeometry().width() - 2 * kSidePadding);
    }

    // A path in a toast that wraps stays whole on one line wherever the line's end falls.
    void pathStaysWhole()
    {
        const QString path = QStringLiteral(
            "/tmp/a-program-folder-named-as-the-installer-of-a-vendor-names-it/data/users/admin/config.ini");
        const QString tail =
            QStringLiteral(" could not be saved: Read-only file system. The changes are kept "
                           "until the program ends.");
        QWidget window;
        int straddled = 0;
        for (int words = 0; words < 40; ++words) {
            const QString text = QStringLiteral("Saving failed ").repeated(words) + path + tail;
            FancyMessageBox *toast =
                raiseOver(window, screenNamed(QStringLiteral("narrow")), QStringLiteral("maximised"), text);
            QVERIFY(toast);
            const QStringList lines = toast->shownLines();
            bool whole = false;
            for (const QString &line : lines)
                whole = whole || line.contains(path);
            QVERIFY2(whole, qPrintable(lines.join(QLatin1Char('|'))));
            // Where the path would have crossed the line's end, it starts the next line.
            for (int line = 1; line < lines.size(); ++line)
                straddled += lines.at(line).startsWith(path) && !lines.at(line - 1).isEmpty();
        }
        QVERIFY(straddled > 0);
    }

    void tallTextsFit_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("text");
        const QString outcome = HostileTexts::bigOutcome();
        const QString binary = HostileTexts::binary();
        for (const char *screen : {"wide", "narrow"}) {
            QTest::addRow("%s, 5 MB outcome", screen) << screen << outcome;
            QTest::addRow("%s, 8 KiB binary", screen) << screen << binary;
        }
    }

    void tallTextsFit()
    {
        QFETCH(QString, screen);
        QFETCH(QString, text);
        QScreen *own = screenNamed(screen);
        QVERIFY(own);
        QWidget window;
        FancyMessageBox *toast = raiseOver(window, own, QStringLiteral("maximised"), text);
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        const QRect shown = toast->frameGeometry();
        QVERIFY2(own->availableGeometry().contains(shown),
                 qPrintable(describe(shown) + QStringLiteral(" on ") + describe(own->availableGeometry())));
        // Its first lines, the last of them ending in "…", each within the toast.
        const QStringList lines = toast->shownLines();
        const QFontMetrics metrics(toastFont());
        QVERIFY(lines.size() > 1);
        QVERIFY(text.startsWith(lines.first()));
        QVERIFY2(lines.last().endsWith(QChar(0x2026)), qPrintable(lines.last()));
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) + 2 * kSidePadding <= toast->width(), qPrintable(line));
        // Drawn whole: the first line starts and the last ends clear of its top and bottom
        // (seen at once where the fade holds the toast whole).
        auto *fade = toast->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        fade->setCurrentTime(fade->duration() / 2);
        QVERIFY(toast->opacity() > 0.99);
        const QImage image = toast->grab().toImage();
        const QList<QPair<int, int>> runs = inkRows(image, kSidePadding, image.width() - 1 - kSidePadding);
        QVERIFY(!runs.isEmpty());
        QVERIFY2(runs.first().first > 2 && runs.last().second < image.height() - 3,
                 qPrintable(QStringLiteral("drawn from row %1 to %2 of %3")
                                .arg(runs.first().first)
                                .arg(runs.last().second)
                                .arg(image.height())));
    }

    void drawsItsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("words")
            << QStringLiteral("Recorder Lobby East, channel 12: Connect Server Error! ").repeated(6);
        QTest::newRow("unspaced") << QStringLiteral("5A1D000000000050").repeated(16);
        QTest::newRow("own lines") << QStringLiteral("Saving failed:\nconfig.ini\nmap.xml");
    }

    void drawsItsLines()
    {
        QFETCH(QString, text);
        QWidget window;
        FancyMessageBox *toast =
            raiseOver(window, screenNamed(QStringLiteral("narrow")), QStringLiteral("maximised"), text);
        QVERIFY(toast);
        const QStringList lines = toast->shownLines();
        QVERIFY(lines.size() > 2);
        // Fully faded in (where the toast fades).
        QTRY_VERIFY_WITH_TIMEOUT(toast->opacity() > 0.99, ZUL_TRY_TIMEOUT);
        const QImage image = toast->grab().toImage();
        QVERIFY(!image.isNull());
        const QString file = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/toastscreens_%1.png")
                                   .arg(QString::fromLatin1(QTest::currentDataTag())
                                            .replace(QLatin1Char(' '), QLatin1Char('_')));
        QVERIFY(image.save(file));
        const qreal scale = image.width() / qreal(toast->width());
        const int side = int(kSidePadding * scale) - 2;
        // One run of drawn rows a line, and nothing drawn beside the lines' room.
        const QList<QPair<int, int>> runs = inkRows(image, side, image.width() - 1 - side);
        QCOMPARE(runs.size(), lines.size());
        QVERIFY(inkRows(image, 3, side - 1).isEmpty());
        QVERIFY(inkRows(image, image.width() - side, image.width() - 4).isEmpty());
    }
};

int main(int argc, char *argv[])
{
    return OffscreenScreens::run<TestToastScreens>(kScreens, argc, argv);
}

#include "tst_toastscreens.moc"
