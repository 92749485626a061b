#ifndef CCUTCELLTIPS_H
#define CCUTCELLTIPS_H

#include <QObject>

class QAbstractItemView;

// Tooltips of a view's cells that are too narrow for their text: such a cell names its
// text whole; a cell that shows it whole has no tooltip. The tips live as long as the view.
class CCutCellTips : public QObject
{
    Q_OBJECT

public:
    // Gives view's cut cells their tooltips.
    static void install(QAbstractItemView *view);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CCutCellTips(QAbstractItemView *view);

    QAbstractItemView *m_view;
};

#endif // CCUTCELLTIPS_H
