#ifndef CWEEKSECTIONGRID_H
#define CWEEKSECTIONGRID_H

#include <QList>
#include <QObject>
#include <QTime>

class CConfigPageBase;
class QCheckBox;
class QComboBox;
class QLabel;
class QTimeEdit;

// The weekday selector and six section rows of a week schedule kept in a page's
// record: seven days of six sections at `scheduleOffset`, then seven days of six
// section type masks (1 general, 2 alarm, 4 detect). Rows 5 and 6 are hidden but
// are filled, stored and checked like the others.
class CWeekSectionGrid : public QObject
{
    Q_OBJECT
public:
    static constexpr int Days = 7;
    static constexpr int Sections = 6;
    static constexpr int AllDays = 7;
    static constexpr int SectionBytes = 28;
    static constexpr int DayBytes = Sections * SectionBytes;
    static constexpr int MaskBytes = Days * DayBytes; // the masks follow the sections

    // Takes the selector, headers and section rows of the page's form by their names.
    CWeekSectionGrid(CConfigPageBase *page, int scheduleOffset);

    // On a reply: picks the shown day (today, or "All days" when every day is the same)
    // and shows today's sections. Never stores the rows.
    void fill();
    // Stores the rows before a save; with "All days" into every day.
    void storeForSave();
    // Begin before end for every section with a kind checked.
    bool sectionTimesValid() const;
    void setSectionsEnabled(bool enabled);
    // The selector, its label and the column headers besides the rows.
    void setModeEnabled(bool enabled);
    void setAlarmColumnVisible(bool visible);
    int shownDay() const { return m_shownDay; }
    QComboBox *weekCombo() const { return m_week; }

    static int today();

private slots:
    void onWeekChanged(int index);

private:
    int sectionAt(int day, int section) const;
    int maskAt(int day, int section) const;
    void showDay(int day);
    void storeDay(int day, bool endOfDay);
    bool daysIdentical() const;

    CConfigPageBase *m_page;
    int m_offset;
    QLabel *m_weekLabel = nullptr;
    QComboBox *m_week = nullptr;
    QList<QLabel *> m_headers; // General, Detect, Alarm
    QList<QLabel *> m_labels;
    QList<QCheckBox *> m_kinds; // three a section: General, Detect, Alarm
    QList<QTimeEdit *> m_begins;
    QList<QTimeEdit *> m_ends;
    int m_shownDay = 0;
    bool m_filling = false;
    bool m_alarmVisible = true;
};

#endif // CWEEKSECTIONGRID_H
