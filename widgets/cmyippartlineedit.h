#ifndef CMYIPPARTLINEEDIT_H
#define CMYIPPARTLINEEDIT_H

#include <QLineEdit>

class QIntValidator;

// One number (0 to 255) of an IPv4 address edit.
class CMyIpPartLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    CMyIpPartLineEdit(QWidget *parent, int index);

    void setNextPart(CMyIpPartLineEdit *next) { m_next = next; }
    CMyIpPartLineEdit *nextPart() const { return m_next; }
    int index() const { return m_index; }

signals:
    // key is Qt::Key_Left or Qt::Key_Right, index the part that is to take the focus.
    void keyPressLeftOrRight(int key, int index);

public slots:
    void text_edited(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void focusNextPart();

    CMyIpPartLineEdit *m_next = nullptr;
    int m_index;
    QIntValidator *m_validator = nullptr;
};

#endif // CMYIPPARTLINEEDIT_H
