/*
 * Hands termination signals from their handler to the event loop through a nonblocking pipe. The
 * handler writes each signal number as one byte, and a socket notifier on the read end emits
 * terminationRequested for every byte in the object's thread. The pipe ends live in globals shared
 * with the handler. The handlers are installed once per process and outlive any object, finding
 * the write end at -1 once it is gone.
 */
#include "cterminationsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct TerminationSignal
{
    int signal;
    const char *name;
    // Left ignored when the program starts with it ignored (nohup).
    bool keepIgnored;
};

constexpr TerminationSignal TerminationSignals[] = {
    {SIGINT, "SIGINT", false}, {SIGTERM, "SIGTERM", false}, {SIGHUP, "SIGHUP", true}};
constexpr int SignalCount = int(std::size(TerminationSignals));

// Read and write ends of the pipe; -1 while no object is installed.
int g_readEnd = -1;
// sig_atomic_t, so the handler reads a whole value even when it interrupts the constructor or
// destructor.
volatile std::sig_atomic_t g_writeEnd = -1;
// Set only once every handler was installed, so a later object retries after a failure.
bool g_handlersSet = false;

void onTerminationSignal(int signal)
{
    const int fd = g_writeEnd;
    if (fd < 0)
        return;
    // errno is saved and restored because write may change it under the code the signal
    // interrupted.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request; the byte may be dropped.
    (void)!::write(fd, &number, 1);
    errno = saved;
}

} // namespace

CTerminationSignals::CTerminationSignals(QObject *parent)
    : QObject(parent)
{
    int ends[2];
    // A second object made while one lives finds the read end taken and stays uninstalled.
    if (g_readEnd >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_readEnd = ends[0];
    g_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CTerminationSignals::readPending);

    m_installed = true;
    if (g_handlersSet)
        return;
    struct sigaction action = {};
    action.sa_handler = &onTerminationSignal;
    // SA_RESTART lets system calls the signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const TerminationSignal &s : TerminationSignals) {
        struct sigaction before = {};
        if (s.keepIgnored && ::sigaction(s.signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(s.signal, &action, nullptr) != 0)
            m_installed = false;
    }
    g_handlersSet = m_installed;
}

CTerminationSignals::~CTerminationSignals()
{
    if (!m_notifier)
        return;
    // The handlers stay: until the process ends, these signals find no pipe and are ignored.
    const int writeEnd = g_writeEnd;
    // The write end is withdrawn from the handler before it is closed, so a signal arriving
    // meanwhile writes nowhere.
    g_writeEnd = -1;
    delete m_notifier;
    ::close(g_readEnd);
    ::close(writeEnd);
    g_readEnd = -1;
}

QString CTerminationSignals::signalName(int signal)
{
    for (const TerminationSignal &s : TerminationSignals) {
        if (s.signal == signal)
            return QString::fromLatin1(s.name);
    }
    return QString::number(signal);
}

void CTerminationSignals::readPending()
{
    unsigned char numbers[16];
    ssize_t got = 0;
    // The read end is nonblocking, so the loop drains every pending byte and stops when read
    // returns -1 on an empty pipe.
    while ((got = ::read(g_readEnd, numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < got; ++i)
            emit terminationRequested(numbers[i]);
    }
}
