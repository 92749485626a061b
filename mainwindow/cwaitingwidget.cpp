/*
 * Builds a frameless dialog that counts down from a given number of seconds beside a wrapped
 * message. start() resets the count and runs a one-second timer, and timerEvent lowers the count
 * and refreshes the label each tick. When the count reaches zero, timerEvent stops the timer,
 * hides the dialog and emits sig_timeout(). stop() and Cancel end the count without that signal;
 * Cancel also hides the box. m_timerId is 0 whenever no countdown runs, and both isCounting() and
 * timerEvent rely on that.
 */
#include "mainwindow/cwaitingwidget.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimerEvent>
#include <QToolButton>

CWaitingWidget::CWaitingWidget(int seconds, const QString &text, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_labelContent(new QLabel(this))
    , m_labelTimer(new QLabel(this))
    , m_cancel(new QToolButton(this))
    , m_total(seconds)
    , m_remaining(seconds)
{
    resize(478, 68);
    setAutoFillBackground(false);
    setWindowTitle(QString());
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    m_labelContent->setObjectName(QStringLiteral("labelContent"));
    m_labelContent->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labelContent->setWordWrap(true);
    grid->addWidget(m_labelContent, 0, 0, 1, 2);
    m_labelTimer->setObjectName(QStringLiteral("labelTimer"));
    m_labelTimer->setMaximumWidth(90);
    grid->addWidget(m_labelTimer, 0, 2);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(6);
    m_cancel->setMinimumSize(80, 25);
    m_cancel->setText(tr("Cancel"));
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 1, 0, 1, 3);

    setObjectName(QStringLiteral("CWaitingWidget"));
    m_labelContent->setText(text);
    // Shows the full count before start() is called.
    showRemaining();
    m_cancel->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    // Tall enough for every line of a wrapped text.
    resize(width(), qMax(height(), grid->totalHeightForWidth(width())));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        // Centres on the primary screen's whole geometry, not its available area.
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }
    connect(m_cancel, &QToolButton::clicked, this, &CWaitingWidget::onCancel);
}

void CWaitingWidget::showRemaining()
{
    m_labelTimer->setText(QStringLiteral("%1(%2)").arg(m_remaining).arg(tr("Seconds")));
}

bool CWaitingWidget::start()
{
    // Every start counts from the full total again, even after a stop or a timeout.
    m_remaining = m_total;
    // Killing the old timer first keeps a second start from running two timers at once.
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = startTimer(1000);
    return true;
}

bool CWaitingWidget::stop()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
    m_remaining = 0;
    return true;
}

void CWaitingWidget::setContentText(const QString &text)
{
    m_labelContent->setText(text);
}

// Cancelling hides the box without emitting sig_timeout(), so no timeout action runs.
void CWaitingWidget::onCancel()
{
    stop();
    hide();
}

void CWaitingWidget::timerEvent(QTimerEvent *event)
{
    // Events of other timers, or ones arriving after stop() has cleared the id, go to the base
    // class.
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QDialog::timerEvent(event);
        return;
    }
    // With 3 seconds the label shows 2, 1, then 0, and at 0 the box hides and signals.
    --m_remaining;
    showRemaining();
    if (m_remaining < 1) {
        killTimer(m_timerId);
        m_timerId = 0;
        hide();
        emit sig_timeout();
    }
}
