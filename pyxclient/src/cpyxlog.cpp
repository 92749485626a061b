#include "cpyxlog.h"

#include "platform/cregularfile.h"

#include <QDateTime>
#include <QDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void refuse(const QString &path, const char *kind)
{
    qWarning().noquote()
        << QStringLiteral("not a regular file, not written: %1 (%2)").arg(path, QLatin1String(kind));
}

// A descriptor appending to the log, made 0600 where none is. The log is the library's own
// file: a link in its place is not followed (nor its target made or chmod-ed), and a
// pipe, device or folder is neither opened nor waited on. -1 when refused or unopenable.
int openLog(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (name.isEmpty())
        return -1;
    if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        refuse(path, S_ISLNK(st.st_mode) ? "a link" : CRegularFile::typeName(st.st_mode));
        return -1;
    }
    const int fd = ::open(name.constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // Swapped for a link after the look above.
        if (errno == ELOOP)
            refuse(path, "a link");
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        refuse(path, CRegularFile::typeName(st.st_mode));
        ::close(fd);
        return -1;
    }
    // Through the descriptor: the file opened, never what a name may point to by now.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

} // namespace

void CPyxLog::open(const QString &path)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    // Anything else in the log's place is left alone, and the library runs without its log.
    const int fd = openLog(path);
    if (fd >= 0 && !m_file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle))
        ::close(fd);
}

void CPyxLog::close()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_file.close();
}

void CPyxLog::write(const QString &line)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_file.isOpen())
        return;
    const QByteArray text =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz ")).toUtf8()
        + line.toUtf8() + '\n';
    m_file.write(text);
    m_file.flush();
}

QString CPyxLog::path() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_file.fileName();
}
