#include "cpyxlog.h"

#include "platform/cregularfile.h"

#include <QDateTime>

void CPyxLog::open(const QString &path)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_file.isOpen())
        m_file.close();
    // The log is the library's own file: anything else in its place (a link, a file with
    // another name, a pipe, a folder, a linked folder) is left alone with a warning line,
    // and the library runs without its log.
    m_file.setFileName(path);
    CRegularFile::openAppend(m_file, path, CRegularFile::Links::Refuse);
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
