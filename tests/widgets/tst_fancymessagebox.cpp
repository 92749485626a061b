#include "platform/cplatforminfo.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

QFont measuringFont(int pointSize)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSize(pointSize);
    return font;
}

int expectedWidth(const QString &text, int pointSize)
{
    return QFontMetrics(measuringFont(pointSize)).horizontalAdvance(text) + 20;
}

// The toast, when one exists, found without creating it.
FancyMessageBox *existingToast()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *toast = qobject_cast<FancyMessageBox *>(widget))
            return toast;
    }
    return nullptr;
}

// Shows window at geometry as the active window; false when it does not become active.
bool showActive(QWidget *window, const QRect &geometry)
{
    window->setGeometry(geometry);
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, ZUL_TRY_TIMEOUT);
}

QPropertyAnimation *fadeOf(FancyMessageBox *toast)
{
    return toast->findChild<QPropertyAnimation *>();
}

// Notes every event the toast receives outside the GUI thread.
class ThreadWatch : public QObject
{
public:
    std::atomic<int> foreignEvents{0};

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        if (QThread::currentThread() != qApp->thread())
            ++foreignEvents;
        return false;
    }
};

} // namespace

class TestFancyMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void size_data();
    void size();
    void secondRequestRestarts();
    void fadeCurve_data();
    void fadeCurve();
    void workerRequest_data();
    void workerRequest();
    void centredOverTheRaisingWindow();
    void neverOverAToolWindow();
    void freePlace_data();
    void freePlace();
    void clearOfTheFieldsAndTheirInput();
    void endsWithItsWindow();
    void closingDialogHandsItsToastOn_data();
    void closingDialogHandsItsToastOn();
    void clearOfAWindowOpenedMeanwhile_data();
    void clearOfAWindowOpenedMeanwhile();
};

void TestFancyMessageBox::init()
{
    FancyMessageBox::UnInstance();
    CPlatformInfo::resetCaptionHeight();
    QVERIFY(!existingToast());
}

void TestFancyMessageBox::cleanupTestCase()
{
    FancyMessageBox::UnInstance();
}

void TestFancyMessageBox::size_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "Saved successfully!";
    QTest::newRow("empty") << "";
    QTest::newRow("wider than the screen") << QString("Capture Failed! ").repeated(200);
}

void TestFancyMessageBox::size()
{
    QFETCH(QString, text);
    // The GUI-thread path always measures at 10 points, whatever the caption height.
    CPlatformInfo::setCaptionHeight(26);

    FancyMessageBox::showMessage(text);
    FancyMessageBox *toast = FancyMessageBox::Instance();
    QVERIFY(toast);
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->text(), text);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (expectedWidth(text, 10) <= screen.width()) {
        QCOMPARE(toast->size(), QSize(expectedWidth(text, 10), 50));
        QCOMPARE(toast->shownLines(), QStringList{text});
    } else {
        // Wider than the screen: broken into lines, the toast within the screen.
        const QStringList lines = toast->shownLines();
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QLatin1Char(' ')), text.trimmed());
        int widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, expectedWidth(line, 10));
        QCOMPARE(toast->width(), widest);
        QVERIFY(toast->width() <= screen.width());
        QVERIFY(screen.contains(toast->frameGeometry()));
        // As tall as the lines are drawn (line heights of whole pixels, above the font's
        // line spacing), and 20 px.
        QCOMPARE(
            toast->height(),
            QFontMetrics(measuringFont(10)).boundingRect(QRect(), 0, lines.join(QLatin1Char('\n'))).height()
                + 20);
    }
    if (text.isEmpty())
        QCOMPARE(toast->size(), QSize(20, 50));
    QVERIFY(toast->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestFancyMessageBox::secondRequestRestarts()
{
    FancyMessageBox::showMessage("Saved");
    FancyMessageBox *toast = FancyMessageBox::Instance();
    QPropertyAnimation *fade = fadeOf(toast);
    QVERIFY(fade);
    fade->setCurrentTime(1500);
    QCOMPARE(toast->opacity(), 1.0);

    const QString second = "The device failed to reboot";
    FancyMessageBox::showMessage(second);
    QCOMPARE(FancyMessageBox::Instance(), toast);
    QCOMPARE(toast->text(), second);
    QCOMPARE(toast->width(), expectedWidth(second, 10));
    QCOMPARE(toast->opacity(), 0.0);
    QCOMPARE(fade->state(), QAbstractAnimation::Running);
    QVERIFY(fade->currentTime() < 1500);
    QVERIFY(toast->isVisible());

    QSignalSpy finished(fade, &QAbstractAnimation::finished);
    fade->setCurrentTime(fade->duration());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!toast->isVisible());
    QCOMPARE(fadeOf(toast), fade);
}

// Over the active window (a login dialog raising "User Not Exist"), else the screen.
void TestFancyMessageBox::centredOverTheRaisingWindow()
{
    FancyMessageBox::showMessage("User Not Exist");
    FancyMessageBox *toast = FancyMessageBox::Instance();
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((toast->geometry().center() - screenCentre).manhattanLength() <= 2);

    QWidget window;
    QVERIFY(showActive(&window, QRect(300, 200, 420, 260)));
    FancyMessageBox::showMessage("User Not Exist");
    QVERIFY(qAbs(toast->geometry().center().x() - window.frameGeometry().center().x()) <= 1);
    QVERIFY(qAbs(toast->geometry().center().y() - window.frameGeometry().center().y()) <= 1);
}

// A tool window (the alarm counter) that has the focus all the same concerns no message:
// the toast goes over the program's window, not over the tool window and its neighbours.
void TestFancyMessageBox::neverOverAToolWindow()
{
    QWidget window;
    window.setGeometry(100, 80, 700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, ZUL_TRY_TIMEOUT));
    QWidget counter(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    counter.setGeometry(600, 90, 140, 45);
    counter.show();
    counter.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&counter, ZUL_TRY_TIMEOUT));
    FancyMessageBox::showMessage("Saved");
    const FancyMessageBox *toast = FancyMessageBox::Instance();
    QVERIFY((toast->geometry().center() - window.frameGeometry().center()).manhattanLength() <= 2);
    QVERIFY(!toast->geometry().intersects(counter.frameGeometry()));
}

void TestFancyMessageBox::freePlace_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("inputs");
    QTest::addColumn<QPoint>("place");
    // A 400x300 window at (100, 100); the toast 200x50 centres at x 200, y 225.
    const QRect window(100, 100, 400, 300);
    const QSize toast(200, 50);
    QTest::newRow("nothing in the middle")
        << window << toast << QList<QRect>{QRect(110, 110, 100, 20)} << QPoint(200, 225);
    // A field across the middle: the nearest free row, here above it.
    QTest::newRow("field in the middle")
        << window << toast << QList<QRect>{QRect(150, 240, 250, 25)} << QPoint(200, 190);
    // Fields from top to bottom: just below the window.
    QList<QRect> column;
    for (int y = 100; y < 400; y += 30)
        column << QRect(150, y, 250, 25);
    QTest::newRow("fields everywhere") << window << toast << column << QPoint(200, 400);
    // Fields but for a strip too low for the toast at the window's top, or at its bottom: a
    // row half past that edge is no row inside; just below the window.
    QTest::newRow("fields but a strip at the top") << window << toast << column.mid(1) << QPoint(200, 400);
    QTest::newRow("fields but a strip at the bottom")
        << window << toast << column.mid(0, column.size() - 1) << QPoint(200, 400);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A window of which the screen shows its top 100 px: the middle of that part.
    QTest::newRow("window in part past the screen's bottom edge")
        << QRect(screen.left() + 100, screen.bottom() - 99, 400, 300) << toast << QList<QRect>()
        << QPoint(screen.left() + 200, screen.bottom() - 99 + (100 - toast.height()) / 2);
    // A window wholly past the screen's bottom edge: the middle of the screen.
    QTest::newRow("window wholly past the screen's bottom edge")
        << QRect(screen.left() + 100, screen.bottom() + 200, 400, 300) << toast << QList<QRect>()
        << QPoint(screen.left() + (screen.width() - toast.width()) / 2,
                  screen.top() + (screen.height() - toast.height()) / 2);
    // A toast wider than a small window at the screen's left edge: at that edge, not past it.
    QTest::newRow("wider than a window at the left edge")
        << QRect(screen.left(), screen.top() + 100, 150, 200) << QSize(300, 50) << QList<QRect>()
        << QPoint(screen.left(), screen.top() + 175);
    // A toast almost as tall as the screen over a window past its top edge, of which the
    // screen shows 30 px: neither below nor above the window fits; at the screen's top.
    QTest::newRow("taller than the strip of a window past the top edge")
        << QRect(screen.left() + 100, screen.top() - 500, 400, 530) << QSize(200, screen.height() - 20)
        << QList<QRect>() << QPoint(screen.left() + 200, screen.top());
}

void TestFancyMessageBox::freePlace()
{
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, inputs);
    QFETCH(QPoint, place);
    const QPoint at = FancyMessageBox::freePlace(area, size, inputs);
    QCOMPARE(at, place);
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(at, size)));
    for (const QRect &input : std::as_const(inputs))
        QVERIFY(!QRect(at, size).intersects(input));
}

// The IP error of a dialog of fields lies over none of them and is made to take no click,
// key or focus (the real pointer and keys are tried on an X server, in the devices tests:
// this platform gives any shown window the focus).
void TestFancyMessageBox::clearOfTheFieldsAndTheirInput()
{
    QWidget dialog;
    dialog.setGeometry(300, 100, 420, 400);
    auto *layout = new QVBoxLayout(&dialog);
    QList<QLineEdit *> fields;
    for (int i = 0; i < 9; ++i)
        layout->addWidget(fields.emplace_back(new QLineEdit(&dialog)));
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, ZUL_TRY_TIMEOUT));
    FancyMessageBox::showMessage("IP format is incorrect !");
    FancyMessageBox *toast = FancyMessageBox::Instance();
    QVERIFY(toast->isVisible());
    for (const QLineEdit *field : std::as_const(fields))
        QVERIFY(!toast->frameGeometry().intersects(QRect(field->mapToGlobal(QPoint(0, 0)), field->size())));
    QVERIFY(toast->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(toast->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(toast->windowFlags().testFlags(Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus));
    QCOMPARE(toast->focusPolicy(), Qt::NoFocus);
}

// A page closed (and deleted) while its toast fades takes the toast down with it; the
// toast serves the next message as before.
void TestFancyMessageBox::endsWithItsWindow()
{
    auto *page = new QWidget;
    page->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(showActive(page, QRect(300, 200, 420, 260)));
    FancyMessageBox::showMessage("Save Success");
    FancyMessageBox *toast = FancyMessageBox::Instance();
    QPropertyAnimation *fade = fadeOf(toast);
    fade->setCurrentTime(1000);
    QCOMPARE(fade->state(), QAbstractAnimation::Running);
    QPointer<QWidget> gone = page;
    page->close();
    QTRY_VERIFY_WITH_TIMEOUT(!gone, 30000);
    QVERIFY(!toast->isVisible());
    QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
    QCOMPARE(toast->opacity(), 0.0);

    FancyMessageBox::showMessage("Next");
    QVERIFY(toast->isVisible());
    QCOMPARE(fade->state(), QAbstractAnimation::Running);
    QSignalSpy finished(fade, &QAbstractAnimation::finished);
    QVERIFY(finished.wait(30000));
    QVERIFY(!toast->isVisible());
}

void TestFancyMessageBox::fadeCurve_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("start") << 0 << 0.0;
    QTest::newRow("fading in") << 600 << 0.5;
    QTest::newRow("full") << 1200 << 1.0;
    QTest::newRow("held") << 2700 << 1.0;
    QTest::newRow("fading out") << 2850 << 0.5;
}

void TestFancyMessageBox::fadeCurve()
{
    QFETCH(int, time);
    QFETCH(qreal, opacity);

    FancyMessageBox::showMessage("Recording stopped");
    FancyMessageBox *toast = FancyMessageBox::Instance();
    QPropertyAnimation *fade = fadeOf(toast);
    QCOMPARE(fade->duration(), 3000);
    fade->setCurrentTime(time);
    QVERIFY2(qAbs(toast->opacity() - opacity) < 0.01, qPrintable(QString::number(toast->opacity())));
    QVERIFY(toast->isVisible());
}

void TestFancyMessageBox::workerRequest_data()
{
    QTest::addColumn<bool>("firstRequest");
    QTest::newRow("toast exists") << false;
    QTest::newRow("first request of the run") << true;
}

void TestFancyMessageBox::workerRequest()
{
    QFETCH(bool, firstRequest);
    // Queued texts are measured with the scaled font: 220 / 26 = 8 points.
    CPlatformInfo::setCaptionHeight(26);
    const QString text = "Capture Failed!";
    QVERIFY(expectedWidth(text, 8) != expectedWidth(text, 10));

    ThreadWatch watch;
    if (!firstRequest) {
        FancyMessageBox *toast = FancyMessageBox::Instance();
        toast->installEventFilter(&watch);
        QVERIFY(!toast->isVisible());
    }

    std::atomic<bool> instanceFromWorker{false};
    QThread *worker = QThread::create([&] {
        instanceFromWorker = FancyMessageBox::Instance() != nullptr;
        FancyMessageBox::showMessage(text);
    });
    // Waiting without an event loop: nothing queued by the worker runs before it ends.
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    QCOMPARE(existingToast() != nullptr, !firstRequest);
    QCOMPARE(instanceFromWorker.load(), !firstRequest);

    QTRY_VERIFY(existingToast() && existingToast()->isVisible());
    FancyMessageBox *toast = existingToast();
    QCOMPARE(FancyMessageBox::Instance(), toast);
    QCOMPARE(toast->thread(), qApp->thread());
    QCOMPARE(toast->text(), text);
    QCOMPARE(toast->size(), QSize(expectedWidth(text, 8), 50));
    QCOMPARE(watch.foreignEvents.load(), 0);
    toast->removeEventFilter(&watch);
}

void TestFancyMessageBox::closingDialogHandsItsToastOn_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("dialog of the window") << true;
    QTest::newRow("dialog without a parent") << false;
}

// A dialog that raises a message and closes at once (accepted, then deleted, as a dialog
// run on the stack is): the toast goes on over the window that stays, and ends with it.
void TestFancyMessageBox::closingDialogHandsItsToastOn()
{
    QFETCH(bool, withParent);
    auto stays = std::make_unique<QWidget>();
    stays->setGeometry(100, 80, 700, 500);
    stays->show();
    QVERIFY(QTest::qWaitForWindowExposed(stays.get(), ZUL_TRY_TIMEOUT));
    // Gone also where a check fails, so that no later case finds it shown.
    auto dialog = std::make_unique<QDialog>(withParent ? stays.get() : nullptr);
    dialog->setGeometry(560, 420, 300, 200);
    dialog->setModal(true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), ZUL_TRY_TIMEOUT));
    FancyMessageBox::showMessage("Map name is exist!");
    FancyMessageBox *toast = FancyMessageBox::Instance();
    // Over what the screen shows of the dialog (it runs past the screen's right edge).
    const QRect screen = dialog->screen()->availableGeometry();
    QVERIFY(!screen.contains(dialog->frameGeometry()));
    QCOMPARE(toast->geometry().center().x(), dialog->frameGeometry().intersected(screen).center().x());
    // A window of the dialog's own, so that window managers keep it above the dialog.
    QCOMPARE(toast->windowHandle()->transientParent(), dialog->windowHandle());
    dialog->accept();
    dialog.reset();
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->text(), QStringLiteral("Map name is exist!"));
    QCOMPARE(fadeOf(toast)->state(), QAbstractAnimation::Running);
    QVERIFY(qAbs(toast->geometry().center().x() - stays->frameGeometry().center().x()) <= 1);
    QVERIFY(qAbs(toast->geometry().center().y() - stays->frameGeometry().center().y()) <= 1);
    // ...and now one of the window that stays (also where that one fills the screen).
    QCOMPARE(toast->windowHandle()->transientParent(), stays->windowHandle());
    stays.reset();
    QVERIFY(!toast->isVisible());
}

void TestFancyMessageBox::clearOfAWindowOpenedMeanwhile_data()
{
    QTest::addColumn<QRect>("windowGeometry");
    QTest::addColumn<QRect>("dialogGeometry");
    QTest::addColumn<bool>("modal");
    // The window lies at (100, 80), 700x500; the toast first in its middle.
    const QRect window(100, 80, 700, 500);
    QTest::newRow("modal dialog over the middle") << window << QRect(250, 200, 400, 260) << true;
    QTest::newRow("dialog over the middle") << window << QRect(250, 200, 400, 260) << false;
    QTest::newRow("dialog over the whole window") << window << QRect(90, 70, 720, 520) << true;
    // A window past the bottom or the right edge of the screen, a dialog over the middle of
    // what the screen shows of it: the free rows below the dialog, or the toast's middle
    // over the window, lie off the screen, and the place moved onto it lay over the dialog.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int bottom = screen.bottom() + 1;
    const int right = screen.right() + 1;
    QTest::newRow("window past the screen's bottom edge")
        << QRect(100, bottom - 300, 600, 500) << QRect(250, bottom - 220, 300, 190) << false;
    QTest::newRow("window past the screen's right edge")
        << QRect(right - 300, 100, 600, 400) << QRect(right - 262, 250, 188, 100) << false;
}

// The LAN search's "no device found" still shows as Modify IP opens over the page: the
// toast moves clear of the new dialog (out of sight where no place is clear), never over
// its buttons, and stays on the screen.
void TestFancyMessageBox::clearOfAWindowOpenedMeanwhile()
{
    QFETCH(QRect, windowGeometry);
    QFETCH(QRect, dialogGeometry);
    QFETCH(bool, modal);
    QWidget window;
    QVERIFY(showActive(&window, windowGeometry));
    FancyMessageBox::showMessage("No device found");
    FancyMessageBox *toast = FancyMessageBox::Instance();
    QVERIFY(toast->isVisible());
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY(screen.contains(toast->frameGeometry()));
    QVERIFY(toast->frameGeometry().intersects(dialogGeometry));

    QDialog dialog(&window);
    dialog.setGeometry(dialogGeometry);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(&dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    dialog.setModal(modal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
    const QRect moved = toast->frameGeometry();
    QVERIFY(!toast->isVisible() || !moved.intersects(dialog.frameGeometry()));
    QVERIFY2(!toast->isVisible() || screen.contains(moved), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(moved.x())
                                                                           .arg(moved.y())
                                                                           .arg(moved.width())
                                                                           .arg(moved.height())));
    // Where a place is clear, the message stays in sight, over its window or next to it.
    const QRect shown = window.frameGeometry().intersected(screen);
    if (shown.adjusted(0, 0, 0, -toast->height()).contains(dialogGeometry.center())
        && !dialogGeometry.contains(shown)) {
        QVERIFY(toast->isVisible());
        QVERIFY(shown.contains(moved));
    }
    for (const QAbstractButton *button : buttons->buttons())
        QVERIFY(!toast->isVisible()
                || !moved.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
}

QTEST_MAIN(TestFancyMessageBox)
#include "tst_fancymessagebox.moc"
