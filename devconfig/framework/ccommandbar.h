#ifndef CCOMMANDBAR_H
#define CCOMMANDBAR_H

#include <QList>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;

// The row of a configuration page's Apply, OK and Cancel buttons. It lies at the bottom
// right of its page, the same place on every page, whatever the page's own layout; the
// page's layout keeps room below its fields for it. The buttons share one width: at least
// ButtonWidth, wider when a caption (a longer translation) needs it.
class CCommandBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 80;
    static constexpr int ButtonHeight = 35;
    static constexpr int Margin = 10;

    // Takes the buttons (null ones skipped) out of their layouts into the page's bar, made
    // on the first call; later calls add to it.
    static CCommandBar *dock(QWidget *page, const QList<QAbstractButton *> &buttons);
    // The bar of a page, or null.
    static CCommandBar *of(const QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CCommandBar(QWidget *page);
    void fitButtons();
    void place();
    void reserveRoom();

    QWidget *m_page = nullptr;
    QHBoxLayout *m_row = nullptr;
};

#endif // CCOMMANDBAR_H
