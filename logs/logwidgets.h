#ifndef LOGWIDGETS_H
#define LOGWIDGETS_H

#include <QSize>
#include <QString>

class QDateTimeEdit;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QWidget;

// Parts shared by the two log views.

// A column of a log table: header (translated in the view's context) and width at start.
struct LogColumn
{
    const char *header;
    int width;
};

QToolButton *makeLogButton(const QString &text, const QSize &size, const char *objectName, QWidget *parent);
QWidget *expandingFiller(QWidget *parent);
// A centred table cell that names its text whole in its tooltip.
QStandardItem *centredCell(const QString &text);
// Headers, widths, no editing, single whole-row selection, no row header, last column
// stretched, named scroll bars.
void setupLogTable(QTableView *table, QStandardItemModel *model, const char *context,
                   const LogColumn *columns, int count);
// Today from midnight to the last second, no context menu.
void setupTimeSpan(QDateTimeEdit *begin, QDateTimeEdit *end);

#endif // LOGWIDGETS_H
