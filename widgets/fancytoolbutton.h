#ifndef FANCYTOOLBUTTON_H
#define FANCYTOOLBUTTON_H

#include <QToolButton>

// A large side-bar button that paints itself: a band fading in under the mouse, a
// darker band while pressed or checked, its action's icon with a drop shadow, and for
// a titled action ("titledAction", "heading", "subtitle" properties) a heading above
// and a subtitle below the icon.
class FancyToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    static constexpr int FadeDuration = 125;
    static constexpr int IconSide = 62;

    explicit FancyToolButton(QWidget *parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float value);

    // From now on the button's visibility no longer follows its action.
    void setVisibleForced(bool visible);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Alpha of the hover band for a fader level.
    static int hoverAlpha(float fader) { return int(40 * fader); }
    // The rectangle the icon is centred in.
    QRect iconRect() const;

public slots:
    void actionChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isTitled() const;
    void animateFader(float endValue);

    float m_fader = 0.0f;
    bool m_forced = false;
};

#endif // FANCYTOOLBUTTON_H
