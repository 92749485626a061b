#ifndef CBOTTOMWIDGET_H
#define CBOTTOMWIDGET_H

#include <QWidget>

class QLabel;

// A status strip with a user name and a time. Every window keeps one under its pages,
// hidden; it shows its initial texts only.
class CBottomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBottomWidget(QWidget *parent = nullptr);

    QLabel *labelUserTag = nullptr;
    QLabel *labelUser = nullptr;
    QLabel *labelTimeTag = nullptr;
    QLabel *labelTime = nullptr;
};

#endif // CBOTTOMWIDGET_H
