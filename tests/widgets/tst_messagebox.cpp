/*
 * Checks the message box that covers a window with a dimmed background and shows its panel on top.
 * The tests cover the result returned for buttons, keys and closing, label text, placement, the
 * panel's cut corners, the dimmed painting, and a parent deleted while the box is open. The static
 * calls block in their own event loop, so tests that use them first arm whenBoxShows. Its timer
 * finds the box once it is visible and acts on it from inside that loop. For the whole run the
 * program folder is an empty temporary folder.
 */
#include "core/capppaths.h"
#include "widgets/cmessagebox.h"
#include "widgets/cwrappedlabel.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The panel and the buttons are found only by object name, so these helpers return null or an
// empty list for boxes that use other names.
QFrame *panelOf(QWidget *box)
{
    return box->findChild<QFrame *>(QStringLiteral("CMessageBox"));
}

QList<QPushButton *> buttonsOf(QWidget *box)
{
    return box->findChildren<QPushButton *>(QStringLiteral("PushButtonMessage"));
}

// Calls action once a message box and its panel are on the screen.
void whenBoxShows(std::function<void(CMessageBox *)> action)
{
    // The timer has no parent and deletes itself after acting once. It polls every 5 ms, because
    // the box appears only after the blocking call that follows has started its loop.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<CMessageBox *>(widget);
            // Waits for the panel as well as the box, so every action hits a panel that is already
            // on the screen.
            if (!box || !box->isVisible() || !panelOf(box) || !panelOf(box)->isVisible())
                continue;
            // Stopped before acting, so a later tick cannot run the action a second time while the
            // action is still inside a nested loop.
            timer->stop();
            timer->deleteLater();
            action(box);
            return;
        }
    });
    timer->start();
}

// Records whether the panel was hidden while its box was still on the screen.
class PanelHideWatch : public QObject
{
public:
    // The filter only observes: it returns false, so the Hide event still reaches the panel. m_box
    // is read on every Hide, so the box must outlive the watch.
    PanelHideWatch(QWidget *box, QObject *panel)
        : m_box(box)
    {
        panel->installEventFilter(this);
    }
    bool hiddenBeforeBox = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && m_box->isVisible())
            hiddenBeforeBox = true;
        return false;
    }

private:
    QWidget *m_box;
};

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void results_data();
    void results();
    void wordWrap_data();
    void wordWrap();
    void titleAndTextOnlyWhenGiven();
    void textChangedWhileShown();
    void placement_data();
    void placement();
    void panelCornersCut();
    void coveredWindowShowsDimmed();
    void parentDestroyedWhileOpen();

private:
    QTemporaryDir m_folder;
};

void TestMessageBox::initTestCase()
{
    QVERIFY(m_folder.isValid());
    CAppPaths::setProgramFolder(m_folder.path());
}

void TestMessageBox::cleanupTestCase()
{
    CAppPaths::setProgramFolder(QString());
}

void TestMessageBox::results_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("defaultNumber");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<int>("expected");

    // Each row gives three button texts, the default button number, an action, the texts expected
    // on the buttons, whether the box should still be open afterwards, and the result. Empty texts
    // add no button, and all empty gives a single OK. Indices count only the added buttons, so
    // "Later" is 1. Escape or closing gives -1. Return gives the default; with no default, or a
    // default that has no button, the box stays open.
    const QStringList three{"Yes", "No", "Cancel"};
    QTest::newRow("click first") << three << 0 << "click 0" << three << false << 0;
    QTest::newRow("click second") << three << 0 << "click 1" << three << false << 1;
    QTest::newRow("click third") << three << 0 << "click 2" << three << false << 2;
    QTest::newRow("empty texts give OK")
        << QStringList{"", "", ""} << 0 << "click 0" << QStringList{"OK"} << false << 0;
    QTest::newRow("indices follow added buttons")
        << QStringList{"Yes", "", "Later"} << 0 << "click 1" << QStringList{"Yes", "Later"} << false << 1;
    QTest::newRow("escape on panel") << three << 0 << "escape panel" << three << false << -1;
    QTest::newRow("escape on a button") << three << 0 << "escape button" << three << false << -1;
    QTest::newRow("escape on box") << three << 0 << "escape box" << three << false << -1;
    QTest::newRow("close box") << three << 0 << "close box" << three << false << -1;
    QTest::newRow("close panel") << three << 0 << "close panel" << three << false << -1;
    QTest::newRow("enter on panel, default 1") << three << 1 << "return panel" << three << false << 1;
    QTest::newRow("enter on box, default 0") << three << 0 << "return box" << three << false << 0;
    QTest::newRow("enter, no default") << three << -1 << "return panel" << three << true << -1;
    QTest::newRow("default without button")
        << QStringList{"OK", "", ""} << 2 << "return panel" << QStringList{"OK"} << true << -1;
}

void TestMessageBox::results()
{
    QFETCH(QStringList, texts);
    QFETCH(int, defaultNumber);
    QFETCH(QString, action);
    QFETCH(QStringList, shown);
    QFETCH(bool, staysOpen);
    QFETCH(int, expected);

    QStringList shownTexts;
    bool stillOpen = false;
    bool panelHiddenFirst = false;
    whenBoxShows([&](CMessageBox *box) {
        QFrame *panel = panelOf(box);
        const QList<QPushButton *> buttons = buttonsOf(box);
        for (QPushButton *button : buttons)
            shownTexts << button->text();
        // Installed before the action, so any Hide of the panel during the action is recorded.
        PanelHideWatch watch(box, panel);

        const QStringList words = action.split(' ');
        if (words[0] == "click")
            buttons.value(words[1].toInt())->click();
        else if (action == "escape panel")
            QTest::keyClick(panel, Qt::Key_Escape);
        else if (action == "escape button")
            QTest::keyClick(buttons.first(), Qt::Key_Escape);
        else if (action == "escape box")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (action == "close box")
            box->close();
        else if (action == "close panel")
            panel->close();
        else if (action == "return panel")
            QTest::keyClick(panel, Qt::Key_Return);
        else if (action == "return box")
            QTest::keyClick(box, Qt::Key_Return);

        // Rows expected to stay open are rejected here so that the blocking question call can
        // return; stillOpen has already been recorded as true.
        panelHiddenFirst = watch.hiddenBeforeBox;
        stillOpen = box->isVisible();
        if (stillOpen)
            box->reject();
    });

    // question blocks until the box closes, and the lambda armed above runs from inside its loop.
    const int result = CMessageBox::question(nullptr, "Prompt", "Delete the user?", texts.value(0),
                                             texts.value(1), texts.value(2), defaultNumber, -1);
    QCOMPARE(shownTexts, shown);
    QCOMPARE(stillOpen, staysOpen);
    QCOMPARE(result, expected);
    // On closing, the panel must hide while its box is still visible, which the watch records.
    if (!staysOpen)
        QVERIFY(panelHiddenFirst);
}

// The text is plain whatever it holds, and wraps as its caller set the label, before or
// after the text.
void TestMessageBox::wordWrap_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("text");

    QTest::newRow("markup") << false << "<b>Format</b> the disk?";
    QTest::newRow("markup, wrapped") << true << "<b>Format</b> the disk?";
    QTest::newRow("plain, wrapped") << true << "Format the disk?";
}

void TestMessageBox::wordWrap()
{
    QFETCH(bool, wrap);
    QFETCH(QString, text);

    CMessageBox box(QMessageBox::Warning, "Prompt", "<i>start</i>");
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    // Wrap is set on the label before setText, and setText must keep the label's wrap and plain
    // format even though both texts contain markup.
    label->setWordWrap(wrap);
    box.setText(text);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->wordWrap(), wrap);
}

void TestMessageBox::titleAndTextOnlyWhenGiven()
{
    CMessageBox empty(QMessageBox::Information, QString(), QString());
    QVERIFY(empty.windowTitle().isEmpty());
    QVERIFY(empty.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text().isEmpty());

    CMessageBox given(QMessageBox::Information, "Prompt", "Restart now?");
    QCOMPARE(given.windowTitle(), QStringLiteral("Prompt"));
    QCOMPARE(given.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text(),
             QStringLiteral("Restart now?"));
}

// A text set while the box shows is the one it shows, the panel fitted to it.
void TestMessageBox::textChangedWhileShown()
{
    CMessageBox box(QMessageBox::Information, "Prompt", "Copying the records of Lobby East");
    box.addButton("OK", QDialogButtonBox::ActionRole);
    box.show();
    QFrame *panel = panelOf(&box);
    QTRY_VERIFY(panel->isVisible());
    auto *label = box.findChild<CWrappedLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QString later = QStringLiteral("The records of Lobby East, Lobby West and the yard were copied to\n"
                                         "/media/operator/Sicherung-2026-12-15/ZUL-Daten/records");
    box.setText(later);
    // The shown lines joined with newlines must equal the text. So each shown line is one of the
    // text's own lines, whole and not broken further, and the label must be tall enough for its
    // width and lie inside the panel. The box has no parent, so it is centred on the virtual
    // desktop.
    QCOMPARE(label->shownLines().join(QLatin1Char('\n')), later);
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(panel->rect().contains(QRect(label->mapTo(panel, QPoint(0, 0)), label->size())));
    QCOMPARE(box.geometry().center(), QGuiApplication::primaryScreen()->virtualGeometry().center());
}

void TestMessageBox::placement_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("covers parent") << "cover";
    QTest::newRow("centred on parent") << "centre";
    QTest::newRow("centred on desktop") << "desktop";
    QTest::newRow("covers a page inside a window") << "page";
    QTest::newRow("parent smaller than the panel: centred on it") << "small";
}

void TestMessageBox::placement()
{
    QFETCH(QString, mode);

    QWidget window;
    // The window is 800x600 at 120,80, or 200x90 in "small". The page sits at 40,30 inside the
    // window.
    window.setGeometry(120, 80, mode == "small" ? 200 : 800, mode == "small" ? 90 : 600);
    auto *page = new QWidget(&window);
    page->setGeometry(40, 30, 500, 400);

    QWidget *parent = mode == "desktop" ? nullptr : mode == "page" ? page : &window;
    CMessageBox box(QMessageBox::Question, "Prompt", "Cancel the download?", QDialogButtonBox::NoButton,
                    parent, Qt::Dialog | Qt::FramelessWindowHint, mode == "centre");
    box.addButton("Yes", QDialogButtonBox::ActionRole);
    box.addButton("No", QDialogButtonBox::ActionRole);
    box.show();
    QFrame *panel = panelOf(&box);
    QTRY_VERIFY(panel->isVisible());

    QRect expected;
    if (mode == "cover") {
        // "cover" takes the window's geometry. "page" maps the page to 120+40, 80+30, giving
        // 160,110 at its own 500x400. The other modes centre the panel's size on the window or on
        // the virtual desktop. In "small" the 200x90 window is smaller than the panel, so the box
        // overhangs it equally on each side.
        expected = window.geometry();
    } else if (mode == "page") {
        expected = QRect(160, 110, 500, 400);
    } else {
        const QRect area = mode == "centre" || mode == "small"
                               ? window.geometry()
                               : QGuiApplication::primaryScreen()->virtualGeometry();
        const QSize size = panel->size();
        expected = QRect(QPoint(area.x() + (area.width() - size.width()) / 2,
                                area.y() + (area.height() - size.height()) / 2),
                         size);
    }
    QCOMPARE(box.geometry(), expected);

    // The panel is part of the box, centred on it: nothing can come between them.
    QVERIFY(!panel->isWindow());
    QCOMPARE(panel->parentWidget(), &box);
    QCOMPARE(panel->pos(), QPoint((box.width() - panel->width()) / 2, (box.height() - panel->height()) / 2));
    QVERIFY(panel->width() >= 250);
    QVERIFY(panel->size().isValid());
    // Dimmed by painting, never by window opacity (opaque without a compositor).
    QCOMPARE(box.windowOpacity(), 1.0);
    box.hide();
    // Hiding the box hides its panel as well, because the panel is a child widget and not a window
    // of its own.
    QVERIFY(!panel->isVisible());
}

void TestMessageBox::panelCornersCut()
{
    CMessageBox box(QMessageBox::Information, "Prompt", "The disk was formatted.");
    box.addButton("OK", QDialogButtonBox::ActionRole);
    box.show();
    QFrame *panel = panelOf(&box);
    QTRY_VERIFY(panel->isVisible());

    // The mask keeps the centre and the midpoint of the top edge at y = 1, but none of the four
    // corner pixels. So the corners are cut while the edges still reach the panel's rect.
    const QRegion mask = panel->mask();
    const QRect r = panel->rect();
    QVERIFY(!mask.isEmpty());
    QVERIFY(mask.contains(r.center()));
    QVERIFY(mask.contains(QPoint(r.center().x(), 1)));
    for (const QPoint &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        QVERIFY2(!mask.contains(corner), qPrintable(QString("corner %1,%2").arg(corner.x()).arg(corner.y())));
}

// The box paints the window it covers at half strength under the dimming colour.
void TestMessageBox::coveredWindowShowsDimmed()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    window.setStyleSheet(QStringLiteral("background-color: #ffffff;"));
    window.setAttribute(Qt::WA_StyledBackground);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, ZUL_TRY_TIMEOUT));
    CMessageBox box(QMessageBox::Question, "Prompt", "Delete the user?", QDialogButtonBox::NoButton, &window);
    box.addButton("Yes", QDialogButtonBox::ActionRole);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, ZUL_TRY_TIMEOUT));
    // grab() renders the box with its painted dimming. Pixel 5,5 lies far from the centred panel.
    const QImage image = box.grab().toImage();
    // A corner, away from the panel: white under the dimming colour at one half.
    const QColor corner = image.pixelColor(5, 5);
    const QColor dim = QColor(0, 0, 128); // the dimming colour of a program folder without skin
    // White at half strength under the dimming colour gives red near (255+0)/2 = 127 and blue near
    // (255+128)/2 = 191, each within 2.
    QVERIFY2(qAbs(corner.red() - (255 + dim.red()) / 2) <= 2
                 && qAbs(corner.blue() - (255 + dim.blue()) / 2) <= 2,
             qPrintable(corner.name()));
}

void TestMessageBox::parentDestroyedWhileOpen()
{
    auto *window = new QWidget;
    window->setGeometry(100, 100, 640, 480);
    window->show();
    QPointer<CMessageBox> seen;
    // Deleting the window from inside the box's loop must end the blocking call with -1. The box
    // must be destroyed with the window, which the QPointer shows by turning null.
    whenBoxShows([&](CMessageBox *box) {
        seen = box;
        delete window;
    });
    const int result = CMessageBox::warning(window, "Prompt", "Restart the program?", "Yes", "No");
    QCOMPARE(result, -1);
    QVERIFY(seen.isNull());
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
