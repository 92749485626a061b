// Every test class of the tree that needs Xvfb, run where Xvfb is missing (a PATH without
// it): where CI runs (CI set) it fails, saying Xvfb is missing; elsewhere (CI unset, not
// root: as root the class runs in a user namespace of its own) it skips with that reason,
// the programs that run whole on their own X server with the exit code CTest takes for a
// skip. None passes as if it had tested something.
#include "tests/xvfbserver.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestXvfbMissing : public QObject
{
    Q_OBJECT

    struct Needing
    {
        QString folder;
        QString name;
        bool whole; // runs whole on an X server of its own (runTestOnXvfb)
        bool operator<(const Needing &other) const { return name < other.name; }
    };

    // The classes that need Xvfb, each with its folder's test program.
    static QList<Needing> classes()
    {
        const QRegularExpression needs(
            QStringLiteral("runTestOnXvfb<|ZUL_REQUIRE_XVFB\\(\\)|XvfbServer::installed\\(\\)"));
        QList<Needing> found;
        QDirIterator it(qEnvironmentVariable("ZUL_SOURCE_DIR") + QStringLiteral("/tests"),
                        {QStringLiteral("tst_*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            QFile source(file.filePath());
            if (file.fileName() == QLatin1String("tst_xvfbmissing.cpp") || !source.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(source.readAll());
            if (needs.match(text).hasMatch())
                found << Needing{file.dir().dirName(), file.completeBaseName(),
                                 text.contains(QLatin1String("runTestOnXvfb<"))};
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private slots:
    void withoutXvfb_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("testClass");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("ci");
        const auto found = classes();
        QVERIFY2(found.size() >= 20, qPrintable(QString::number(found.size())));
        for (const Needing &c : found) {
            QTest::addRow("%s where CI runs", qPrintable(c.name)) << c.folder << c.name << c.whole << true;
            QTest::addRow("%s elsewhere", qPrintable(c.name)) << c.folder << c.name << c.whole << false;
        }
    }

    void withoutXvfb()
    {
        QFETCH(QString, folder);
        QFETCH(QString, testClass);
        QFETCH(bool, whole);
        QFETCH(bool, ci);
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/zul_tests_") + folder;
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" is not built")));
        QTemporaryDir noTools;
        QVERIFY(noTools.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), noTools.path());
        env.remove(QStringLiteral("ZUL_TEST_CLASS"));
        if (ci)
            env.insert(QStringLiteral("CI"), QStringLiteral("true"));
        else
            env.remove(QStringLiteral("CI"));
        QStringList command{program, testClass};
        if (!ci && ::geteuid() == 0) {
            const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
            QVERIFY2(!unshare.isEmpty(), "unshare (util-linux) is not installed");
            command.prepend(QStringLiteral("--user"));
            command.prepend(unshare);
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(command.takeFirst(), command);
        QVERIFY(child.waitForFinished(ZUL_TRY_TIMEOUT));
        const QString output = QString::fromUtf8(child.readAll());
        const int code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        const bool told =
            output.contains(QLatin1String("Xvfb")) && output.contains(QLatin1String("not installed"));
        // A whole program says so by its exit code, a class by Qt Test's skip.
        const bool skipped =
            whole ? code == kTestProgramSkipped : code == 0 && output.contains(QStringLiteral("SKIP   : "));
        const bool failed = code != 0 && code != kTestProgramSkipped;
        QVERIFY2(told && (ci ? failed : skipped),
                 qPrintable(QStringLiteral("exit %1, output:\n%2").arg(code).arg(output.right(2000))));
    }
};

QTEST_GUILESS_MAIN(TestXvfbMissing)
#include "tst_xvfbmissing.moc"
