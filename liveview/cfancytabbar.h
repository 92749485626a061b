/*
 * Declares the fading strip. fader is a Qt property so the animation can drive it, and isCollapsed
 * reports false for a locked strip whatever the stored flag says.
 */
#ifndef CFANCYTABBAR_H
#define CFANCYTABBAR_H

#include <QFrame>
#include <QPointer>

class QPropertyAnimation;

// A fading empty strip at an anchor's edge; part of the program, no window creates it.
class CFancyTabBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    explicit CFancyTabBar(QWidget *parent);

    void setAnchor(QWidget *anchor);
    void setCollapsed(bool collapsed, bool animate);
    void setLocked(bool locked);
    bool isCollapsed() const { return m_locked ? false : m_collapsed; }
    float fader() const { return m_fader; }
    void setFader(float value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void mouseEnter();

public slots:
    void onAnimationFinished(bool collapse);
    void onAnimationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void place();

    float m_fader = 1.0f;
    QPointer<QWidget> m_anchor;
    bool m_locked = false;
    // Starts collapsed, so the first size hint is 12 x 200.
    bool m_collapsed = true;
    // Child of the strip, created in the constructor.
    QPropertyAnimation *m_animation;
};

#endif // CFANCYTABBAR_H
