/*
 * Implements the shared device-dialog helpers: reading the group list from the bridge as id and
 * text pairs, checking names against the 64-byte field and the forbidden characters, building the
 * limit message and centring a dialog on its screen.
 */
#include "devices/devicehelpers.h"

#include "bridge/cgloballogic.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstring>
#include <vector>

namespace devicehelpers {

namespace {
constexpr int kGroupCapacity = 128;
} // namespace

QList<GroupEntry> readGroups(const char *context)
{
    // The records are zeroed, count goes in as the capacity, and after the call count is clamped
    // to 0..128, so a bad count cannot read past the buffer.
    std::vector<PYX_DeviceGroupInfo> groups(kGroupCapacity);
    std::memset(static_cast<void *>(groups.data()), 0, groups.size() * sizeof(PYX_DeviceGroupInfo));
    int count = kGroupCapacity;
    QList<GroupEntry> out;
    if (CGlobalLogic::Instance()->getGroupList(groups.data(), &count) <= 0)
        return out;
    count = qBound(0, count, kGroupCapacity);
    for (int i = 0; i < count; ++i) {
        const PYX_DeviceGroupInfo &g = groups[static_cast<std::size_t>(i)];
        const QString name = fieldText(g.name);
        // Only group 0 is translated, and only when a context is given; other names are shown as
        // stored.
        out.append({g.groupId, g.groupId == 0 && context
                                   ? QCoreApplication::translate(context, name.toUtf8().constData())
                                   : name});
    }
    return out;
}

bool nameTooLong(const QString &name)
{
    // The comparison is ">=" because the field needs a byte for the terminating zero, so a name of
    // exactly 64 bytes is already too long.
    return name.toLocal8Bit().size() >= kNameFieldBytes;
}

QString nameLimitText(const char *context, const char *field)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QCoreApplication::translate(context, field),
             QCoreApplication::translate(context, "Maximum character limit is"))
        .arg(kNameFieldBytes);
}

QString forbiddenNameChars()
{
    return QStringLiteral("?\\/*\"<>|'");
}

bool hasForbiddenNameChar(const QString &name)
{
    const QString chars = forbiddenNameChars();
    // Each forbidden character is tried in turn, and the first one found ends the search.
    for (const QChar c : chars) {
        if (name.contains(c))
            return true;
    }
    return false;
}

void centreOnDesktop(QWidget *dialog)
{
    const QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desk = screen->geometry();
    dialog->move((desk.width() - dialog->width()) / 2, (desk.height() - dialog->height()) / 2);
}

} // namespace devicehelpers
