// Shared parts of the fuzz harnesses: an application object, a private program
// folder, and writing an input where the reader looks for it.
#ifndef FUZZCOMMON_H
#define FUZZCOMMON_H

#include "core/capppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fuzz {

// Made once per process; the program folder points into a temporary folder.
inline QTemporaryDir &programFolder(int *argc = nullptr, char **argv = nullptr)
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Readers warn about every damaged input: keep the run quiet.
        qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
        // The application lives as long as the process: the fuzzer ends it with exit().
        static int appArgc = 1;
        static char name[] = "fuzz";
        static char *appArgv[] = {argc && *argc > 0 ? argv[0] : name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(appArgc, appArgv);
        dir = std::make_unique<QTemporaryDir>();
        CAppPaths::setProgramFolder(dir->path());
    }
    return *dir;
}

// Writes the input as the file relative to the program folder; its path.
inline QString writeInput(const QString &relative, const uint8_t *data, size_t size)
{
    const QString path = programFolder().filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

// Keeps a value the harness computed from being optimised away.
inline volatile qint64 g_kept = 0;
inline void keep(qint64 value)
{
    g_kept = value;
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The library keeps its store in the program folder's "store" and runs without a
// fleet file; the store folder.
inline QString libraryStore()
{
    const QString store = programFolder().filePath(QStringLiteral("store"));
    qputenv("PYXSIM_DATA_DIR", store.toLocal8Bit());
    qunsetenv("PYXSIM_FLEET");
    return store;
}

} // namespace fuzz

#endif // FUZZCOMMON_H
