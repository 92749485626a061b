#ifndef CMESSAGEBOX_H
#define CMESSAGEBOX_H

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>

class CWrappedLabel;
class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

// The program's modal question box: a dialog laid over the parent window that paints
// the window dimmed (or, centred on it / on the desktop, the size of the panel), and a
// child panel with rounded corners, centred on the dialog, holding the icon, the text
// and the buttons.
//
// The text is plain: a path, name, reason or file content reads as written, no markup is
// interpreted, no picture loaded, no link offered. The panel fits the screen it shows on
// whatever the text: a text taller than the room the screen leaves scrolls, the buttons
// stay on the screen; of a very long text the box shows the first MostShownCharacters.
//
// The static functions return the index of the clicked button in the order the
// buttons were added (0, 1 or 2; empty texts for buttons 1 and 2 add no button).
// Escape, closing the box or its panel, and any other way of ending the box without
// a button give -1, which no button has; callers treat it as cancel. The default-button
// number, when it names an added button (0..2), makes that button the default one that
// Enter clicks; -1 (or a number with no button) means Enter clicks nothing. The
// escape-button number is accepted for the callers' sake but Escape always gives -1.
class CMessageBox : public QDialog
{
    Q_OBJECT

public:
    // Result of a box ended without a button.
    static constexpr int NoButtonResult = -1;
    // The most of a text the box shows ("…" in place of the rest).
    static constexpr qsizetype MostShownCharacters = 20000;

    CMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::NoButton,
                QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint,
                bool centerOnParent = false);
    // Empty box covering parent.
    explicit CMessageBox(QWidget *parent);
    ~CMessageBox() override;

    static int information(QWidget *parent, const QString &title, const QString &text,
                           const QString &button0Text = QString(), const QString &button1Text = QString(),
                           const QString &button2Text = QString(), int defaultButtonNumber = 0,
                           int escapeButtonNumber = -1, bool centerOnParent = false);
    static int warning(QWidget *parent, const QString &title, const QString &text,
                       const QString &button0Text = QString(), const QString &button1Text = QString(),
                       const QString &button2Text = QString(), int defaultButtonNumber = 0,
                       int escapeButtonNumber = -1, bool centerOnParent = false);
    static int question(QWidget *parent, const QString &title, const QString &text,
                        const QString &button0Text = QString(), const QString &button1Text = QString(),
                        const QString &button2Text = QString(), int defaultButtonNumber = 0,
                        int escapeButtonNumber = -1, bool centerOnParent = false);
    static int showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                       const QString &button0Text, const QString &button1Text, const QString &button2Text,
                       int defaultButtonNumber, int escapeButtonNumber, bool centerOnParent);

    void setText(const QString &text);
    void setIcon(QMessageBox::Icon icon);
    QMessageBox::Icon icon() const { return m_icon; }
    void setIconPixmap(const QPixmap &pixmap);
    void addButton(QAbstractButton *button, QDialogButtonBox::ButtonRole role);
    QPushButton *addButton(const QString &text, QDialogButtonBox::ButtonRole role);
    void removeButton(QAbstractButton *button);
    QAbstractButton *clickedButton() const;

    // The custom button Enter clicks, or null.
    void setDefaultButton(QPushButton *button);
    QPushButton *defaultButton() const;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void _q_buttonClicked(QAbstractButton *button);

private:
    void buildChildren(const QString &title, const QString &text);
    void placeBox();
    // Bounds the text to the room the screen leaves it beside the icon, and its height to
    // the room the screen leaves the panel: a taller text scrolls.
    void boundText();
    // Whether the box lies over the whole parent (else it is the panel's size, centred).
    bool coversParent() const;
    void centrePanel();
    void updatePanelMask();
    bool handlePanelKey(QKeyEvent *event);
    static int cornerRadius();

    QFrame *m_panel = nullptr;
    CWrappedLabel *m_label = nullptr;
    QScrollArea *m_textArea = nullptr;
    QLabel *m_iconLabel = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QList<QAbstractButton *> m_customButtons;
    QAbstractButton *m_clickedButton = nullptr;
    QPointer<QPushButton> m_defaultButton;
    QPixmap m_covered; // the covered widget as it looked when the box showed
    bool m_centerOnParent = false;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
};

#endif // CMESSAGEBOX_H
