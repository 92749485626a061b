#ifndef CTOURNODEWND_H
#define CTOURNODEWND_H

#include <QToolButton>

// The picture of a tour tile: the project's window split drawn in white on gray. Also
// the tile picture of the alarm link projects.
class CTourNodeWnd : public QToolButton
{
    Q_OBJECT

public:
    explicit CTourNodeWnd(QWidget *parent = nullptr);

    // The window count drawn at the next paint; no repaint is asked for.
    void setWndNum(int n) { m_wndNum = n; }
    int wndNum() const { return m_wndNum; }

    // The split lines for n windows in a w x h picture; none for a count without drawing.
    static QList<QLine> splitLines(int n, int w, int h);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_wndNum = 4;
};

#endif // CTOURNODEWND_H
