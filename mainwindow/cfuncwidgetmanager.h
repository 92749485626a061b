#ifndef CFUNCWIDGETMANAGER_H
#define CFUNCWIDGETMANAGER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>

class CSearchDeviceThread;
class QAction;
class QDialog;
class QMenu;
class QWidget;

// The program-wide factory and keeper of the function pages: a page is built on the first
// request for its number (FunctionId) and the same object is handed out ever after. It
// also answers the user's right for a page, keeps the in-use flags of the four live
// pages, the main windows torn off the tab bar, the one LAN search thread, the snapshot
// viewer and the tray icon with its menu.
//
// GUI thread only. The pages belong to whichever window shows them; the manager does
// not delete them.
class CFuncWidgetManager : public QObject
{
    Q_OBJECT

public:
    static CFuncWidgetManager *Instance();
    static void UnInstance();
    // The manager when it exists, else null; never creates it.
    static CFuncWidgetManager *existing();

    // The page of a number, built on first use; null for a number without page.
    QWidget *getFunctionWidget(int id);
    // The page of a number when it was built already, else null.
    QWidget *builtPage(int id) const;
    // Class name of the page a number makes, or empty.
    static QString pageClassName(int id);

    // Builds the page of a number in place of its placeholder; set by the program for
    // the pages of the libraries above this one, before the page is first asked for. A
    // null maker restores the placeholder.
    using PageMaker = std::function<QWidget *(int id)>;
    static void setPageMaker(int id, PageMaker maker);

    // Builds the snapshot viewer in place of its stand-in; set by the program before the
    // manager is built. The viewer answers the invokable
    // int setCaptureInfo(long deviceId, int channel, int reason, const QString &path):
    // 0 when the picture loaded, -1 when it did not. A null maker restores the stand-in.
    using CaptureViewerMaker = std::function<QDialog *()>;
    static void setCaptureViewerMaker(CaptureViewerMaker maker);

    // Live-page slots 0 to 3 (numbers 2 to 5).
    int allocMonitor(int id);
    int releaseMonitor(int id);
    void setMonitorUsed(int slot, bool used);
    bool isMonitorUsed(int slot) const;

    // Client right index of a number, -1 when the number needs none.
    static int rightIndex(int id);
    bool hasPower(int id);

    int addSubWindow(QWidget *window);
    int closeSubWindows();
    QList<QWidget *> subWindows() const;

    CSearchDeviceThread *searchDeviceThread();
    int startSearchDevice(int timeoutMs, int option);
    // Waits until a running search has ended; the library must outlive every search.
    void waitForSearch();

    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu; }
    QAction *alarmTipAction() const { return m_alarmTipAction; }
    QDialog *captureViewer() const { return m_captureViewer; }

signals:
    void setAlarmTipWidget();
    void closeAllWidget();
    void activated(QSystemTrayIcon::ActivationReason reason);

public slots:
    void onPictureCaptured(long deviceId, int channel, int reason, const QString &path);
    void onShowVideoPicture(int deviceId, char *data, unsigned long value, int channel, int n4, int n3);
    void onSetActionText(const QString &text);

private:
    CFuncWidgetManager();
    ~CFuncWidgetManager() override;

    static CFuncWidgetManager *s_instance;

    QList<QPointer<QWidget>> m_subWindows;
    QHash<int, QPointer<QWidget>> m_pages;
    QDialog *m_captureViewer = nullptr;
    bool m_monitorUsed[4] = {false, false, false, false};
    CSearchDeviceThread *m_searchThread = nullptr;
    QAction *m_alarmTipAction = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
};

#endif // CFUNCWIDGETMANAGER_H
