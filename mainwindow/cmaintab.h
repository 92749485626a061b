#ifndef CMAINTAB_H
#define CMAINTAB_H

#include "mainwindow/stabinfo.h"

#include <QPoint>
#include <QWidget>

class QToolButton;

// One tab of the main tab bar: a tall checkable button with the page's icon and label, a
// small close button on closable tabs, and the start of a drag that carries the page out
// of its window.
class CMainTab : public QWidget
{
    Q_OBJECT

public:
    explicit CMainTab(QWidget *parent = nullptr);

    QToolButton *button() const { return m_button; }
    QToolButton *closeButton() const { return m_closeButton; }
    const sTabInfo &tabInfo() const { return m_info; }
    void setTabInfo(const sTabInfo &info) { m_info = info; }

    // Whether a left-button move from the press position to pos starts a drag.
    bool canStartDrag(const QPoint &pos, Qt::MouseButtons buttons) const;
    // What follows the end of a drag: a drag that ended with the move action or with none
    // takes the page out of the window.
    void finishDrag(Qt::DropAction result);

signals:
    void clicked(bool checked);
    void closed(QToolButton *button);
    void dropWidget(const sTabInfo &info, int action);

public slots:
    void onClosed();
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag();

    QToolButton *m_button;
    QToolButton *m_closeButton;
    QPoint m_pressPos;
    sTabInfo m_info;
};

#endif // CMAINTAB_H
