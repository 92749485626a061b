#ifndef SIDEBAR_H
#define SIDEBAR_H

#include <QFrame>
#include <QList>
#include <QPointer>

class CColorControlWidget;
class CPtzCtrlPanel;
class QAction;
class QPropertyAnimation;

// A slide-in strip of checkable entries at the right edge of an anchor widget, whose
// entries open the PTZ and colour panels. Part of the program; no window creates it.
class SideBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    static constexpr int kRowHeight = 60;

    explicit SideBar(QWidget *parent);

    QAction *addAction(const QString &text, const QIcon &icon);
    void addAction(QAction *action);
    QList<QAction *> entries() const { return m_actions; }
    void setAnchor(QWidget *anchor);
    void setCollapsed(bool collapsed, bool animate);
    void setLocked(bool locked);
    bool isCollapsed() const { return m_locked ? false : m_collapsed; }
    void setShown(bool shown);
    bool isShownFlag() const { return m_shown; }
    float fader() const { return m_fader; }
    void setFader(float value);
    QPropertyAnimation *animation() const { return m_animation; }

    // The panels shared by every side bar of the process.
    static CPtzCtrlPanel *sharedPtzPanel();
    static CColorControlWidget *sharedColorPanel();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void itemPressed(QAction *action);
    void itemClicked(QAction *action);
    void mouseEnter();

public slots:
    void onPTZContral(bool on);
    void onColorContral(bool on);
    void onAnimationFinished(bool collapse);
    void onAnimationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *actionAt(const QPoint &pos) const;
    QRect rowRect(int row) const;
    void place();

    float m_fader = 1.0f;
    QList<QAction *> m_actions;
    QAction *m_pressed = nullptr;
    QPointer<QWidget> m_anchor;
    bool m_locked = false;
    bool m_collapsed = true;
    bool m_shown = true;
    QPropertyAnimation *m_animation;
};

#endif // SIDEBAR_H
