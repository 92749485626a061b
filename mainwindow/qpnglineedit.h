#ifndef QPNGLINEEDIT_H
#define QPNGLINEEDIT_H

#include <QToolButton>

class QLineEdit;

// A picture button laid into the left edge of a line edit, optionally with a checkable
// button at its right edge (the "show password" eye) whose clicks are forwarded.
class QPngLineEdit : public QToolButton
{
    Q_OBJECT

public:
    QPngLineEdit(void *unused, QLineEdit *edit, const QString &iconName, bool withRightButton,
                 int unusedNumber, const QString &rightIconName);

    QToolButton *rightButton() const { return m_rightButton; }

signals:
    void clickedRightBtn(bool checked);

private:
    QToolButton *m_rightButton = nullptr;
};

#endif // QPNGLINEEDIT_H
