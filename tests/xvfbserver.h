// A private Xvfb server for the tests that need a real X server.
#ifndef XVFBSERVER_H
#define XVFBSERVER_H

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>

class XvfbServer
{
public:
    ~XvfbServer() { stop(); }

    static bool installed() { return QFile::exists(QStringLiteral("/usr/bin/Xvfb")); }

    // Starts Xvfb on the first display number without a socket or lock file.
    bool start(const QString &screen = QStringLiteral("1366x800x24"))
    {
        for (int n = 91; n < 200; ++n) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            m_process.start(QStringLiteral("/usr/bin/Xvfb"),
                            {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                             screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_process.waitForStarted(5000))
                return false;
            QElapsedTimer timer;
            timer.start();
            while (!QFile::exists(socket) && m_process.state() == QProcess::Running
                   && timer.elapsed() < 10000)
                m_process.waitForFinished(50);
            if (QFile::exists(socket) && m_process.state() == QProcess::Running) {
                m_display = QStringLiteral(":%1").arg(n);
                return true;
            }
            // Another server took the number meanwhile: try the next one.
            m_process.kill();
            m_process.waitForFinished();
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

#endif // XVFBSERVER_H
