#ifndef CDECODERFUNCBAR_H
#define CDECODERFUNCBAR_H

#include <QFrame>

class QToolButton;

// A scheme tool bar (save, save as, tour plan) that no window of the program shows.
class CDecoderFuncBar : public QFrame
{
    Q_OBJECT

public:
    explicit CDecoderFuncBar(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override { return QSize(300, 52); }

signals:
    void savePreProgram();
    void saveAsPreProgram();
    void addTourPlan();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_buttons[3];
};

#endif // CDECODERFUNCBAR_H
