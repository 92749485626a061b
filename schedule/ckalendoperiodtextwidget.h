#ifndef CKALENDOPERIODTEXTWIDGET_H
#define CKALENDOPERIODTEXTWIDGET_H

#include <QWidget>

#include <memory>

namespace Ui {
class CKalendoPeriodTextWidget;
}

// Hour ruler above the week plan's day bars: the hours 0 to 24 over ticks that line up
// with the bars' hour lines, a short tick at each half hour.
class CKalendoPeriodTextWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMargin = 6;

    explicit CKalendoPeriodTextWidget(QWidget *parent = nullptr);
    ~CKalendoPeriodTextWidget() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::CKalendoPeriodTextWidget> ui;
};

#endif // CKALENDOPERIODTEXTWIDGET_H
