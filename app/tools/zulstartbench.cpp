// Cold start of the zul program to its main window.
//
// Each run copies the built program folder (program, skin, translations, version.txt)
// into a fresh temporary folder, starts zul there with the test hooks that log in and
// close the main window again, and measures the time from the process start to the
// moment the main window shows (the "main window" line of the run log), and the
// program's resident memory at that moment. The figure includes the creation of the
// client library's store and the login.
//
// With --devices N the library's store holds N recorders of --channels C channels
// (default 64) in 8 groups before each start, and the simulated fleet has them all, so
// they log in once the program runs: the run then also waits until the plain and check
// trees hold every channel node (test hook "waittrees") and reports the memory then.
// The store is made once through the library (in --seed DIR when given and kept there
// for later calls; an existing one is reused) and copied into each run's folder.
//
// Each run also measures the exit: from the script's close step, while the main window's
// LAN search of the start is still running, to the end of the process. With --open P the
// script opens function page P first (6, the device page, which leaves with the main
// window while that search runs).
//
// Usage: zulstartbench [runs] [program folder] [--devices N] [--channels C] [--seed DIR]
//                      [--open P]
//   runs defaults to 5; the program folder to the folder of this program.
//   QT_QPA_PLATFORM decides the platform (offscreen when unset).
#include <pyxclient/PYXClient.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

constexpr int kGroups = 8;
const char kAdminPassword[] = "bench-pw";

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

// Resident memory of a process in MB (Linux), -1 when unknown.
double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

QByteArray fleetJson(int devices, int channels)
{
    QJsonArray list;
    for (int i = 0; i < devices; ++i) {
        QJsonObject d;
        d.insert(QStringLiteral("name"), QStringLiteral("Recorder %1").arg(i + 1, 4, 10, QLatin1Char('0')));
        d.insert(QStringLiteral("kind"), QStringLiteral("DVR"));
        d.insert(QStringLiteral("ipv4"), QStringLiteral("192.0.2.100"));
        d.insert(QStringLiteral("port"), 20000 + i);
        d.insert(QStringLiteral("serial"),
                 QStringLiteral("BE%1").arg(i + 1, 14, 16, QLatin1Char('0')).toUpper());
        d.insert(QStringLiteral("analog"), channels / 2);
        d.insert(QStringLiteral("digital"), channels - channels / 2);
        d.insert(QStringLiteral("record"), true);
        list.append(d);
    }
    QJsonObject fleet;
    fleet.insert(QStringLiteral("version"), 1);
    fleet.insert(QStringLiteral("devices"), list);
    return QJsonDocument(fleet).toJson(QJsonDocument::Compact);
}

// The library's data folder with the fleet and a store of every fleet device in
// kGroups groups, made through the library itself.
bool makeSeed(const QString &folder, int devices, int channels, QTextStream &out)
{
    if (QFile::exists(folder + QStringLiteral("/pyxclient.db"))
        && QFile::exists(folder + QStringLiteral("/fleet.json"))) {
        out << "store reused from " << folder << "\n";
        return true;
    }
    QDir().mkpath(folder);
    QFile fleet(folder + QStringLiteral("/fleet.json"));
    if (!fleet.open(QIODevice::WriteOnly) || fleet.write(fleetJson(devices, channels)) < 0)
        return false;
    fleet.close();
    qputenv("PYXSIM_DATA_DIR", QFile::encodeName(folder));
    qputenv("PYXSIM_ADMIN_PASSWORD", kAdminPassword);
    if (PYX_Client_Init(0, nullptr, nullptr, 0) != 1)
        return false;
    QList<long> groups;
    for (int g = 0; g < kGroups; ++g)
        groups << PYX_Client_AddGroup(QStringLiteral("Floor %1").arg(g + 1).toUtf8().constData());
    for (int i = 0; i < devices; ++i) {
        const QByteArray name = QStringLiteral("Recorder %1").arg(i + 1).toUtf8();
        const int id = PYX_Client_AddDeviceByIP("192.0.2.100", 20000 + i, "admin", "", 0, name.constData(),
                                                groups.at(i % kGroups), 0, 0, 0);
        if (id <= 0) {
            out << "cannot store device " << i + 1 << ": " << id << "\n";
            return false;
        }
    }
    PYX_Client_UnInit(); // writes the store out
    qunsetenv("PYXSIM_DATA_DIR");
    out << "store of " << devices << " devices made in " << folder << "\n";
    return true;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    auto option = [&args](const QString &name, const QString &fallback) {
        const int i = args.indexOf(name);
        if (i < 0 || i + 1 >= args.size())
            return fallback;
        const QString value = args.at(i + 1);
        args.remove(i, 2);
        return value;
    };
    const int devices = qMax(0, option(QStringLiteral("--devices"), QStringLiteral("0")).toInt());
    const int channels = qBound(1, option(QStringLiteral("--channels"), QStringLiteral("64")).toInt(), 256);
    QString seed = option(QStringLiteral("--seed"), QString());
    const QString page = option(QStringLiteral("--open"), QString());
    const QString opening = page.isEmpty() ? QString() : QStringLiteral("open %1;shown %1;").arg(page);
    const int runs = args.size() > 0 ? qMax(1, args.at(0).toInt()) : 5;
    const QString built = args.size() > 1 ? args.at(1) : QCoreApplication::applicationDirPath();

    std::unique_ptr<QTemporaryDir> seedDir;
    if (devices > 0) {
        if (seed.isEmpty()) {
            seedDir = std::make_unique<QTemporaryDir>();
            seed = seedDir->path();
        }
        if (!makeSeed(seed, devices, channels, out)) {
            out << "cannot make the store\n";
            return 1;
        }
    }
    const int channelNodes = devices * channels;

    QList<qint64> times;
    QList<double> shownMb, filledMb, filledMs, exitMs;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir dir;
        if (!dir.isValid()
            || !QFile::copy(built + QStringLiteral("/zul"), dir.filePath(QStringLiteral("zul")))
            || !copyTree(built + QStringLiteral("/skin"), dir.filePath(QStringLiteral("skin")))
            || !copyTree(built + QStringLiteral("/translations"),
                         dir.filePath(QStringLiteral("translations")))
            || (devices > 0 && !copyTree(seed, dir.filePath(QStringLiteral("data/pyxclient"))))) {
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
        env.remove(QStringLiteral("PYXSIM_DATA_DIR"));
        env.remove(QStringLiteral("PYXSIM_FLEET"));
        env.insert(QStringLiteral("ZUL_TEST_RUN_LOG"), runLog);
        env.insert(QStringLiteral("ZUL_TEST_ANSWER_BOXES"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZUL_TEST_LOGIN"),
                   QStringLiteral("admin:") + QLatin1String(kAdminPassword));
        env.insert(QStringLiteral("PYXSIM_ADMIN_PASSWORD"), QLatin1String(kAdminPassword));
        env.insert(QStringLiteral("ZUL_TEST_SCRIPT"),
                   opening
                       + (devices > 0 ? QStringLiteral("waittrees %1;close").arg(channelNodes)
                                      : QStringLiteral("close")));

        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setStandardOutputFile(QProcess::nullDevice());
        zul.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        zul.start(dir.filePath(QStringLiteral("zul")), {});
        if (!zul.waitForStarted(10000)) {
            out << "zul did not start\n";
            return 1;
        }
        const QByteArray treesLine = "trees " + QByteArray::number(channelNodes);
        qint64 shown = -1;
        qint64 filled = -1;
        double memoryShown = -1;
        double memoryFilled = -1;
        while (timer.elapsed() < 120000 && zul.state() != QProcess::NotRunning) {
            if (shown < 0 && logHas(runLog, "main window")) {
                shown = timer.elapsed();
                memoryShown = residentMb(zul.processId());
                if (devices == 0)
                    break;
            }
            if (shown >= 0 && logHas(runLog, treesLine)) {
                filled = timer.elapsed();
                memoryFilled = residentMb(zul.processId());
                break;
            }
            if (shown >= 0 && logHas(runLog, "script close"))
                break; // a program without the hook: no filled figure
            zul.waitForFinished(2);
        }
        // The exit: from the close step (the main window's own LAN search of the start,
        // 4 s, is still running then) to the end of the process.
        qint64 closed = -1;
        while (timer.elapsed() < 120000 && zul.state() != QProcess::NotRunning) {
            if (closed < 0 && logHas(runLog, "script close"))
                closed = timer.elapsed();
            zul.waitForFinished(2);
        }
        zul.waitForFinished(60000);
        if (closed >= 0)
            exitMs << timer.elapsed() - closed;
        if (shown < 0) {
            out << "run " << run + 1 << ": the main window did not show\n";
            return 1;
        }
        times << shown;
        shownMb << memoryShown;
        out << "run " << run + 1 << ": " << shown << " ms, " << qRound(memoryShown) << " MB";
        if (filled >= 0) {
            filledMs << filled;
            filledMb << memoryFilled;
            out << "; every tree filled at " << filled << " ms, " << qRound(memoryFilled) << " MB";
        }
        if (!exitMs.isEmpty())
            out << "; exit " << qRound(exitMs.last()) << " ms";
        out << "\n";
        out.flush();
    }
    std::sort(times.begin(), times.end());
    out << "cold start to the main window";
    if (devices > 0)
        out << " with " << devices << " devices of " << channels << " channels in the store";
    out << ": min " << times.first() << " ms, median " << times.at(times.size() / 2) << " ms, max "
        << times.last() << " ms over " << times.size() << " runs (goal: median < 500 ms)\n";
    out << "resident memory at the main window: median " << qRound(median(shownMb))
        << " MB (goal < 150 MB)\n";
    if (!exitMs.isEmpty()) {
        std::sort(exitMs.begin(), exitMs.end());
        out << "exit from the close step to the end of the process, the start's LAN search in flight";
        if (!page.isEmpty())
            out << ", page " << page << " opened";
        out << ": min " << qRound(exitMs.first()) << " ms, median " << qRound(median(exitMs)) << " ms, max "
            << qRound(exitMs.last()) << " ms (goal < 1000 ms)\n";
    }
    if (devices > 0) {
        if (filledMb.isEmpty())
            out << "every tree filled: not measured (no \"trees\" line: a program without the waittrees "
                   "hook, or devices that never logged in)\n";
        else
            out << "every tree filled (" << channelNodes
                << " channel nodes in the plain and check trees): median " << qRound(median(filledMs))
                << " ms after the start, resident memory median " << qRound(median(filledMb))
                << " MB (goal < 400 MB)\n";
    }
    return 0;
}
