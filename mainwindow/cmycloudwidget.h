#ifndef CMYCLOUDWIDGET_H
#define CMYCLOUDWIDGET_H

#include <QWidget>

class QLineEdit;
class QToolButton;

// The cloud account form: server address and port, user name and password, and an OK
// button. The form has no behaviour of its own.
class CMyCloudWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CMyCloudWidget(QWidget *parent = nullptr);

    QLineEdit *lineEditServerAddr = nullptr;
    QLineEdit *lineEditServerPort = nullptr;
    QLineEdit *lineEditUserName = nullptr;
    QLineEdit *lineEditPassword = nullptr;
    QToolButton *toolButtonOK = nullptr;
};

#endif // CMYCLOUDWIDGET_H
