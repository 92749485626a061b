#ifndef CTESTSTEPS_H
#define CTESTSTEPS_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// One step of a test script, parsed once: "<verb> <argument>", the argument also read as
// "<target>=<value>" and as space-separated words.
struct TestStepCall
{
    explicit TestStepCall(const QString &command);

    // Words from..to of the argument as it reads (negative: counted from the end).
    QString words(int from, int to = -1) const { return argument.section(QLatin1Char(' '), from, to); }
    QString word(int index) const { return words(index, index); }

    QString verb;
    QString argument;
    QString target;
    QString value;
    // The main window the script runs in.
    QWidget *window = nullptr;
    // Appends a line to the run log.
    std::function<void(const QString &)> log;
};

// Handler of a step: false while a waiting step has to be tried again.
using TestStepHandler = std::function<bool(const TestStepCall &)>;

struct TestStep
{
    QString verb;
    // "verb ARGUMENTS: what it does", as `zul --test-steps` prints it.
    QString usage;
    TestStepHandler handler;
};

// The steps a test script may use; the program and the pages register theirs.
class CTestSteps
{
public:
    // Adds rows; a row of a verb already known takes its place.
    static void add(const QList<TestStep> &rows);
    static const TestStep *find(const QString &verb);
    // Every step's usage, one a line, in the order they were added.
    static QString usage();

private:
    static QList<TestStep> &rows();
};

#endif // CTESTSTEPS_H
