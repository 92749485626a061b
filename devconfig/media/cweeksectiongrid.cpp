/*
 * Binds a week schedule held as raw int32 fields in a page's record to the weekday combo box and
 * the six section rows. showDay reads one day's times and kind masks through the page's readInt,
 * and storeDay writes them back through writeInt. Switching days first stores the rows of the day
 * being left, or of all seven days when "All days" was shown, and m_filling stops fill's own
 * selection changes from doing that. storeForSave must run before a save so the rows still on
 * screen reach the record.
 */
#include "devconfig/media/cweeksectiongrid.h"

#include "devconfig/framework/cconfigpagebase.h"
#include "devconfig/media/pageform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QTimeEdit>

#include <array>
#include <cstring>

namespace {

// Section fields (int32) inside a section.
constexpr int kBeginHour = 4;
// Byte offsets of the four time fields within a 28-byte section; the grid never touches the
// section's other bytes.
constexpr int kBeginMinute = 8;
constexpr int kEndHour = 16;
constexpr int kEndMinute = 20;

// Kinds in the order of the columns, with their mask bits.
constexpr std::array<int, 3> kKindBits = {1, 4, 2}; // General, Detect, Alarm
// The only mask bits the grid shows or changes.
constexpr int kKindMask = 1 | 2 | 4;

// The index matches the combo item data and the day index, with 0 as Sunday; the eighth entry is
// AllDays (7).
const char *const kWeekdays[] = {
    QT_TRANSLATE_NOOP("CWeekSectionGrid", "Sunday"),   QT_TRANSLATE_NOOP("CWeekSectionGrid", "Monday"),
    QT_TRANSLATE_NOOP("CWeekSectionGrid", "Tuesday"),  QT_TRANSLATE_NOOP("CWeekSectionGrid", "Wednesday"),
    QT_TRANSLATE_NOOP("CWeekSectionGrid", "Thursday"), QT_TRANSLATE_NOOP("CWeekSectionGrid", "Friday"),
    QT_TRANSLATE_NOOP("CWeekSectionGrid", "Saturday"), QT_TRANSLATE_NOOP("CWeekSectionGrid", "All days"),
};

} // namespace

CWeekSectionGrid::CWeekSectionGrid(CConfigPageBase *page, int scheduleOffset)
    : QObject(page)
    , m_page(page)
    , m_offset(scheduleOffset)
{
    m_weekLabel = formChild<QLabel>(page, QStringLiteral("labelWeek"));
    m_week = formChild<QComboBox>(page, QStringLiteral("comboBoxWeek"));
    // Replaces whatever items the form itself gave the combo box.
    m_week->clear();
    for (int i = 0; i < 8; ++i)
        m_week->addItem(QCoreApplication::translate("CWeekSectionGrid", kWeekdays[i]), i);
    for (const char *name : {"labelGeneral", "labelDetect", "labelAlarm"})
        m_headers.append(formChild<QLabel>(page, QLatin1String(name)));
    const char *const boxNames[] = {"checkBoxGeneral%1", "checkBoxDetect%1", "checkBoxAlarm%1"};
    for (int s = 0; s < Sections; ++s) {
        m_labels.append(formChild<QLabel>(page, QStringLiteral("labelTimeSection%1").arg(s + 1)));
        m_begins.append(formChild<QTimeEdit>(page, QStringLiteral("timeEditBeginTime%1").arg(s + 1)));
        m_ends.append(formChild<QTimeEdit>(page, QStringLiteral("timeEditEndTime%1").arg(s + 1)));
        for (const char *boxName : boxNames)
            m_kinds.append(formChild<QCheckBox>(page, QString::fromLatin1(boxName).arg(s + 1)));
        // Rows 5 and 6 (s = 4 and 5) are hidden but still bound.
        if (s >= 4) {
            m_labels.last()->hide();
            m_begins.last()->hide();
            m_ends.last()->hide();
            for (int k = 0; k < 3; ++k)
                m_kinds.at(s * 3 + k)->hide();
        }
    }
    // Connected only after the items are added, so filling the empty combo box, which changes its
    // current index, does not store rows.
    connect(m_week, &QComboBox::currentIndexChanged, this, &CWeekSectionGrid::onWeekChanged);
}

int CWeekSectionGrid::today()
{
    // dayOfWeek gives 1 for Monday through 7 for Sunday; the modulo turns Sunday into 0 and leaves
    // the other days unchanged.
    return QDate::currentDate().dayOfWeek() % 7; // Sunday = 0
}

int CWeekSectionGrid::sectionAt(int day, int section) const
{
    // Each day is 6 × 28 = 168 bytes. For example, day 2, section 3 lies at offset + 336 + 84 =
    // offset + 420.
    return m_offset + day * DayBytes + section * SectionBytes;
}

int CWeekSectionGrid::maskAt(int day, int section) const
{
    // The masks start 7 × 168 = 1176 bytes after the sections, one int32 each. For example, day 2,
    // section 3 is at offset + 1176 + (12 + 3) × 4 = offset + 1236.
    return m_offset + MaskBytes + (day * Sections + section) * 4;
}

bool CWeekSectionGrid::daysIdentical() const
{
    const char *r = m_page->record();
    // The record must reach the end of the last mask, at offset + 1344; a record that is absent or
    // shorter never counts as identical.
    if (!r || m_offset + MaskBytes + Days * Sections * 4 > m_page->recordSize())
        return false;
    for (int d = 1; d < Days; ++d) {
        if (std::memcmp(r + sectionAt(0, 0), r + sectionAt(d, 0), DayBytes) != 0
            || std::memcmp(r + maskAt(0, 0), r + maskAt(d, 0), Sections * 4) != 0)
            return false;
    }
    return true;
}

void CWeekSectionGrid::fill()
{
    // Without the flag, the setCurrentIndex calls below would store the rows still on screen into
    // the freshly received record.
    m_filling = true;
    m_shownDay = today();
    m_week->setCurrentIndex(m_shownDay);
    if (daysIdentical()) {
        m_shownDay = AllDays;
        m_week->setCurrentIndex(AllDays);
    }
    // Shows today even under "All days"; with identical days any day looks the same.
    showDay(today());
    m_filling = false;
}

void CWeekSectionGrid::showDay(int day)
{
    for (int s = 0; s < Sections; ++s) {
        const int at = sectionAt(day, s);
        m_begins[s]->setTime(QTime(m_page->readInt(at + kBeginHour), m_page->readInt(at + kBeginMinute)));
        int endHour = m_page->readInt(at + kEndHour);
        int endMinute = m_page->readInt(at + kEndMinute);
        // QTime cannot hold 24:00, so the device's end of day is shown as 23:59.
        if (endHour == 24) { // the end of the day
            endHour = 23;
            endMinute = 59;
        }
        m_ends[s]->setTime(QTime(endHour, endMinute));
        const int mask = m_page->readInt(maskAt(day, s));
        for (int k = 0; k < 3; ++k)
            m_kinds[s * 3 + k]->setChecked(mask & kKindBits[k]);
    }
}

void CWeekSectionGrid::storeDay(int day, bool endOfDay)
{
    for (int s = 0; s < Sections; ++s) {
        const int at = sectionAt(day, s);
        const QTime begin = m_begins[s]->time();
        const QTime end = m_ends[s]->time();
        m_page->writeInt(at + kBeginHour, begin.hour());
        m_page->writeInt(at + kBeginMinute, begin.minute());
        // 23:59 is how the end of the day shows: a section that ended at 24:00 keeps it,
        // and "All days" stores it as 24:00 unless the day held 23:59 itself.
        const bool shownAsEndOfDay = end.hour() == 23 && end.minute() == 59;
        const bool heldEndOfDay =
            m_page->readInt(at + kEndHour) == 24 && m_page->readInt(at + kEndMinute) == 0;
        const bool held2359 = m_page->readInt(at + kEndHour) == 23 && m_page->readInt(at + kEndMinute) == 59;
        // A shown 23:59 becomes 24:00 when the record held 24:00, or when the call comes from a
        // save under "All days" and the day did not hold 23:59. Otherwise 23:59 is stored as it
        // stands.
        if (shownAsEndOfDay && (heldEndOfDay || (endOfDay && !held2359))) {
            m_page->writeInt(at + kEndHour, 24);
            m_page->writeInt(at + kEndMinute, 0);
        } else {
            m_page->writeInt(at + kEndHour, end.hour());
            m_page->writeInt(at + kEndMinute, end.minute());
        }
        // Bits the grid does not show go back as they came.
        int mask = m_page->readInt(maskAt(day, s)) & ~kKindMask;
        for (int k = 0; k < 3; ++k) {
            if (m_kinds[s * 3 + k]->isChecked())
                mask |= kKindBits[k];
        }
        m_page->writeInt(maskAt(day, s), mask);
    }
}

void CWeekSectionGrid::onWeekChanged(int index)
{
    // Ignores selections made during fill, and index −1 from a cleared combo box.
    if (m_filling || index < 0)
        return;
    // Picking the day already shown skips the store. Leaving "All days" copies the rows into all
    // seven days, with end-of-day conversion off.
    if (index != m_shownDay) {
        if (m_shownDay == AllDays) {
            for (int d = 0; d < Days; ++d)
                storeDay(d, false);
        } else {
            storeDay(m_shownDay, false);
        }
    }
    // "All days" shows Sunday's rows, which fill only selects when every day matches Sunday.
    showDay(index == AllDays ? 0 : index);
    m_shownDay = index;
}

void CWeekSectionGrid::storeForSave()
{
    // Reads the combo box again instead of trusting m_shownDay. An index outside 0 to 7 stores
    // nothing.
    m_shownDay = m_week->currentIndex();
    if (m_shownDay == AllDays) {
        for (int d = 0; d < Days; ++d)
            storeDay(d, true);
    } else if (m_shownDay >= 0 && m_shownDay < Days) {
        storeDay(m_shownDay, false);
    }
}

bool CWeekSectionGrid::sectionTimesValid() const
{
    // Sections with no kind checked are never tested, hidden rows included. Equal begin and end
    // times fail.
    for (int s = 0; s < Sections; ++s) {
        const bool any =
            m_kinds[s * 3]->isChecked() || m_kinds[s * 3 + 1]->isChecked() || m_kinds[s * 3 + 2]->isChecked();
        if (any && m_begins[s]->time() >= m_ends[s]->time())
            return false;
    }
    return true;
}

void CWeekSectionGrid::setSectionsEnabled(bool enabled)
{
    for (int s = 0; s < Sections; ++s) {
        m_labels[s]->setEnabled(enabled);
        m_begins[s]->setEnabled(enabled);
        m_ends[s]->setEnabled(enabled);
        for (int k = 0; k < 3; ++k)
            m_kinds[s * 3 + k]->setEnabled(enabled);
    }
}

// Also switches the selector, its label and the headers, beyond the rows that setSectionsEnabled
// covers.
void CWeekSectionGrid::setModeEnabled(bool enabled)
{
    setSectionsEnabled(enabled);
    m_weekLabel->setEnabled(enabled);
    m_week->setEnabled(enabled);
    for (QLabel *h : std::as_const(m_headers))
        h->setEnabled(enabled);
}

void CWeekSectionGrid::setAlarmColumnVisible(bool visible)
{
    m_alarmVisible = visible;
    m_headers[2]->setVisible(visible);
    // Touches the alarm boxes of the first four rows; rows 5 and 6 stay hidden.
    for (int s = 0; s < 4; ++s)
        m_kinds[s * 3 + 2]->setVisible(visible);
}
