#ifndef CORELOG_H
#define CORELOG_H

#include <QLoggingCategory>

// Messages of settings, paths, version checks and the other core services.
Q_DECLARE_LOGGING_CATEGORY(lcCore)

// Turns the debug messages of the program's own categories (zul.*) off; rules given in
// QT_LOGGING_RULES still win, so they can be asked for.
void quietDebugByDefault();

// Every message of the program's own categories (zul.*) goes on as VisibleText shows a name:
// a file name in it cannot steer the terminal, turn the line around or begin a line of its
// own. Qt's messages are left as they are.
void showMessagesVisibly();

#endif // CORELOG_H
