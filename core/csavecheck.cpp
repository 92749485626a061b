/*
 * Collects failed saves per thread in a stack of CSaveCheck objects, linked through a thread_local
 * pointer. Each constructor pushes itself; the destructor pops it and hands its failures to the
 * enclosing check. sync and writeFile report through fail. fail warns once per call unless
 * setToldUnsaved marked the file's absolute path in a mutex-guarded set, and it records the
 * failure in the innermost live check. reasonFor probes the file or its folder to give a readable
 * reason.
 */
#include "csavecheck.h"

#include "corelog.h"

#include "platform/cnewfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QSet>
#include <QTemporaryFile>

namespace {

constexpr const char *kContext = "CSaveCheck";
constexpr const char *kCouldNotBeSaved = QT_TRANSLATE_NOOP("CSaveCheck", "%1 could not be saved: %2");
constexpr const char *kNotSetAside =
    QT_TRANSLATE_NOOP("CSaveCheck", "the file is damaged and could not be set aside");
constexpr const char *kFolder = QT_TRANSLATE_NOOP("CSaveCheck", "a folder has its name");
constexpr const char *kNotRegular = QT_TRANSLATE_NOOP("CSaveCheck", "it is not a regular file");
constexpr const char *kNotWritten =
    QT_TRANSLATE_NOOP("CSaveCheck", "the data could not be written (the disk may be full)");

// Innermost live check on this thread; when it is null, fail only warns.
thread_local CSaveCheck *t_current = nullptr;

QMutex g_toldMutex;
QSet<QString> g_told; // absolute paths

QString absolute(const QString &file)
{
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

bool toldUnsaved(const QString &file)
{
    const QMutexLocker lock(&g_toldMutex);
    // The isEmpty test skips building the absolute path when no file was marked.
    return !g_told.isEmpty() && g_told.contains(absolute(file));
}

QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

CSaveCheck::CSaveCheck()
    : m_outer(t_current)
{
    t_current = this;
}

CSaveCheck::~CSaveCheck()
{
    // Checks must end in reverse order of creation, as locals do; otherwise t_current would point
    // at a destroyed check.
    t_current = m_outer;
    if (m_outer) {
        for (const Failure &f : std::as_const(m_failures))
            m_outer->keep(f);
    }
}

bool CSaveCheck::ok() const
{
    return m_failures.isEmpty();
}

QString CSaveCheck::message() const
{
    QStringList lines;
    for (const Failure &f : m_failures)
        lines << message(f.file, f.reason);
    return lines.join(QLatin1Char('\n'));
}

void CSaveCheck::keep(const Failure &failure)
{
    // Only the first failure of a file is kept, so a page saving one settings file many times
    // lists it once.
    for (const Failure &f : std::as_const(m_failures)) {
        if (f.file == failure.file)
            return;
    }
    m_failures.append(failure);
}

bool CSaveCheck::sync(QSettings &settings)
{
    settings.sync();
    // A format error is the old text that could not be read; what was set is written.
    if (settings.status() != QSettings::AccessError)
        return true;
    // QSettings gives no reason text, so reasonFor probes the file for one.
    return fail(settings.fileName(), reasonFor(settings.fileName()));
}

bool CSaveCheck::writeFile(const QString &path, const QByteArray &data, QString *reason)
{
    // Made by the one maker of the program's files: private from the first byte, never
    // written through a link in its place.
    QString why;
    if (CNewFile::make(path, data, &why))
        return true;
    if (reason)
        *reason = why;
    return fail(path, why);
}

bool CSaveCheck::fail(const QString &file, const QString &reason)
{
    if (!toldUnsaved(file))
        qCWarning(lcCore).noquote() << QString::fromLatin1(kCouldNotBeSaved).arg(file, reason);
    if (t_current)
        t_current->keep({file, reason});
    return false;
}

void CSaveCheck::setToldUnsaved(const QString &file)
{
    const QMutexLocker lock(&g_toldMutex);
    g_told.insert(absolute(file));
}

QString CSaveCheck::message(const QString &file, const QString &reason)
{
    return translated(kCouldNotBeSaved).arg(QDir::toNativeSeparators(file), reason);
}

QString CSaveCheck::reasonFor(const QString &file)
{
    if (file.isEmpty())
        return translated(kNotSetAside);
    const QFileInfo info(file);
    // Special files are never opened: a pipe would block.
    if (info.isDir())
        return translated(kFolder);
    if (info.exists() && !info.isFile())
        return translated(kNotRegular);
    if (info.exists()) {
        QFile probe(file);
        // ExistingOnly keeps the probe from creating the very file it checks.
        if (!probe.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return probe.errorString();
    } else {
        // A temporary file in the missing file's folder tests whether that folder accepts new
        // files; QTemporaryFile removes it when probe ends.
        QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.save-probe-XXXXXX"));
        if (!probe.open())
            return probe.errorString();
    }
    // Both probes succeeded, so the failure is put down to the write itself.
    return translated(kNotWritten);
}
