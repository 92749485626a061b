#ifndef CALARMINFOWIDGET_H
#define CALARMINFOWIDGET_H

#include "widgets/cdropwidget.h"

#include <QList>
#include <QModelIndex>

class QComboBox;
class QResizeEvent;
class QShowEvent;
class QTableView;
class QToolButton;

// The alarm list page: the shared alarm list as a read-only table, a counter of
// unprocessed and all alarms that marks every alarm processed when clicked, and
// a button that empties the list. The rows and counters live in CModelManager;
// the page only shows them and asks the manager to change them.
class CAlarmInfoWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CAlarmInfoWidget(QWidget *parent = nullptr);

    // The alarm-list size offered by the basic settings; kept only.
    void setMaxAlarmInfoNum(int count);
    int maxAlarmInfoNum() const { return m_maxAlarmInfoNum; }

public slots:
    void onUpdateAlarmNum(int total, int unprocessed);
    void onProcessAllInfo();
    void onItemDoubleClicked(const QModelIndex &index);
    void onLogsNumChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Widens the needs by the cells of rows first to last.
    void measureRows(int first, int last);
    // Measures every row again (after rows went away).
    void remeasure();
    void fitColumns();

    QTableView *m_table;
    // Per column, the width its heading and its widest cell need.
    QList<int> m_needs;
    bool m_measuredShown = false; // measured in the font and style of the shown page
    QToolButton *m_counter;
    int m_maxAlarmInfoNum;
};

#endif // CALARMINFOWIDGET_H
