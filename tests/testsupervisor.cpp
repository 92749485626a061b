#include "tests/testsupervisor.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <climits>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <ftw.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How long the processes a test left have to end once told, before they are killed.
constexpr int kEndGraceMs = 3000;
constexpr int kPollMs = 50;
// Leftovers named at most, of each kind.
constexpr std::size_t kNamedAtMost = 20;

volatile sig_atomic_t g_child = 0;

// A signal meant for the test goes on to it; the supervisor ends after it.
void passOn(int signal)
{
    if (g_child > 0)
        ::kill(pid_t(g_child), signal);
}

struct ProcessState
{
    int parent = 0;
    char state = '?';
};

// "<pid> (<name>) <state> <parent> ..." of /proc/<pid>/stat; the name may hold spaces and ')'.
bool readStat(int pid, ProcessState &out)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        return false;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return false;
    std::istringstream rest(line.substr(close + 1));
    return bool(rest >> out.state >> out.parent);
}

std::map<int, ProcessState> processes()
{
    std::map<int, ProcessState> all;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return all;
    while (const dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        ProcessState state;
        if (pid > 0 && end && *end == '\0' && readStat(int(pid), state))
            all[int(pid)] = state;
    }
    ::closedir(proc);
    return all;
}

std::string describe(int pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string command((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::replace(command.begin(), command.end(), '\0', ' ');
    while (!command.empty() && command.back() == ' ')
        command.pop_back();
    if (command.size() > 160)
        command = command.substr(0, 160) + "...";
    return std::to_string(pid) + " " + (command.empty() ? std::string("(no command line)") : command);
}

void reapAll()
{
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// The running descendants (ended ones not yet reaped are not counted).
std::vector<int> running()
{
    std::vector<int> pids;
    const std::map<int, ProcessState> all = processes();
    for (int pid : TestSupervisor::descendants()) {
        const auto found = all.find(pid);
        if (found != all.end() && found->second.state != 'Z' && found->second.state != 'X')
            pids.push_back(pid);
    }
    return pids;
}

void signalAll(const std::vector<int> &pids, int signal)
{
    for (int pid : pids) {
        ::kill(pid, signal);
        // A stopped process takes SIGTERM only once it goes on.
        if (signal == SIGTERM)
            ::kill(pid, SIGCONT);
    }
}

// What is mounted at or under folder, from /proc/self/mountinfo (its fifth field, with
// spaces and the like as octal escapes).
std::vector<std::string> mountsUnder(const std::string &folder)
{
    std::vector<std::string> mounts;
    std::ifstream file("/proc/self/mountinfo");
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        if (!(fields >> id >> parent >> device >> root >> point))
            continue;
        std::string decoded;
        for (std::size_t i = 0; i < point.size(); ++i) {
            if (point[i] == '\\' && i + 3 < point.size()) {
                decoded += char(std::stoi(point.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else {
                decoded += point[i];
            }
        }
        if (decoded == folder || decoded.compare(0, folder.size() + 1, folder + "/") == 0)
            mounts.push_back(decoded);
    }
    std::sort(mounts.begin(), mounts.end(),
              [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
    return mounts;
}

// Folders a test made without access for their owner are opened again for the removal.
int openUp(const char *path, const struct stat *st, int type, FTW *)
{
    if (type == FTW_D && st->st_uid == ::geteuid() && (st->st_mode & S_IRWXU) != S_IRWXU)
        ::chmod(path, (st->st_mode & 07777) | S_IRWXU);
    if (type == FTW_DNR)
        ::chmod(path, S_IRWXU);
    return 0;
}

int removeOne(const char *path, const struct stat *, int type, FTW *)
{
    if (type == FTW_DP || type == FTW_D || type == FTW_DNR)
        ::rmdir(path);
    else
        ::unlink(path);
    return 0;
}

} // namespace

bool TestSupervisor::supervised()
{
    return std::getenv(SupervisedVariable) != nullptr;
}

std::vector<int> TestSupervisor::descendants()
{
    const std::map<int, ProcessState> all = processes();
    std::vector<int> found;
    std::set<int> parents{int(::getpid())};
    for (bool more = true; more;) {
        more = false;
        for (const auto &[pid, state] : all) {
            if (parents.count(state.parent) && !parents.count(pid)) {
                parents.insert(pid);
                found.push_back(pid);
                more = true;
            }
        }
    }
    return found;
}

std::vector<std::string> TestSupervisor::endDescendants()
{
    std::vector<std::string> named;
    std::set<int> seen;
    int waitedMs = 0;
    bool told = false;
    for (;;) {
        reapAll();
        const std::vector<int> pids = running();
        if (pids.empty())
            break;
        for (int pid : pids) {
            if (seen.insert(pid).second && named.size() < kNamedAtMost)
                named.push_back(describe(pid));
        }
        // Told to end first (an X server removes its files then), killed after the grace,
        // and again for whatever comes to this process once its parent has ended.
        if (!told) {
            signalAll(pids, SIGTERM);
            told = true;
        } else if (waitedMs >= kEndGraceMs) {
            signalAll(pids, SIGKILL);
        }
        ::usleep(kPollMs * 1000);
        waitedMs += kPollMs;
    }
    return named;
}

std::vector<std::string> TestSupervisor::removeFolder(const std::string &folder)
{
    // Mount points are told by their real paths.
    char real[PATH_MAX];
    for (const std::string &mount : mountsUnder(::realpath(folder.c_str(), real) ? real : folder))
        ::umount2(mount.c_str(), MNT_DETACH);
    std::vector<std::string> names;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name(entry->d_name);
            if (name != "." && name != ".." && names.size() < kNamedAtMost)
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    // Links are removed, never followed; another file system found there is left alone.
    ::nftw(folder.c_str(), openUp, 32, FTW_PHYS | FTW_MOUNT);
    ::nftw(folder.c_str(), removeOne, 32, FTW_PHYS | FTW_MOUNT | FTW_DEPTH);
    return names;
}

int TestSupervisor::run(const char *name, char **argv, const char *program)
{
    const char *given = std::getenv(FoldersVariable);
    const std::string base = given && *given ? given : "/tmp";
    // Programs run as other accounts make their folders there too.
    if (::mkdir(base.c_str(), 01777) == 0)
        ::chmod(base.c_str(), 01777);
    std::string folder = base + "/" + name + "-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        std::fprintf(stderr, "FAIL!  : %s: no temporary folder in %s (%s)\n", name, base.c_str(),
                     std::strerror(errno));
        return 1;
    }
    ::chmod(folder.c_str(), 01777);
    ::setenv(SupervisedVariable, "1", 1);
    // What the test's processes leave when they end comes to this process.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);

    struct sigaction onSignal
    {
    };
    onSignal.sa_handler = passOn;
    sigemptyset(&onSignal.sa_mask);
    const int passed[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
    for (int signal : passed)
        ::sigaction(signal, &onSignal, nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        struct sigaction original
        {
        };
        original.sa_handler = SIG_DFL;
        for (int signal : passed)
            ::sigaction(signal, &original, nullptr);
        if (isolateTmp(folder))
            ::setenv("TMPDIR", "/tmp", 1);
        if (program)
            ::execvp(program, argv);
        else
            ::execv("/proc/self/exe", argv);
        std::fprintf(stderr, "FAIL!  : %s: the test did not start (%s)\n", name, std::strerror(errno));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0) {
        std::fprintf(stderr, "FAIL!  : %s: the test did not start (%s)\n", name, std::strerror(errno));
        status = 1 << 8;
    } else {
        g_child = child;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        g_child = 0;
    }
    for (const std::string &process : endDescendants())
        std::fprintf(stderr, "WARNING: %s left running when it ended, now ended: %s\n", name,
                     process.c_str());
    for (const std::string &file : removeFolder(folder))
        std::fprintf(stderr, "WARNING: %s left in its temporary folder, now removed: %s\n", name,
                     file.c_str());
    if (::access(folder.c_str(), F_OK) == 0) {
        std::fprintf(stderr, "FAIL!  : %s: its temporary folder %s could not be removed\n", name,
                     folder.c_str());
        return 1;
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

bool TestSupervisor::isolateTmp(const std::string &folder)
{
    if (::geteuid() != 0)
        return false;
    // What the test needs that lies under /tmp (its program, its sources and build folder, its
    // working folder) stays where it is: each such folder just under /tmp, held open before
    // /tmp is covered (and in the namespace it is mounted from) and put back at its name after.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    std::vector<std::string> kept;
    std::vector<int> held;
    char real[PATH_MAX];
    const char *needed[] = {
        "/proc/self/exe",    ".",           std::getenv("ZUL_SOURCE_DIR"), std::getenv("ZUL_PROGRAM_DIR"),
        std::getenv("HOME"), folder.c_str()};
    for (const char *path : needed) {
        if (!path || !::realpath(path, real))
            continue;
        const std::string found(real);
        if (found.compare(0, 5, "/tmp/") != 0)
            continue;
        const std::string top = found.substr(0, found.find('/', 5));
        if (std::find(kept.begin(), kept.end(), top) != kept.end())
            continue;
        const int fd = ::open(top.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        kept.push_back(top);
        held.push_back(fd);
    }
    if (::mount(folder.c_str(), "/tmp", nullptr, MS_BIND, nullptr) != 0)
        return false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string from = "/proc/self/fd/" + std::to_string(held[i]);
        if (::mkdir(kept[i].c_str(), 0755) != 0
            || ::mount(from.c_str(), kept[i].c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
            ::umount2("/tmp", MNT_DETACH);
            return false;
        }
        ::close(held[i]);
    }
    return true;
}
