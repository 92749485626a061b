/*
 * Helpers that build the shared pieces of the log views: sized tool buttons, a stretching filler,
 * centred cells with tooltips, a read-only row-selecting table with translated headers, and a
 * begin and end time pair covering today. Each function creates or sets up widgets for a caller,
 * which owns them through the given parent or model.
 */
#include "logs/logwidgets.h"

#include "core/cdatetimeformat.h"
#include "widgets/captionfit.h"
#include "widgets/ccutcelltips.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

QToolButton *makeLogButton(const QString &text, const QSize &size, const char *objectName, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(QLatin1String(objectName));
    // Wider than asked when a translation needs it.
    button->setFixedSize(captionWidth({button}, size.width()), size.height());
    return button;
}

// A blank widget that takes all spare width in a row of buttons, pushing the widgets after it to
// the far side.
QWidget *expandingFiller(QWidget *parent)
{
    auto *filler = new QWidget(parent);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return filler;
}

// The item has no owner until the caller puts it into a model, which then deletes it.
QStandardItem *centredCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Shown only where the cell is too narrow for the text (CCutCellTips).
    item->setToolTip(text);
    return item;
}

void setupLogTable(QTableView *table, QStandardItemModel *model, const char *context,
                   const LogColumn *columns, int count)
{
    QStringList headers;
    for (int i = 0; i < count; ++i)
        headers << QCoreApplication::translate(context, columns[i].header);
    model->setHorizontalHeaderLabels(headers);
    // Widths are set after setModel because the view's header has sections only once a model with
    // these columns is attached, and setColumnWidth on a missing section does nothing.
    table->setModel(model);
    for (int i = 0; i < count; ++i)
        table->setColumnWidth(i, columns[i].width);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Names differ at their end: a cell too narrow loses its middle and names its text whole
    // in a tooltip.
    table->setTextElideMode(Qt::ElideMiddle);
    table->setWordWrap(false);
    CCutCellTips::install(table);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

void setupTimeSpan(QDateTimeEdit *begin, QDateTimeEdit *end)
{
    // Today is read once, so begin and end fall on the same date even if midnight passes between
    // the two calls below.
    const QDate today = QDate::currentDate();
    begin->setDisplayFormat(CDateTimeFormat::format(CDateTimeFormat::language()));
    end->setDisplayFormat(CDateTimeFormat::format(CDateTimeFormat::language()));
    begin->setContextMenuPolicy(Qt::NoContextMenu);
    end->setContextMenuPolicy(Qt::NoContextMenu);
    begin->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    begin->setObjectName(QStringLiteral("dateTimeEditBegin"));
    end->setObjectName(QStringLiteral("dateTimeEditEnd"));
}
