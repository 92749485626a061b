/*
 * Checks CButtonPanel, the CFunToolButton tiles it makes, and the caption functions caption,
 * fitCaption and oneLineCaption. initTestCase writes a temporary skin of 100x100 images, with all
 * three states for Cam and only the normal one for Door, points the program folder at it and loads
 * the skin; cleanupTestCase undoes both. Each test builds its own panel, adds tiles with addButton
 * (text, tip, an id, a size and an image name) and finds them again through
 * buttonGroup()->button(id). A click reports the tile's id through btnClicked. Automatic ids come
 * from a counter shared by the whole run, so automaticIdsCountFromOne is declared first.
 */
#include "core/capppaths.h"
#include "core/skin.h"
#include "widgets/captionfit.h"
#include "widgets/cbuttonpanel.h"
#include "widgets/cfuntoolbutton.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class TestButtonPanel : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the automatic ids are counted for the whole run.
    void automaticIdsCountFromOne();
    void initTestCase();
    void cleanupTestCase();
    void caption_data();
    void caption();
    void missingImagesFallBackToNormal();
    void mouseClicks_data();
    void mouseClicks();
    void keyboardClickEmitsOnce();
    void wholeTileClicks_data();
    void wholeTileClicks();
    void tipFollowsMouse();
    void hidingAndCaptionPlacement();
    void hiddenBeforeShownLeavesNoCaption();
    void wordsBreakWhereTheirLanguageDoes_data();
    void wordsBreakWhereTheirLanguageDoes();
    void smallerFontBeforeAWordBreaks();
    void rowMarginAppearsWithFirstButton();

private:
    // Holds the skin folder for the whole run; the folder and its images are removed when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Folder the button images are written to; the image paths the tiles report are compared
    // against it.
    QString m_buttons;
};

void TestButtonPanel::automaticIdsCountFromOne()
{
    CButtonPanel first;
    CButtonPanel second;
    const QSize size(100, 100);
    QList<int> ids;
    // One counter serves all panels: first gets 1, second gets 2, the fixed id 46 takes no number,
    // then second gets 3 and first gets 4.
    ids << first.addButton(QStringLiteral("a"), {}, {}, CButtonPanel::AutoId, size, QStringLiteral("x"));
    ids << second.addButton(QStringLiteral("b"), {}, {}, CButtonPanel::AutoId, size, QStringLiteral("x"));
    QCOMPARE(first.addButton(QStringLiteral("fixed"), {}, {}, 46, size, QStringLiteral("x")), 46);
    ids << second.addButton(QStringLiteral("c"), {}, {}, CButtonPanel::AutoId, size, QStringLiteral("x"));
    ids << first.addButton(QStringLiteral("d"), {}, {}, CButtonPanel::AutoId, size, QStringLiteral("x"));
    QCOMPARE(ids, (QList<int>{1, 2, 3, 4}));
    // The tile's parent is the widget named ButtonPanelGroup, not the panel itself.
    QCOMPARE(first.buttonGroup()->button(46)->parentWidget()->objectName(),
             QStringLiteral("ButtonPanelGroup"));
}

void TestButtonPanel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_buttons = m_dir.path() + QStringLiteral("/skin/default/buttons");
    QVERIFY(QDir().mkpath(m_buttons));
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    // Cam gets normal, pressed and disabled pictures, and Door only a normal one, for
    // missingImagesFallBackToNormal.
    for (const char *name : {"Cam_normal.png", "Cam_press.png", "Cam_dis.png", "Door_normal.png"})
        QVERIFY(image.save(m_buttons + QLatin1Char('/') + QLatin1String(name)));
    // The program folder is set before loadSkin so that the skin is built from the temporary
    // folder.
    CAppPaths::setProgramFolder(m_dir.path());
    loadSkin();
}

void TestButtonPanel::cleanupTestCase()
{
    CAppPaths::setProgramFolder(QString());
    clearSkinTables();
}

void TestButtonPanel::caption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    // The rows trace the break rule. Fourteen characters stay whole. Longer text breaks at its
    // first blank when that blank is at index 5 or later (7 in Monitor, 5 in Alarm), and the blank
    // stays at the start of the second line. The blank in Log is at index 3, which is too early,
    // so that text is not broken. Only the first blank of Record Settings Plan breaks.
    QTest::newRow("14 characters") << "Device Manager"
                                   << "Device Manager";
    QTest::newRow("break at 7") << "Monitor and Playback!"
                                << "Monitor\n and Playback!";
    QTest::newRow("blank before index 5") << "Log abcdefghijklmnop"
                                          << "Log abcdefghijklmnop";
    QTest::newRow("blank at 5") << "Alarm Configuration"
                                << "Alarm\n Configuration";
    QTest::newRow("first blank only") << "Record Settings Plan"
                                      << "Record\n Settings Plan";
}

void TestButtonPanel::caption()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // The static caption shows the break rule; the tile's own label is checked next.
    QCOMPARE(CButtonPanel::caption(text), caption);

    CButtonPanel panel;
    const int id = panel.addButton(text, {}, {}, 700, QSize(90, 90), QStringLiteral("Cam"));
    auto *button = qobject_cast<CFunToolButton *>(panel.buttonGroup()->button(id));
    QVERIFY(button);
    // The whole caption: as the panel breaks it where it fits the tile, never cut.
    const QLabel *label = button->captionLabel();
    // Both sides go through oneLineCaption, so the label may break the text at other places than
    // caption() does, but it must keep every character.
    QCOMPARE(oneLineCaption(label->text()), oneLineCaption(caption));
    for (const QString &line : label->text().split(QLatin1Char('\n')))
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(line) <= 86, qPrintable(line));
    // The label is as wide as the tile and 40 px high, whatever the text.
    QCOMPARE(label->size(), QSize(90, 40));
    // The text is drawn only by the caption label, not by the tool button.
    QVERIFY(button->text().isEmpty());
}

void TestButtonPanel::missingImagesFallBackToNormal()
{
    CButtonPanel panel;
    auto button = [&panel](int id) {
        return qobject_cast<CFunToolButton *>(panel.buttonGroup()->button(id));
    };
    panel.addButton(QStringLiteral("Cam"), {}, {}, 10, QSize(100, 100), QStringLiteral("Cam"));
    panel.addButton(QStringLiteral("Door"), {}, {}, 11, QSize(100, 100), QStringLiteral("Door"));

    // Cam has all three files, so each state uses its own picture.
    QCOMPARE(button(10)->pressedImage(), m_buttons + QStringLiteral("/Cam_press.png"));
    QCOMPARE(button(10)->disabledImage(), m_buttons + QStringLiteral("/Cam_dis.png"));
    QCOMPARE(button(11)->normalImage(), m_buttons + QStringLiteral("/Door_normal.png"));
    // Door has no press or dis file, so both states fall back to the normal picture.
    QCOMPARE(button(11)->pressedImage(), button(11)->normalImage());
    QCOMPARE(button(11)->disabledImage(), button(11)->normalImage());
    // Hover also shows the normal picture, set through the style sheet.
    QVERIFY(button(11)->styleSheet().contains(
        QStringLiteral("QToolButton:hover{border:0px;border-image:url(%1)").arg(button(11)->normalImage())));
    QCOMPARE(button(10)->size(), QSize(100, 100));
    QCOMPARE(button(10)->whatsThis(), QString());
}

void TestButtonPanel::mouseClicks_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::newRow("inside") << 20 << int(Qt::LeftButton) << QPoint(50, 50) << 1;
    // The press is always at (50, 50) on a 100x100 tile. A release at (100, 100), one pixel past
    // the last pixel (99, 99), still counts as a click; a release at (101, 50) does not.
    QTest::newRow("far corner") << 20 << int(Qt::LeftButton) << QPoint(100, 100) << 1;
    QTest::newRow("dragged outside") << 20 << int(Qt::LeftButton) << QPoint(101, 50) << 0;
    // Only the left button clicks.
    QTest::newRow("right button") << 20 << int(Qt::RightButton) << QPoint(50, 50) << 0;
}

void TestButtonPanel::mouseClicks()
{
    QFETCH(int, id);
    QFETCH(int, mouseButton);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    CButtonPanel panel;
    panel.addButton(QStringLiteral("Cam"), {}, {}, id, QSize(100, 100), QStringLiteral("Cam"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, ZUL_TRY_TIMEOUT));
    QSignalSpy spy(&panel, &CButtonPanel::btnClicked);
    QAbstractButton *button = panel.buttonGroup()->button(id);
    const auto which = Qt::MouseButton(mouseButton);
    QTest::mousePress(button, which, {}, QPoint(50, 50));
    // A press alone leaves the tile not down.
    QVERIFY(!button->isDown());
    QTest::mouseRelease(button, which, {}, release);
    QCOMPARE(spy.count(), clicks);
    if (clicks)
        QCOMPARE(spy.at(0).at(0).toInt(), id);
}

void TestButtonPanel::keyboardClickEmitsOnce()
{
    CButtonPanel panel;
    panel.addButton(QStringLiteral("Cam"), {}, {}, 33, QSize(100, 100), QStringLiteral("Cam"));
    panel.show();
    // The window waits to be active rather than only exposed, so that setFocus gives the tile
    // keyboard focus for the space key.
    QVERIFY(QTest::qWaitForWindowActive(&panel, ZUL_TRY_TIMEOUT));
    QSignalSpy spy(&panel, &CButtonPanel::btnClicked);
    QAbstractButton *button = panel.buttonGroup()->button(33);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    // One key press and release gives exactly one btnClicked, carrying the id.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 33);

    // A button whose id was never set does not emit on a mouse click.
    CFunToolButton loose(&panel, QSize(50, 50));
    QSignalSpy looseSpy(&loose, &CFunToolButton::btnClicked);
    QTest::mouseClick(&loose, Qt::LeftButton);
    QCOMPARE(looseSpy.count(), 0);
}

void TestButtonPanel::wholeTileClicks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where");
    // Two rows click the caption's text and one clicks the picture part of the tile; the longer
    // text makes a two-line caption.
    QTest::newRow("one line, caption") << "Camera Param"
                                       << "caption";
    QTest::newRow("two lines, caption") << "Intelligent Analyse tile"
                                        << "caption";
    QTest::newRow("one line, picture") << "Camera Param"
                                       << "picture";
}

void TestButtonPanel::wholeTileClicks()
{
    QFETCH(QString, text);
    QFETCH(QString, where);
    // Clicks go through the window, as the mouse's do: the widget under the point gets them.
    CButtonPanel panel;
    panel.addButton(text, {}, {}, 77, QSize(100, 100), QStringLiteral("Cam"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, ZUL_TRY_TIMEOUT));
    auto *button = qobject_cast<CFunToolButton *>(panel.buttonGroup()->button(77));
    const QLabel *caption = button->captionLabel();
    const QRect textRect =
        caption->fontMetrics().boundingRect(caption->rect(), Qt::AlignCenter, caption->text());
    const QPoint at = where == QLatin1String("caption")
                          ? caption->mapTo(&panel, textRect.center())
                          : button->mapTo(&panel, QPoint(button->width() / 2, 20));
    // The hit test finds the tile even over the caption, so the label does not take the point.
    QCOMPARE(panel.childAt(at), button);
    QSignalSpy spy(&panel, &CButtonPanel::btnClicked);
    // The click is sent to the window handle, not to the widget, so Qt picks the receiver by
    // position.
    QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 77);
}

void TestButtonPanel::tipFollowsMouse()
{
    CButtonPanel panel;
    panel.addButton(QStringLiteral("Cam"), QStringLiteral("Live video"), {}, 1001, QSize(100, 100),
                    QStringLiteral("Cam"));
    panel.addButton(QStringLiteral("Door"), QStringLiteral("Door log"), {}, 1002, QSize(100, 100),
                    QStringLiteral("Door"));
    QCOMPARE(panel.tipLabel()->objectName(), QStringLiteral("ButtonPannelTip"));
    QAbstractButton *cam = panel.buttonGroup()->button(1001);
    QAbstractButton *door = panel.buttonGroup()->button(1002);

    // The events are sent straight to the tiles, so the panel need not be shown for the tip to
    // follow them.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(cam, &enter);
    // Entering a tile shows the second addButton argument as the tip, and leaving the last tile
    // clears it.
    QCOMPARE(panel.tipLabel()->text(), QStringLiteral("Live video"));
    QApplication::sendEvent(cam, &leave);
    QApplication::sendEvent(door, &enter);
    QCOMPARE(panel.tipLabel()->text(), QStringLiteral("Door log"));
    QApplication::sendEvent(door, &leave);
    QVERIFY(panel.tipLabel()->text().isEmpty());
}

void TestButtonPanel::hidingAndCaptionPlacement()
{
    CButtonPanel panel;
    panel.setTitle(QStringLiteral("General Functions"));
    panel.addButton(QStringLiteral("Cam"), {}, {}, 51, QSize(100, 100), QStringLiteral("Cam"));
    panel.addButton(QStringLiteral("Door"), {}, {}, 52, QSize(100, 100), QStringLiteral("Door"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, ZUL_TRY_TIMEOUT));

    auto *door = qobject_cast<CFunToolButton *>(panel.buttonGroup()->button(52));
    QLabel *caption = door->captionLabel();
    // The caption is the tile's sibling, not its child.
    QCOMPARE(caption->parentWidget(), door->parentWidget());
    // Centred on the tile: as wide as the tile and at its left edge.
    QCOMPARE(caption->geometry(), QRect(door->x(), door->y() + door->height() - 30, door->width(), 40));
    QVERIFY(caption->isVisible());

    // An id the panel does not have changes nothing.
    panel.setButtonHidden(999, true);
    QVERIFY(door->isVisible());
    panel.setButtonHidden(52, true);
    // Hiding a tile hides its caption too, and showing the tile again brings the caption back.
    QVERIFY(!door->isVisible());
    QVERIFY(!caption->isVisible());
    panel.setButtonHidden(52, false);
    QVERIFY(caption->isVisible());
}

void TestButtonPanel::hiddenBeforeShownLeavesNoCaption()
{
    // A tile hidden before its panel ever shows: the tile behind it takes its place, and no
    // caption of the hidden one lies over it.
    CButtonPanel panel;
    panel.addButton(QStringLiteral("Snap"), {}, {}, 71, QSize(100, 100), QStringLiteral("Cam"));
    panel.addButton(QStringLiteral("Disk"), {}, {}, 72, QSize(100, 100), QStringLiteral("Door"));
    // The tile is hidden before the first show, so the show itself must not reveal its caption.
    panel.setButtonHidden(71, true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, ZUL_TRY_TIMEOUT));
    auto *hidden = qobject_cast<CFunToolButton *>(panel.buttonGroup()->button(71));
    QVERIFY(!hidden->captionLabel()->isVisible());
    QVERIFY(qobject_cast<CFunToolButton *>(panel.buttonGroup()->button(72))->captionLabel()->isVisible());
    panel.setButtonHidden(71, false);
    QVERIFY(hidden->captionLabel()->isVisible());
}

void TestButtonPanel::wordsBreakWhereTheirLanguageDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("allowed");
    // A word breaks at a soft hyphen of its own (| in the rows' names), shown as a hyphen, or
    // not at all in a smaller font; the soft hyphens it does not break at are not shown.
    QTest::newRow("Aufnahme|plan") << QStringLiteral("Aufnahme\u00adplan")
                                   << QStringList{"Aufnahmeplan", "Aufnahme-\nplan"};
    QTest::newRow("Alarm|eingang") << QStringLiteral("Alarm\u00adeingang")
                                   << QStringList{"Alarmeingang", "Alarm-\neingang"};
    QTest::newRow("Fest|platten") << QStringLiteral("Fest\u00adplatten")
                                  << QStringList{"Festplatten", "Fest-\nplatten"};
    // With two soft hyphens, the word breaks at one of them or at none; the other is dropped from
    // the shown text.
    QTest::newRow("two soft hyphens")
        << QStringLiteral("Aus\u00adnahme\u00adbehandlung")
        << QStringList{"Ausnahmebehandlung", "Ausnahme-\nbehandlung", "Aus-\nnahmebehandlung"};
    // A word without a soft hyphen is never broken, whatever it is; Chinese breaks between
    // characters, with no hyphen (an empty list: any such break).
    QTest::newRow("Aufnahmeplan unmarked") << QStringLiteral("Aufnahmeplan") << QStringList{"Aufnahmeplan"};
    // A long word with no soft hyphen stays whole even in the 56 px box.
    QTest::newRow("unknown word") << QStringLiteral("Kameraeinstellungen")
                                  << QStringList{"Kameraeinstellungen"};
    // These are ten Chinese characters. The check only removes line breaks and compares the result
    // with the input, so any break point passes.
    QTest::newRow("Chinese") << QStringLiteral("\u62a5\u8b66\u8f93\u5165\u8f93\u51fa\u914d\u7f6e\u7ba1\u7406")
                             << QStringList();
}

void TestButtonPanel::wordsBreakWhereTheirLanguageDoes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, allowed);
    // A narrow tile, as the function panel's are in German.
    const FittedCaption fitted = fitCaption(text, QFont(QStringLiteral("DejaVu Sans"), 10), QSize(56, 40));
    if (allowed.isEmpty())
        QVERIFY2(QString(fitted.text).remove(QLatin1Char('\n')) == text, qPrintable(fitted.text));
    else
        QVERIFY2(allowed.contains(fitted.text), qPrintable(fitted.text));
}

// A word stays whole in a slightly smaller font before it breaks at its soft hyphen.
void TestButtonPanel::smallerFontBeforeAWordBreaks()
{
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    QFont smaller = font;
    smaller.setPointSizeF(9);
    const QString word = QStringLiteral("Aufnahmeplan");
    // Too narrow for the word at 10 points, wide enough at 9; high enough for two lines.
    const QSize box(QFontMetrics(smaller).horizontalAdvance(word), 3 * QFontMetrics(font).lineSpacing());
    QVERIFY(QFontMetrics(font).horizontalAdvance(word) > box.width());
    const FittedCaption fitted = fitCaption(QStringLiteral("Aufnahme\u00adplan"), font, box);
    // The soft hyphen is dropped and no line break appears, because the smaller font was tried
    // first.
    QCOMPARE(fitted.text, word);
    // The size only has to be below 10 points; the exact size is left open.
    QVERIFY(fitted.font.pointSizeF() < 10);
}

void TestButtonPanel::rowMarginAppearsWithFirstButton()
{
    CButtonPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("ButtonPannel"));
    // With no buttons the row has no top margin; the first addButton sets it to 20.
    QCOMPARE(panel.buttonRow()->contentsMargins().top(), 0);
    panel.addButton(QStringLiteral("Cam"), {}, {}, 61, QSize(100, 100), QStringLiteral("Cam"));
    QCOMPARE(panel.buttonRow()->contentsMargins().top(), 20);
    panel.addButton(QStringLiteral("Door"), {}, {}, 62, QSize(100, 100), QStringLiteral("Door"));
    // The buttons stay packed at the left, the filler last.
    QCOMPARE(panel.buttonRow()->itemAt(0)->widget(), panel.buttonGroup()->button(61));
    QCOMPARE(panel.buttonRow()->itemAt(1)->widget(), panel.buttonGroup()->button(62));
    // There are three items: the two tiles and the filler at index 2.
    QCOMPARE(panel.buttonRow()->count(), 3);
}

QTEST_MAIN(TestButtonPanel)
#include "tst_buttonpanel.moc"
