// The week-schedule dialog on its real widgets: what typing does to the edits and the
// schedule, the section check, "All days", Cancel and Escape, and the painted time line.
#include "tests/devconfig/devconfigfixture.h"

#include "devconfig/framework/calarmperiod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QToolButton>

#include <cstring>

namespace {

// Value-initialised first, so the reserved fields start at 0 unless a caller sets them.
PYX_TimeSectionInfo section(int enable, int bh, int bm, int eh, int em)
{
    PYX_TimeSectionInfo t{};
    t.enable = enable;
    t.beginHour = bh;
    t.beginMinute = bm;
    t.endHour = eh;
    t.endMinute = em;
    return t;
}

// A schedule whose reserved fields are noise; every section disabled 0:00-0:00.
void noisyWeek(PYX_WeekSchedule &w)
{
    // A fixed seed makes the reserved-field noise the same on each run; the week is walked as days
    // of sections.
    QRandomGenerator random(1176);
    for (auto &day : w) {
        for (PYX_TimeSectionInfo &t : day) {
            t = section(0, 0, 0, 0, 0);
            t.beginReserved = int(random.generate());
            t.endReserved = int(random.generate());
        }
    }
}

// Object names are built as field plus one-based section, e.g. "lineEditBeginHour1", with the
// field spelled as the dialog spells it ("Minter").
QLineEdit *edit(CAlarmPeriod &d, const char *field, int section)
{
    return d.findChild<QLineEdit *>(QStringLiteral("lineEdit%1%2").arg(QLatin1String(field)).arg(section));
}

// Selecting all makes the typed text replace the old; an empty text is one Backspace on the
// selection, leaving the edit empty.
void type(QLineEdit *e, const QString &text)
{
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Backspace);
    else
        QTest::keyClicks(e, text);
}

} // namespace

class TestAlarmPeriod : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void typedValuesAreNormalised_data();
    void typedValuesAreNormalised();
    void sectionCheckAtOkAndOnDayChange();
    void allDaysWritesEveryDay();
    void cancelAndEscapeRestore();
    void timeLineIsPaintedPixelByPixel();
};

// Worked rows: 25 or 99 in the begin hour show 24 and also reset the begin minute 30 to 0; minute
// 60 shows 59; an emptied minute shows 0; "-5" loses its sign and shows 5.
void TestAlarmPeriod::typedValuesAreNormalised_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // Begin hour, begin minute, end hour, end minute of section 1 afterwards.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("hour above 24") << "BeginHour"
                                   << "25" << QStringList{"24", "0", "18", "45"};
    QTest::newRow("hour 99") << "BeginHour"
                             << "99" << QStringList{"24", "0", "18", "45"};
    QTest::newRow("hour 24 clears its minute") << "EndHour"
                                               << "24" << QStringList{"8", "30", "24", "0"};
    QTest::newRow("minute 60") << "EndMinter"
                               << "60" << QStringList{"8", "30", "18", "59"};
    QTest::newRow("emptied edit") << "BeginMinter"
                                  << "" << QStringList{"8", "0", "18", "45"};
    QTest::newRow("no minus sign") << "BeginHour"
                                   << "-5" << QStringList{"5", "30", "18", "45"};
}

void TestAlarmPeriod::typedValuesAreNormalised()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    PYX_WeekSchedule week;
    noisyWeek(week);
    // dayOfWeek() gives 1..7 from Monday, so Sunday maps to 0 and the rest keep their number,
    // matching the day selector's indices.
    const int today = QDate::currentDate().dayOfWeek() % 7;
    week[today][0] = section(1, 8, 30, 18, 45);
    // A marker that typing must not disturb.
    week[today][0].beginReserved = 77;
    CAlarmPeriod dialog;
    dialog.setTimePreiod(&week, 1);
    dialog.show();
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBoxWeek"))->currentIndex(), today);
    type(edit(dialog, field.toLatin1().constData(), 1), typed);
    QStringList texts;
    for (const char *f : {"BeginHour", "BeginMinter", "EndHour", "EndMinter"})
        texts << edit(dialog, f, 1)->text();
    QCOMPARE(texts, shown);
    // The schedule holds what the edits show; the reserved fields stay.
    const PYX_TimeSectionInfo &t = dialog._weekSchedule[today][0];
    QCOMPARE((QStringList{QString::number(t.beginHour), QString::number(t.beginMinute),
                          QString::number(t.endHour), QString::number(t.endMinute)}),
             shown);
    QCOMPARE(t.beginReserved, 77);
    QCOMPARE(t.enable, 1);
}

// Section 6 of today is out of order: OK shows a message, keeps the dialog open and emits nothing.
void TestAlarmPeriod::sectionCheckAtOkAndOnDayChange()
{
    PYX_WeekSchedule week;
    noisyWeek(week);
    const int today = QDate::currentDate().dayOfWeek() % 7;
    const int other = (today + 1) % 7;
    week[other][0] = section(1, 1, 0, 2, 0);
    // Hidden section 6 of today begins after its end.
    week[today][5] = section(1, 12, 0, 11, 0);
    CAlarmPeriod dialog;
    QSignalSpy confirmed(&dialog, &CAlarmPeriod::getAlarmPeriod);
    dialog.setTimePreiod(&week, 1);
    dialog.show();
    auto *ok = dialog.findChild<QToolButton *>(QStringLiteral("NormalControlButton"));
    QVERIFY(ok && ok->text() == QStringLiteral("OK"));
    ok->click();
    QCOMPARE(toastText(), QStringLiteral("begin time bigger than the end time"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(confirmed.count(), 0);

    // A day change refuses too: the selector returns, no other day is written.
    toast()->clear();
    auto *days = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxWeek"));
    // Switching days runs the same check; the selector snaps back and the other day's sections
    // stay as served.
    days->setCurrentIndex(other);
    QCOMPARE(toastText(), QStringLiteral("begin time bigger than the end time"));
    QCOMPARE(days->currentIndex(), today);
    QCOMPARE(dialog.shownDay(), today);
    QCOMPARE(dialog._weekSchedule[other][0].beginHour, 1);
    QCOMPARE(dialog._weekSchedule[other][5].enable, 0);

    // Unchecked sections are not looked at; equal begin and end pass.
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxTime6"))->setChecked(false);
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxTime1"))->setChecked(true);
    type(edit(dialog, "BeginHour", 1), QStringLiteral("7"));
    type(edit(dialog, "EndHour", 1), QStringLiteral("7"));
    days->setCurrentIndex(other);
    QCOMPARE(dialog.shownDay(), other);
    // The switch went through: the edits now show the other day's 1:00-2:00 section.
    QCOMPARE(edit(dialog, "EndHour", 1)->text(), QStringLiteral("2"));
    ok->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(confirmed.count(), 1);
    // Unchecking section 6 was kept when OK accepted.
    QCOMPARE(dialog._weekSchedule[today][5].enable, 0);
    QCOMPARE(dialog._weekSchedule[today][0].beginHour, 7);
    QCOMPARE(dialog._weekSchedule[today][0].endHour, 7);
}

void TestAlarmPeriod::allDaysWritesEveryDay()
{
    PYX_WeekSchedule week;
    noisyWeek(week);
    week[0][0] = section(1, 6, 0, 9, 0);
    week[0][1] = section(0, 10, 0, 11, 0);
    week[3][1] = section(1, 20, 0, 21, 0);
    week[3][4] = section(1, 1, 0, 2, 0); // section 5: not copied by OK
    CAlarmPeriod dialog;
    dialog.setTimePreiod(&week, 1);
    dialog.show();
    auto *days = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxWeek"));
    // "All days" shows Sunday's sections, so the first begin hour reads 6.
    days->setCurrentIndex(CAlarmPeriod::AllDays);
    QCOMPARE(edit(dialog, "BeginHour", 1)->text(), QStringLiteral("6"));
    // A time edit writes the six shown sections into every day.
    type(edit(dialog, "EndHour", 1), QStringLiteral("12"));
    for (int d = 0; d < 7; ++d) {
        QCOMPARE(dialog._weekSchedule[d][0].endHour, 12);
        QCOMPARE(dialog._weekSchedule[d][1].beginHour, 10);
        QCOMPARE(dialog._weekSchedule[d][1].enable, 0);
    }
    // OK copies sections 1 to 4 of Sunday into every day; section 5 of Wednesday was
    // overwritten by the edit already (all six shown sections), its reserved fields stay.
    dialog.findChild<QToolButton *>(QStringLiteral("NormalControlButton"))->click();
    for (int d = 0; d < 7; ++d) {
        QCOMPARE(dialog._weekSchedule[d][0].beginHour, 6);
        QCOMPARE(dialog._weekSchedule[d][0].enable, 1);
        QCOMPARE(dialog._weekSchedule[d][1].enable, 0);
        QCOMPARE(dialog._weekSchedule[d][0].beginReserved, week[d][0].beginReserved);
    }

    // OK alone in "All days" leaves sections 5 and 6 of each day as they were.
    week[3][4] = section(1, 1, 0, 2, 0);
    dialog.setTimePreiod(&week, 1);
    dialog.show();
    days->setCurrentIndex(CAlarmPeriod::AllDays);
    dialog.findChild<QToolButton *>(QStringLiteral("NormalControlButton"))->click();
    QCOMPARE(dialog._weekSchedule[3][4].enable, 1);
    QCOMPARE(dialog._weekSchedule[3][1].enable, 0);
    QCOMPARE(dialog._weekSchedule[3][0].beginHour, 6);
}

void TestAlarmPeriod::cancelAndEscapeRestore()
{
    PYX_WeekSchedule week;
    noisyWeek(week);
    const int today = QDate::currentDate().dayOfWeek() % 7;
    week[today][0] = section(1, 8, 0, 9, 0);
    CAlarmPeriod dialog;
    QSignalSpy confirmed(&dialog, &CAlarmPeriod::getAlarmPeriod);
    // Same steps twice, once closed by Cancel and once by Escape.
    for (bool escape : {false, true}) {
        dialog.setTimePreiod(&week, 1);
        dialog.show();
        type(edit(dialog, "EndHour", 1), QStringLiteral("20"));
        dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxTime2"))->setChecked(true);
        QCOMPARE(dialog._weekSchedule[today][0].endHour, 20);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            buttonByText(&dialog, QStringLiteral("Cancel"))->click();
        QVERIFY(!dialog.isVisible());
        // The whole schedule, reserved noise included, equals what was passed in, so both the time
        // edit and the check were undone.
        QCOMPARE(std::memcmp(&dialog._weekSchedule, &week, sizeof(week)), 0);
    }
    QCOMPARE(confirmed.count(), 0);
    // A null schedule: every section off at 0:00.
    dialog.setTimePreiod(nullptr, 1);
    PYX_WeekSchedule zero{};
    QCOMPARE(std::memcmp(&dialog._weekSchedule, &zero, sizeof(zero)), 0);
}

void TestAlarmPeriod::timeLineIsPaintedPixelByPixel()
{
    PYX_WeekSchedule week{};
    week[0][0] = section(1, 0, 0, 24, 0);  // the whole of Sunday, to the right border
    week[1][0] = section(1, 6, 0, 12, 30); // Monday morning
    week[1][1] = section(1, 18, 0, 20, 0); // and evening
    week[2][2] = section(1, 10, 0, 10, 0); // Tuesday: one pixel wide
    week[3][0] = section(0, 1, 0, 5, 0);   // Wednesday: off, not drawn
    week[4][0] = section(1, 9, 0, 8, 0);   // Thursday: begin after end, skipped
    week[6][3] = section(1, 23, 0, 30, 0); // Saturday: capped at the border
    CAlarmPeriod dialog;
    dialog.setTimePreiod(&week, 1);
    dialog.show();
    const QImage image = dialog.grab().toImage();
    const QRect area = dialog.timeLineArea();
    // With this area rows step by 201 / 7 = 28 pixels and columns by 541 / 12 = 45.
    QCOMPARE(area, QRect(120, 250, 541, 201));
    const int l = area.x();
    const int r = area.x() + area.width();
    const int t = area.y();
    const int b = area.y() + area.height();
    const int rowStep = (b - t) / 7;
    const int columnStep = (r - l) / 12;
    QList<int> rowY;
    for (int i = 0; i < 7; ++i)
        rowY << t + i * rowStep;
    rowY << b;
    // Precedence: row lines and both borders are black, then eleven ticks eight pixels tall at
    // every 45 pixels in each row, then green inside a row between its lines, else white.
    auto expected = [&](int x, int y) -> QRgb {
        if (rowY.contains(y) || x == l || x == r)
            return qRgb(0, 0, 0);
        for (int d = 0; d < 7; ++d) {
            for (int i = 1; i <= 11; ++i) {
                if (x == l + i * columnStep && y >= rowY[d] && y <= rowY[d] + 7)
                    return qRgb(0, 0, 0);
            }
        }
        for (int d = 0; d < 7; ++d) {
            if (y <= rowY[d] || y >= rowY[d + 1])
                continue;
            for (const PYX_TimeSectionInfo &s : week[d]) {
                // Minutes map to x by scaling to the width with integer division: Monday 6:00
                // gives 120 + 360 * 541 / 1440 = 255, 12:30 gives 401, and Tuesday 10:00-10:00
                // fills the single column 345.
                const int xb = l + (s.beginHour * 60 + s.beginMinute) * area.width() / 1440;
                // Ends past the border are capped: Saturday 30:00 would reach 796, so it stops at
                // 661; Sunday 24:00 lands on 661 exactly.
                const int xe = std::min(r, l + (s.endHour * 60 + s.endMinute) * area.width() / 1440);
                // Disabled sections and those with begin after end, like Thursday's 9:00-8:00, are
                // never green.
                if (s.enable && xb <= xe && x >= xb && x <= xe)
                    return qRgb(0, 128, 0);
            }
        }
        return qRgb(255, 255, 255);
    };
    // Every pixel of the area, borders included, is compared with alpha masked off; all mismatches
    // are counted and only the first is kept, with its colour in hex.
    int wrong = 0;
    QString first;
    for (int y = t; y <= b; ++y) {
        for (int x = l; x <= r; ++x) {
            if ((image.pixel(x, y) & 0xffffff) != (expected(x, y) & 0xffffff)) {
                if (wrong++ == 0)
                    first = QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(image.pixel(x, y), 0, 16);
            }
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(wrong).arg(first)));
}

QTEST_MAIN(TestAlarmPeriod)
#include "tst_alarmperiod.moc"
