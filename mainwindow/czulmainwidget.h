#ifndef CZULMAINWIDGET_H
#define CZULMAINWIDGET_H

#include "mainwindow/stabinfo.h"
#include "widgets/czulmainbackwidget.h"

#include <QMap>
#include <QMargins>
#include <QPointer>
#include <QSystemTrayIcon>

class CBottomWidget;
class CHomeWidget;
class CMainTabBar;
class QStackedLayout;

// The program's main window, and every window made by dragging a tab out of a window (a
// sub window). Each has a tab bar, a stack of function pages and its own home page. The
// window registers the function pages by number; onSelectedFuction(int) is the single
// entry point through which any page is opened.
class CZULMainWidget : public CZULMainBackWidget
{
    Q_OBJECT

public:
    CZULMainWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {}, bool subWindow = false);
    ~CZULMainWidget() override;

    // Window flags of a new window: the native frame only when the settings ask for it.
    static Qt::WindowFlags windowFlagsFromSettings();
    // The first geometry (of the window's inside) on a screen's available area: size (the
    // saved one, else the default window size), never smaller than minimum, and with the
    // window's frame never larger than the area, centred in it.
    static QRect firstGeometry(const QRect &available, const QSize &size, const QSize &minimum = QSize(),
                               const QMargins &frame = QMargins());

    void showWithState(int windowStatus);
    int isSubWindow() const { return m_subWindow ? 1 : 0; }

    int addFunction(int number, const QString &name, const QIcon &icon, bool openTab, bool closable);
    int addFunctionWidget(QWidget *page, const QString &name, const QIcon &icon, bool openTab, bool closable,
                          int number);

    CMainTabBar *tabBar() const { return m_tabBar; }
    CHomeWidget *homeWidget() const { return m_home; }
    QStackedLayout *pageStack() const { return m_stack; }
    CBottomWidget *bottomWidget() const { return m_bottom; }
    bool isRegistered(int number) const { return m_functions.contains(number); }
    sTabInfo function(int number) const { return m_functions.value(number); }
    QList<int> registeredNumbers() const { return m_functions.keys(); }
    // The page the window shows now, or null.
    QWidget *currentPage() const;

    // Mode of the close question: 0 a sub window (never asked), 2 the main window after
    // "Yes", 1 otherwise.
    int closePrompt();
    // The close button's shut-down without its question, as when the session ends
    // (SIGTERM, Ctrl+C): the main window closes as after "Yes".
    void closeUnasked();
    // Queues the operator's Logout entry in the client log.
    static void writeLogoutEntry();

    // Places the window, before it is shown, at its first geometry on available (see
    // firstGeometry); once a window manager has framed it, the frame too lies on the area.
    void placeOnScreen(const QRect &available, const QSize &size);

public slots:
    void onSelectedFuction(int number);
    void onCommand(int command);
    void onDropWidget(const sTabInfo &info, int action);
    void onWidgetRemoved(int position);
    void OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason);
    void onConfig(long deviceId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerFunctions();
    void recordShownPage(QWidget *page, int number);

    CMainTabBar *m_tabBar = nullptr;
    QStackedLayout *m_stack = nullptr;
    CBottomWidget *m_bottom = nullptr;
    CHomeWidget *m_home = nullptr;
    QMap<int, sTabInfo> m_functions;
    // Pages shown in this window and the tab that shows each.
    QMap<QWidget *, int> m_shownPages;
    bool m_subWindow;
    // The close question counts as answered "Yes".
    bool m_closeAnswered = false;
    // The area the window's frame is fitted into once it is first shown (then invalid).
    QRect m_frameArea;
};

#endif // CZULMAINWIDGET_H
