// Cold start of the zul program to its main window.
//
// Each run copies the built program folder (program, skin, translations, version.txt)
// into a fresh temporary folder, starts zul there with the test hooks that log in and
// close the main window again, and measures the time from the process start to the
// moment the main window shows (the "main window" line of the run log). The figure
// includes the creation of the client library's store and the login.
//
// Usage: zulstartbench [runs] [program folder]
//   runs defaults to 5; the program folder to the folder of this program.
//   QT_QPA_PLATFORM decides the platform (offscreen when unset).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>

namespace {

bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() ? !copyTree(fi.filePath(), target) : !QFile::copy(fi.filePath(), target))
            return false;
    }
    return true;
}

bool logHas(const QString &path, const QByteArray &line)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll().split('\n').contains(line);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 5;
    const QString built = args.size() > 2 ? args.at(2) : QCoreApplication::applicationDirPath();

    QList<qint64> times;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir dir;
        if (!dir.isValid()
            || !QFile::copy(built + QStringLiteral("/zul"), dir.filePath(QStringLiteral("zul")))
            || !copyTree(built + QStringLiteral("/skin"), dir.filePath(QStringLiteral("skin")))
            || !copyTree(built + QStringLiteral("/translations"),
                         dir.filePath(QStringLiteral("translations")))) {
            out << "cannot prepare a program folder from " << built << "\n";
            return 1;
        }
        QFile::copy(built + QStringLiteral("/version.txt"), dir.filePath(QStringLiteral("version.txt")));
        for (const QFileInfo &lib : QDir(built).entryInfoList({QStringLiteral("*.so")}, QDir::Files))
            QFile::link(lib.filePath(), dir.filePath(lib.fileName()));

        const QString runLog = dir.filePath(QStringLiteral("run.log"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZUL_TEST_RUN_LOG"), runLog);
        env.insert(QStringLiteral("ZUL_TEST_ANSWER_BOXES"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZUL_TEST_LOGIN"), QStringLiteral("admin:bench-pw"));
        env.insert(QStringLiteral("PYXSIM_ADMIN_PASSWORD"), QStringLiteral("bench-pw"));
        env.insert(QStringLiteral("ZUL_TEST_SCRIPT"), QStringLiteral("close"));

        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        zul.start(dir.filePath(QStringLiteral("zul")), {});
        if (!zul.waitForStarted(10000)) {
            out << "zul did not start\n";
            return 1;
        }
        qint64 shown = -1;
        while (timer.elapsed() < 60000 && zul.state() != QProcess::NotRunning) {
            if (logHas(runLog, "main window")) {
                shown = timer.elapsed();
                break;
            }
            zul.waitForFinished(2);
        }
        zul.waitForFinished(60000);
        if (shown < 0) {
            out << "run " << run + 1 << ": the main window did not show\n";
            return 1;
        }
        times << shown;
        out << "run " << run + 1 << ": " << shown << " ms\n";
        out.flush();
    }
    std::sort(times.begin(), times.end());
    out << "cold start to the main window: min " << times.first() << " ms, median "
        << times.at(times.size() / 2) << " ms, max " << times.last() << " ms over " << times.size()
        << " runs\n";
    return 0;
}
