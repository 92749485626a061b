// main() of a benchmark class run by hand, as docs/performance.md gives its command: on
// the offscreen platform unless QT_QPA_PLATFORM names one, with the benchmark's own folder
// (the program folder it is built into) unless ZUL_PROGRAM_DIR names one, and the sources
// it was built from unless ZUL_SOURCE_DIR names them; a case may run 30 minutes. The
// program's debug messages stay off unless QT_LOGGING_RULES asks for them, as in zul, and
// the offscreen platform's own warnings are dropped: the output holds the figures.
#ifndef BENCHMAIN_H
#define BENCHMAIN_H

#include "core/corelog.h"
#include "pyxclient/tools/benchoutput.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

inline void setBenchDefaults()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZUL_PROGRAM_DIR")) {
        const QFileInfo self(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
        qputenv("ZUL_PROGRAM_DIR", self.absolutePath().toLocal8Bit());
    }
    // A case run by hand may take longer than Qt Test's five minutes a function.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1800000");
#ifdef ZUL_BENCH_SOURCE_DIR
    if (qEnvironmentVariableIsEmpty("ZUL_SOURCE_DIR"))
        qputenv("ZUL_SOURCE_DIR", ZUL_BENCH_SOURCE_DIR);
#endif
}

#define ZUL_BENCH_MAIN(Class)                                \
    int main(int argc, char **argv)                          \
    {                                                        \
        setBenchDefaults();                                  \
        filterOffscreenNoise();                              \
        QApplication app(argc, argv);                        \
        quietDebugByDefault();                               \
        Class bench;                                         \
        const QtMessageHandler outer = benchNextHandler();   \
        const int result = QTest::qExec(&bench, argc, argv); \
        /* Qt Test's handler is gone with its run. */        \
        benchNextHandler() = outer;                          \
        return result;                                       \
    }

#endif // BENCHMAIN_H
