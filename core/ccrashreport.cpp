/*
 * Prepares a crash report ahead of time and sends it when a crash happens. prepare() builds the
 * reporter's path, a null-terminated argv and a fixed text buffer, then publishes them through an
 * atomic pointer. reportCrash() uses only memset, strncpy, strlen, write and the handler's
 * launcher on that memory: it copies the crash text into the buffer, writes one line to standard
 * error and starts the reporter detached. reportCrash() does nothing until prepare() has run;
 * install() calls prepare() before it registers the callback.
 */
#include "ccrashreport.h"

#include "capppaths.h"
#include "cappversioninfo.h"
#include "siblingprogram.h"

#include "platform/ccrashhandler.h"

#include <QByteArray>
#include <QCoreApplication>

#include <atomic>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace {

// Everything the report needs at crash time, built beforehand.
struct CPreparedReport
{
    QByteArray program;
    // argv[0] and arguments 1 to 6; argument 7 is the text buffer.
    std::vector<QByteArray> arguments;
    // Zero-filled. argv's last argument points here, so the buffer must stay where the report was
    // allocated.
    char text[CCrashHandler::ReportSize] = {};
    // Pointers into the arguments' data and into text, closed by nullptr; the arguments must not
    // change once these are taken.
    std::vector<char *> argv;
    QByteArray debugPrefix;
};

// A prepared report is never freed: a crash on another thread may be reading it.
std::atomic<CPreparedReport *> g_report{nullptr};

void writeAll(int fd, const char *data, std::size_t length)
{
    // Repeats after short writes; stops without retrying when write fails or writes nothing.
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n <= 0)
            return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

} // namespace

void CCrashReport::install()
{
    prepare(CAppPaths::programFile(), QCoreApplication::applicationName());
    CCrashHandler::installCrashHandler(&CCrashReport::reportCrash, CAppPaths::programFolder());
}

void CCrashReport::prepare(const QString &programFile, const QString &applicationName)
{
    AppVersionRecord own;
    AppVersionRecord kalendo;
    CAppVersionInfo::readVersionFile(CAppVersionInfo::versionFilePath(), &own, &kalendo);

    auto *report = new CPreparedReport;
    report->program = siblingProgramPath(QStringLiteral("Dunmere")).toLocal8Bit();
    const QStringList arguments = {
        programFile,
        applicationName,
        QString::number(20),
        own.version,
        QString::number(own.numbers[4]),
        own.releaseDate.toString(QStringLiteral("yyyyMMdd")),
    };
    report->arguments.push_back(report->program);
    for (const QString &argument : arguments)
        report->arguments.push_back(argument.toLocal8Bit());
    // Pointers are taken only after every argument has been pushed.
    for (QByteArray &argument : report->arguments)
        report->argv.push_back(argument.data());
    report->argv.push_back(report->text);
    report->argv.push_back(nullptr);
    report->debugPrefix = "App " + applicationName.toLocal8Bit() + " Crashed, Report Error ";

    // Publishes the finished report; the one it replaces stays allocated.
    g_report.store(report);
}

void CCrashReport::reportCrash(const char *text)
{
    CPreparedReport *report = g_report.load();
    if (!report)
        return;
    // Clearing first keeps no tail of a longer earlier text; copying at most size minus one keeps
    // the final zero, so the text is always terminated.
    std::memset(report->text, 0, sizeof report->text);
    if (text)
        std::strncpy(report->text, text, sizeof report->text - 1);

    writeAll(STDERR_FILENO, report->debugPrefix.constData(),
             static_cast<std::size_t>(report->debugPrefix.size()));
    writeAll(STDERR_FILENO, report->text, std::strlen(report->text));
    writeAll(STDERR_FILENO, "\n", 1);

    (void)CCrashHandler::startDetached(report->program.constData(), report->argv.data());
}
