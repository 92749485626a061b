#ifndef SCHEDULEFAILURE_H
#define SCHEDULEFAILURE_H

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcSchedule)

// Collects the results of a run of library writes: the first result that is not above 0
// is the failure shown in place of the success toast.
class ScheduleFailure
{
public:
    // Returns result, so a caller can go on using it.
    int judge(int result)
    {
        if (result <= 0 && !m_failed) {
            m_failed = true;
            m_first = result;
        }
        return result;
    }
    bool failed() const { return m_failed; }
    int firstResult() const { return m_first; }
    // The failure text: "Save Fail nRet=<first failing result>".
    QString text() const;
    // Toasts the failure text, or success when every result was good; any thread.
    void report(const QString &success) const;

private:
    bool m_failed = false;
    int m_first = 1;
};

#endif // SCHEDULEFAILURE_H
