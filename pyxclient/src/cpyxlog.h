// The library's own text log (pyxclient.log). Never receives passwords or digests.
#ifndef CPYXLOG_H
#define CPYXLOG_H

#include <QFile>
#include <QString>

#include <mutex>

class CPyxLog
{
public:
    void open(const QString &path);
    void close();
    void write(const QString &line);
    QString path() const;

private:
    mutable std::mutex m_lock;
    QFile m_file;
};

#endif // CPYXLOG_H
