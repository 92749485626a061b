/*
 * Dialog that edits the record periods of one weekday in its own copy of a PYX_KalendoTimeInfo and
 * can copy that day to other days. The constructor collects each period's start, end and three
 * type boxes from the form by object name. showEvent fills these from the copy. onBtnOK writes
 * them back, copies the day to every ticked weekday and accepts, after which the caller reads the
 * copy with getTimeInfo. Cancel closes without touching the copy.
 */
#include "ckalendoperiodwidget.h"

#include "kalendotime.h"
#include "ui_ckalendoperiodwidget.h"

#include "widgets/cwindowdragger.h"
#include "widgets/windowmask.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTime>

using kalendotime::secondsOf;
using kalendotime::timeOf;

namespace {

constexpr int kTitleHeight = 35;

} // namespace

CKalendoPeriodWidget::CKalendoPeriodWidget(const PYX_KalendoTimeInfo *info, int day, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::CKalendoPeriodWidget>())
    , m_info(*info)
    , m_day(day)
{
    ui->setupUi(this);
    new CWindowDragger(this);
    setWindowTitle(tr("Record Plan Time"));
    // Form object names are 1-based; findChild returns null for a name that is not there.
    for (int p = 1; p <= kalendotime::kPeriods; ++p) {
        m_starts << findChild<QTimeEdit *>(QStringLiteral("timeEditStartTime_%1").arg(p));
        m_ends << findChild<QTimeEdit *>(QStringLiteral("timeEditEndTime_%1").arg(p));
        m_normal << findChild<QCheckBox *>(QStringLiteral("checkBoxNormal_%1").arg(p));
        m_motion << findChild<QCheckBox *>(QStringLiteral("checkBoxMontion_%1").arg(p));
        m_alarm << findChild<QCheckBox *>(QStringLiteral("checkBoxAlarm_%1").arg(p));
    }
    // Index 0 is Sunday, the same index m_day uses for m_info.days.
    m_weekDays = {ui->checkBoxSunday,   ui->checkBoxMonday, ui->checkBoxTuesday, ui->checkBoxWednesday,
                  ui->checkBoxThursday, ui->checkBoxFriday, ui->checkBoxSaturday};
    // The edited day is ticked and locked, so it is always among the days written.
    if (day >= 0 && day < kalendotime::kDays) {
        m_weekDays.at(day)->setChecked(true);
        m_weekDays.at(day)->setEnabled(false);
    }
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CKalendoPeriodWidget::onBtnOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CKalendoPeriodWidget::onBtnCancel);
    connect(ui->checkBoxAllWeek, &QCheckBox::stateChanged, this, &CKalendoPeriodWidget::onSelectAllWeek);
}

CKalendoPeriodWidget::~CKalendoPeriodWidget() = default;

int CKalendoPeriodWidget::getTimeInfo(PYX_KalendoTimeInfo *out) const
{
    *out = m_info;
    // Copies the edited info out and returns 1 in every case.
    return 1;
}

void CKalendoPeriodWidget::showEvent(QShowEvent *event)
{
    // A day outside 0 to 6 leaves the fields as the form set them.
    if (m_day >= 0 && m_day < kalendotime::kDays) {
        const PYX_KalendoDay &day = m_info.days[m_day];
        for (int p = 0; p < kalendotime::kPeriods; ++p) {
            const PYX_KalendoPeriod &period = day.periods[p];
            m_starts.at(p)->setTime(timeOf(period.start));
            m_ends.at(p)->setTime(timeOf(period.end));
            m_normal.at(p)->setChecked(period.typeFlags & kalendotime::Normal);
            m_motion.at(p)->setChecked(period.typeFlags & kalendotime::Motion);
            m_alarm.at(p)->setChecked(period.typeFlags & kalendotime::Alarm);
        }
    }
    QDialog::showEvent(event);
}

void CKalendoPeriodWidget::onBtnOK()
{
    if (m_day >= 0 && m_day < kalendotime::kDays) {
        PYX_KalendoDay &day = m_info.days[m_day];
        for (int p = 0; p < kalendotime::kPeriods; ++p) {
            PYX_KalendoPeriod &period = day.periods[p];
            period.start = secondsOf(m_starts.at(p)->time());
            period.end = secondsOf(m_ends.at(p)->time());
            // A partly checked box counts as checked.
            period.typeFlags = (m_alarm.at(p)->checkState() != Qt::Unchecked ? kalendotime::Alarm : 0)
                               + (m_motion.at(p)->checkState() != Qt::Unchecked ? kalendotime::Motion : 0)
                               + (m_normal.at(p)->checkState() != Qt::Unchecked ? kalendotime::Normal : 0);
        }
        // Every other ticked day gets a whole copy of the edited day's periods, which replaces
        // what that day had.
        for (int d = 0; d < kalendotime::kDays; ++d)
            if (d != m_day && m_weekDays.at(d)->checkState() != Qt::Unchecked)
                m_info.days[d] = day;
    }
    accept();
}

void CKalendoPeriodWidget::onBtnCancel()
{
    // Closing a dialog rejects it, and m_info stays as copied.
    close();
}

void CKalendoPeriodWidget::onSelectAllWeek(int state)
{
    // The edited day's box stays as it is; every other day follows the all-week box, where any
    // state above 0, partial included, counts as ticked.
    for (int d = 0; d < kalendotime::kDays; ++d)
        if (d != m_day)
            m_weekDays.at(d)->setChecked(state > 0);
}

void CKalendoPeriodWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The window is frameless, so the dialog paints its own 35-pixel title band: a grey gradient,
    // a thin shade below it and the window title centred in bold.
    const QRect band(1, 1, width() - 2, kTitleHeight);
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, QColor(233, 233, 233));
    gradient.setColorAt(1, QColor(158, 158, 158));
    painter.fillRect(band, gradient);
    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, kTitleHeight, width() - 2, 3), Qt::gray);
    painter.setOpacity(1);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter, windowTitle());
    painter.end();
    QDialog::paintEvent(event);
}

void CKalendoPeriodWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The mask is rebuilt from the new size on each resize, so the rounded outline follows the
    // window.
    setMask(roundedWindowMask(size(), 15));
}
