#ifndef CITEMOPERATIONWIDGET_H
#define CITEMOPERATIONWIDGET_H

#include <QWidget>

class QHBoxLayout;

// A row of operation buttons for one table cell.
class CItemOperationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CItemOperationWidget(QWidget *parent = nullptr);

    // Appends the widget to the row and takes it over; null is ignored. The second
    // argument is kept for the callers' sake and has no effect.
    void addWidget(QWidget *widget, int = -1);

private:
    QHBoxLayout *m_layout = nullptr;
};

#endif // CITEMOPERATIONWIDGET_H
