#include "quillon.h"

#include "cdatafolder.h"
#include "crestorejob.h"
#include "crestoreoutcome.h"

#include "core/capppaths.h"
#include "core/cappversioninfo.h"
#include "core/linebreaks.h"
#include "core/visibletext.h"
#include "platform/cprocesslist.h"
#include "restore/restorelog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>

#include <csignal>

namespace {

constexpr int kPollMs = 1000;
// How long Quillon waits for ZUL to end, and how long it shows a failure.
constexpr int kWaitLimitMs = 120000;
constexpr int kLingerMs = 8000;
// How long the window stays after an end that shows nothing.
constexpr int kQuietEndMs = 500;
// Room the window manager's frame takes above and below the window; characters of a tool tip.
constexpr int kFrameRoom = 60;
constexpr qsizetype kTipLength = 4000;

// Test hooks: QUILLON_TEST_WAIT_LIMIT_MS and QUILLON_TEST_LINGER_MS shorten the two,
// QUILLON_TEST_POLL_MS sets how often ZUL is looked for, the first look included.
int hookOr(const char *name, int value)
{
    bool ok = false;
    const int hooked = qEnvironmentVariableIntValue(name, &ok);
    return ok && hooked >= 0 ? hooked : value;
}

} // namespace

Quillon::Quillon(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_lock(CAppPaths::programFolder())
    , m_request(CAppPaths::programFolder())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QuillonClass"));
    resize(358, 58);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setGeometry(20, 22, 341, 20);
    setWindowTitle(QCoreApplication::translate("QuillonClass", "Quillon"));
    m_label->setText(tr("Data is recovering, please wait a moment"));
    // The whole waiting text inside the window, however long its translation.
    const int margin = m_label->x();
    const int labelWidth = std::max(m_label->sizeHint().width(), width() - 2 * margin);
    m_label->resize(labelWidth, m_label->height());
    resize(labelWidth + 2 * margin, height());
}

void Quillon::setArguments(const QStringList &arguments)
{
    m_arguments = arguments;
    setSourcePath(arguments.value(0));
    setUserPath(arguments.value(1));
    setAppName(arguments.value(2));
    m_pid = arguments.value(3).toLongLong();
}

void Quillon::startRestore()
{
    // One restore at a time, and never a rollback under a restore that runs. Without a
    // data folder no restore can run, and the arguments are refused below.
    const CRestoreLock::State state = m_lock.take();
    const QString data = QFileInfo(m_lock.file()).path();
    if (m_lock.madePrivate())
        qCWarning(lcRestore).noquote()
            << "the data folder" << data << "was open to other accounts; only its owner may use it now";
    if (!m_lock.notPrivate().isEmpty())
        qCWarning(lcRestore).noquote() << "the data folder" << data
                                       << "is open to other accounts and could not be made owner-only ("
                                              + m_lock.notPrivate() + QLatin1Char(')');
    if (state == CRestoreLock::State::Taken) {
        // The restore asked for is kept until its end is handed on: one cut off from here on
        // is told by the next start.
        if (m_arguments.size() >= 2 && !m_arguments.at(0).isEmpty() && !m_arguments.at(1).isEmpty()) {
            if (QString error;
                !m_request.ask(m_lock.dataDescriptor(), m_arguments.at(1), m_arguments.at(0), &error))
                qCWarning(lcRestore).noquote()
                    << "the restore asked for cannot be kept, so a restore cut off is told to no one:"
                    << error;
        }
        CRestoreJob::testPoint(QStringLiteral("locked"));
        // Nothing is touched where the folders held open cannot be reached.
        if (!CDataFolder(CAppPaths::programFolder(), m_lock.dataDescriptor()).reachable()) {
            qCWarning(lcRestore).noquote() << "Quillon refuses:" << CDataFolder::unreachableText();
            refuse(Unreachable, tr("Nothing was restored: %1").arg(CDataFolder::unreachableText()));
            return;
        }
        // A restore cut off earlier is undone (or finished) before anything else; the next
        // ZUL that goes on tells how.
        for (const CRestoreJob::Settled &settled : CRestoreJob::rollBackInterrupted(m_lock, m_request.id()))
            qCWarning(lcRestore).noquote() << CRestoreJob::settledText(settled);
    } else if (QFileInfo::exists(data) && !QFileInfo(data).isSymLink()) {
        // A data folder that is a link is refused with the arguments below, naming it.
        refuseLocked();
        return;
    }
    const QString refused = CRestoreJob::checkArguments(m_arguments, CAppPaths::programFolder());
    if (!refused.isEmpty()) {
        qCWarning(lcRestore).noquote() << "Quillon refuses its arguments:" << refused;
        refuse(Refused, tr("Nothing was restored: %1").arg(refused));
        return;
    }
    if (m_lock.take() != CRestoreLock::State::Taken) {
        refuseLocked();
        return;
    }
    // From here on the folders by their real paths ("admin/." names the user "admin").
    m_sourcePath = QFileInfo(m_sourcePath).canonicalFilePath();
    m_userPath = QFileInfo(m_userPath).canonicalFilePath();
    CRestoreJob::testPoint(QStringLiteral("wait"));
    m_waiting.start();
    m_timerId = startTimer(hookOr("QUILLON_TEST_POLL_MS", kPollMs));
}

void Quillon::refuse(int code, const QString &text)
{
    handOn(CRestoreOutcome::Kind::Failed, text);
    // ZUL is started again as the one of this program folder, whatever name the arguments gave.
    AppVersionRecord own;
    AppVersionRecord kalendo;
    CAppVersionInfo::readVersionFile(
        CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("version.txt")), &own, &kalendo);
    m_appName = own.appName;
    finish(code, text, m_appName.isEmpty() ? Restart::No : Restart::OnceEnded);
}

void Quillon::refuseLocked()
{
    // Busy: another restore holds the lock; it tells its own end and starts ZUL itself.
    const bool busy = m_lock.fault().isEmpty();
    const QString text = busy ? tr("Another restore is running in this program folder; nothing was restored")
                              : tr("The restore lock %1 cannot be used (%2); nothing was restored")
                                    .arg(m_lock.file(), m_lock.fault());
    qCWarning(lcRestore).noquote() << "Quillon refuses to start:" << text;
    if (busy) {
        if (m_lock.held())
            handOn(CRestoreOutcome::Kind::Failed, text);
        finish(RestoreRunning, text, Restart::No);
        return;
    }
    refuse(RestoreRunning, text);
}

void Quillon::handOn(CRestoreOutcome::Kind kind, const QString &text)
{
    const QString program = CAppPaths::programFolder();
    const QString user = CRestoreRequest::userName(m_userPath);
    if (m_lock.held()) {
        // The request goes only once its end is handed on: a Quillon cut off between the two is
        // told twice, never not at all, and an end that cannot be written (a full disk) is told
        // from the request by the next start.
        if (!CRestoreOutcome::add(m_lock.dataDescriptor(), program, kind, text, user)) {
            qCWarning(lcRestore) << "the restore's request is kept: the next start tells its end";
            return;
        }
        CRestoreJob::testPoint(QStringLiteral("handed"));
        m_request.forget(m_lock.dataDescriptor());
        return;
    }
    // A lock that cannot be used is no one's: the data folder as itself (never a link at its
    // name), where there is one.
    if (m_lock.fault().isEmpty())
        return;
    const CDataFolder data(program);
    if (data.isOpen())
        CRestoreOutcome::add(data.descriptor(), program, kind, text, user);
}

bool Quillon::zulRunning() const
{
    if (m_pid > 0)
        return CProcessList::isRunning(m_pid, m_appName);
    return !CProcessList::findByExecutableName(m_appName).isEmpty();
}

void Quillon::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return;
    if (zulRunning()) {
        if (m_waiting.elapsed() < hookOr("QUILLON_TEST_WAIT_LIMIT_MS", kWaitLimitMs))
            return;
        killTimer(m_timerId);
        m_timerId = 0;
        if (m_ending) {
            qCWarning(lcRestore) << m_appName << "did not end; it is not started again";
            m_restarting = false;
            endWhenDone();
            return;
        }
        const QString text = tr("%1 did not end; nothing was restored").arg(m_appName);
        handOn(CRestoreOutcome::Kind::Failed, text);
        finish(StillRunning, text, Restart::No);
        return;
    }
    killTimer(m_timerId);
    m_timerId = 0;
    if (m_ending) {
        if (!restartZul())
            qCWarning(lcRestore) << "Quillon could not start" << m_appName;
        m_restarting = false;
        endWhenDone();
        return;
    }
    copyBackFiles();
}

void Quillon::copyBackFiles()
{
    qCDebug(lcRestore) << "Mordane()";
    // The data folder the lock holds, not whatever its name reaches now.
    CRestoreJob job(CAppPaths::programFolder(), m_sourcePath, m_userPath, m_lock.dataDescriptor());
    // Once the restore counts, its request says so: restored data is never told as not restored.
    job.setCounted([this](int userFolder) { m_request.counted(m_lock.dataDescriptor(), userFolder); });
    QString error;
    const bool restored = job.run(&error);
    CRestoreJob::testPoint(QStringLiteral("ending"));
    if (job.anotherRunning()) {
        qCWarning(lcRestore).noquote() << "Quillon refuses:" << error;
        refuseLocked();
        return;
    }
    int code = Restored;
    QString text;
    CRestoreOutcome::Kind kind = restored ? CRestoreOutcome::Kind::Restored : CRestoreOutcome::Kind::Failed;
    // Where the data folder was renamed or replaced during the swap, the restored set is the
    // folder held, not what the folder's name reaches now: the ZUL started next is told
    // nothing of it over the data it finds.
    const CDataFolder held(CAppPaths::programFolder(), m_lock.dataDescriptor());
    const bool elsewhere = restored && !held.inPlace();
    // The user folder renamed or replaced once the restore counted: restored, but not the
    // folder the user folder's name reaches.
    const bool userElsewhere = restored && !job.userFolderInPlace();
    if (restored) {
        const QString user = QFileInfo(m_userPath).fileName();
        const QString source = QDir::toNativeSeparators(m_sourcePath);
        text = tr("The data of %1 was restored from %2.").arg(user, source);
        if (elsewhere)
            text += QLatin1Char(' ')
                    + tr("The data folder this restore locked is no longer %1 (it was renamed or replaced "
                         "meanwhile): the restored data is not the data there.")
                          .arg(QDir::toNativeSeparators(held.shown()));
        if (userElsewhere) {
            const QString now = job.userFolderNow();
            const QString shown = QDir::toNativeSeparators(held.shown() + QStringLiteral("/users/") + user);
            text = now.isEmpty()
                       ? tr("The data of %1 was restored from %2 into its user folder, which was removed "
                            "meanwhile; %3 is another folder and not the restored data.")
                             .arg(user, source, shown)
                       : tr("The data of %1 was restored from %2 into its user folder, which was renamed or "
                            "replaced meanwhile and is now %3; %4 is another folder and not the restored "
                            "data.")
                             .arg(user, source, QDir::toNativeSeparators(now), shown);
            kind = CRestoreOutcome::Kind::Failed;
        }
    } else if (job.dataFolderMoved()) {
        qCWarning(lcRestore).noquote() << "restore refused:" << error;
        code = DataFolderMoved;
        text = error;
    } else {
        qCWarning(lcRestore) << "restore failed:" << error;
        // What is true of the old data: back, or which of it is lost (its work folder
        // emptied by another meanwhile).
        const QStringList lost = job.lostOld();
        if (!lost.isEmpty())
            qCWarning(lcRestore).noquote() << "old files lost:" << lost.join(QStringLiteral(", "));
        code = lost.isEmpty() ? RestoreFailed : OldDataLost;
        text = !lost.isEmpty()
                   ? tr("The data could not be restored, and these old files are lost (they were removed "
                        "from the restore's work folder meanwhile): %1. The rest of the old data is kept: %2")
                         .arg(lost.join(QStringLiteral(", ")), error)
               : job.backupDamaged()
                   ? tr("The backup is damaged and was refused; the old data is kept: %1").arg(error)
                   : tr("The data could not be restored; the old data is kept: %1").arg(error);
    }
    // The ZUL started next shows how the restore ended in front of everything (its login
    // would cover this window); it reads it under the lock, so it is written first, below
    // the data folder held: into the data the restore changed.
    handOn(kind, text);
    finish(code, kind == CRestoreOutcome::Kind::Failed || elsewhere ? text : QString(), Restart::Now);
}

bool Quillon::restartZul() const
{
    QProcess process;
    process.setProgram(CAppPaths::resolve(CAppPaths::programFolder(), m_appName));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const bool started = process.startDetached();
    // Test hook: QUILLON_TEST_STOP_AT=started stops Quillon (SIGSTOP) as soon as ZUL is
    // started, before anything else it does.
    if (qEnvironmentVariable("QUILLON_TEST_STOP_AT") == QLatin1String("started"))
        std::raise(SIGSTOP);
    return started;
}

void Quillon::finish(int code, const QString &text, Restart restart)
{
    // Nothing more is restored; a ZUL started while the text shows need not wait.
    m_lock.release();
    m_code = code;
    m_ending = true;
    showText(text);
    QTimer::singleShot(text.isEmpty() ? kQuietEndMs : hookOr("QUILLON_TEST_LINGER_MS", kLingerMs), this,
                       [this] {
                           m_shown = true;
                           endWhenDone();
                       });
    if (restart == Restart::Now && !restartZul())
        qCWarning(lcRestore) << "Quillon could not start" << m_appName;
    // The ZUL that started this restore may still be ending: started again once it has.
    if (restart == Restart::OnceEnded) {
        m_restarting = true;
        if (!m_waiting.isValid())
            m_waiting.start();
        m_timerId = startTimer(hookOr("QUILLON_TEST_POLL_MS", kPollMs));
    }
}

void Quillon::endWhenDone()
{
    if (m_shown && !m_restarting)
        QCoreApplication::exit(m_code);
}

void Quillon::showText(const QString &text)
{
    if (text.isEmpty())
        return;
    // Names as they are: nothing in them turns the text around or hides a part of it.
    const QString shown = VisibleText::of(text, VisibleText::Lines::Many);
    // The whole text in the window: wide enough for its longest unbroken piece (a folder's path)
    // within the screen, broken between pieces only, as tall as it wraps, with the margin of
    // the waiting text. Only a piece wider than the screen wraps inside.
    const int margin = m_label->x();
    const QFontMetricsF metrics(m_label->font());
    // A whole pixel above the piece's advance: a line as wide as its text to the pixel would
    // still be broken by the fraction above it.
    const int longest = LineBreaks::widestPiece(shown, metrics) + 1;
    const int widest = screen() ? screen()->availableGeometry().width() - 2 * margin : longest;
    const int labelWidth = std::max(width() - 2 * margin, std::min(longest, widest));
    // As many lines as the screen has room for; "…" in place of the rest.
    QStringList lines = LineBreaks::lines(shown, metrics, labelWidth);
    const qsizetype fit = screen() ? std::max<qsizetype>(
                              1, qsizetype((screen()->availableGeometry().height() - 2 * margin - kFrameRoom)
                                           / metrics.lineSpacing()))
                                   : lines.size();
    if (lines.size() > fit) {
        lines = lines.mid(0, fit - 1);
        lines << QString(QChar(0x2026));
    }
    m_label->setText(lines.join(QLatin1Char('\n')));
    m_label->setToolTip(Qt::convertFromPlainText(LineBreaks::cut(shown, kTipLength)));
    m_label->setWordWrap(true);
    const int labelHeight = m_label->heightForWidth(labelWidth);
    m_label->setGeometry(margin, margin, labelWidth, labelHeight);
    resize(labelWidth + 2 * margin, labelHeight + 2 * margin);
}
