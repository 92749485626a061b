#ifndef CTABWIDGET_H
#define CTABWIDGET_H

#include <QTabWidget>

// A tab widget whose tab bar is open to its owner.
class CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;
    using QTabWidget::tabBar;
};

#endif // CTABWIDGET_H
