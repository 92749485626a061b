/*
 * Dialog for the begin and end rules of daylight saving time. Each rule is given either as a
 * calendar date or as month, week of month and weekday, together with a time. setDSTRules copies
 * the two rules in and shows the matching kind of fields. The Week radio button switches the kind
 * through onSelectWeek. getDSTRules hands back the stored copies, which onSaveConfig refills from
 * whichever kind of fields is visible.
 */
#include "devconfig/system/cdstsettingdlg.h"

#include "ui_cdstsettingdlg.h"

#include <QDate>
#include <QToolButton>

#include <algorithm>

namespace {

// Month names; fill gives them item data 1..12, so index + 1 is the month.
const char *const kMonths[] = {
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "January"),   QT_TRANSLATE_NOOP("CDSTSettingDlg", "February"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "March"),     QT_TRANSLATE_NOOP("CDSTSettingDlg", "April"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "May"),       QT_TRANSLATE_NOOP("CDSTSettingDlg", "June"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "July"),      QT_TRANSLATE_NOOP("CDSTSettingDlg", "August"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "September"), QT_TRANSLATE_NOOP("CDSTSettingDlg", "October"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "November"),  QT_TRANSLATE_NOOP("CDSTSettingDlg", "December")};
// Week-of-month names, where index + 1 is the rule's week value. Week 0 marks a date rule, as
// setDSTRules reads it.
const char *const kWeeks[] = {
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "First"), QT_TRANSLATE_NOOP("CDSTSettingDlg", "Second"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Third"), QT_TRANSLATE_NOOP("CDSTSettingDlg", "Fourth"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Last")};
// Weekdays from Sunday, so a rule's day 0..6 is the combo index directly.
const char *const kDays[] = {
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Sunday"),   QT_TRANSLATE_NOOP("CDSTSettingDlg", "Monday"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Tuesday"),  QT_TRANSLATE_NOOP("CDSTSettingDlg", "Wednesday"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Thursday"), QT_TRANSLATE_NOOP("CDSTSettingDlg", "Friday"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Saturday")};

// Adds each text translated in the dialog's context, with item data counting up from firstData.
template <size_t N>
void fill(QComboBox *box, const char *const (&texts)[N], int firstData)
{
    for (size_t i = 0; i < N; ++i)
        box->addItem(QCoreApplication::translate("CDSTSettingDlg", texts[i]),
                     firstData + static_cast<int>(i));
}

// The rule's date, or the fallback day of the current year when it names none.
QDate ruleDate(const PYX_DSTRuleInfo &rule, int fallbackMonth)
{
    // Day 0 is read as the 1st, so a rule with only a month still forms a valid date. Example:
    // month 3 and day 0 give the 1st of March of the rule's year. An invalid result, such as one
    // with year 0, falls back to the 1st of fallbackMonth this year.
    const QDate date(rule.year, rule.month, rule.day == 0 ? 1 : rule.day);
    return date.isValid() ? date : QDate(QDate::currentDate().year(), fallbackMonth, 1);
}

// Returns -1 (no selection) for an index outside the combo, so an out-of-range rule value clears
// the combo instead of leaving a stale choice.
int indexWithin(int index, const QComboBox *box)
{
    return index >= 0 && index < box->count() ? index : -1;
}

} // namespace

// Fills the combos and shows the date fields. Both date edits start from the member rules through
// ruleDate, with May and October as the fallback months.
CDSTSettingDlg::CDSTSettingDlg(QWidget *parent)
    : CBoxDialog(QStringLiteral("CDSTSettingDlg"), parent)
    , ui(std::make_unique<Ui::CDSTSettingDlg>())
{
    ui->setupUi(this);
    setWindowTitle(tr("DST Setting"));
    // Closed only through OK and Cancel.
    closeButton()->hide();
    ui->gridLayout->setContentsMargins(10, 50, 10, 20);
    for (QComboBox *box : {ui->comboBoxMonthBegin, ui->comboBoxMonthEnd})
        fill(box, kMonths, 1);
    for (QComboBox *box : {ui->comboBoxIndexBegin, ui->comboBoxIndexEnd})
        fill(box, kWeeks, 1);
    for (QComboBox *box : {ui->comboBoxWeekBegin, ui->comboBoxWeekEnd})
        fill(box, kDays, 0);
    ui->timeEditBegin->setDisplayFormat(QStringLiteral("hh:mm"));
    ui->timeEditEnd->setDisplayFormat(QStringLiteral("hh:mm"));
    ui->toolButtonOK->setObjectName(QStringLiteral("NormalControlButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("NormalControlButton"));
    // Empty rules name a date: one kind of fields shows, as for any rules handed in.
    ui->radioButtonDate->setChecked(true);
    showKind(false);
    setDates();
    connect(ui->radioButtonWeek, &QRadioButton::toggled, this, &CDSTSettingDlg::onSelectWeek);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &QDialog::accept);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &QDialog::reject);
    // Once the fields hold their texts: the form's size where they fit, more where not.
    resize(521, 234);
}

CDSTSettingDlg::~CDSTSettingDlg() = default;

// Date edits show for date rules and the three combos per side for week rules; the time edits show
// for both.
void CDSTSettingDlg::showKind(bool byWeek)
{
    ui->dateEditBegin->setVisible(!byWeek);
    ui->dateEditEnd->setVisible(!byWeek);
    for (QComboBox *box : {ui->comboBoxMonthBegin, ui->comboBoxIndexBegin, ui->comboBoxWeekBegin,
                           ui->comboBoxMonthEnd, ui->comboBoxIndexEnd, ui->comboBoxWeekEnd})
        box->setVisible(byWeek);
}

void CDSTSettingDlg::setDates()
{
    ui->dateEditBegin->setDate(ruleDate(m_begin, 5));
    ui->dateEditEnd->setDate(ruleDate(m_end, 10));
}

// Copies both rules and shows them; a null for either leaves the dialog unchanged. A non-zero week
// on the begin rule decides the kind for both sides.
void CDSTSettingDlg::setDSTRules(const PYX_DSTRuleInfo *begin, const PYX_DSTRuleInfo *end)
{
    if (!begin || !end)
        return;
    m_begin = *begin;
    m_end = *end;
    const bool byWeek = m_begin.week != 0;
    {
        // Blocked so that checking Week here does not run onSelectWeek, which would repeat
        // showKind and setDates.
        const QSignalBlocker blocker(ui->radioButtonWeek);
        ui->radioButtonWeek->setChecked(byWeek);
        ui->radioButtonDate->setChecked(!byWeek);
    }
    showKind(byWeek);
    // Months are set for both kinds; the week and weekday combos only for week rules. Weekday
    // values above 6 show as Saturday.
    ui->comboBoxMonthBegin->setCurrentIndex(indexWithin(m_begin.month - 1, ui->comboBoxMonthBegin));
    ui->comboBoxMonthEnd->setCurrentIndex(indexWithin(m_end.month - 1, ui->comboBoxMonthEnd));
    if (byWeek) {
        ui->comboBoxIndexBegin->setCurrentIndex(indexWithin(m_begin.week - 1, ui->comboBoxIndexBegin));
        ui->comboBoxIndexEnd->setCurrentIndex(indexWithin(m_end.week - 1, ui->comboBoxIndexEnd));
        ui->comboBoxWeekBegin->setCurrentIndex(indexWithin(std::min(m_begin.day, 6), ui->comboBoxWeekBegin));
        ui->comboBoxWeekEnd->setCurrentIndex(indexWithin(std::min(m_end.day, 6), ui->comboBoxWeekEnd));
    }
    setDates();
    ui->timeEditBegin->setTime(QTime(m_begin.hour, m_begin.minute, 0));
    ui->timeEditEnd->setTime(QTime(m_end.hour, m_end.minute, 0));
}

// A null for either pointer writes nothing.
void CDSTSettingDlg::getDSTRules(PYX_DSTRuleInfo *begin, PYX_DSTRuleInfo *end) const
{
    if (!begin || !end)
        return;
    *begin = m_begin;
    *end = m_end;
}

// Switching to week fields seeds the weekday combos from the stored rules, capped at Saturday,
// while the month and week combos keep their items. setDates then resets both date edits to the
// stored rules either way, dropping unsaved date edits.
void CDSTSettingDlg::onSelectWeek(bool byWeek)
{
    showKind(byWeek);
    if (byWeek) {
        ui->comboBoxWeekBegin->setCurrentIndex(indexWithin(std::min(m_begin.day, 6), ui->comboBoxWeekBegin));
        ui->comboBoxWeekEnd->setCurrentIndex(indexWithin(std::min(m_end.day, 6), ui->comboBoxWeekEnd));
    }
    setDates();
}

// Reads the visible kind of fields into both rules. Week rules take month, week and weekday from
// the combo indexes. Date rules take month and day from the date edit, with week 0. Both then take
// the year from the date edit and the hour and minute from the time edit, and the dialog is
// accepted.
void CDSTSettingDlg::onSaveConfig()
{
    const bool byWeek = ui->radioButtonWeek->isChecked();
    struct Row
    {
        PYX_DSTRuleInfo *rule;
        QComboBox *month;
        QComboBox *week;
        QComboBox *day;
        QDateEdit *date;
        QTimeEdit *time;
    };
    const Row rows[] = {
        {&m_begin, ui->comboBoxMonthBegin, ui->comboBoxIndexBegin, ui->comboBoxWeekBegin, ui->dateEditBegin,
         ui->timeEditBegin},
        {&m_end, ui->comboBoxMonthEnd, ui->comboBoxIndexEnd, ui->comboBoxWeekEnd, ui->dateEditEnd,
         ui->timeEditEnd},
    };
    for (const Row &r : rows) {
        if (byWeek) {
            r.rule->month = r.month->currentIndex() + 1;
            r.rule->week = r.week->currentIndex() + 1;
            r.rule->day = r.day->currentIndex();
        } else {
            r.rule->month = r.date->date().month();
            r.rule->week = 0;
            r.rule->day = r.date->date().day();
        }
        // The year always comes from the date edit, hidden or not, so a week rule keeps the year
        // that edit shows.
        r.rule->year = r.date->date().year();
        r.rule->hour = r.time->time().hour();
        r.rule->minute = r.time->time().minute();
    }
    accept();
}
