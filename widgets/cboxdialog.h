#ifndef CBOXDIALOG_H
#define CBOXDIALOG_H

#include <QDialog>

class QToolButton;
class CWindowDragger;

// The program's framed dialog: frameless, with a painted title band, rounded corners,
// its own close button and dragging by any area that no child widget covers. The
// object name is "BoxDialog_" + the dialog's name (for example "BoxDialog_CAboutDialog").
class CBoxDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBoxDialog(const QString &name, QWidget *parent = nullptr);

    QToolButton *closeButton() const { return m_closeButton; }
    int titleHeight() const { return m_titleHeight; }
    int arcRadius() const { return m_arcRadius; }
    int titleFontSize() const { return m_titleFontSize; }
    // Paints the title band with the widget's window title (also for frameless windows
    // that are not dialogs).
    static void paintTitleBand(QWidget *widget, int titleHeight, int titleFontSize);

protected slots:
    // The close button's action; cancels the dialog unless a subclass says otherwise.
    virtual void onClose();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCloseButton();

    int m_titleHeight;
    int m_arcRadius;
    int m_titleFontSize;
    QToolButton *m_closeButton;
    CWindowDragger *m_dragger;
};

#endif // CBOXDIALOG_H
