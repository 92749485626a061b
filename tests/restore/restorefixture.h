// A private program folder for Quillon: a copy of the built quillon, version.txt, a
// user folder data/users/admin and a backup folder, with helpers that take and compare
// pictures of folder trees.
#ifndef RESTOREFIXTURE_H
#define RESTOREFIXTURE_H

#include "tests/programinstall.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>

// Every file below a folder with its bytes, by relative path.
using Tree = QMap<QString, QByteArray>;

inline Tree treeOf(const QString &folder)
{
    Tree tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        tree.insert(QDir(folder).relativeFilePath(path),
                    file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return tree;
}

// Every entry below a folder (the folder itself as "."), never following a link: type,
// mode and the bytes' digest of each.
inline QStringList stateOf(const QString &root)
{
    QStringList lines;
    QStringList paths{root};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : std::as_const(paths)) {
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            lines << path + QStringLiteral(" gone");
            continue;
        }
        QByteArray digest;
        if (S_ISREG(st.st_mode)) {
            QFile file(path);
            digest = file.open(QIODevice::ReadOnly)
                         ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()
                         : "unreadable";
        }
        lines << QStringLiteral("%1 %2 %3")
                     .arg(QDir(root).relativeFilePath(path))
                     .arg(st.st_mode, 0, 8)
                     .arg(QString::fromLatin1(digest));
    }
    return lines;
}

// Runs work(i) for each i below count, that many at a time on threads of their own.
template <typename Work>
void runSideBySide(qsizetype count, int atATime, Work work)
{
    std::mutex lock;
    qsizetype next = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < atATime; ++i)
        workers.emplace_back([&] {
            for (;;) {
                qsizetype mine = 0;
                {
                    std::lock_guard<std::mutex> g(lock);
                    if (next >= count)
                        return;
                    mine = next++;
                }
                work(mine);
            }
        });
    for (std::thread &worker : workers)
        worker.join();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// An SQLite file with a table t of rows numbered from first, each with a text of tag.
inline void makeDatabase(const QString &path, int rows, const QString &tag, int first = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("create table if not exists t (n integer, tag text)")));
        db.transaction();
        q.prepare(QStringLiteral("insert into t values (?, ?)"));
        for (int i = first; i < first + rows; ++i) {
            q.addBindValue(i);
            q.addBindValue(tag);
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}

// "<tag> <count>" for each tag of table t as SQLite reads the file (companions
// included), or the error.
inline QStringList databaseRows(const QString &path)
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(path);
        const bool opened = db.open();
        QSqlQuery q(db);
        if (!opened || !q.exec(QStringLiteral("select tag, count(*) from t group by tag order by tag")))
            out << QStringLiteral("error ") + q.lastError().text();
        while (q.next())
            out << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    return out;
}

// Copies a file or folder tree as it is (modes, owners and links kept), as a sync tool
// or a snapshot would.
inline bool copyAsIs(const QString &from, const QString &to)
{
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

// Runs program (a program folder's zul) with env, its errors on ours, until it ends; false
// when it did not end within two minutes.
inline bool runToEnd(QProcess &process, const QString &program, const QProcessEnvironment &env)
{
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    return process.waitForFinished(120000);
}

// Whether the process has stopped (its state in /proc is "T"), as Quillon stops itself at
// QUILLON_TEST_STOP_AT.
inline bool hasStopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    return name > 0 && line.mid(name + 2, 1) == "T";
}

// The rectangle a run log line ends with ("... <x> <y> <width> <height>").
inline QRect rectOf(const QString &line)
{
    static const QRegularExpression rect(QStringLiteral("(-?\\d+) (-?\\d+) (\\d+) (\\d+)$"));
    const QRegularExpressionMatch m = rect.match(line);
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

class RestoreProgram
{
public:
    // ZUL's program name in the test's program folder: one of its own, so that a ZUL (or
    // another test's stand-in) running on the machine is never waited for.
    static QString programName()
    {
        static const QString name =
            QStringLiteral("zulrestore%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        return name;
    }

    // The program folder with Quillon; zulStandIn puts the stand-in program in ZUL's place
    // (it records its start in "<program name>.args").
    bool prepare(bool zulStandIn = true)
    {
        const QString built = qEnvironmentVariable("ZUL_PROGRAM_DIR");
        if (!dir.isValid()
            || !installProgram(built + QStringLiteral("/quillon"), path(QStringLiteral("quillon"))))
            return false;
        writeFile(path(QStringLiteral("version.txt")), "[info]\nappname=" + programName().toUtf8() + '\n');
        if (zulStandIn
            && !installProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/fakes/fakesibling"),
                               path(programName())))
            return false;
        // The restore's lock, as any earlier start of ZUL or Quillon leaves it, so that a
        // picture of the folder before a run shows what the run changed.
        writeFile(path(QStringLiteral("data/restore.lock")), QByteArray());
        return QDir().mkpath(user()) && QDir().mkpath(backup());
    }

    QString path(const QString &relative) const { return dir.path() + QLatin1Char('/') + relative; }
    QString user() const { return path(QStringLiteral("data/users/admin")); }
    QString backup() const { return path(QStringLiteral("backup")); }
    bool zulStarted() const { return QFile::exists(path(programName() + QStringLiteral(".args"))); }

    // A user folder and a backup that differ in every way the restore cares about.
    void fillUserAndBackup()
    {
        writeFile(user() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=90\n");
        writeFile(user() + QStringLiteral("/logs.db"), QByteArray(70000, 'o'));
        writeFile(user() + QStringLiteral("/preview.xml"), "<view>kept</view>");
        writeFile(user() + QStringLiteral("/maps/old.png"), "old picture");
        writeFile(user() + QStringLiteral("/maps/notes.txt"), "not a picture");
        writeFile(backup() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=30\n");
        makeDatabase(backup() + QStringLiteral("/logs.db"), 3000, QStringLiteral("backup"));
        writeFile(backup() + QStringLiteral("/maps.xml"), "<maps/>");
        writeFile(backup() + QStringLiteral("/maps/new.png"), "new picture");
        writeFile(backup() + QStringLiteral("/maps/old.png"), "old picture, backed up");
    }

    // The user folder as a restore of fillUserAndBackup leaves it.
    Tree restoredTree() const
    {
        Tree tree = treeOf(backup());
        tree.insert(QStringLiteral("preview.xml"), "<view>kept</view>");
        return tree;
    }

    QProcessEnvironment environment(const QStringList &hooks = {}) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("0"));
        for (const QString &hook : hooks)
            e.insert(hook.section(QLatin1Char('='), 0, 0), hook.section(QLatin1Char('='), 1));
        return e;
    }

    // Runs Quillon to its end; its exit code, or -1 when it was killed. output receives
    // what it wrote on its standard error.
    int runQuillon(const QStringList &arguments, const QStringList &hooks = {},
                   QByteArray *output = nullptr) const
    {
        QProcess quillon;
        quillon.setProcessEnvironment(environment(hooks));
        if (!output)
            quillon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        quillon.start(path(QStringLiteral("quillon")), arguments);
        if (!quillon.waitForFinished(60000))
            return -2;
        if (output)
            *output = quillon.readAllStandardError();
        return quillon.exitStatus() == QProcess::NormalExit ? quillon.exitCode() : -1;
    }

    // ZUL's command line for Quillon; the process id is the test's, which is no ZUL, so
    // Quillon need not wait.
    QStringList arguments() const
    {
        return {backup(), user(), programName(), QString::number(QCoreApplication::applicationPid())};
    }

    QTemporaryDir dir;
};

#endif // RESTOREFIXTURE_H
