#ifndef ICONBUTTON_H
#define ICONBUTTON_H

#include <QToolButton>

// A small button that paints only its icon, faded by the "fader" level.
class IconButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    static constexpr int FadeDuration = 160;

    explicit IconButton(QWidget *parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float value);

    // Fades the button in or out from its current level.
    void animateShow(bool visible);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_fader = 0.0f;
};

#endif // ICONBUTTON_H
