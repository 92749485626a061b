#ifndef CALARMSETWIDGET_H
#define CALARMSETWIDGET_H

#include <QWidget>

// The device tree beside one alarm linkage form per alarm kind, in tabs.
class CALarmSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CALarmSetWidget(QWidget *parent = nullptr);
};

#endif // CALARMSETWIDGET_H
