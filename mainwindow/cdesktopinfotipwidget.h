#ifndef CDESKTOPINFOTIPWIDGET_H
#define CDESKTOPINFOTIPWIDGET_H

#include <QPointer>
#include <QWidget>

class QLabel;
class QMenu;
class QMovie;

// A small always-on-top badge on the desktop with the number of unprocessed alarms and an
// animated alarm picture that runs while the number is above zero. A double click opens
// the alarm information page; the tip is dragged by the left button (its place is kept in
// the settings) and hidden from its own context menu or from the tray menu. While a modal
// window of the program is up the tip steps aside, so nothing lies over the dimmed program.
class CDesktopInfoTipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDesktopInfoTipWidget(QWidget *parent = nullptr);
    ~CDesktopInfoTipWidget() override;

    QLabel *countLabel() const { return m_labelInfo; }
    QMovie *movie() const { return m_movie; }
    bool isShownFlag() const { return m_shown; }
    QMenu *contextMenu() const { return m_menu; }

    // Keeps the tip where the operator last dragged it (from the settings), else in the
    // free room of the window's tab band, following the window while it moves.
    void placeFor(QWidget *mainWindow);
    // Whether the operator has put the tip somewhere (then it stays there).
    bool isPlacedByOperator() const;

signals:
    void showFunction(int id);
    void setActionText(const QString &text);

public slots:
    void onUpdateUnprocessedInfoNum(int total, int unprocessed);
    void onSetAlarmTipWidget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_labelMovie;
    QLabel *m_labelInfo;
    QMovie *m_movie;
    QMenu *m_menu = nullptr;
    bool m_shown = true;
    bool m_dragged = false;
    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_place;
    QPoint m_operatorPlace;
    bool m_hasOperatorPlace = false;
    bool m_hiddenForModal = false;

    void placeNow();
    void followModalWindows();
};

#endif // CDESKTOPINFOTIPWIDGET_H
