#include "crestoreoutcome.h"

#include "core/linebreaks.h"
#include "core/visibletext.h"
#include "platform/cnewfile.h"
#include "platform/cregularfile.h"
#include "platform/cwritefailure.h"
#include "restore/restorelog.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = CRestoreOutcome::Kind;

// A text no restore's outcome comes near: read no further, and set aside what would grow
// beyond it.
constexpr qint64 kOutcomeLimit = 64 * 1024;
// The second line of the file as it is written: the ends follow, each a line of its kind, its
// text's length in bytes and its user (percent-encoded; none for no user), then its text and a
// line break; the last line is kEndLine. A file without it is of the first form: its kind,
// then one text.
const QByteArray kForm = QByteArrayLiteral("outcome 2");
const QByteArray kEndLine = QByteArrayLiteral("end\n");

struct KindName
{
    Kind kind;
    const char *name;
};

const KindName kKinds[] = {
    {Kind::Restored, "restored"},
    {Kind::Failed, "failed"},
};

const char *const kOtherAccount = QT_TRANSLATE_NOOP("CRestoreOutcome", "another account's file");
const char *const kNoText = QT_TRANSLATE_NOOP("CRestoreOutcome", "not the text of an outcome");
const char *const kOutcomeHardLink = QT_TRANSLATE_NOOP("CRegularFile", "a hard link");

// How one restore ended, as it was added.
struct End
{
    Kind kind = Kind::None;
    QString user; // empty: of no user
    QString text;
    bool operator==(const End &) const = default;
};

// What stands at the outcome's name, or at a name a making of it left.
struct Found
{
    enum class State
    {
        Absent,
        Outcome,    // the program's own file, of its writing
        NoOutcome,  // something else: moved aside and named
        Unreadable, // the system refuses it for now (why): left where it is
    } state = State::Absent;
    Kind kind = Kind::None;
    QList<End> ends;
    qint64 size = 0;
    bool tooLong = false; // only its beginning was read
    bool ended = false;   // its last line was read: it was written whole
    qint64 madeNs = 0;
    QString why; // translated
};

QString translatedKind(const char *kind, const char *context = "CRegularFile")
{
    return QCoreApplication::translate(context, kind);
}

Kind kindNamed(const QByteArray &name)
{
    for (const KindName &each : kKinds)
        if (name == each.name)
            return each.kind;
    return Kind::None;
}

// The first line of an outcome of that kind; null for none.
const char *kindName(Kind kind)
{
    for (const KindName &each : kKinds)
        if (each.kind == kind)
            return each.name;
    return nullptr;
}

// UTF-8 text: the names a restore's text holds may be any.
bool isText(const QByteArray &bytes, QString *text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The kind of the ends together: a failure is a failure whatever else ended, but for a later
// end of the same user's restore.
Kind joinedKind(const QList<End> &ends)
{
    QHash<QString, Kind> lastOfUser;
    bool failed = false;
    for (const End &end : ends) {
        if (end.user.isEmpty())
            failed = failed || end.kind == Kind::Failed;
        else
            lastOfUser.insert(end.user, end.kind);
    }
    failed = failed || std::find(lastOfUser.cbegin(), lastOfUser.cend(), Kind::Failed) != lastOfUser.cend();
    return failed ? Kind::Failed : Kind::Restored;
}

// Reads the ends of an outcome's bytes (cut: only its beginning) into found; false when they
// are no outcome.
bool parse(const QByteArray &bytes, bool cut, Found *found)
{
    const qsizetype firstEnd = bytes.indexOf('\n');
    const Kind first = kindNamed(bytes.left(std::max<qsizetype>(firstEnd, 0)));
    if (firstEnd <= 0 || first == Kind::None)
        return false;
    qsizetype at = firstEnd + 1;
    if (bytes.mid(at, kForm.size() + 1) != kForm + '\n') {
        // The first form: one text.
        End end{first, QString(), QString()};
        if (!isText(bytes.mid(at), &end.text) || end.text.contains(QChar()))
            return false;
        while (end.text.endsWith(QLatin1Char('\n')))
            end.text.chop(1);
        // Whether it was written whole cannot be told: read only at the outcome's name.
        found->ends = {end};
        found->kind = first;
        return true;
    }
    at += kForm.size() + 1;
    bool cutShort = false;
    while (!cutShort && at < bytes.size() && bytes.mid(at) != kEndLine) {
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        cutShort = lineEnd < 0;
        if (cutShort)
            break;
        const QList<QByteArray> fields = bytes.mid(at, lineEnd - at).split(' ');
        bool counted = false;
        const qsizetype length = fields.value(1).toLongLong(&counted);
        End end{kindNamed(fields.value(0)), QUrl::fromPercentEncoding(fields.value(2)), QString()};
        if (end.kind == Kind::None || !counted || length < 0 || fields.size() > 3
            || (fields.size() == 3 && end.user.isEmpty()))
            return false;
        at = lineEnd + 1;
        cutShort = length >= bytes.size() - at;
        if (cutShort)
            break;
        if (bytes.at(at + length) != '\n' || !isText(bytes.mid(at, length), &end.text))
            return false;
        found->ends << end;
        at += length + 1;
    }
    found->ended = !cutShort && bytes.mid(at) == kEndLine;
    if (!found->ended && !cut)
        return false;
    found->kind = found->ends.isEmpty() ? first : joinedKind(found->ends);
    // Of a text read in part, what its first line says of the rest counts too.
    if (!found->ended && first == Kind::Failed)
        found->kind = Kind::Failed;
    return !found->ends.isEmpty();
}

// Reads the descriptor fd (closed here) as an outcome: a plain file of the program's own, of
// one name.
Found readOwn(int fd)
{
    Found found;
    found.state = Found::State::NoOutcome;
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
    found.madeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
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
    found.size = bytes.size();
    if (parse(bytes, found.tooLong, &found))
        found.state = Found::State::Outcome;
    else
        found.why = translatedKind(kNoText, "CRestoreOutcome");
    return found;
}

// What stands at the outcome's name. Anything but a plain file is named by its type and never
// opened.
Found look(int data)
{
    Found found;
    const QByteArray name = QFile::encodeName(CRestoreOutcome::FileName);
    struct stat st
    {
    };
    if (::fstatat(data, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            found.state = Found::State::Unreadable;
            found.why = CWriteFailure::reason(errno);
        }
        return found;
    }
    if (!S_ISREG(st.st_mode)) {
        found.state = Found::State::NoOutcome;
        found.why = translatedKind(CRegularFile::typeName(st.st_mode));
        return found;
    }
    const int fd =
        ::openat(data, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0)
        return readOwn(fd);
    const int error = errno;
    if (error == ENOENT)
        return found;
    found.state = error == ELOOP || error == EACCES || error == EPERM ? Found::State::NoOutcome
                                                                      : Found::State::Unreadable;
    found.why = error == ELOOP ? translatedKind(CRegularFile::typeName(S_IFLNK))
                : (error == EACCES || error == EPERM) && st.st_uid != ::geteuid()
                    ? translatedKind(kOtherAccount, "CRestoreOutcome")
                    : CWriteFailure::reason(error);
    return found;
}

// The ends of b where b was made from a (a making that read a, cut off or not), else a's
// followed by b's.
QList<End> merged(const QList<End> &a, const QList<End> &b)
{
    if (b.mid(0, a.size()) == a)
        return b;
    if (a.mid(0, b.size()) == b)
        return a;
    return a + b;
}

// The ends that makings of the outcome cut off after their writing left beside it (files
// written whole, not yet renamed into place), in the order they were made.
QList<End> leftEnds(int data)
{
    QList<Found> made;
    for (const QByteArray &name : CNewFile::leftovers(data, CRestoreOutcome::FileName)) {
        const int fd =
            ::openat(data, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        Found found = readOwn(fd);
        if (found.state == Found::State::Outcome && found.ended && !found.tooLong)
            made << std::move(found);
    }
    std::sort(made.begin(), made.end(), [](const Found &a, const Found &b) { return a.madeNs < b.madeNs; });
    QList<End> ends;
    for (const Found &each : std::as_const(made))
        ends = merged(ends, each.ends);
    return ends;
}

// The file's bytes for these ends.
QByteArray written(const QList<End> &ends)
{
    QByteArray bytes = QByteArray(kindName(joinedKind(ends))) + '\n' + kForm + '\n';
    for (const End &end : ends) {
        const QByteArray text = end.text.toUtf8();
        bytes += QByteArray(kindName(end.kind)) + ' ' + QByteArray::number(text.size());
        if (!end.user.isEmpty())
            bytes += ' ' + QUrl::toPercentEncoding(end.user);
        bytes += '\n' + text + '\n';
    }
    return bytes + kEndLine;
}

// Where something was set aside (as the operator knows it; empty when it could not be), and
// the words on the oldest kept file it took the place of.
struct Aside
{
    QString shown;
    QString madeRoom;
};

QByteArray keptName(int n)
{
    return QFile::encodeName(CRestoreOutcome::FileName) + ".kept"
           + (n > 1 ? '.' + QByteArray::number(n) : QByteArray());
}

// Moves what stands at the outcome's name to a name of its own beside it; beyond KeptAside
// such names, in the place of the oldest set aside that is no folder.
Aside moveAside(int data, const QString &programFolder)
{
    const QByteArray name = QFile::encodeName(CRestoreOutcome::FileName);
    const auto shown = [&](const QByteArray &aside) {
        return QDir::toNativeSeparators(programFolder + QStringLiteral("/data/") + QFile::decodeName(aside));
    };
    QByteArray oldest;
    struct timespec oldestAt
    {
    };
    for (int n = 1; n <= CRestoreOutcome::KeptAside; ++n) {
        const QByteArray aside = keptName(n);
        if (::renameat2(data, name.constData(), data, aside.constData(), RENAME_NOREPLACE) == 0)
            return {shown(aside), QString()};
        if (errno != EEXIST)
            return {};
        struct stat st
        {
        };
        if (::fstatat(data, aside.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)
            && (oldest.isEmpty()
                || std::pair(st.st_ctim.tv_sec, st.st_ctim.tv_nsec)
                       < std::pair(oldestAt.tv_sec, oldestAt.tv_nsec))) {
            oldest = aside;
            oldestAt = st.st_ctim;
        }
    }
    if (oldest.isEmpty() || ::unlinkat(data, oldest.constData(), 0) != 0
        || ::renameat2(data, name.constData(), data, oldest.constData(), RENAME_NOREPLACE) != 0)
        return {};
    return {shown(oldest), CRestoreOutcome::tr(
                               "Only the newest %1 files set aside there are kept; the oldest was removed to "
                               "make room.")
                               .arg(CRestoreOutcome::KeptAside)};
}

// The text with the words on what was set aside to make room for it, if anything.
QString withRoom(const QString &text, const Aside &aside)
{
    return aside.madeRoom.isEmpty() ? text : text + QLatin1Char(' ') + aside.madeRoom;
}

// What the operator is told of something at the outcome's name that is no outcome.
QString noOutcomeText(const QString &programFolder, const Found &found, const Aside &aside)
{
    const QString shown = QDir::toNativeSeparators(CRestoreOutcome::file(programFolder));
    return aside.shown.isEmpty()
               ? CRestoreOutcome::tr(
                     "The file %1 in the place of the restore's outcome cannot be read as one "
                     "(%2); it is left where it is.")
                     .arg(shown, found.why)
               : withRoom(
                   CRestoreOutcome::tr("The file %1 in the place of the restore's outcome cannot be read "
                                       "as one (%2); it was moved to %3.")
                       .arg(shown, found.why, aside.shown),
                   aside);
}

// The first lines of text, each within its length; whether anything was left out.
QString firstLines(const QString &text, bool *shortened)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    *shortened = lines.size() > CRestoreOutcome::ShownLines;
    lines = lines.mid(0, CRestoreOutcome::ShownLines);
    for (QString &line : lines) {
        if (line.size() > CRestoreOutcome::ShownLineLength) {
            line = LineBreaks::cut(line, CRestoreOutcome::ShownLineLength);
            *shortened = true;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

const QString CRestoreOutcome::FileName = QStringLiteral("restore.outcome");

QString CRestoreOutcome::file(const QString &programFolder)
{
    return programFolder + QStringLiteral("/data/") + FileName;
}

bool CRestoreOutcome::add(int data, const QString &programFolder, Kind kind, const QString &text,
                          const QString &user)
{
    if (!kindName(kind) || data < 0)
        return false;
    // What is left there comes first, with what makings cut off after their writing left;
    // what cannot be read as an outcome is kept aside and named.
    const Found found = look(data);
    QList<End> ends = leftEnds(data);
    switch (found.state) {
    case Found::State::Absent: break;
    case Found::State::Outcome:
        if (!found.tooLong && found.size + text.size() <= kOutcomeLimit) {
            ends = merged(found.ends, ends);
            break;
        }
        [[fallthrough]];
    case Found::State::NoOutcome:
    case Found::State::Unreadable: {
        const Aside aside = moveAside(data, programFolder);
        ends << End{
            Kind::Failed, QString(),
            found.state == Found::State::Outcome ? withRoom(
                tr("An earlier outcome of a restore, too long to be shown, is kept in %1.").arg(aside.shown),
                aside)
                                                 : noOutcomeText(programFolder, found, aside)};
        break;
    }
    }
    ends << End{kind, user, text};
    QString reason;
    if (CNewFile::make(data, FileName, written(ends), &reason, CNewFile::InPlace::Replace)) {
        // What makings cut off left is in it now.
        CNewFile::removeLeftovers(data, FileName);
        return true;
    }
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
    const Found found = look(data);
    // A making cut off after its writing left the outcome it made beside it, whole: it is told
    // with what it was made from.
    QList<End> ends = leftEnds(data);
    QString said;
    switch (found.state) {
    case Found::State::Absent: break;
    case Found::State::Unreadable: said = noOutcomeText(programFolder, found, Aside()); break;
    case Found::State::NoOutcome:
        said = noOutcomeText(programFolder, found, moveAside(data, programFolder));
        break;
    case Found::State::Outcome: ends = merged(found.ends, ends); break;
    }
    const auto removed = qScopeGuard([data] { CNewFile::removeLeftovers(data, FileName); });
    if (ends.isEmpty() && said.isEmpty())
        return Kind::None;
    // The newest end first.
    QStringList texts;
    if (!said.isEmpty())
        texts << said;
    for (auto end = ends.crbegin(); end != ends.crend(); ++end)
        texts << end->text;
    bool shortened = false;
    *text =
        firstLines(VisibleText::of(texts.join(QStringLiteral("\n\n")), VisibleText::Lines::Many), &shortened);
    // Of an outcome read in part, its first line speaks for the rest.
    const Kind kind =
        !said.isEmpty() || (found.tooLong && found.kind == Kind::Failed) ? Kind::Failed : joinedKind(ends);
    const bool whole = !shortened && !found.tooLong;
    if (whole || ends.isEmpty()) {
        if (whole && found.state == Found::State::Outcome)
            ::unlinkat(data, qPrintable(FileName), 0);
        return kind;
    }
    // The whole text stays for the operator to read, with what was left beside it: written in
    // the outcome's place where nothing else stands there.
    *text += QStringLiteral("\n") + QChar(0x2026);
    bool there = found.state == Found::State::Outcome;
    struct stat st
    {
    };
    const bool free = ::fstatat(data, qPrintable(FileName), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    if (!found.tooLong && ends != found.ends && (there || free))
        there = CNewFile::make(data, FileName, written(ends), nullptr, CNewFile::InPlace::Replace) || there;
    if (!there)
        return kind;
    const Aside aside = moveAside(data, programFolder);
    *text += QStringLiteral("\n")
             + (aside.shown.isEmpty()
                    ? tr("(Shortened; the whole text is in %1.)")
                          .arg(QDir::toNativeSeparators(file(programFolder)))
                    : withRoom(tr("(Shortened; the whole text is kept in %1.)").arg(aside.shown), aside));
    return kind;
}
