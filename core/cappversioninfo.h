#ifndef CAPPVERSIONINFO_H
#define CAPPVERSIONINFO_H

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>

// One program version, as version.txt describes it or as an update check found it.
struct AppVersionRecord
{
    QString appName;
    QString version;
    // Parsed from the version text ("V1.20.3.4.5" gives 1, 20, 3, 4, 5).
    std::array<quint32, 5> numbers{};
    // Invalid when absent or not in the form yyyyMMdd.
    QDateTime releaseDate;
    QString email;
    QString homePage;
    QString package;
    QString techSupport;
    QString whatsNew;
    bool updatable = false;
};

// The record exchanged with the client library's update check; the same layout as the
// library's own query record, zero-filled before each check.
struct UpdateCheckQuery
{
    char version[32];    // in: the version asked about; out: the newest version
    char package[128];   // out: package to install, 8-bit text
    char whatsNew[1024]; // out: what's new, 8-bit text
};
static_assert(sizeof(UpdateCheckQuery) == 1184);
static_assert(offsetof(UpdateCheckQuery, package) == 32);
static_assert(offsetof(UpdateCheckQuery, whatsNew) == 160);

// The program's own version and Kalendo's, read once from <program folder>/version.txt
// (groups "info" and "KalendoInfo"), and the update checker: a thread that asks the
// client library for a newer version about 1 s after the object is built and then
// about every 600 s. When a check finds one and the own record is updatable it emits
// farwickd(true); startUpdate() then starts the updater Farwick.
//
// The update check reaches the client library only through the checker set with
// setUpdateChecker (the application connects it to the library's update check after
// the library started); without a checker no check asks anybody. Before the library
// ends, stopChecks() must run: it stops and joins the thread at once.
class CAppVersionInfo : public QThread
{
    Q_OBJECT

public:
    // Fills the query's output fields and returns the library's answer; its low byte is
    // non-zero when a newer version exists. Called on the check thread.
    using UpdateChecker = std::function<int(UpdateCheckQuery *query)>;

    // Reads version.txt and starts the check thread. The program uses Instance().
    explicit CAppVersionInfo(QObject *parent = nullptr);
    ~CAppVersionInfo() override;

    // The program's object, created (without parent) on the first call.
    static CAppVersionInfo *Instance();
    static void UnInstance();

    static void setUpdateChecker(UpdateChecker checker);
    // Stops and joins the check thread of the program's object, if there is one, and
    // drops the checker, so that no check reaches the library afterwards.
    static void stopChecks();
    // Delay of the first check and the period of the later ones, in milliseconds, for
    // objects built afterwards (defaults 1000 and 600100).
    static void setCheckIntervals(int firstMs, int periodMs);

    // <program folder>/version.txt, found without regard to case.
    static QString versionFilePath();
    // Reads the own and Kalendo records from a version file; a missing file or key gives
    // empty texts, zero numbers, an invalid date and not updatable.
    static void readVersionFile(const QString &path, AppVersionRecord *own, AppVersionRecord *kalendo);
    // Numbers of a version text: with at least five "."-separated parts the first five,
    // read as decimal (a leading "V" removed, a part that is no number gives 0);
    // otherwise all zero.
    static std::array<quint32, 5> parseVersionNumbers(const QString &text);
    // Whether an update package name may be handed to the updater: a plain file name,
    // without path separators or "..".
    static bool isPlainPackageName(const QString &package);

    // Own record (group "info"); fixed after construction.
    const AppVersionRecord &appInfo() const { return m_app; }
    QString appName() const { return m_app.appName; }
    // Kalendo's record (group "KalendoInfo"); fixed after construction.
    const AppVersionRecord &kalendoInfo() const { return m_kalendo; }
    // What the last check returned (version, numbers, package, what's new).
    AppVersionRecord updateInfo() const;
    // Whether version.txt existed when the object was built.
    bool hasVersionFile() const { return m_hasVersionFile; }
    bool isUpdateFound() const { return m_updateFound.load(); }

    // Starts Farwick with the package of the found update: <program folder>/Farwick with
    // the arguments package, <program folder>/updates/, application name, program
    // folder. Returns false without an update found and when the start failed or the
    // package name was refused; in those cases, too, the update is cleared, the checks
    // end and farwickd(false) is emitted.
    bool startUpdate();
    // Runs one check; returns whether an update was found.
    bool checkUpdate();
    void startCheck();
    // Asks the check thread to end; does not wait.
    void stopCheck();
    // Ends the check thread at once (a running check is finished first) and joins it.
    void stop();

signals:
    void farwickd(bool found);

protected:
    void run() override;

private:
    AppVersionRecord m_app;
    AppVersionRecord m_update;
    AppVersionRecord m_kalendo;
    bool m_hasVersionFile = false;
    std::atomic<bool> m_updateFound{false};
    std::atomic<bool> m_running{false};

    int m_firstDelayMs;
    int m_periodMs;
    mutable QMutex m_updateMutex;
    QMutex m_waitMutex;
    QWaitCondition m_wake;
};

#endif // CAPPVERSIONINFO_H
