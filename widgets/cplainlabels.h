#ifndef CPLAINLABELS_H
#define CPLAINLABELS_H

#include <QObject>

// Every label a program of the kit shows, its tool tips among them, shows its text as plain
// text: a name, path, reason or file content with markup in it reads as written; nothing
// is interpreted, no picture is loaded, no link is offered. A label set to rich text on
// purpose before it first shows (a link the program makes, its parts escaped) stays so.
// The kit watches the application from its start: a label left at Qt::AutoText becomes
// Qt::PlainText as it is first polished, which for a tool tip is before it takes its text.
class CPlainLabels : public QObject
{
    Q_OBJECT

public:
    // Watches the running application (once); the kit calls it as the application starts.
    static void install();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

#endif // CPLAINLABELS_H
