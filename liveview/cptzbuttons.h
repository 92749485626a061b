#ifndef CPTZBUTTONS_H
#define CPTZBUTTONS_H

#include <QFrame>
#include <QPolygon>

class CCommandButton;

// The PTZ direction pad: eight ring sectors and a disabled centre, nine command buttons
// stacked on one another, each masked to its own polygon.
class CPTZButtons : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kWidth = 94;
    static constexpr int kHeight = 91;
    static constexpr int kOuterRadius = 46;
    static constexpr int kInnerRadius = 20;

    explicit CPTZButtons(QWidget *parent);

    // Sector polygons in creation order: up, up-right, right, down-right, down, down-left,
    // left, up-left, then the centre.
    static QPolygon sectorPolygon(int sector);
    CCommandButton *button(int sector) const { return m_buttons[sector]; }

signals:
    void clicked(int command, int pressed);

private:
    CCommandButton *m_buttons[9] = {};
};

#endif // CPTZBUTTONS_H
