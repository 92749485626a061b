/*
 * Holds a process-wide registry of test steps, keyed by verb, and parses script lines into
 * TestStepCall.
 */
#include "mainwindow/cteststeps.h"

#include <algorithm>

// For "set name=a b", verb is "set", argument "name=a b", target "name" and value "a b"; a line
// with no space gets an empty argument, target and value.
TestStepCall::TestStepCall(const QString &command)
    : verb(command.section(QLatin1Char(' '), 0, 0))
    , argument(command.section(QLatin1Char(' '), 1).trimmed())
    , target(argument.section(QLatin1Char('='), 0, 0))
    , value(argument.section(QLatin1Char('='), 1))
{
}

QList<TestStep> &CTestSteps::rows()
{
    // Created on first use and shared by all static members.
    static QList<TestStep> all;
    return all;
}

void CTestSteps::add(const QList<TestStep> &rows)
{
    QList<TestStep> &all = CTestSteps::rows();
    for (const TestStep &row : rows) {
        // A replaced row keeps its original position, so usage() order reflects first
        // registration.
        auto known =
            std::find_if(all.begin(), all.end(), [&row](const TestStep &r) { return r.verb == row.verb; });
        if (known != all.end())
            *known = row;
        else
            all.append(row);
    }
}

const TestStep *CTestSteps::find(const QString &verb)
{
    for (const TestStep &row : std::as_const(rows())) {
        if (row.verb == verb)
            return &row;
    }
    return nullptr;
}

QString CTestSteps::usage()
{
    QString out;
    for (const TestStep &row : std::as_const(rows()))
        out += row.usage + QLatin1Char('\n');
    return out;
}
