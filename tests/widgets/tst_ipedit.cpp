/*
 * Drives the four-part address editor through QtTest: setting and reading its text, typing into
 * one part, moving focus between parts, the signals it emits, the geometry of its parts and
 * separators, and enabling. Each test builds its own editor. Tests that send keys first show the
 * editor and wait until its window is active, because the focus checks need an active window.
 * Parts are reached by index 0 to 3 through part(), and separators by 1 to 3 through dot().
 */
#include "widgets/cmyipaddredit.h"
#include "widgets/cmyippartlineedit.h"

#include <QLabel>
#include <QtTest>

class TestIpEdit : public QObject
{
    Q_OBJECT

private slots:
    void textRoundTrip_data();
    void textRoundTrip();
    void setTextSignalsPerChangedPart();
    void typingAdvances_data();
    void typingAdvances();
    void fullStopJumps();
    void arrowsCrossParts();
    void editSignalsCarryAddress();
    void layout();
    void disablingKeepsText();

private:
    void showActive(CMyIpAddrEdit &edit);
};

// A failing QVERIFY here returns only from this helper, so the calling test goes on with an editor
// that may have no focus.
void TestIpEdit::showActive(CMyIpAddrEdit &edit)
{
    edit.resize(203, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit, ZUL_TRY_TIMEOUT));
}

// Each row gives an address, the text() expected after setText, and the text of part 3. A row that
// is not four dot-separated numbers from 0 to 255 expects every part cleared, which reads "...".
// Examples are 256, three or five parts, a trailing blank, or a digit outside ASCII. Leading zeros
// are kept as typed.
void TestIpEdit::textRoundTrip_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part3");
    QTest::newRow("plain") << "192.168.1.10"
                           << "192.168.1.10"
                           << "10";
    QTest::newRow("leading zeros") << "192.168.001.010"
                                   << "192.168.001.010"
                                   << "010";
    QTest::newRow("limits") << "0.0.255.255"
                            << "0.0.255.255"
                            << "255";
    QTest::newRow("above 255") << "256.1.1.1"
                               << "..."
                               << "";
    QTest::newRow("three parts") << "1.2.3"
                                 << "..."
                                 << "";
    QTest::newRow("five parts") << "1.2.3.4.5"
                                << "..."
                                << "";
    QTest::newRow("empty") << ""
                           << "..."
                           << "";
    QTest::newRow("trailing blank") << "1.2.3.4 "
                                    << "..."
                                    << "";
    QTest::newRow("other digits") << QString::fromUtf8("1.2.3.\u0664") << "..."
                                  << "";
}

void TestIpEdit::textRoundTrip()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    QFETCH(QString, part3);
    CMyIpAddrEdit edit;
    // Seeding a valid address first lets the rejected rows prove that a bad address clears the old
    // parts and does not leave them in place.
    edit.setText(QStringLiteral("9.9.9.9"));
    edit.setText(address);
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.part(3)->text(), part3);
}

void TestIpEdit::setTextSignalsPerChangedPart()
{
    CMyIpAddrEdit edit;
    QSignalSpy changed(&edit, &CMyIpAddrEdit::textchanged);
    QSignalSpy edited(&edit, &CMyIpAddrEdit::textedited);
    edit.setText(QStringLiteral("10.0.0.1"));
    // setText emits textchanged once per part whose text changes, each time with the whole address
    // so far. The first signal therefore carries "10..." while only part 0 is set.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("10..."));
    QCOMPARE(changed.at(3).at(0).toString(), QStringLiteral("10.0.0.1"));

    // Only the last part differs, so exactly one more textchanged is emitted. setText never emits
    // textedited.
    edit.setText(QStringLiteral("10.0.0.2"));
    QCOMPARE(changed.count(), 5);
    QCOMPARE(edited.count(), 0);
}

// A part passes focus on once no further digit could keep it at 255 or below: after three digits,
// or after two digits above 25. "25" waits because 250 to 255 are still possible, a following 6 is
// refused, and letters and signs are dropped. In "0012" the fourth key is still sent to part 0 and
// refused there.
void TestIpEdit::typingAdvances_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("part0");
    QTest::addColumn<int>("focused");
    QTest::newRow("three digits") << "192"
                                  << "192" << 1;
    QTest::newRow("above 25") << "30"
                              << "30" << 1;
    QTest::newRow("25 waits") << "25"
                              << "25" << 0;
    QTest::newRow("256 refused") << "256"
                                 << "25" << 0;
    QTest::newRow("255 taken") << "255"
                               << "255" << 1;
    QTest::newRow("one digit") << "7"
                               << "7" << 0;
    QTest::newRow("letters and signs") << "a-,+ "
                                       << "" << 0;
    QTest::newRow("no fourth digit") << "0012"
                                     << "001" << 1;
}

void TestIpEdit::typingAdvances()
{
    QFETCH(QString, keys);
    QFETCH(QString, part0);
    QFETCH(int, focused);
    CMyIpAddrEdit edit;
    showActive(edit);
    edit.part(0)->setFocus();
    // QTRY_COMPARE waits, because focus on a shown window may arrive only after pending events are
    // handled.
    QTRY_COMPARE(QApplication::focusWidget(), edit.part(0));

    QTest::keyClicks(edit.part(0), keys);
    QCOMPARE(edit.part(0)->text(), part0);
    QCOMPARE(QApplication::focusWidget(), edit.part(focused));
}

void TestIpEdit::fullStopJumps()
{
    CMyIpAddrEdit edit;
    showActive(edit);
    // A full stop moves focus to the next part and selects all of its text, even with the cursor
    // in the middle of a part, and leaves the current part's text unchanged. In the last part it
    // neither moves nor adds a character.
    edit.setText(QStringLiteral("10.20.1.44"));
    edit.part(2)->setFocus();
    edit.part(2)->setCursorPosition(1);
    QTest::keyClick(edit.part(2), Qt::Key_Period);
    QCOMPARE(QApplication::focusWidget(), edit.part(3));
    QCOMPARE(edit.part(3)->selectedText(), QStringLiteral("44"));
    QCOMPARE(edit.part(2)->text(), QStringLiteral("1"));

    QTest::keyClick(edit.part(3), Qt::Key_Period);
    QCOMPARE(QApplication::focusWidget(), edit.part(3));
    QCOMPARE(edit.text(), QStringLiteral("10.20.1.44"));
}

void TestIpEdit::arrowsCrossParts()
{
    CMyIpAddrEdit edit;
    showActive(edit);
    // With the cursor at position 0, Left goes to the previous part with the cursor at its end (2
    // for "20") and no selection. Right at the end of a part goes to position 0 of the next part.
    edit.setText(QStringLiteral("10.20.30.40"));

    edit.part(2)->setFocus();
    edit.part(2)->setCursorPosition(0);
    QTest::keyClick(edit.part(2), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), edit.part(1));
    QCOMPARE(edit.part(1)->cursorPosition(), 2);
    QVERIFY(!edit.part(1)->hasSelectedText());

    QTest::keyClick(edit.part(1), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), edit.part(2));
    QCOMPARE(edit.part(2)->cursorPosition(), 0);

    // Not at the edge: the cursor only moves inside the part.
    edit.part(2)->setCursorPosition(1);
    QTest::keyClick(edit.part(2), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), edit.part(2));

    // The outer edges stay in their parts.
    edit.part(0)->setFocus();
    edit.part(0)->setCursorPosition(0);
    QTest::keyClick(edit.part(0), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), edit.part(0));
    edit.part(3)->setFocus();
    edit.part(3)->setCursorPosition(2);
    QTest::keyClick(edit.part(3), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), edit.part(3));

    // Indexes outside the parts are ignored.
    edit.onKeyPressLeftOrRight(Qt::Key_Left, 4);
    QCOMPARE(QApplication::focusWidget(), edit.part(3));
}

void TestIpEdit::editSignalsCarryAddress()
{
    CMyIpAddrEdit edit;
    showActive(edit);
    QStringList order;
    connect(&edit, &CMyIpAddrEdit::textedited, this, [&order](const QString &a) { order << "edited " + a; });
    connect(&edit, &CMyIpAddrEdit::textchanged, this,
            [&order](const QString &a) { order << "changed " + a; });
    edit.part(1)->setFocus();
    QTest::keyClick(edit.part(1), Qt::Key_5);
    // One typed digit emits textedited before textchanged. Both carry the full address, with empty
    // parts showing as nothing between the dots.
    QCOMPARE(order, (QStringList{QStringLiteral("edited .5.."), QStringLiteral("changed .5..")}));
}

void TestIpEdit::layout()
{
    CMyIpAddrEdit edit;
    edit.resize(203, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit, ZUL_TRY_TIMEOUT));
    // At width 203 each part is 50 pixels wide at x = i*50, and the last part also takes the 3
    // left over, giving 53. Each dot is 6 wide and centred on boundary k*50, so its x is k*50-3.
    // It sits one pixel in from the top and bottom, giving a height of 22 of 24.
    const int widths[] = {50, 50, 50, 53};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(edit.part(i)->geometry(), QRect(i * 50, 0, widths[i], 24));
    }
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(edit.dot(k)->geometry(), QRect(k * 50 - 3, 1, 6, 22));
        QCOMPARE(edit.dot(k)->text(), QStringLiteral(" ."));
    }
}

void TestIpEdit::disablingKeepsText()
{
    CMyIpAddrEdit edit;
    edit.setText(QStringLiteral("172.16.0.1"));
    // setEnabled(false) leaves the editor itself enabled and disables its parts and dots, so
    // text() still returns the whole address.
    edit.setEnabled(false);
    QVERIFY(edit.isEnabled());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!edit.part(i)->isEnabled());
    QVERIFY(!edit.dot(2)->isEnabled());
    QCOMPARE(edit.text(), QStringLiteral("172.16.0.1"));
    edit.setEnabled(true);
    QVERIFY(edit.part(0)->isEnabled());
}

QTEST_MAIN(TestIpEdit)
#include "tst_ipedit.moc"
