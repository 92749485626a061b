#ifndef CFANCYDIALOG_H
#define CFANCYDIALOG_H

#include <QDialog>

class CWindow;

// Dialog base of a half-transparent dark layer with a separate frameless panel with
// rounded corners centred on it; the dialog's content goes into the panel.
class CFancyDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPanelRadius = 15;

    explicit CFancyDialog(QWidget *parent = nullptr);

    CWindow *panel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centrePanel();

    CWindow *m_panel;
};

#endif // CFANCYDIALOG_H
