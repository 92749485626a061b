#ifndef CKALENDOVERSIONWIDGET_H
#define CKALENDOVERSIONWIDGET_H

#include <QWidget>

#include <memory>

namespace Ui {
class CKalendoVersionWidget;
}

// Version tab of the schedule console: Kalendo's name and version from the version file
// and its channel limit.
class CKalendoVersionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CKalendoVersionWidget(QWidget *parent = nullptr);
    ~CKalendoVersionWidget() override;

private:
    std::unique_ptr<Ui::CKalendoVersionWidget> ui;
};

#endif // CKALENDOVERSIONWIDGET_H
