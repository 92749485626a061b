// mount(8) on a path of a test for the test's lifetime: a small file system of its own
// (to fill), or a bind mount (to make read-only). Each call is false when the mount fails;
// MOUNT_OR_SKIP decides what a failure means.
#ifndef MOUNT_H
#define MOUNT_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QtTest>

#include "tests/cirun.h"

struct Mount
{
    QString path;
    bool mounted = false;
    // What the last failed mount said, for the test's message.
    static inline QByteArray failure;
    bool run(const QStringList &arguments)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("mount"), arguments);
        const bool ok =
            p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            failure = "mount " + arguments.join(QLatin1Char(' ')).toLocal8Bit() + ": "
                      + (p.error() == QProcess::FailedToStart ? p.errorString().toLocal8Bit()
                                                              : p.readAll().trimmed());
        return ok;
    }
    bool tmpfs(const QString &at, const QString &size, const QString &options = QString())
    {
        path = at;
        QDir().mkpath(at);
        mounted = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                       QStringLiteral("size=") + size + QStringLiteral(",mode=0700") + options,
                       QStringLiteral("tmpfs"), at});
        return mounted;
    }
    bool bind(const QString &file)
    {
        path = file;
        mounted = run({QStringLiteral("--bind"), file, file});
        return mounted;
    }
    // A remount read-only is refused while a file is open for writing through the mount (a
    // program under test appending a line at that moment): tried again while that is the cause.
    bool remount(const QString &options)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (run({QStringLiteral("-o"), options, path}))
                return true;
            if (!failure.contains("busy"))
                return false;
            QThread::yieldCurrentThread();
        }
        return false;
    }
    // Writes file until its file system is full.
    static bool fill(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size() && f.flush()) {
        }
        return true;
    }
    // The rows of a test of a read-only mount in each language: columns "language" (as the
    // program's settings name it) and "readOnly" (the reason as that language tells it).
    static void readOnlyRows()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("readOnly");
        QTest::newRow("English") << "English"
                                 << "read-only";
        QTest::newRow("German") << "German"
                                << "schreibgeschützt";
        QTest::newRow("Chinese") << "SimpChinese"
                                 << "只读";
    }
    // Whether a failed mount fails the test (where CI runs, with mount(8) installed).
    static bool required() { return whereCiRuns(); }
    ~Mount()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path});
    }
};

// Goes on when mounted holds; else fails the test where mounts are required, and skips it
// elsewhere, with what mount(8) said.
#define MOUNT_OR_SKIP(mounted)                                                                               \
    do {                                                                                                     \
        if (!(mounted)) {                                                                                    \
            if (Mount::required())                                                                           \
                QFAIL(                                                                                       \
                    Mount::failure.prepend("a file system the test needs cannot be mounted: ").constData()); \
            QSKIP(Mount::failure.prepend("this test may not mount a file system: ").constData());            \
        }                                                                                                    \
    } while (false)

#endif // MOUNT_H
