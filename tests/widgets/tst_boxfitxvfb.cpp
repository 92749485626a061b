// The program's box and toast telling a reason that holds a written outcome of 5 MB or an
// 8 KiB binary file, over a window that fills the screen of a real X server under a window
// manager, at 1280x720, 1080x720 and 800x600 in German and Chinese (a size other than the
// server's runs in a program of its own on a server of that size): the box lies within the
// screen, its text scrolls, its OK button is on the screen and a click on it ends the box;
// the toast lies within the screen. Pictures of the screen are saved next to the test as
// boxfit_<language>_<size>_<text>.png.
#include "tests/scopedlanguage.h"
#include "tests/skinfiles.h"
#include "tests/hostiletexts.h"
#include "tests/xvfbserver.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QRect onScreenRect(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

QString sizeName(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

class TestBoxFitXvfb : public QObject
{
    Q_OBJECT

    // Runs the row in a program of its own on a server of the row's screen size.
    void runElsewhere(const QSize &screen)
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZUL_XVFB_SCREEN"), sizeName(screen) + QStringLiteral("x24"));
        QVERIFY2(rowPassesElsewhere(*this, QStringLiteral("fitsItsScreen"), env, folder.path()),
                 "the row failed in its own program, its output above");
    }

    static void saveScreen(QScreen *screen, const QString &name)
    {
        const QString file =
            QCoreApplication::applicationDirPath() + QStringLiteral("/boxfit_%1.png").arg(name);
        QVERIFY(screen->grabWindow(0).save(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

private slots:
    void initTestCase() { QVERIFY(useProgramSkin()); }
    void cleanupTestCase() { FancyMessageBox::UnInstance(); }

    void fitsItsScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screen");
        for (const QSize screen : {QSize(1280, 720), QSize(1080, 720), QSize(800, 600)})
            for (const char *language : {"German", "SimpChinese"})
                QTest::addRow("%s %s", language, qPrintable(sizeName(screen)))
                    << QString::fromLatin1(language) << screen;
    }

    void fitsItsScreen()
    {
        QFETCH(QString, language);
        QFETCH(QSize, screen);
        QScreen *shown = QGuiApplication::primaryScreen();
        QVERIFY(shown);
        if (shown->geometry().size() != screen) {
            runElsewhere(screen);
            return;
        }
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        QWidget window;
        window.setWindowTitle(QStringLiteral("ZUL"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("ZUL"), &window));
        window.showMaximized();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, ZUL_TRY_TIMEOUT));
        const QRect area = shown->availableGeometry();

        const struct
        {
            const char *name;
            QString outside;
        } texts[] = {{"outcome", HostileTexts::bigOutcome()}, {"binary", HostileTexts::binary()}};
        for (const auto &text : texts) {
            const QString reason =
                QCoreApplication::translate("QObject",
                                            "The restore lock %1 cannot be used (%2), so a restore that "
                                            "was cut off would not be rolled back. Remove it and start "
                                            "again.")
                    .arg(QStringLiteral("/opt/zul/data/restore.lock"), text.outside);
            const QString where =
                QStringLiteral("%1_%2_%3").arg(language, sizeName(screen), QLatin1String(text.name));

            // The box as the program shows a reason: its text wrapped.
            CMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QObject", "Prompt"), reason,
                            QDialogButtonBox::NoButton, &window);
            QPushButton *ok =
                box.addButton(QCoreApplication::translate("QObject", "OK"), QDialogButtonBox::AcceptRole);
            auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            label->setWordWrap(true);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box, ZUL_TRY_TIMEOUT));
            auto *panel = box.findChild<QFrame *>(QStringLiteral("CMessageBox"));
            QVERIFY(panel);
            QTRY_VERIFY(panel->isVisible());
            QVERIFY2(area.contains(onScreenRect(panel)), qPrintable(where));
            QVERIFY2(area.contains(onScreenRect(ok)) && ok->isVisible(), qPrintable(where));
            auto *scroll = box.findChild<QScrollArea *>();
            QVERIFY(scroll && scroll->verticalScrollBar()->maximum() > 0);
            QTest::qWait(100);
            saveScreen(shown, where);
            QTest::mouseClick(ok, Qt::LeftButton);
            QTRY_VERIFY(!box.isVisible());
            QCOMPARE(box.result(), 0);

            FancyMessageBox::showMessage(reason);
            FancyMessageBox *toast = FancyMessageBox::Instance();
            QVERIFY(toast);
            QVERIFY(QTest::qWaitForWindowExposed(toast, ZUL_TRY_TIMEOUT));
            QVERIFY2(area.contains(toast->frameGeometry()), qPrintable(where));
            QTRY_VERIFY_WITH_TIMEOUT(toast->opacity() > 0.99, ZUL_TRY_TIMEOUT);
            saveScreen(shown, where + QStringLiteral("_toast"));
            toast->hide();
        }
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestBoxFitXvfb>(argc, argv, true, QStringLiteral("1280x720x24"));
}

#include "tst_boxfitxvfb.moc"
