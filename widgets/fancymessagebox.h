#ifndef FANCYMESSAGEBOX_H
#define FANCYMESSAGEBOX_H

#include <QLabel>
#include <QPointer>
#include <QStringList>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The program-wide toast: one frameless, always-on-top label window that fades a short
// text (a line, or a few) in, holds it and fades it out over three seconds, then hides
// (without a compositing manager it shows opaque for that time, without fading). The text
// is plain: markup in it reads as written. A line wider than the screen the toast shows on
// is broken into lines that fit it, a text taller than that screen shows the lines that
// fit, the last ending in "…", and the toast lies within that screen. It lies over the
// window that raised it, clear of that window's inputs, and takes no click, key or focus.
// It ends with the window it lies over; a dialog that closes while its toast shows hands
// the toast to the window that stays, so a message raised just before the close is seen. A window opened while the toast shows (a dialog over the page that raised
// it) moves the toast clear of it: the toast never covers that window's buttons.
//
// The toast is a GUI-thread widget. showMessage may be called from any thread: off the
// GUI thread it only emits signal_message, which reaches slot_message queued on the GUI
// thread. Instance() creates the toast only on the GUI thread; called from another
// thread before the toast exists it returns null and has the GUI thread create it. The
// start-up code therefore calls Instance() early, before worker threads run.
class FancyMessageBox : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit FancyMessageBox(QWidget *parent = nullptr);
    explicit FancyMessageBox(const QString &text, QWidget *parent = nullptr);
    ~FancyMessageBox() override;

    // Shows text in the toast; callable from any thread.
    static void showMessage(const QString &text);
    // The window that stays once the dialog closing has gone: its parent's window, else
    // the window it was opened over, else the largest other window shown; null when none.
    static QWidget *windowAfter(const QWidget *closing);
    // The toast, created on the first call made in the GUI thread (see above).
    static FancyMessageBox *Instance();
    // Deletes the toast (GUI thread only).
    static void UnInstance();

    // Where a toast of size goes over area (a window's frame, global): the middle of the
    // part its screen shows when that covers none of the inputs, else the nearest free row
    // there, else beside the window; on that screen wherever the window lies.
    static QPoint freePlace(const QRect &area, const QSize &size, const QList<QRect> &inputs);
    // The global rectangles of a window's visible, enabled inputs.
    static QList<QRect> inputRects(const QWidget *window);
    static bool isInput(const QWidget *widget);

    // The text's lines as the toast draws them.
    QStringList shownLines() const { return m_lines; }

    qreal opacity() const;
    void setOpacity(qreal opacity);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signal_message(const QString &text);
    // A message has been put on the screen (emitted on the GUI thread, once a message).
    void shown(const QString &text);

public slots:
    void slot_message(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupWindow();
    void showText(const QString &text, int pointSize);
    // The window a message concerns (see showText); null when the program shows none.
    QWidget *raisingWindow() const;
    void placeOver(QWidget *window);
    // Moves the toast clear of window, newly shown; hides it where no place is clear.
    void moveClearOf(const QWidget *window);
    // Ends the fade at once, out of sight.
    void vanish();
    void startFade();
    // See-through and fading while a compositing manager runs, else opaque.
    void followCompositing();
    // 10 points scaled by the reference caption height of 22 px.
    static int scaledPointSize();

    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    QPropertyAnimation *m_fadeAnimation = nullptr;
    // The window the toast lies over.
    QPointer<QWidget> m_owner;
    // The windows shown while the toast shows, kept clear of until the next message.
    QList<QPointer<const QWidget>> m_shownMeanwhile;
    // The text as it shows: its lines, broken to fit the screen.
    QStringList m_lines;
};

#endif // FANCYMESSAGEBOX_H
