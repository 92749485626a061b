// mount(8) on a path of a test for the test's lifetime: a small file system of its own
// (to fill), or a bind mount (to make read-only). Each call is false when the test may
// not mount.
#ifndef MOUNT_H
#define MOUNT_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

struct Mount
{
    QString path;
    bool mounted = false;
    bool run(const QStringList &arguments)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("mount"), arguments);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    bool tmpfs(const QString &at, const QString &size)
    {
        path = at;
        QDir().mkpath(at);
        mounted =
            run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=") + size + QStringLiteral(",mode=0700"), QStringLiteral("tmpfs"), at});
        return mounted;
    }
    bool bind(const QString &file)
    {
        path = file;
        mounted = run({QStringLiteral("--bind"), file, file});
        return mounted;
    }
    bool remount(const QString &options) { return run({QStringLiteral("-o"), options, path}); }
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
    ~Mount()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path});
    }
};

#endif // MOUNT_H
