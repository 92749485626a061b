#include "crestoreoutcome.h"

#include "platform/cnewfile.h"
#include "platform/cregularfile.h"
#include "platform/cwritefailure.h"
#include "restore/restorelog.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A text no restore's outcome comes near: read no further.
constexpr qint64 kOutcomeLimit = 64 * 1024;
// Names tried for an outcome moved aside before giving up.
constexpr int kAsideTries = 100;

struct KindName
{
    CRestoreOutcome::Kind kind;
    const char *name;
};

const KindName kKinds[] = {
    {CRestoreOutcome::Kind::Restored, "restored"},
    {CRestoreOutcome::Kind::Failed, "failed"},
};

const char *const kOtherAccount = QT_TRANSLATE_NOOP("CRestoreOutcome", "another account's file");
const char *const kNoText = QT_TRANSLATE_NOOP("CRestoreOutcome", "not the text of an outcome");
const char *const kOutcomeHardLink = QT_TRANSLATE_NOOP("CRegularFile", "a hard link");

// What stands at the outcome's name.
struct Found
{
    enum class State
    {
        Absent,
        Outcome,    // the program's own file, of its writing
        NoOutcome,  // something else: moved aside and named
        Unreadable, // the system refuses it for now (why): left where it is
    } state = State::Absent;
    CRestoreOutcome::Kind kind = CRestoreOutcome::Kind::None;
    QString text;
    bool tooLong = false;
    QString why; // translated
};

QString translatedKind(const char *kind, const char *context = "CRegularFile")
{
    return QCoreApplication::translate(context, kind);
}

// Text as the restore writes it: UTF-8, with no control character but line breaks and tabs.
bool isText(const QByteArray &bytes, QString *text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    return std::none_of(text->cbegin(), text->cend(), [](QChar c) {
        return (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
               || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse;
    });
}

Found look(int data)
{
    Found found;
    const int fd = ::openat(data, qPrintable(CRestoreOutcome::FileName),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return found;
        found.state = error == ELOOP || error == EACCES || error == EPERM ? Found::State::NoOutcome
                                                                          : Found::State::Unreadable;
        found.why = error == ELOOP                      ? translatedKind(CRegularFile::typeName(S_IFLNK))
                    : error == EACCES || error == EPERM ? translatedKind(kOtherAccount, "CRestoreOutcome")
                                                        : CWriteFailure::reason(error);
        return found;
    }
    QFile file;
    struct stat st
    {
    };
    const bool looked = ::fstat(fd, &st) == 0;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        found.state = Found::State::Unreadable;
        found.why = CWriteFailure::reason(EBADF);
        return found;
    }
    found.state = Found::State::NoOutcome;
    if (!looked || !S_ISREG(st.st_mode)) {
        found.why = translatedKind(CRegularFile::typeName(st.st_mode));
        return found;
    }
    if (st.st_nlink > 1) {
        found.why = translatedKind(kOutcomeHardLink);
        return found;
    }
    if (st.st_uid != ::geteuid()) {
        found.why = translatedKind(kOtherAccount, "CRestoreOutcome");
        return found;
    }
    QByteArray bytes = file.read(kOutcomeLimit + 1);
    found.tooLong = bytes.size() > kOutcomeLimit;
    if (found.tooLong) {
        // Cut at a character's start, so the part read is text as far as it goes.
        bytes.truncate(kOutcomeLimit);
        while (!bytes.isEmpty() && (uchar(bytes.back()) & 0xc0) == 0x80)
            bytes.chop(1);
        if (!bytes.isEmpty() && uchar(bytes.back()) >= 0xc0)
            bytes.chop(1);
    }
    const qsizetype end = bytes.indexOf('\n');
    for (const KindName &each : kKinds) {
        if (end > 0 && bytes.left(end) == each.name && isText(bytes.mid(end + 1), &found.text)) {
            found.state = Found::State::Outcome;
            found.kind = each.kind;
            return found;
        }
    }
    found.why = translatedKind(kNoText, "CRestoreOutcome");
    return found;
}

// Moves what stands at the outcome's name to a name of its own beside it; that name as the
// operator knows it, empty when it could not be moved.
QString moveAside(int data, const QString &programFolder)
{
    for (int n = 1; n <= kAsideTries; ++n) {
        const QString aside = CRestoreOutcome::FileName + QStringLiteral(".kept")
                              + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        if (::renameat2(data, qPrintable(CRestoreOutcome::FileName), data,
                        QFile::encodeName(aside).constData(), RENAME_NOREPLACE)
            == 0)
            return QDir::toNativeSeparators(programFolder + QStringLiteral("/data/") + aside);
        if (errno != EEXIST)
            break;
    }
    return QString();
}

// What the operator is told of something at the outcome's name that is no outcome.
QString noOutcomeText(const QString &programFolder, const Found &found, const QString &aside)
{
    const QString shown = QDir::toNativeSeparators(CRestoreOutcome::file(programFolder));
    return aside.isEmpty() ? CRestoreOutcome::tr(
                                 "The file %1 in the place of the restore's outcome cannot be read as one "
                                 "(%2); it is left where it is.")
                                 .arg(shown, found.why)
                           : CRestoreOutcome::tr(
                                 "The file %1 in the place of the restore's outcome cannot be read as one "
                                 "(%2); it was moved to %3.")
                                 .arg(shown, found.why, aside);
}

// The first lines of text, each within its length; whether anything was left out.
QString firstLines(const QString &text, bool *shortened)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    *shortened = lines.size() > CRestoreOutcome::ShownLines;
    lines = lines.mid(0, CRestoreOutcome::ShownLines);
    for (QString &line : lines) {
        if (line.size() > CRestoreOutcome::ShownLineLength) {
            line = line.left(CRestoreOutcome::ShownLineLength) + QChar(0x2026);
            *shortened = true;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// The first line of an outcome of that kind; null for none.
const char *kindName(CRestoreOutcome::Kind kind)
{
    for (const KindName &each : kKinds)
        if (each.kind == kind)
            return each.name;
    return nullptr;
}

} // namespace

const QString CRestoreOutcome::FileName = QStringLiteral("restore.outcome");

QString CRestoreOutcome::file(const QString &programFolder)
{
    return programFolder + QStringLiteral("/data/") + FileName;
}

bool CRestoreOutcome::add(int data, const QString &programFolder, Kind kind, const QString &text)
{
    if (!kindName(kind) || data < 0)
        return false;
    // What is left there comes first; what cannot be read as an outcome is kept aside and named.
    const Found found = look(data);
    QStringList texts;
    switch (found.state) {
    case Found::State::Absent: break;
    case Found::State::Outcome:
        if (!found.tooLong) {
            // A failure is a failure whatever else ended.
            if (found.kind == Kind::Failed)
                kind = Kind::Failed;
            texts << found.text;
            break;
        }
        [[fallthrough]];
    case Found::State::NoOutcome:
    case Found::State::Unreadable: {
        const QString aside = moveAside(data, programFolder);
        texts << (found.state == Found::State::Outcome
                      ? tr("An earlier outcome of a restore, too long to be shown, is kept in %1.").arg(aside)
                      : noOutcomeText(programFolder, found, aside));
        kind = Kind::Failed;
        break;
    }
    }
    texts << text;
    QString reason;
    if (CNewFile::make(data, FileName,
                       QByteArray(kindName(kind)) + '\n' + texts.join(QStringLiteral("\n\n")).toUtf8(),
                       &reason, CNewFile::InPlace::Replace))
        return true;
    qCWarning(lcRestore).noquote() << "the outcome cannot be written to" << file(programFolder) << ":"
                                   << reason;
    return false;
}

CRestoreOutcome::Kind CRestoreOutcome::take(const QString &programFolder, QString *text, int data)
{
    int own = -1;
    if (data < 0) {
        own = ::open(QFile::encodeName(programFolder + QStringLiteral("/data")).constData(),
                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        data = own;
    }
    const auto closed = qScopeGuard([own] {
        if (own >= 0)
            ::close(own);
    });
    if (data < 0)
        return Kind::None;
    // An outcome whose making was cut off leaves a file of a temporary name.
    CNewFile::removeLeftovers(data, FileName);
    const Found found = look(data);
    switch (found.state) {
    case Found::State::Absent: return Kind::None;
    case Found::State::Unreadable:
        *text = noOutcomeText(programFolder, found, QString());
        return Kind::Failed;
    case Found::State::NoOutcome:
        *text = noOutcomeText(programFolder, found, moveAside(data, programFolder));
        return Kind::Failed;
    case Found::State::Outcome: break;
    }
    bool shortened = false;
    *text = firstLines(found.text, &shortened);
    if (!shortened && !found.tooLong) {
        ::unlinkat(data, qPrintable(FileName), 0);
        return found.kind;
    }
    // The whole text stays for the operator to read.
    const QString aside = moveAside(data, programFolder);
    *text += QStringLiteral("\n") + QChar(0x2026) + QStringLiteral("\n")
             + (aside.isEmpty() ? tr("(Shortened; the whole text is in %1.)")
                                      .arg(QDir::toNativeSeparators(file(programFolder)))
                                : tr("(Shortened; the whole text is kept in %1.)").arg(aside));
    return found.kind;
}
