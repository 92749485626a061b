// A private Xvfb server for the tests that need a real X server, optionally with the jwm
// window manager on it.
#ifndef XVFBSERVER_H
#define XVFBSERVER_H

#include "tests/testtimeouts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include "tests/cirun.h"

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

class XvfbServer
{
public:
    ~XvfbServer() { stop(); }

    // The Xvfb program on PATH (empty when there is none).
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }
    static bool installed() { return !program().isEmpty(); }

    // Whether a missing tool fails the test (where CI runs).
    static bool toolsRequired() { return whereCiRuns(); }

    // Distinct colours of a picture on a 5-pixel grid (0 when it cannot be read): a
    // screenshot of a drawn window has many.
    static int distinctColours(const QString &file)
    {
        const QImage image(file);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 5)
            for (int x = 0; x < image.width(); x += 5)
                colours.insert(image.pixel(x, y));
        return int(colours.size());
    }

    // Starts Xvfb on a display number it finds free itself (-displayfd): a number is taken by
    // the server's own socket, so a lock file or socket left by a server that was killed never
    // stands in the way, and two servers started at once never take the same number.
    bool start(const QString &screen = QStringLiteral("1366x800x24"))
    {
        const QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                    QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                    QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                    // Without it the server resets when its last client leaves, and a
                                    // program starting in that moment cannot connect.
                                    QStringLiteral("-noreset")};
        endsWithThisProcess(m_process);
        m_process.start(program(), arguments);
        if (!m_process.waitForStarted(ZUL_TRY_TIMEOUT))
            return false;
        // The number is written once the server accepts connections.
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running && timer.elapsed() < 60000)
            m_process.waitForReadyRead(50);
        bool number = false;
        const int n = m_process.readLine().trimmed().toInt(&number);
        if (!number || m_process.state() != QProcess::Running) {
            stop();
            return false;
        }
        m_display = QStringLiteral(":%1").arg(n);
        return true;
    }

    // Starts jwm on the server with a configuration in folder (plus the given elements)
    // and returns once jwm has set itself up (its start-up command has run).
    bool startWindowManager(const QString &folder, const QString &elements = QString())
    {
        const QString ready = folder + QStringLiteral("/jwm-ready");
        const QString config = folder + QStringLiteral("/jwmrc");
        QFile::remove(ready);
        QFile rc(config);
        if (!rc.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        rc.write(
            QStringLiteral("<?xml version=\"1.0\"?>\n<JWM>\n<StartupCommand>touch '%1'</StartupCommand>\n%2"
                           "</JWM>\n")
                .arg(ready, elements)
                .toUtf8());
        rc.close();
        return runWindowManager(QStringLiteral("jwm"), {QStringLiteral("-f"), config}, ready);
    }

    // Starts openbox on the server instead (its own settings, no session manager) and returns
    // once it has set itself up (its start-up command has run).
    bool startOpenbox(const QString &folder)
    {
        const QString ready = folder + QStringLiteral("/openbox-ready");
        QFile::remove(ready);
        return runWindowManager(QStringLiteral("openbox"),
                                {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                 QStringLiteral("touch '%1'").arg(ready)},
                                ready, folder);
    }

    // Runs a program against this server; true when it exits with 0.
    bool run(const QString &program, const QStringList &arguments) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(program, arguments);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // What a program run against this server prints (empty when it fails).
    QString output(const QString &program, const QStringList &arguments) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(program, arguments);
        const bool ok =
            p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return ok ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
    }

    void stop()
    {
        for (QProcess *p : {&m_wm, &m_process}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished();
        }
    }

    QString display() const { return m_display; }

    // A program the test starts is told to end when the test process ends, however it ends
    // (its destructors need not run: Qt Test's listing options exit, a failure may abort).
    static void endsWithThisProcess(QProcess &process)
    {
        const pid_t parent = ::getpid();
        process.setChildProcessModifier([parent] {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(127);
        });
    }

private:
    // Starts a window manager on the server (its settings in configFolder where given) and
    // waits until it has made the file ready.
    bool runWindowManager(const QString &program, const QStringList &arguments, const QString &ready,
                          const QString &configFolder = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        if (!configFolder.isEmpty())
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
        m_wm.setProcessEnvironment(env);
        m_wm.setProcessChannelMode(QProcess::ForwardedChannels);
        endsWithThisProcess(m_wm);
        m_wm.start(program, arguments);
        if (!m_wm.waitForStarted(ZUL_TRY_TIMEOUT))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(ready) && m_wm.state() == QProcess::Running && timer.elapsed() < 60000)
            m_wm.waitForFinished(50);
        return QFile::exists(ready) && m_wm.state() == QProcess::Running;
    }

    QProcess m_process;
    QProcess m_wm;
    QString m_display;
};

// In a test function: fails where CI runs, and skips elsewhere, when Xvfb is missing.
#define ZUL_REQUIRE_XVFB()                      \
    do {                                        \
        if (!XvfbServer::installed()) {         \
            if (XvfbServer::toolsRequired())    \
                QFAIL("Xvfb is not installed"); \
            QSKIP("Xvfb is not installed");     \
        }                                       \
    } while (false)

// What a test program that skips as a whole returns (CTest's SKIP_RETURN_CODE of the test
// classes; Qt Test returns at most 127).
constexpr int kTestProgramSkipped = 200;

// Runs the running row of test's function in a program of its own (this one again, with env,
// ZUL_XVFB_SCREEN naming its screen); true when it passes, else its output is printed. The
// pictures it saved ("screenshot: " lines) are told again. Its output goes to a file in
// folder: a pipe nobody reads while it runs could fill and stop it.
inline bool rowPassesElsewhere(const QObject &test, const QString &function, const QProcessEnvironment &env,
                               const QString &folder)
{
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    QProcess child;
    child.setProcessEnvironment(env);
    const QString log = folder + QStringLiteral("/output.txt");
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardOutputFile(log);
    child.start(QCoreApplication::applicationFilePath(), {function + QLatin1Char(':') + row});
    if (!child.waitForFinished(ZUL_TRY_TIMEOUT * 2)) {
        qWarning("the row did not end in its own program");
        return false;
    }
    QFile written(log);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QString output = QString::fromUtf8(written.readAll());
    const bool passed =
        child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output.contains(QStringLiteral("PASS   : %1::%2(%3)")
                               .arg(QLatin1String(test.metaObject()->className()), function, row));
    if (!passed)
        qWarning("%s", qPrintable(output));
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("screenshot: ")))
            qInfo("%s", qPrintable(line.section(QStringLiteral("screenshot: "), 1)));
    return passed;
}

// main() of a test program that runs on an X server of its own, started before the
// application (with jwm on it when windowManager, or openbox where ZUL_XVFB_WM names it):
// runs the test object T there. Without Xvfb it fails where CI runs and skips, with the
// reason, elsewhere.
template <typename T>
int runTestOnXvfb(int argc, char *argv[], bool windowManager = false, const QString &screen = QString())
{
    if (!XvfbServer::installed()) {
        const char *name = T::staticMetaObject.className();
        if (XvfbServer::toolsRequired()) {
            qCritical("FAIL!  : %s Xvfb is not installed", name);
            return 1;
        }
        qWarning("SKIP   : %s Xvfb is not installed", name);
        return kTestProgramSkipped;
    }
    // A listing of the class's functions or rows (Qt Test prints it and exits) needs no server.
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "-functions" || option == "-datatags" || option == "-help" || option == "--help") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication app(argc, argv);
            T test;
            return QTest::qExec(&test, argc, argv);
        }
    }
    XvfbServer xvfb;
    // The screen's size: a test may run itself again on a smaller one.
    if (!xvfb.start(qEnvironmentVariable("ZUL_XVFB_SCREEN",
                                         screen.isEmpty() ? QStringLiteral("1366x800x24") : screen)))
        qFatal("Xvfb did not start");
    QTemporaryDir wmFolder;
    const bool openbox = qEnvironmentVariable("ZUL_XVFB_WM") == QLatin1String("openbox");
    if (windowManager
        && !(openbox ? xvfb.startOpenbox(wmFolder.path()) : xvfb.startWindowManager(wmFolder.path())))
        qFatal("the window manager did not start");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", xvfb.display().toLocal8Bit());
    QApplication app(argc, argv);
    T test;
    return QTest::qExec(&test, argc, argv);
}

#endif // XVFBSERVER_H
