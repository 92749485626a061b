#ifndef CNEWTITLE_H
#define CNEWTITLE_H

#include "widgets/ctitlebar.h"

#include <QPoint>

class CMainTab;
class CMainTabBar;
class QButtonGroup;
class QToolButton;

// A second title band like the main tab bar but without working tabs: skin and About
// buttons and the window buttons. Dragging it never moves its window.
class CNewTitle : public CTitleBar
{
    Q_OBJECT

public:
    explicit CNewTitle(QWidget *window);

    QToolButton *skinButton() const { return m_skinButton; }
    QToolButton *aboutButton() const { return m_aboutButton; }

public:
    using CTitleBar::onMaxNormal;

public slots:
    void onClose() override;
    void onMaxNormal(bool maximise) override;
    void onMinimal() override;
    void onAbout();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPos;
    QButtonGroup *m_group;
    QToolButton *m_skinButton = nullptr;
    QToolButton *m_aboutButton = nullptr;
    CMainTab *m_tab = nullptr;
    CMainTabBar *m_tabBar = nullptr;
};

#endif // CNEWTITLE_H
