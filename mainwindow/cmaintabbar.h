#ifndef CMAINTABBAR_H
#define CMAINTABBAR_H

#include "mainwindow/stabinfo.h"
#include "widgets/ctitlebar.h"

#include <QList>
#include <QMap>

class CMainTab;
class QButtonGroup;
class QFont;
class QFrame;
class QHBoxLayout;
class QMenu;
class QMimeData;
class QToolButton;

// The band at the top of every window: product logo, one tab per open function page, a
// menu of the tabs that did not fit, update, skin, About and help buttons and the window
// buttons. It is the window's title bar too (dragging, double-click maximising), runs the
// window's close path and restarts the program after a skin change.
class CMainTabBar : public CTitleBar
{
    Q_OBJECT

public:
    // Exit code with which the event loop asks for a restart.
    static constexpr int RestartCode = 799;

    explicit CMainTabBar(QWidget *window);

    bool hasTab(int number) const { return m_tabs.contains(number); }
    int tabCount() const { return m_tabs.size(); }
    bool isDropAccepted() const { return m_dropAccepted; }
    CMainTab *tab(int number) const { return m_tabs.value(number); }
    // The current tab's number, or -1.
    int currentNumber() const;
    QList<int> shownNumbers() const;
    QList<int> hiddenNumbers() const;
    int shownWidth() const { return m_shownWidth; }
    int reservedWidth() const { return m_reservedWidth; }
    int tabWidth() const { return m_tabWidth; }

    QToolButton *hiddenTabsButton() const { return m_hiddenTabsButton; }
    QToolButton *updateButton() const { return m_updateButton; }
    QToolButton *skinButton() const { return m_skinButton; }
    QToolButton *aboutButton() const { return m_aboutButton; }
    QToolButton *helpButton() const { return m_helpButton; }
    // The free room of the band kept for the desktop alarm tip: no tab or button lies there.
    QWidget *alarmTipPlace() const { return m_alarmTipPlace; }

    // The label a tab shows for a name: a line break before the first blank from index 5
    // on in names longer than 14 characters.
    static QString tabLabel(const QString &name);

    void removeTab(int number, bool releaseSlot);
    bool activateTab(int number);
    void closeWindow(int mode);
    void setMaximized(bool maximized);

    // The menus the buttons open, built anew each time (the caller owns them).
    QMenu *buildHiddenTabsMenu();
    QMenu *buildSkinMenu();
    // How a drop of a drag from source with data is taken: the drop action, or
    // Qt::IgnoreAction when refused.
    Qt::DropAction takeDrop(QObject *source, const QMimeData *data);

signals:
    void dropWidget(const sTabInfo &info, int action);
    void selectedFunction(int number);
    void tabIsEmpty();
    void updateApp();

public:
    using CTitleBar::onMaxNormal;

public slots:
    void onMinimal() override;
    void onMaxNormal(bool maximise) override;
    void onClose() override;
    void onHelp();
    int addTab(const QString &label, const QIcon &icon = QIcon(), bool closable = false,
               QWidget *page = nullptr, int number = -1);
    void setCurrentIndex(int number);
    void onClosed(QToolButton *button);
    void onShowHidenTab();
    void onSkin();
    void onSelectSkin(const QString &skin);
    void onUpdate();
    void onAbout();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int layoutIndexFor(const CMainTab *tab) const;
    // Fits a tab's caption into it, from the given font down.
    void fitTab(CMainTab *tab, const QFont &font);
    void evenTabFonts();
    void updateHiddenTabsButton();

    int m_autoNumber = 0;
    QButtonGroup *m_group;
    QHBoxLayout *m_layout;
    QWidget *m_tabContainer;
    QMap<int, CMainTab *> m_tabs;
    int m_shownWidth = 0;
    int m_reservedWidth = 0;
    QWidget *m_alarmTipPlace = nullptr;
    QList<CMainTab *> m_shown;
    QList<CMainTab *> m_hidden;
    bool m_dropAccepted = false;
    int m_tabWidth;
    int m_tabIconSize;
    QFrame *m_logo = nullptr;
    QToolButton *m_hiddenTabsButton = nullptr;
    QToolButton *m_updateButton = nullptr;
    QToolButton *m_skinButton = nullptr;
    QToolButton *m_aboutButton = nullptr;
    QToolButton *m_helpButton = nullptr;
};

#endif // CMAINTABBAR_H
