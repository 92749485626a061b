// Entry points: Init, login and client users.
#include "cpyxcleanup.h"
#include "cpyxusers.h"
#include "cpyxdevices.h"
#include "pyxapi.h"

#include <pyxclient/PYXCleanup.h>
#include <pyxclient/PYXStoreState.h>

using namespace pyx;

namespace {
// Per-thread cursor for the user walk: the id of the last user that GetFirstUser or GetNextUser
// returned on this thread, so separate threads walk independently.
thread_local int t_userWalk = 0;

// Fills out with the user whose id is the smallest above after, found by upperBound on the
// id-keyed map, and makes that id the cursor. Returns 0 past the last user: with ids 1, 3 and 7,
// after 3 gives user 7, and after 7 gives 0.
int walkUser(PYX_UserInfo *out, int after)
{
    CPyxLibrary &lib = CPyxLibrary::instance();
    PyxGuard g(lib.mutex());
    CPyxUsers &users = lib.users();
    auto it = users.users.upperBound(after);
    if (it == users.users.end())
        return 0;
    users.fill(*it, out);
    t_userWalk = it.key();
    return 1;
}
} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_Init(int reserved1, PYX_MsgCallback callback, void *user, int reserved2)
{
    CPyxLibrary &lib = CPyxLibrary::instance();
    // Init writes its own journal entry instead of using apiCall: a ticket is taken before
    // lib.init runs, and the entry, with all four arguments and the result, is written afterwards.
    const CPyxJournal::Ticket ticket = lib.journal().begin();
    const int result = lib.init(callback, user);
    lib.journal().finish(ticket, fmtCall("Init", reserved1, callback, user, reserved2) + " = "
                                     + QByteArray::number(result));
    return result;
}

PYX_API int PYX_CALLTYPE PYX_Client_UnInit()
{
    return apiCall("UnInit", [] { return CPyxLibrary::instance().uninit(); });
}

PYX_API int PYX_CALLTYPE PYX_Client_BeginCleanup()
{
    return apiCall("BeginCleanup", [] {
        // Wakes every thread blocked in CPyxCleanup::wait; the call itself always reports 1.
        CPyxCleanup::begin();
        return 1;
    });
}

PYX_API int PYX_CALLTYPE PYX_Client_GetStoreState(char *reason, int size)
{
    return apiCall(
        "GetStoreState",
        [&] {
            // A null buffer is accepted only with size 0, and negative sizes are refused.
            if (size < 0 || (!reason && size > 0))
                return PYXResult::InvalidParam;
            CPyxLibrary &lib = CPyxLibrary::instance();
            PyxGuard g(lib.mutex());
            const QString failure = lib.storeFailure();
            copyText(reason, size_t(size), failure);
            // 1 means no store failure is recorded; 0 means one is, and its text was copied into
            // reason.
            return failure.isEmpty() ? 1 : 0;
        },
        reason, size);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetPlatformCap()
{
    return apiCall("GetPlatformCap", [] {
        CPyxLibrary &lib = CPyxLibrary::instance();
        PyxGuard g(lib.mutex());
        return lib.fleet().client().platformCap;
    });
}

PYX_API int PYX_CALLTYPE PYX_Client_UserLogin(const char *user, const char *password, int loginType,
                                              const char *server)
{
    return apiCall(
        "UserLogin",
        [&] {
            // user and password pass through argText with a limit of 64 and server with 256. The
            // password reaches the journal wrapped in Secret.
            if (!user || !password || !server)
                return PYXResult::InvalidParam;
            return CPyxLibrary::instance().users().login(argText(user, 64), argText(password, 64), loginType,
                                                         argText(server, 256));
        },
        user, Secret{password}, loginType, server);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetLoginedUser(PYX_UserInfo *out)
{
    return apiCall(
        "GetLoginedUser",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            CPyxLibrary &lib = CPyxLibrary::instance();
            PyxGuard g(lib.mutex());
            CPyxUsers &users = lib.users();
            // The record is zeroed first, so with no active session the caller gets an all-zero
            // record along with 0.
            std::memset(out, 0, sizeof(*out));
            if (!users.session.active)
                return 0;
            out->userId = users.session.id;
            copyText(out->name, sizeof(out->name), users.session.name);
            // The session keeps the password text given at login or set by EditUser, and it is
            // copied out here.
            copyText(out->password, sizeof(out->password), users.session.password);
            out->loginType = users.session.type;
            out->role = users.session.role;
            out->rights = users.session.rights;
            return 1;
        },
        out);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetFirstUser(PYX_UserInfo *out)
{
    // A null out gives -1; an after of 0 starts the walk at the lowest id above 0.
    return apiCall(
        "GetFirstUser", [&] { return out ? walkUser(out, 0) : -1; }, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetNextUser(PYX_UserInfo *out)
{
    // Carries on from this thread's cursor. The cursor starts at 0, so without an earlier
    // GetFirstUser the walk starts from the beginning. After the last user the cursor stays put,
    // and later calls give 0 until GetFirstUser runs again.
    return apiCall(
        "GetNextUser", [&] { return out ? walkUser(out, t_userWalk) : -1; }, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_AddUser(const char *name, const char *password, int rights)
{
    return apiCall(
        "AddUser",
        [&] {
            if (!name || !password)
                return PYXResult::InvalidParam;
            // The digest is made before the library mutex is taken.
            const CPyxUsers::Digest digest = CPyxUsers::makeDigest(argText(password, 256));
            CPyxLibrary &lib = CPyxLibrary::instance();
            PyxGuard g(lib.mutex());
            CPyxUsers &users = lib.users();
            if (!users.isAdminSession())
                return PYXResult::NoPower;
            const QByteArray n = argText(name, 256);
            // An invalid name and a full table, kMaxUsers reached, both give InvalidParam.
            if (!CPyxUsers::validName(n) || users.users.size() >= CPyxUsers::kMaxUsers)
                return PYXResult::InvalidParam;
            if (users.findByName(n))
                return PYXResult::UserExists;
            // Ids are taken from nextId, one higher per add; once it passes kMaxId no more users
            // can be added.
            if (users.nextId > CPyxUsers::kMaxId)
                return PYXResult::InvalidParam;
            PyxClientUser u;
            u.id = users.nextId++;
            u.name = n;
            u.rights = rights;
            // New users always get role 1. GetUserPower treats role 0 as holding every right.
            u.role = 1;
            CPyxUsers::setDigest(u, digest);
            users.users.insert(u.id, u);
            // The user goes into memory first and is then saved; the new id is the return value.
            users.save(u);
            return u.id;
        },
        name, Secret{password}, rights);
}

PYX_API int PYX_CALLTYPE PYX_Client_EditUser(const char *name, const char *newName, const char *newPassword,
                                             int rights)
{
    return apiCall(
        "EditUser",
        [&] {
            // A null new password keeps the stored one.
            if (!name || !newName)
                return PYXResult::InvalidParam;
            const bool keepPassword = !newPassword;
            const CPyxUsers::Digest digest =
                keepPassword ? CPyxUsers::Digest{} : CPyxUsers::makeDigest(argText(newPassword, 256));
            CPyxLibrary &lib = CPyxLibrary::instance();
            PyxGuard g(lib.mutex());
            CPyxUsers &users = lib.users();
            // Any edit needs an active session of login type 0; otherwise NoPower.
            if (!users.session.active || users.session.type != 0)
                return PYXResult::NoPower;
            const QByteArray n = argText(name, 256);
            const QByteArray nn = argText(newName, 256);
            PyxClientUser *u = users.findByName(n);
            if (!u)
                return PYXResult::UserNotExist;
            if (!users.isAdminSession()) {
                // An operator may change only his own password.
                if (u->id != users.session.id || nn != n)
                    return PYXResult::NoPower;
                // A non-admin who changes neither the name nor the password gets Success, and
                // nothing is saved.
                if (keepPassword)
                    return PYXResult::Success;
                CPyxUsers::setDigest(*u, digest);
                // The session's password follows the change, so GetLoginedUser reports the new
                // one.
                users.session.password = argText(newPassword, 256);
                users.save(*u);
                return 1;
            }
            if (!CPyxUsers::validName(nn))
                return PYXResult::InvalidParam;
            PyxClientUser *other = users.findByName(nn);
            // Renaming onto another user's name fails; keeping a user's own name passes.
            if (other && other->id != u->id)
                return PYXResult::UserExists;
            if (nn != n) {
                // Each (old name, device) pair is erased and reinserted under the new name, and
                // its device_users row updated. erase returns the next iterator, so only the else
                // branch advances; pairs reinserted under the new name never match n.
                for (auto it = users.deviceUsers.begin(); it != users.deviceUsers.end();) {
                    if (it->first == n) {
                        const int device = it->second;
                        it = users.deviceUsers.erase(it);
                        users.deviceUsers.insert(qMakePair(nn, device));
                        lib.store().exec(
                            QStringLiteral("UPDATE device_users SET user = ? WHERE user = ? AND device = ?"),
                            {QString::fromUtf8(nn), QString::fromUtf8(n), device});
                    } else {
                        ++it;
                    }
                }
                u->name = nn;
            }
            if (!keepPassword)
                CPyxUsers::setDigest(*u, digest);
            // Rights change only for users whose role is not 0; for role 0 the rights argument is
            // ignored.
            if (u->role != 0)
                u->rights = rights;
            // When the edited user is the one logged in, the session's name, password and rights
            // are brought in line.
            if (users.session.id == u->id) {
                users.session.name = u->name;
                if (!keepPassword)
                    users.session.password = argText(newPassword, 256);
                if (u->role != 0)
                    users.session.rights = rights;
            }
            users.save(*u);
            return 1;
        },
        name, newName, Secret{newPassword}, rights);
}

PYX_API int PYX_CALLTYPE PYX_Client_RemoveUser(const char *name)
{
    return apiCall(
        "RemoveUser",
        [&] {
            if (!name)
                return PYXResult::InvalidParam;
            CPyxLibrary &lib = CPyxLibrary::instance();
            PyxGuard g(lib.mutex());
            CPyxUsers &users = lib.users();
            if (!users.isAdminSession())
                return PYXResult::NoPower;
            PyxClientUser *u = users.findByName(argText(name, 256));
            if (!u)
                return PYXResult::UserNotExist;
            // User id 1 and the session's own user cannot be removed.
            if (u->id == 1 || u->id == users.session.id)
                return PYXResult::InvalidParam;
            users.erase(u->id);
            return 1;
        },
        name);
}

PYX_API int PYX_CALLTYPE PYX_Client_CheckUserExist(const char *name)
{
    return apiCall(
        "CheckUserExist",
        [&] {
            if (!name)
                return PYXResult::InvalidParam;
            CPyxLibrary &lib = CPyxLibrary::instance();
            PyxGuard g(lib.mutex());
            return lib.users().findByName(argText(name, 256)) ? PYXResult::Success : PYXResult::UserNotExist;
        },
        name);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetUserPower(int right)
{
    return apiCall(
        "GetUserPower",
        [&] {
            CPyxLibrary &lib = CPyxLibrary::instance();
            PyxGuard g(lib.mutex());
            const CPyxUsers::Session &s = lib.users().session;
            // right must lie between 0 and 9; with no active session the answer is 0.
            if (!s.active || right < 0 || right > 9)
                return 0;
            if (s.role == 0)
                return 1;
            // Otherwise right is a bit index into rights: rights 0x5 gives 1 for right 2 and 0 for
            // right 1.
            return (s.rights >> right) & 1;
        },
        right);
}

namespace {
// The shared body of AddDeviceToUser and RemoveDeviceFromUser. The user and the device must both
// exist, and then the link changes in memory and in device_users.
int deviceUser(const char *user, long deviceId, bool add)
{
    if (!user)
        return PYXResult::InvalidParam;
    CPyxLibrary &lib = CPyxLibrary::instance();
    PyxGuard g(lib.mutex());
    const QByteArray name = argText(user, 256);
    if (!lib.users().findByName(name))
        return PYXResult::UserNotExist;
    if (!lib.devices().find(deviceId))
        return PYXResult::DeviceNotExist;
    // deviceId is narrowed to int for both the key and the table row.
    const auto key = qMakePair(name, int(deviceId));
    if (add) {
        lib.users().deviceUsers.insert(key);
        // INSERT OR REPLACE lets an existing link be added again; adding and removing both return
        // 1 whether or not the link was there.
        lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO device_users (user, device) VALUES (?, ?)"),
                         {QString::fromUtf8(name), int(deviceId)});
    } else {
        lib.users().deviceUsers.remove(key);
        lib.store().exec(QStringLiteral("DELETE FROM device_users WHERE user = ? AND device = ?"),
                         {QString::fromUtf8(name), int(deviceId)});
    }
    return 1;
}
} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_AddDeviceToUser(const char *user, long deviceId)
{
    return apiCall(
        "AddDeviceToUser", [&] { return deviceUser(user, deviceId, true); }, user, deviceId);
}

PYX_API int PYX_CALLTYPE PYX_Client_RemoveDeviceFromUser(const char *user, long deviceId)
{
    return apiCall(
        "RemoveDeviceFromUser", [&] { return deviceUser(user, deviceId, false); }, user, deviceId);
}
