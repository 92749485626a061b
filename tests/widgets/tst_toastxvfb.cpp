// The toast on a real X server of 1080x720 under a window manager, over a window that fills
// the screen, in English, German and Chinese: a text wider than the screen - the folder
// opener's failure as the operator reads it, and a long text of short words - breaks into
// lines that lie within the screen and show every word. A picture of the screen is saved
// next to the test as toast_<language>_<text>.png.
#include "platform/cfolderopener.h"
#include "tests/programinstall.h"
#include "tests/scopedlanguage.h"
#include "tests/skinfiles.h"
#include "tests/xvfbserver.h"
#include "widgets/fancymessagebox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// xdg-open that finds no program to open the folder with (its exit status 4).
constexpr char kFailingOpener[] = "#!/bin/sh\nexit 4\n";

QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

class TestToastXvfb : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bin; // the stand-in xdg-open
    QByteArray m_path;

    // The failure the folder opener tells for folder, in the language installed.
    QString openerFailure(const QString &folder)
    {
        QString told;
        CFolderOpener::openFolder(folder, [&told](const QString &text) { told = text; });
        (void)QTest::qWaitFor([&told] { return CFolderOpener::running() == 0 && !told.isEmpty(); },
                              ZUL_TRY_TIMEOUT);
        return told;
    }

private slots:
    void initTestCase()
    {
        // The program's skin and font: the toast's colours and text as the operator sees them.
        QVERIFY(useProgramSkin());
        QVERIFY(m_bin.isValid());
        QVERIFY(installScript(m_bin.filePath(QStringLiteral("xdg-open")), kFailingOpener));
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ":/usr/bin:/bin");
        CFolderOpener::setStarter(nullptr);
    }
    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
        FancyMessageBox::UnInstance();
    }

    void wrapsWithinItsScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("opener"); // the opener's failure, else a long text
        for (const char *language : {"English", "German", "SimpChinese"}) {
            QTest::addRow("%s opener", language) << QString::fromLatin1(language) << true;
            QTest::addRow("%s long text", language) << QString::fromLatin1(language) << false;
        }
    }

    void wrapsWithinItsScreen()
    {
        QFETCH(QString, language);
        QFETCH(bool, opener);
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QCOMPARE(screen->geometry().size(), QSize(1080, 720));

        QWidget window;
        window.setWindowTitle(QStringLiteral("ZUL"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QPushButton(QStringLiteral("Go to File"), &window), 0, Qt::AlignBottom);
        window.showMaximized();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, ZUL_TRY_TIMEOUT));

        QTemporaryDir records;
        QVERIFY(records.isValid());
        const QString folder =
            records.filePath(QStringLiteral("Aufnahmen vom Dezember/Kanal 01 Lobby Eingang Ost/2026-12-28"));
        QVERIFY(QDir().mkpath(folder));
        const QString text = opener
                                 ? openerFailure(folder)
                                 : QStringLiteral("Lobby recorder of the second floor, east wing: ")
                                       + (QCoreApplication::translate("CGlobalLogic", "Connect Server Error!")
                                          + QLatin1Char(' '))
                                             .repeated(12)
                                             .trimmed();
        QVERIFY(!text.isEmpty());
        const QFont font = [] {
            QFont f = QApplication::font();
            f.setBold(true);
            f.setPointSize(10);
            return f;
        }();
        QVERIFY2(QFontMetrics(font).horizontalAdvance(text) > screen->geometry().width(), qPrintable(text));

        FancyMessageBox::showMessage(text);
        FancyMessageBox *toast = FancyMessageBox::Instance();
        QVERIFY(toast);
        QVERIFY(QTest::qWaitForWindowExposed(toast, ZUL_TRY_TIMEOUT));
        QCOMPARE(toast->text(), text);

        // Within the screen, on lines of its own that hold the whole text, each drawn whole.
        const QRect shown = toast->frameGeometry();
        QVERIFY2(screen->availableGeometry().contains(shown),
                 qPrintable(QStringLiteral("toast at %1,%2 %3x%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())));
        const QStringList lines = toast->shownLines();
        QVERIFY2(lines.size() > 1, qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(withoutSpaces(lines.join(QString())), withoutSpaces(text));
        if (language != QLatin1String("SimpChinese")) {
            // Broken between words: every word of the text is whole on a line.
            QStringList words;
            for (const QString &line : lines)
                words << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(words, text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        }
        const QFontMetrics metrics(font);
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= toast->width(), qPrintable(line));
        QVERIFY(lines.size() * metrics.lineSpacing() <= toast->height());

        // What the operator sees, the window manager's frame included.
        QTest::qWait(300);
        const QString file = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/toast_%1_%2.png")
                                   .arg(language, opener ? QStringLiteral("opener") : QStringLiteral("long"));
        QVERIFY(screen->grabWindow(0).save(file));
        qInfo("screenshot: %s", qPrintable(file));
        FancyMessageBox::UnInstance();
    }

    // The client library's store that cannot be written, as its toast reads in each
    // language over a window that fills the screen: whole, within the screen. Saved as
    // toast_store_<language>.png.
    void storeToastInEachLanguage_data()
    {
        QTest::addColumn<QString>("text");
        const QString file = QStringLiteral("/opt/zul/data/pyxclient/pyxclient.db");
        QTest::newRow("English")
            << QStringLiteral("Local store write failed: %1: read-only; changes are kept in memory only")
                   .arg(file);
        QTest::newRow("German") << QStringLiteral("Der lokale Speicher konnte nicht geschrieben werden: %1: "
                                                  "schreibgeschützt; Änderungen werden nur im "
                                                  "Arbeitsspeicher gehalten")
                                       .arg(file);
        QTest::newRow("SimpChinese")
            << QStringLiteral("本地存储写入失败：%1: 只读；更改仅保存在内存中").arg(file);
    }

    void storeToastInEachLanguage()
    {
        QFETCH(QString, text);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QWidget window;
        window.setWindowTitle(QStringLiteral("ZUL"));
        window.showMaximized();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, ZUL_TRY_TIMEOUT));
        FancyMessageBox::showMessage(text);
        FancyMessageBox *toast = FancyMessageBox::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(toast, ZUL_TRY_TIMEOUT));
        QVERIFY(screen->availableGeometry().contains(toast->frameGeometry()));
        QCOMPARE(withoutSpaces(toast->shownLines().join(QString())), withoutSpaces(text));
        QTest::qWait(300);
        const QString file = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/toast_store_%1.png").arg(QTest::currentDataTag());
        QVERIFY(screen->grabWindow(0).save(file));
        qInfo("screenshot: %s", qPrintable(file));
        FancyMessageBox::UnInstance();
    }

    // A window past the screen's bottom edge, a dialog opened over the middle of what the
    // screen shows of it while the toast shows there: the toast moves clear of the dialog and
    // stays on the screen (the free rows below the dialog lie off it). Saved as
    // toast_screen_edge.png.
    void clearOfADialogAtTheScreensEdge()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect free = screen->availableGeometry();
        QWidget window;
        window.setWindowTitle(QStringLiteral("ZUL"));
        window.setGeometry(QRect(100, free.bottom() + 1 - 300, 600, 500));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, ZUL_TRY_TIMEOUT));
        // Moved past the edge once mapped (the window manager keeps a new window on the screen).
        window.move(100, free.bottom() + 1 - 300);
        QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry().bottom() > free.bottom(), 5000);
        FancyMessageBox::showMessage(QStringLiteral("No device found"));
        FancyMessageBox *toast = FancyMessageBox::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(toast, ZUL_TRY_TIMEOUT));

        QDialog dialog(&window);
        dialog.setWindowTitle(QStringLiteral("Modify IP"));
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLineEdit(&dialog));
        layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog));
        dialog.setGeometry(QRect(250, free.bottom() + 1 - 220, 300, 190));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
        QVERIFY(toast->isVisible());
        const QRect shown = toast->frameGeometry();
        const QString where = QStringLiteral("toast at %1,%2 %3x%4, dialog at %5,%6 %7x%8")
                                  .arg(shown.x())
                                  .arg(shown.y())
                                  .arg(shown.width())
                                  .arg(shown.height())
                                  .arg(dialog.frameGeometry().x())
                                  .arg(dialog.frameGeometry().y())
                                  .arg(dialog.frameGeometry().width())
                                  .arg(dialog.frameGeometry().height());
        QVERIFY2(free.contains(shown), qPrintable(where));
        QVERIFY2(!shown.intersects(dialog.frameGeometry()), qPrintable(where));

        QTest::qWait(300);
        const QString file =
            QCoreApplication::applicationDirPath() + QStringLiteral("/toast_screen_edge.png");
        QVERIFY(screen->grabWindow(0).save(file));
        qInfo("screenshot: %s (%s)", qPrintable(file), qPrintable(where));
        FancyMessageBox::UnInstance();
    }

    void closingDialogHandsItsToastOn_data()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::addColumn<bool>("fillsTheScreen");
        for (const char *manager : {"jwm", "openbox"}) {
            QTest::addRow("%s, window filling the screen", manager) << QString::fromLatin1(manager) << true;
            QTest::addRow("%s, smaller window", manager) << QString::fromLatin1(manager) << false;
        }
    }

    // A dialog that raises a message and closes at once (Add Group's Save, a refusal raised
    // as OK closes a dialog) under jwm and openbox: the toast reaches the screen over the
    // window that stays, also where that one is an undecorated window filling the screen,
    // which openbox raises as a full-screen window. Saved as toast_handover_<row>.png.
    void closingDialogHandsItsToastOn()
    {
        QFETCH(QString, windowManager);
        QFETCH(bool, fillsTheScreen);
        if (qEnvironmentVariable("ZUL_XVFB_WM", QStringLiteral("jwm")) != windowManager) {
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ZUL_XVFB_WM"), windowManager);
            QVERIFY2(
                rowPassesElsewhere(*this, QStringLiteral("closingDialogHandsItsToastOn"), env, folder.path()),
                "the row failed in its own program, its output above");
            return;
        }
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QWidget window(nullptr, fillsTheScreen ? Qt::FramelessWindowHint : Qt::Window);
        window.setWindowTitle(QStringLiteral("ZUL"));
        window.setGeometry(fillsTheScreen ? screen->geometry() : QRect(100, 80, 700, 500));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, ZUL_TRY_TIMEOUT));

        QDialog dialog(&window);
        dialog.setWindowTitle(QStringLiteral("Add Group"));
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLineEdit(&dialog));
        layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog));
        dialog.setModal(true);
        dialog.resize(400, 200);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog, ZUL_TRY_TIMEOUT));
        FancyMessageBox::showMessage(QStringLiteral("Added Success!"));
        FancyMessageBox *toast = FancyMessageBox::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(toast, ZUL_TRY_TIMEOUT));
        dialog.accept();
        QVERIFY(toast->isVisible());
        // Held shown: what is looked at is where it lies, not how long it stays.
        auto *fade = toast->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        fade->pause();

        // Its own picture is what the screen shows where it lies.
        const auto shown = [&] {
            const QImage own = toast->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage onScreen =
                screen->grabWindow(0, toast->x(), toast->y(), toast->width(), toast->height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
            if (own.size() != onScreen.size() || own.isNull())
                return false;
            int differ = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    differ += own.pixel(x, y) != onScreen.pixel(x, y) ? 1 : 0;
            return differ * 100 < own.width() * own.height();
        };
        const bool seen = QTest::qWaitFor(shown, ZUL_TRY_TIMEOUT);
        const QString file =
            QCoreApplication::applicationDirPath()
            + QStringLiteral("/toast_handover_%1.png")
                  .arg(QString::fromLatin1(QTest::currentDataTag())
                           .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_")));
        QVERIFY(screen->grabWindow(0).save(file));
        qInfo("screenshot: %s", qPrintable(file));
        QVERIFY2(seen, "the toast handed on is not on the screen");
        QVERIFY(window.frameGeometry().contains(toast->geometry().center()));
        FancyMessageBox::UnInstance();
    }
};

int main(int argc, char *argv[])
{
    qputenv("ZUL_XVFB_SCREEN", "1080x720x24");
    return runTestOnXvfb<TestToastXvfb>(argc, argv, true);
}

#include "tst_toastxvfb.moc"
