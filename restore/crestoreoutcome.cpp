#include "crestoreoutcome.h"

#include "platform/cregularfile.h"

#include <QFile>
#include <QSaveFile>

namespace {

const char *const kName = "/data/restore.outcome";
// A text no restore's outcome comes near.
constexpr qint64 kLimit = 64 * 1024;

struct KindName
{
    CRestoreOutcome::Kind kind;
    const char *name;
};

const KindName kKinds[] = {
    {CRestoreOutcome::Kind::Restored, "restored"},
    {CRestoreOutcome::Kind::Failed, "failed"},
};

} // namespace

QString CRestoreOutcome::file(const QString &programFolder)
{
    return programFolder + QLatin1String(kName);
}

bool CRestoreOutcome::write(const QString &programFolder, Kind kind, const QString &text)
{
    QByteArray name;
    for (const KindName &each : kKinds)
        if (each.kind == kind)
            name = each.name;
    if (name.isEmpty())
        return false;
    // A new file put in the name's place: a link there is replaced, never written through.
    QSaveFile out(file(programFolder));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(name + '\n' + text.toUtf8());
    return out.commit();
}

CRestoreOutcome::Kind CRestoreOutcome::take(const QString &programFolder, QString *text)
{
    const QString path = file(programFolder);
    QFile in;
    if (CRegularFile::open(in, path, CRegularFile::Links::Refuse) != CRegularFile::Result::Ok)
        return Kind::None;
    const QByteArray bytes = in.read(kLimit);
    in.close();
    QFile::remove(path);
    const qsizetype end = bytes.indexOf('\n');
    const QByteArray name = bytes.left(end);
    for (const KindName &each : kKinds) {
        if (end > 0 && name == each.name) {
            *text = QString::fromUtf8(bytes.mid(end + 1));
            return each.kind;
        }
    }
    return Kind::None;
}
