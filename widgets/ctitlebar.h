#ifndef CTITLEBAR_H
#define CTITLEBAR_H

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QRect>

class QToolButton;

// Title-bar frame with minimise, maximise and close buttons and a painted title. It
// moves the window it controls when dragged, and a double-click toggles maximising.
// Subclasses decide what minimising, maximising and closing mean.
class CTitleBar : public QFrame
{
    Q_OBJECT

public:
    // The bar becomes a child of window, the window it moves.
    explicit CTitleBar(QWidget *window);
    ~CTitleBar() override;

    void loadSkin(const QString &skinFolder);

    QString title() const { return m_title; }
    void setTitleColor(const QColor &color);
    QColor titleColor() const { return m_titleColor; }
    void setTitleAlignment(Qt::Alignment alignment);
    Qt::Alignment titleAlignment() const { return m_titleAlignment; }
    void setLogo(const QPixmap &logo);

    bool isMaximized() const { return m_maximised; }
    // Hides the minimise button and, together with it, the double-click.
    void setMinButtonHidden(bool hidden);

    // A follower's window stays docked to the right of this bar's window while dragging.
    void setFollower(CTitleBar *follower);
    CTitleBar *follower() const { return m_follower; }
    void moveFollowerWindow(int x, int y);

    QWidget *controlledWindow() const { return m_window; }
    QToolButton *minButton() const { return m_minButton; }
    QToolButton *maxButton() const { return m_maxButton; }
    QToolButton *closeButton() const { return m_closeButton; }

public slots:
    void setTitle(const QString &title);
    virtual void onMinimal() = 0;
    virtual void onMaxNormal(bool maximise) = 0;
    void onMaxNormal();
    virtual void onClose() = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool m_maximised = false;
    QRect m_normalGeometry;

private:
    void moveFollower();

    QColor m_titleColor = Qt::black;
    QString m_title = QStringLiteral("test title");
    Qt::Alignment m_titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPixmap m_logo;
    bool m_pressed = false;
    QPoint m_windowAtPress;
    QPoint m_cursorAtPress;
    QSize m_buttonSize = QSize(20, 20);
    QPointer<QWidget> m_window;
    QToolButton *m_minButton = nullptr;
    QToolButton *m_maxButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    bool m_followEnabled = true;
    CTitleBar *m_follower = nullptr;
    bool m_doubleClickDisabled = false;
    // A press may hand the drag to the window system once; the window's own move
    // events then keep the follower docked.
    bool m_systemMoveTried = false;
    bool m_systemMoving = false;
};

#endif // CTITLEBAR_H
