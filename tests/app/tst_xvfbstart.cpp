// The tests' X servers start whatever servers that were killed left in /tmp (a lock file
// naming a process that has ended, at every display number), and servers started at once
// each get a display of their own that takes clients.
#include "tests/xvfbserver.h"

#include <QScopeGuard>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class TestXvfbStart : public QObject
{
    Q_OBJECT

private slots:
    void startsOverLeftLocks()
    {
        ZUL_REQUIRE_XVFB();
        // The number of a process that has ended.
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        QVERIFY(ended > 0);
        QCOMPARE(::waitpid(ended, nullptr, 0), ended);
        // What a killed server leaves: its lock file, at each number no server holds now.
        QStringList made;
        const auto removed = qScopeGuard([&made] {
            for (const QString &lock : std::as_const(made))
                QFile::remove(lock);
        });
        for (int n = 0; n < 200; ++n) {
            QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || !lock.open(QIODevice::NewOnly))
                continue;
            lock.write(QByteArray::number(ended).rightJustified(10) + '\n');
            made << lock.fileName();
        }
        XvfbServer servers[3];
        for (XvfbServer &server : servers)
            QVERIFY(server.start(QStringLiteral("320x200x24")));
        QSet<QString> displays;
        for (XvfbServer &server : servers) {
            displays.insert(server.display());
            QVERIFY2(server.run(QStringLiteral("xdpyinfo"), {}), qPrintable(server.display()));
        }
        QCOMPARE(displays.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestXvfbStart)
#include "tst_xvfbstart.moc"
