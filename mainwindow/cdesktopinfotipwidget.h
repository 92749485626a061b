#ifndef CDESKTOPINFOTIPWIDGET_H
#define CDESKTOPINFOTIPWIDGET_H

#include <QWidget>

class QLabel;
class QMenu;
class QMovie;

// A small always-on-top badge on the desktop with the number of unprocessed alarms and an
// animated alarm picture that runs while the number is above zero. A double click opens
// the alarm information page; the tip is dragged by the left button and hidden from its
// own context menu or from the tray menu.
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
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_labelMovie;
    QLabel *m_labelInfo;
    QMovie *m_movie;
    QMenu *m_menu = nullptr;
    bool m_shown = true;
};

#endif // CDESKTOPINFOTIPWIDGET_H
