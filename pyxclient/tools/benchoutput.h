// The benchmarks' output holds their figures: Qt's own warnings of the offscreen platform
// are dropped before they reach the message handler in place.
#ifndef BENCHOUTPUT_H
#define BENCHOUTPUT_H

#include <QString>
#include <QtGlobal>

#include <cstdio>

// Warnings Qt's platform layer prints on the offscreen platform, which has no tray and
// takes no window size hints; they say nothing of what a benchmark measures.
inline constexpr const char *kOffscreenNoise[] = {
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()",
    "QObject::connect: No such signal QPlatformNativeInterface::systemTrayWindowChanged(QScreen*)",
};

inline QtMessageHandler &benchNextHandler()
{
    static QtMessageHandler next = nullptr;
    return next;
}

inline void dropOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg) {
        for (const char *noise : kOffscreenNoise) {
            if (message == QLatin1String(noise))
                return;
        }
    }
    if (QtMessageHandler next = benchNextHandler())
        next(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Puts the filter in front of the message handler in place. Qt Test installs its own when
// the run starts, so a benchmark class of Qt Test calls this again first thing in
// initTestCase(); a benchmark with a main of its own calls it first thing there.
inline void filterOffscreenNoise()
{
    const QtMessageHandler previous = qInstallMessageHandler(dropOffscreenNoise);
    if (previous != dropOffscreenNoise)
        benchNextHandler() = previous;
}

#endif // BENCHOUTPUT_H
