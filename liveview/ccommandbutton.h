#ifndef CCOMMANDBUTTON_H
#define CCOMMANDBUTTON_H

#include <QToolButton>

// Tool button that reports the press (1) and the release (0, or its check state) of the
// left mouse button together with a command number.
class CCommandButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CCommandButton(QWidget *parent);

    void setCommandId(int command) { m_command = command; }
    int commandId() const { return m_command; }

signals:
    void clicked(int command, int pressed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_command = 0;
};

#endif // CCOMMANDBUTTON_H
