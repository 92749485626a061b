// Every test of the tree that mounts a file system (MOUNT_OR_SKIP), run where the mount
// fails (a PATH without mount(8)) where CI runs (CI set): it fails, saying the file system
// cannot be mounted; none passes as if it had tested something.
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <tuple>

// Finds every test function in the test tree whose body calls MOUNT_OR_SKIP, then runs each one
// alone in its folder's test program with CI set and a PATH that holds no tools, so the mount
// cannot succeed. functions() scans the sources, mountFails_data turns what it finds into rows,
// and mountFails starts the child program and reads its merged output. A row passes only if the
// child exits with a positive code, prints the cannot-be-mounted message and prints no QtTest skip
// line.
class TestMountFailure : public QObject
{
    Q_OBJECT

    struct Mounting
    {
        QString folder;
        QString testClass;
        QString function;
        bool operator<(const Mounting &other) const
        {
            // Only the class and function are compared, not the folder, so sorting groups rows by
            // test class and duplicates are matched by class and function.
            return std::tie(testClass, function) < std::tie(other.testClass, other.function);
        }
        bool operator==(const Mounting &other) const
        {
            return testClass == other.testClass && function == other.function;
        }
    };

    // Each test function that mounts, with its folder's test program: the function whose
    // body holds the macro is the last one begun before it.
    static QList<Mounting> functions()
    {
        // Captures the name of a parameterless function as its body opens, with or without a
        // Class:: prefix: "void TestX::run() {" gives "run".
        const QRegularExpression begun(QStringLiteral("void\\s+(?:\\w+::)?(\\w+)\\(\\)\\s*\\{"));
        QList<Mounting> found;
        QDirIterator it(qEnvironmentVariable("ZUL_SOURCE_DIR") + QStringLiteral("/tests"),
                        {QStringLiteral("tst_*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            QFile source(file.filePath());
            if (file.fileName() == QLatin1String("tst_mountfailure.cpp") || !source.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(source.readAll());
            for (qsizetype at = text.indexOf(QLatin1String("MOUNT_OR_SKIP(")); at >= 0;
                 at = text.indexOf(QLatin1String("MOUNT_OR_SKIP("), at + 1)) {
                QString function;
                // The last match before the macro wins: with "void a() {" and then "void b() {"
                // ahead of the call, the function is b.
                for (auto m = begun.globalMatch(text.left(at)); m.hasNext();)
                    function = m.next().captured(1);
                const Mounting mounting{file.dir().dirName(), file.completeBaseName(), function};
                // The name is empty when no function begins before the call, and a function that
                // calls the macro twice is listed once.
                if (!function.isEmpty() && !found.contains(mounting))
                    found << mounting;
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private slots:
    void mountFails_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("testClass");
        QTest::addColumn<QString>("function");
        const QList<Mounting> found = functions();
        // At least ten rows are required, so a scan that finds nothing fails instead of passing
        // with no rows.
        QVERIFY2(found.size() >= 10, qPrintable(QString::number(found.size())));
        for (const Mounting &m : found)
            QTest::addRow("%s %s", qPrintable(m.testClass), qPrintable(m.function))
                << m.folder << m.testClass << m.function;
    }

    void mountFails()
    {
        QFETCH(QString, folder);
        QFETCH(QString, testClass);
        QFETCH(QString, function);
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/zul_tests_") + folder;
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" is not built")));
        QTemporaryDir noTools;
        QVERIFY(noTools.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An empty temporary folder as PATH leaves the child no mount tool to find.
        env.insert(QStringLiteral("PATH"), noTools.path());
        env.insert(QStringLiteral("CI"), QStringLiteral("true"));
        env.remove(QStringLiteral("ZUL_TEST_CLASS"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(program, {testClass, function});
        // 300000 ms is a five-minute limit.
        QVERIFY(child.waitForFinished(300000));
        const QString output = QString::fromUtf8(child.readAll());
        // A crash gives -1, which the check below refuses.
        const int code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        // "SKIP   : " is the start of QtTest's line for a skipped test.
        QVERIFY2(code > 0 && output.contains(QLatin1String("a file system the test needs cannot be mounted"))
                     && !output.contains(QLatin1String("SKIP   : ")),
                 qPrintable(QStringLiteral("exit %1, output:\n%2").arg(code).arg(output.right(3000))));
    }
};

QTEST_GUILESS_MAIN(TestMountFailure)
#include "tst_mountfailure.moc"
