#include "platform/cfolderopener.h"

#include <QProcess>
#include <QStringList>

namespace {

CFolderOpener::Starter &starter()
{
    static CFolderOpener::Starter s;
    return s;
}

} // namespace

bool CFolderOpener::openFolder(const QString &folder)
{
    const QString program = QStringLiteral("xdg-open");
    const QStringList arguments = {folder};
    if (starter())
        return starter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void CFolderOpener::setStarter(Starter s)
{
    starter() = std::move(s);
}
