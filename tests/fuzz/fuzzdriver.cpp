// Stand-alone driver of the fuzz harnesses for compilers without libFuzzer: runs
// every corpus file, then seeded mutations of them until the time is up. Takes
// libFuzzer's spelling of the options it knows (-max_total_time=, -seed=,
// -max_len=, -runs=) and ignores the others; other arguments are corpus folders
// or files. The input being run when the program dies is written to
// "crash-input" in the working folder.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Weak, so a harness without an initializer still links; main checks its address before calling
// it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

// The input being run, kept global so the signal handler can write it out.
QByteArray g_current;

// Writes g_current to crash-input with plain open and write, looping until all bytes are out or a
// write returns 0 or less, then restores the default action and raises the signal again so the
// process still dies of it.
void saveCurrent(int sig)
{
    const int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        ssize_t left = g_current.size();
        const char *p = g_current.constData();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, size_t(left));
            if (n <= 0)
                break;
            left -= n;
            p += n;
        }
        ::close(fd);
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void run(const QByteArray &input)
{
    // Stored before the call, so a crash inside the harness saves exactly this input.
    g_current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

// Numbers and texts that readers of outside data tend to get wrong.
const char *const kInteresting[] = {
    "0",          "-1",    "1",       "-2147483648", "2147483647", "4294967295",
    "4294967296", "1e308", "-1e-300", "1e-300",      "NaN",        "99999999999999999999",
    "",           "\"",    "<",       ">",           "/>",         "]]>"};

// All its choices come from one mt19937_64 seeded once, so the same seed and corpus replay the
// same sequence of mutated inputs.
class Mutator
{
public:
    Mutator(uint64_t seed, int maxLen)
        : m_rng(seed)
        , m_maxLen(maxLen)
    {
    }

    QByteArray mutate(QByteArray in, const std::vector<QByteArray> &corpus)
    {
        // 1 to 8 edits per input, as pick(8) gives 0..7.
        const int steps = 1 + int(pick(8));
        for (int i = 0; i < steps; ++i)
            step(in, corpus);
        // Only the finished input is cut to maxLen, so a single step may briefly exceed it.
        if (in.size() > m_maxLen)
            in.truncate(m_maxLen);
        return in;
    }

private:
    // pick(n) gives 0..n-1, and 0 for n = 0; at(b) gives 0..size, so an insert may land right
    // after the last byte.
    uint64_t pick(uint64_t n) { return n == 0 ? 0 : m_rng() % n; }
    qsizetype at(const QByteArray &b) { return qsizetype(pick(uint64_t(b.size()) + 1)); }

    void step(QByteArray &b, const std::vector<QByteArray> &corpus)
    {
        switch (pick(9)) {
        case 0: // flip a bit
            if (!b.isEmpty())
                b[qsizetype(pick(uint64_t(b.size())))] ^= char(1u << pick(8));
            break;
        case 1: // set a byte
            if (!b.isEmpty())
                b[qsizetype(pick(uint64_t(b.size())))] = char(pick(256));
            break;
        case 2: { // insert random bytes
            QByteArray r;
            for (uint64_t n = 1 + pick(16); n > 0; --n)
                r.append(char(pick(256)));
            b.insert(at(b), r);
            break;
        }
        case 3: { // erase a range
            if (b.isEmpty())
                break;
            const qsizetype from = qsizetype(pick(uint64_t(b.size())));
            // Removes 1 to 64 bytes but never past the end: with size 10 and from 7, at most 3.
            b.remove(from, qsizetype(1 + pick(uint64_t(std::min<qsizetype>(b.size() - from, 64)))));
            break;
        }
        case 4: { // repeat a range many times (size, nesting)
            if (b.isEmpty())
                break;
            const qsizetype from = qsizetype(pick(uint64_t(b.size())));
            const qsizetype len = qsizetype(1 + pick(uint64_t(std::min<qsizetype>(b.size() - from, 16))));
            const QByteArray chunk = b.mid(from, len);
            // The repeat count is bounded by maxLen / len / 4: with the default 262144 and a
            // 16-byte chunk, up to 4096 copies, 65536 bytes.
            const qsizetype times = qsizetype(1 + pick(uint64_t(std::max(1, m_maxLen / int(len) / 4))));
            b.insert(from, chunk.repeated(times));
            break;
        }
        case 5:
        case 6: { // put an interesting value over a run of digits, or anywhere
            const QByteArray v(kInteresting[pick(std::size(kInteresting))]);
            qsizetype from = at(b);
            qsizetype len = 0;
            // Looks for a random digit at or after the chosen place; if one is found the whole run
            // of digits there is replaced, as "123" by "2147483647", otherwise the value is
            // inserted at the place with length 0.
            const qsizetype digit = b.indexOf(QByteArray::number(int(pick(10))), from);
            if (digit >= 0) {
                from = digit;
                while (from + len < b.size() && std::isdigit(static_cast<unsigned char>(b[from + len])))
                    ++len;
            }
            b.replace(from, len, v);
            break;
        }
        case 7: { // splice with another input
            if (corpus.empty())
                break;
            const QByteArray &other = corpus[size_t(pick(corpus.size()))];
            const qsizetype from = at(other);
            // Up to 255 bytes of a random corpus input, from a random start, go in at a random
            // place.
            b.insert(at(b), other.mid(from, qsizetype(pick(256))));
            break;
        }
        default: { // copy a range elsewhere
            if (b.isEmpty())
                break;
            const qsizetype from = qsizetype(pick(uint64_t(b.size())));
            const QByteArray chunk = b.mid(from, qsizetype(1 + pick(64)));
            b.insert(at(b), chunk);
            break;
        }
        }
    }

    std::mt19937_64 m_rng;
    int m_maxLen;
};

} // namespace

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    double seconds = 0;
    // A random seed unless -seed= is given; it is printed at the end so a run can be repeated.
    uint64_t seed = uint64_t(std::random_device{}());
    int maxLen = 256 * 1024;
    long long runs = -1;
    std::vector<QByteArray> corpus;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("-max_total_time="))
            seconds = arg.mid(16).toDouble();
        else if (arg.startsWith("-seed="))
            seed = arg.mid(6).toULongLong();
        else if (arg.startsWith("-max_len="))
            maxLen = std::max(1, arg.mid(9).toInt());
        else if (arg.startsWith("-runs="))
            runs = arg.mid(6).toLongLong();
        else if (arg.startsWith('-'))
            continue;
        else {
            const QFileInfo info(QString::fromLocal8Bit(arg));
            QStringList files;
            if (info.isDir()) {
                const QDir dir(info.filePath());
                for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                    files << dir.filePath(name);
            } else {
                files << info.filePath();
            }
            for (const QString &name : files) {
                QFile f(name);
                if (f.open(QIODevice::ReadOnly))
                    corpus.push_back(f.readAll());
            }
        }
    }
    // Handlers are set once the corpus is loaded, for the signals a harness crash or std::abort
    // raises.
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(sig, saveCurrent);

    QElapsedTimer timer;
    timer.start();
    long long done = 0;
    // Every corpus file first runs once unchanged; these runs count toward -runs.
    for (const QByteArray &input : corpus) {
        run(input);
        ++done;
    }
    Mutator mutator(seed, maxLen);
    // Inputs to mutate are chosen by a second generator derived from the seed, so choosing does
    // not shift the mutator's sequence.
    std::mt19937_64 choose(seed ^ 0x5a5a5a5aULL);
    // Without -max_total_time seconds stays 0 and no mutations run, so only the corpus is
    // replayed; runs < 0 means no run limit.
    while ((runs < 0 || done < runs) && timer.elapsed() < qint64(seconds * 1000)) {
        // With an empty corpus every mutation starts from an empty input.
        const QByteArray base = corpus.empty() ? QByteArray() : corpus[size_t(choose() % corpus.size())];
        run(mutator.mutate(base, corpus));
        ++done;
    }
    std::printf("Done %lld runs in %lld s (seed %llu)\n", done, timer.elapsed() / 1000,
                static_cast<unsigned long long>(seed));
    return 0;
}
