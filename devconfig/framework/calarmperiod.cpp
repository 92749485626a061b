/*
 * Edits a week's alarm schedule in a modal dialog, where each day has time sections with an enable
 * flag and begin and end hours and minutes. setTimePreiod copies the caller's schedule in, keeps a
 * backup and shows today. The week list picks one day or "All days"; "All days" shows Sunday and
 * writes every edit to all days. Each edit is normalised and written straight into the schedule,
 * so the painted time line follows as the user types. OK checks the shown sections and emits
 * getAlarmPeriod, while Cancel or Escape puts the backup back.
 */
#include "devconfig/framework/calarmperiod.h"

#include "ui_calarmperiod.h"

#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// Sunday comes first so that a list index matches QDate's dayOfWeek() % 7. The constructor adds
// entries 0 to AllDays from this table, with the day number as item data.
const char *const kDays[] = {
    QT_TRANSLATE_NOOP("CAlarmPeriod", "Sunday"),   QT_TRANSLATE_NOOP("CAlarmPeriod", "Monday"),
    QT_TRANSLATE_NOOP("CAlarmPeriod", "Tuesday"),  QT_TRANSLATE_NOOP("CAlarmPeriod", "Wednesday"),
    QT_TRANSLATE_NOOP("CAlarmPeriod", "Thursday"), QT_TRANSLATE_NOOP("CAlarmPeriod", "Friday"),
    QT_TRANSLATE_NOOP("CAlarmPeriod", "Saturday"), QT_TRANSLATE_NOOP("CAlarmPeriod", "All days")};

// Minutes since midnight, for example 24:00 gives 1440 and 6:30 gives 390. Used both to compare a
// section's begin with its end and to place it on the time line.
qint64 minutesOf(qint64 hour, qint64 minute)
{
    return hour * 60 + minute;
}

} // namespace

CAlarmPeriod::CAlarmPeriod(QWidget *parent)
    : CBoxDialog(QStringLiteral("PeriodSettingDlg"), parent)
    , ui(std::make_unique<Ui::CAlarmPeriod>())
{
    ui->setupUi(this);
    setWindowTitle(tr("CAlarmPeriod"));
    // Closed through OK, Cancel or Escape only.
    closeButton()->hide();
    setModal(true);
    // Only its geometry is used: the time line is painted by the dialog.
    // The day names keep to the room left of the time line, as wide as their text needs.
    for (QLabel *day : {ui->labelSunday, ui->labelMonday, ui->labelTuesday, ui->labelWednesday,
                        ui->labelThursday, ui->labelFriday, ui->labelSaturday})
        day->resize(std::clamp(day->sizeHint().width(), day->width(), ui->widgetTimeLine->x() - day->x()),
                    day->height());
    ui->widgetTimeLine->hide();
    // Centred on the primary screen's virtual desktop. With no primary screen, the form's own
    // position is kept.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->virtualGeometry();
        move((desk.width() - width()) / 2, (desk.height() - height()) / 2);
    }

    // Each row is one section in the order begin hour, begin minute, end hour, end minute. The
    // flattened _timeEdits uses index 4*s+k, so even indexes are hours and odd ones are minutes.
    const QList<QLineEdit *> edits[] = {
        {ui->lineEditBeginHour1, ui->lineEditBeginMinter1, ui->lineEditEndHour1, ui->lineEditEndMinter1},
        {ui->lineEditBeginHour2, ui->lineEditBeginMinter2, ui->lineEditEndHour2, ui->lineEditEndMinter2},
        {ui->lineEditBeginHour3, ui->lineEditBeginMinter3, ui->lineEditEndHour3, ui->lineEditEndMinter3},
        {ui->lineEditBeginHour4, ui->lineEditBeginMinter4, ui->lineEditEndHour4, ui->lineEditEndMinter4},
        {ui->lineEditBeginHour5, ui->lineEditBeginMinter5, ui->lineEditEndHour5, ui->lineEditEndMinter5},
        {ui->lineEditBeginHour6, ui->lineEditBeginMinter6, ui->lineEditEndHour6, ui->lineEditEndMinter6}};
    _checkBoxes = {ui->checkBoxTime1, ui->checkBoxTime2, ui->checkBoxTime3,
                   ui->checkBoxTime4, ui->checkBoxTime5, ui->checkBoxTime6};
    for (const QList<QLineEdit *> &section : edits)
        _timeEdits += section;

    // Hours 0..24, minutes 0..60 before normalising; no minus sign.
    auto *hours =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^(24|[0-9]?\\d?)$")), this);
    auto *minutes =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^(60|[0-9]?\\d?)$")), this);
    // The regexes allow up to two digits, so "75" can be typed. normalise() then pulls hours above
    // 24 and minutes above 59 back into range.
    for (int i = 0; i < _timeEdits.size(); ++i)
        _timeEdits[i]->setValidator(i % 2 == 0 ? hours : minutes);

    // Sections 5 and 6 exist in the schedule but are not shown.
    for (QWidget *hidden :
         {static_cast<QWidget *>(ui->checkBoxTime5), static_cast<QWidget *>(ui->checkBoxTime6),
          static_cast<QWidget *>(ui->layoutWidget_5), static_cast<QWidget *>(ui->layoutWidget_4)})
        hidden->hide();

    ui->comboBoxWeek->clear();
    ui->comboBoxWeek->setStyleSheet(QStringLiteral("QComboBox::drop-list{height:30}"));
    for (int i = 0; i <= AllDays; ++i)
        ui->comboBoxWeek->addItem(tr(kDays[i]), i);

    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CAlarmPeriod::onbtnOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CAlarmPeriod::onbtnCancel);
    connect(ui->comboBoxWeek, &QComboBox::currentIndexChanged, this, &CAlarmPeriod::onWeekChanged);
    for (QLineEdit *edit : std::as_const(_timeEdits))
        connect(edit, &QLineEdit::textChanged, this, &CAlarmPeriod::onTimeChanged);
    for (QCheckBox *box : std::as_const(_checkBoxes))
        connect(box, &QCheckBox::stateChanged, this, &CAlarmPeriod::onTimeStateChanged);
    ui->toolButtonOK->setObjectName(QStringLiteral("NormalControlButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("NormalControlButton"));
}

CAlarmPeriod::~CAlarmPeriod() = default;

void CAlarmPeriod::setTimePreiod(const void *schedule, int flag)
{
    // A null schedule starts the dialog with every section zeroed and disabled.
    if (schedule)
        std::memcpy(&_weekSchedule, schedule, sizeof(_weekSchedule));
    else
        std::memset(&_weekSchedule, 0, sizeof(_weekSchedule));
    // The backup is what reject() restores, so Cancel or Escape undoes every live edit made since
    // this call.
    std::memcpy(&_weekScheduleBackup, &_weekSchedule, sizeof(_weekSchedule));
    m_flag = flag;
    // A new schedule replaces whatever the edits show: no check against it.
    m_shownDay = -1;
    const int today = QDate::currentDate().dayOfWeek() % 7; // Sunday = 0
    // Going through -1 makes currentIndexChanged fire even when today is already selected.
    // onWeekChanged ignores the -1 and then shows today. For example, Saturday gives 6 % 7 = 6 and
    // Sunday gives 7 % 7 = 0.
    ui->comboBoxWeek->setCurrentIndex(-1);
    ui->comboBoxWeek->setCurrentIndex(today);
}

QRect CAlarmPeriod::timeLineArea() const
{
    return ui->widgetTimeLine->geometry();
}

// Only checked sections of the shown day are tested, and only from the edits' text. A section is
// valid when its begin is not later than its end, so 10:30 to 9:00 fails (630 > 540) but 9:00 to
// 9:00 passes.
bool CAlarmPeriod::checkTimeSection() const
{
    for (int s = 0; s < PYX_DaySections; ++s) {
        if (!_checkBoxes[s]->isChecked())
            continue;
        const qint64 begin =
            minutesOf(_timeEdits[4 * s]->text().toInt(), _timeEdits[4 * s + 1]->text().toInt());
        const qint64 end =
            minutesOf(_timeEdits[4 * s + 2]->text().toInt(), _timeEdits[4 * s + 3]->text().toInt());
        if (begin > end)
            return false;
    }
    return true;
}

void CAlarmPeriod::onWeekChanged(int index)
{
    if (index < 0)
        return;
    // A bad section blocks moving to another day. Picking the same day again, or the first show
    // after setTimePreiod (m_shownDay -1), skips the check.
    if (m_shownDay >= 0 && index != m_shownDay && !checkTimeSection()) {
        // The day shown stays; nothing of it is written into another day.
        FancyMessageBox::showMessage(tr("begin time bigger than the end time"));
        // The blocker keeps the reverting setCurrentIndex from re-entering this slot.
        const QSignalBlocker block(ui->comboBoxWeek);
        ui->comboBoxWeek->setCurrentIndex(m_shownDay);
        return;
    }
    showDay(index);
}

void CAlarmPeriod::showDay(int index)
{
    // _loading keeps the setText and setChecked calls below from running onTimeChanged and
    // onTimeStateChanged. Otherwise those slots would write half-loaded edits back into the
    // schedule.
    _loading = true;
    // "All days" shows Sunday's sections as the template.
    const int day = index == AllDays ? 0 : index;
    for (int s = 0; s < PYX_DaySections; ++s) {
        const PYX_TimeSectionInfo &t = _weekSchedule[day][s];
        _timeEdits[4 * s]->setText(QString::number(t.beginHour));
        _timeEdits[4 * s + 1]->setText(QString::number(t.beginMinute));
        _timeEdits[4 * s + 2]->setText(QString::number(t.endHour));
        _timeEdits[4 * s + 3]->setText(QString::number(t.endMinute));
        _checkBoxes[s]->setChecked(t.enable != 0);
    }
    m_shownDay = index;
    update();
    _loading = false;
}

void CAlarmPeriod::normalise()
{
    // Text is set only when it differs, so an edit already in range is left untouched.
    auto set = [](QLineEdit *edit, const QString &text) {
        if (edit->text() != text)
            edit->setText(text);
    };
    for (int s = 0; s < PYX_DaySections; ++s) {
        for (int k = 0; k < 4; ++k) {
            QLineEdit *edit = _timeEdits[4 * s + k];
            if (edit->text().isEmpty())
                set(edit, QStringLiteral("0"));
            const int value = edit->text().toInt();
            const bool hour = k % 2 == 0;
            // An hour above 24 becomes 24:00. For example, begin hour "30" with minute "15" ends
            // as 24:00, since 24 is only valid with minute 0.
            if (hour && value > 24) {
                set(edit, QStringLiteral("24"));
                set(_timeEdits[4 * s + k + 1], QStringLiteral("0"));
            } else if (!hour && value > 59) {
                set(edit, QStringLiteral("59"));
            } else if (hour && value == 24) {
                set(_timeEdits[4 * s + k + 1], QStringLiteral("0"));
            }
        }
    }
}

// Writes the shown edits into the schedule. For "All days" it writes into every day from 0 to
// PYX_WeekDays-1. With timesToo false, only the enable flags follow the check boxes, because the
// times did not change.
void CAlarmPeriod::record(bool timesToo)
{
    if (m_shownDay < 0)
        return;
    const int first = m_shownDay == AllDays ? 0 : m_shownDay;
    const int last = m_shownDay == AllDays ? PYX_WeekDays - 1 : m_shownDay;
    for (int d = first; d <= last; ++d) {
        for (int s = 0; s < PYX_DaySections; ++s) {
            PYX_TimeSectionInfo &t = _weekSchedule[d][s];
            t.enable = _checkBoxes[s]->isChecked() ? 1 : 0;
            if (!timesToo)
                continue;
            t.beginHour = _timeEdits[4 * s]->text().toInt();
            t.beginMinute = _timeEdits[4 * s + 1]->text().toInt();
            t.endHour = _timeEdits[4 * s + 2]->text().toInt();
            t.endMinute = _timeEdits[4 * s + 3]->text().toInt();
        }
    }
}

void CAlarmPeriod::onTimeChanged(const QString &)
{
    if (_loading)
        return;
    // _loading is set during normalise() so that its own setText calls do not re-enter this slot.
    // It is cleared before record(), which must run.
    _loading = true;
    normalise();
    _loading = false;
    record(true);
    update();
}

void CAlarmPeriod::onTimeStateChanged(int)
{
    if (_loading)
        return;
    record(false);
    update();
}

void CAlarmPeriod::onbtnOK()
{
    if (!checkTimeSection()) {
        FancyMessageBox::showMessage(tr("begin time bigger than the end time"));
        return;
    }
    if (m_shownDay == AllDays) {
        // With "All days" shown, Sunday's first four sections are copied into Monday through
        // Saturday before the dialog closes.
        for (int d = 1; d < PYX_WeekDays; ++d) {
            for (int s = 0; s < 4; ++s) {
                const PYX_TimeSectionInfo &sunday = _weekSchedule[0][s];
                PYX_TimeSectionInfo &t = _weekSchedule[d][s];
                t.enable = sunday.enable;
                t.beginHour = sunday.beginHour;
                t.beginMinute = sunday.beginMinute;
                t.endHour = sunday.endHour;
                t.endMinute = sunday.endMinute;
            }
        }
    }
    accept();
    // Emitted after accept(), so a receiver reads the schedule as it was confirmed.
    emit getAlarmPeriod();
}

void CAlarmPeriod::onbtnCancel()
{
    reject();
}

// Also reached through Escape, since QDialog routes it to reject(). Any way of closing other than
// OK therefore restores the backup.
void CAlarmPeriod::reject()
{
    std::memcpy(&_weekSchedule, &_weekScheduleBackup, sizeof(_weekSchedule));
    CBoxDialog::reject();
}

void CAlarmPeriod::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    // The placeholder's geometry is read once the dialog is shown and laid out. Until then
    // _lineWidth is not positive and drawTimeLine draws nothing.
    updateTimeLineGeometry();
}

void CAlarmPeriod::updateTimeLineGeometry()
{
    const QRect g = ui->widgetTimeLine->geometry();
    _lineLeft = g.x();
    _lineRight = g.x() + g.width();
    _lineTop = g.y();
    _lineBottom = g.y() + g.height();
    _lineWidth = g.width();
    // Seven rows, one per day, and twelve two-hour columns. Integer steps leave a remainder, which
    // the last row and column absorb because their far edge is the real border. For example, a
    // height of 143 gives a step of 20 and a last row of 23.
    const int rowStep = (_lineBottom - _lineTop) / 7;
    const int columnStep = (_lineRight - _lineLeft) / 12;
    for (int r = 0; r < 7; ++r)
        _rowY[r] = _lineTop + r * rowStep;
    _rowY[7] = _lineBottom;
    for (int i = 0; i < 12; ++i)
        _columnX[i] = _lineLeft + i * columnStep;
    _columnX[12] = _lineRight;
}

void CAlarmPeriod::paintEvent(QPaintEvent *event)
{
    CBoxDialog::paintEvent(event);
    QPainter painter(this);
    drawTimeLine(painter);
}

void CAlarmPeriod::drawTimeLine(QPainter &painter) const
{
    if (_lineWidth <= 0)
        return;
    const int l = _lineLeft;
    const int r = _lineRight;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Clears the area to white first, so removed or disabled sections vanish on the next paint.
    painter.fillRect(QRect(l, _lineTop, r - l + 1, _lineBottom - _lineTop + 1), QColor(255, 255, 255));
    // Pen width 0 draws cosmetic one-pixel lines.
    painter.setPen(QPen(QColor(0, 128, 0), 0));
    for (int d = 0; d < PYX_WeekDays; ++d) {
        for (const PYX_TimeSectionInfo &t : _weekSchedule[d]) {
            if (!t.enable)
                continue;
            // Scales minutes to pixels across the full day. For example, with a width of 240, 6:00
            // maps to l + 360*240/1440 = l + 60, and 24:00 maps to the right border.
            qint64 xb = l + minutesOf(t.beginHour, t.beginMinute) * _lineWidth / 1440;
            qint64 xe = l + minutesOf(t.endHour, t.endMinute) * _lineWidth / 1440;
            if (xb > xe)
                continue;
            // The end stops at the right border; a begin before the day starts left of it.
            xe = std::min<qint64>(xe, r);
            xb = std::max<qint64>(xb, qint64(l) - 100000);
            // Fills the row between its grid lines, leaving the lines at _rowY[d] and _rowY[d+1]
            // for the black grid drawn afterwards.
            for (int y = _rowY[d] + 1; y < _rowY[d + 1]; ++y)
                painter.drawLine(int(xb), y, int(xe), y);
        }
    }
    painter.setPen(QPen(QColor(0, 0, 0), 0));
    for (int y : _rowY)
        painter.drawLine(l, y, r, y);
    painter.drawLine(l, _lineTop, l, _lineBottom);
    for (int d = 0; d < 7; ++d) {
        // Hour ticks 7 pixels long hang from each row's top line at the eleven inner column
        // positions.
        for (int i = 1; i <= 11; ++i)
            painter.drawLine(_columnX[i], _rowY[d], _columnX[i], _rowY[d] + 7);
    }
    painter.drawLine(r, _lineTop, r, _lineBottom);
}
