/*
 * Turns the recorded results into a toast: the translated "Save Fail" text with the first result
 * that was not above 0, or the caller's success text when there was none.
 */
#include "schedulefailure.h"

#include "widgets/fancymessagebox.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcSchedule, "zul.schedule", QtInfoMsg)

QString ScheduleFailure::text() const
{
    return QStringLiteral("%1 nRet=%2")
        .arg(QCoreApplication::translate("ScheduleFailure", "Save Fail"))
        .arg(m_first);
}

void ScheduleFailure::report(const QString &success) const
{
    FancyMessageBox::showMessage(m_failed ? text() : success);
}
