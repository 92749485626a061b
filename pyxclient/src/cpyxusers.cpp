/*
 * Keeps the client's local users and the one logged-in session. load fills the map from the
 * database, skips damaged rows but remembers their names and ids, and computes the next free id;
 * ensureAdmin then creates an administrator only on an empty, undamaged table. Passwords are
 * stored as salted PBKDF2-SHA256 digests. login checks the digest with the library lock released
 * and locks an account after repeated wrong passwords.
 */
#include "cpyxusers.h"

#include "cpyxlibrary.h"
#include "pyxcrypto.h"
#include "pyxtext.h"

#include <pyxclient/PYXLoginResults.h>

#include <QSqlQuery>
#include <QVariant>

namespace {
// Wrong passwords count only inside this window, and a lock-out lasts this long.
constexpr int64_t kUserLockWindow = 10 * 60; // seconds
constexpr int kUserLockAfter = 5;
} // namespace

CPyxUsers::CPyxUsers(CPyxLibrary &lib)
    : m_lib(lib)
{
}

void CPyxUsers::clear()
{
    users.clear();
    damagedNames.clear();
    damagedRows = false;
    nextId = 1;
    deviceUsers.clear();
    session = Session();
}

void CPyxUsers::load(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "SELECT id, name, salt, digest, iterations, rights, type, role, locked_until FROM users"));
    while (q.next()) {
        PyxClientUser u;
        bool idOk = false;
        const qlonglong id = q.value(0).toLongLong(&idOk);
        bool iterationsOk = false;
        const qlonglong iterations = q.value(4).toLongLong(&iterationsOk);
        // The digest is checked against what this library writes: a damaged one could
        // only fail every login, or make one take hours.
        const char *damage = nullptr;
        // Rows are accepted only inside the bounds this library writes: ids 1 to kMaxId, 10000 to
        // 1000000 iterations, a 16-byte salt and a 32-byte digest.
        if (!idOk || id < 1 || id > kMaxId)
            damage = "id out of range";
        else if (!iterationsOk || iterations < kMinIterations || iterations > kMaxIterations)
            damage = "digest iterations";
        else if (q.value(2).toByteArray().size() != kSaltBytes
                 || q.value(3).toByteArray().size() != kDigestBytes)
            damage = "salt or digest";
        if (damage) {
            m_lib.skipDamagedRow("users", q.value(0), damage);
            damagedRows = true;
            damagedNames.insert(q.value(1).toString().toUtf8());
            // New users never take the damaged row's id.
            if (idOk && id >= 1 && id <= kMaxId)
                nextId = qMax(nextId, int(id) + 1);
            continue;
        }
        u.id = int(id);
        u.name = q.value(1).toString().toUtf8();
        u.salt = q.value(2).toByteArray();
        u.digest = q.value(3).toByteArray();
        u.iterations = int(iterations);
        u.rights = q.value(5).toInt();
        u.type = q.value(6).toInt();
        u.role = q.value(7).toInt();
        u.lockedUntil = q.value(8).toLongLong();
        users.insert(u.id, u);
    }
    q.exec(QStringLiteral("SELECT user, device FROM device_users"));
    while (q.next())
        deviceUsers.insert(qMakePair(q.value(0).toString().toUtf8(), q.value(1).toInt()));
    q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'next_user_id'"));
    if (q.next()) {
        const qlonglong next = q.value(0).toLongLong();
        // The stored counter is used only if it is between 1 and kMaxId+1, and it can only raise
        // nextId. With ids 1 and 3 and a stored 7 the result is 7; with a stored 2 the loop below
        // gives 4.
        if (next >= 1 && next <= qlonglong(kMaxId) + 1)
            nextId = qMax(nextId, int(next));
    }
    for (const PyxClientUser &u : users)
        nextId = qMax(nextId, u.id + 1);
}

void CPyxUsers::ensureAdmin()
{
    // A table that has damaged rows is left alone, so the damaged administrator record is not
    // silently replaced.
    if (!users.isEmpty() || damagedRows)
        return;
    PyxClientUser admin;
    admin.id = 1;
    admin.name = "admin";
    admin.role = 0;
    admin.rights = kAllRights;
    const FleetClient &c = m_lib.fleet().client();
    QByteArray password;
    // The fleet's configured password takes priority; otherwise the environment variable is used,
    // and if that is unset the password is empty.
    if (c.hasAdminPassword)
        password = c.adminPassword;
    else
        password = qgetenv("PYXSIM_ADMIN_PASSWORD");
    setPassword(admin, password);
    users.insert(admin.id, admin);
    nextId = qMax(nextId, 2);
    save(admin);
    m_lib.log().write(QStringLiteral("created the default administrator"));
}

PyxClientUser *CPyxUsers::findByName(const QByteArray &name)
{
    // This is a linear search by exact byte match. The pointer refers into users and is only used
    // while the lock is held.
    for (auto it = users.begin(); it != users.end(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

bool CPyxUsers::validName(const QByteArray &name)
{
    // Names are 1 to 63 bytes long and contain no slash, backslash, "..", control byte or DEL; for
    // example "a..b" is refused.
    if (name.isEmpty() || name.size() > 63)
        return false;
    if (name.contains('/') || name.contains('\\') || name.contains(".."))
        return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

CPyxUsers::Digest CPyxUsers::makeDigest(const QByteArray &password)
{
    Digest d;
    // A fresh random salt for each digest means the same password never gives the same stored
    // digest twice.
    d.salt = pyx::randomBytes(kSaltBytes);
    d.digest = pyx::pbkdf2Sha256(password, d.salt, d.iterations, kDigestBytes);
    return d;
}

bool CPyxUsers::matches(const Digest &stored, const QByteArray &password)
{
    // A record with no iterations or no salt never matches. Otherwise the digest is recomputed
    // with the stored salt and iteration count and compared in constant time.
    if (stored.iterations < 1 || stored.salt.isEmpty())
        return false;
    return pyx::constantTimeEquals(pyx::pbkdf2Sha256(password, stored.salt, stored.iterations, kDigestBytes),
                                   stored.digest);
}

void CPyxUsers::setDigest(PyxClientUser &u, const Digest &d)
{
    u.salt = d.salt;
    u.digest = d.digest;
    u.iterations = d.iterations;
}

void CPyxUsers::setPassword(PyxClientUser &u, const QByteArray &password)
{
    setDigest(u, makeDigest(password));
}

void CPyxUsers::save(const PyxClientUser &u)
{
    // The row is replaced by id. The lock-out time is written; failure times stay in memory only.
    m_lib.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO users (id, name, salt, digest, iterations, rights, type,"
                       " role, failures, locked_until) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {u.id, QString::fromUtf8(u.name), u.salt, u.digest, u.iterations, u.rights, u.type, u.role, QString(),
         qlonglong(u.lockedUntil)});
    // nextId is saved with each user so that a reload does not hand out an id that was already
    // used.
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('next_user_id', ?)"),
                       {QString::number(nextId)});
}

void CPyxUsers::erase(int id)
{
    // Removes the user from the map and both tables; the user's device links go too, matched by
    // name.
    const PyxClientUser u = users.take(id);
    m_lib.store().exec(QStringLiteral("DELETE FROM users WHERE id = ?"), {id});
    m_lib.store().exec(QStringLiteral("DELETE FROM device_users WHERE user = ?"),
                       {QString::fromUtf8(u.name)});
    for (auto it = deviceUsers.begin(); it != deviceUsers.end();) {
        if (it->first == u.name)
            it = deviceUsers.erase(it);
        else
            ++it;
    }
}

void CPyxUsers::fill(const PyxClientUser &u, PYX_UserInfo *out) const
{
    // The struct is zeroed first so that unused name and password bytes are empty.
    std::memset(out, 0, sizeof(*out));
    out->userId = u.id;
    pyx::copyText(out->name, sizeof(out->name), u.name);
    out->loginType = u.type;
    out->role = u.role;
    // An administrator is reported with every right, whatever its stored rights field holds.
    out->rights = u.role == 0 ? kAllRights : u.rights;
    // The password is reported only for the user and login type of the active session.
    if (session.active && session.id == u.id && session.type == u.type)
        pyx::copyText(out->password, sizeof(out->password), session.password);
}

int CPyxUsers::login(const QByteArray &name, const QByteArray &password, int type, const QByteArray &server)
{
    Digest stored;
    {
        PyxGuard g(m_lib.mutex());
        const FleetClient &client = m_lib.fleet().client();
        // Types 0 to 3 are accepted only if the client's platformCap has the matching bit; type 2,
        // for example, needs bit value 4.
        if (name.isEmpty() || type < 0 || type > 3 || !(client.platformCap & (1 << type)))
            return PYXResult::InvalidParam;
        if (type > 0) {
            if (type == 1 && server != client.cloudServer)
                return PYXResult::ConnectServerError;
            for (int i = 0; i < client.remoteUsers.size(); ++i) {
                const FleetRemoteUser &ru = client.remoteUsers[i];
                if (ru.type != type || ru.name != name)
                    continue;
                if (!pyx::constantTimeEquals(ru.password, password))
                    return PYXResult::InvalidPassword;
                // Remote users get session ids starting at 1000 (the third entry gets 1002), the
                // operator role and all rights.
                session = Session{true, 1000 + i, name, password, type, 1, kAllRights};
                m_lib.post(PYXEvent::UserLoggedIn, 0);
                return 1;
            }
            return PYXResult::UserNotExist;
        }
        PyxClientUser *u = findByName(name);
        if (!u)
            return damagedNames.contains(name) ? PYXResult::UserRecordDamaged : PYXResult::UserNotExist;
        if (u->lockedUntil >= 0 && m_lib.nowSeconds() < u->lockedUntil)
            return PYXResult::UserLocked;
        // An operator logs in only once a password is set; the administrator's empty
        // default password keeps working.
        if (u->role != 0 && password.isEmpty())
            return PYXResult::InvalidPassword;
        // Salt, digest and iterations are copied so the slow PBKDF2 check can run after the lock
        // is released.
        stored = Digest{u->salt, u->digest, u->iterations};
    }
    // This runs without the lock, so other calls are not held up for the length of one PBKDF2
    // computation.
    const bool right = matches(stored, password);
    PyxGuard g(m_lib.mutex());
    PyxClientUser *u = findByName(name);
    // The user is looked up again because the map may have changed while the lock was released; a
    // different salt means the password was reset meanwhile.
    if (!u || u->salt != stored.salt)
        return PYXResult::UserNotExist; // removed or changed meanwhile
    const int64_t now = m_lib.nowSeconds();
    if (u->lockedUntil >= 0 && now < u->lockedUntil)
        return PYXResult::UserLocked;
    if (!right) {
        u->failures.append(now);
        // Failures older than 600 s are dropped. With failures at t=0,100,200,300 and a fifth at
        // 400, five remain, so the account is locked until 1000; at 700 the one from t=0 would
        // already be gone.
        while (!u->failures.isEmpty() && now - u->failures.first() > kUserLockWindow)
            u->failures.removeFirst();
        if (u->failures.size() >= kUserLockAfter) {
            u->lockedUntil = now + kUserLockWindow;
            u->failures.clear();
            m_lib.log().write(QStringLiteral("user %1 locked for 10 minutes").arg(QString::fromUtf8(name)));
            save(*u);
            return PYXResult::UserLocked;
        }
        return PYXResult::InvalidPassword;
    }
    // A right password clears the failure history and any expired lock (-1 means not locked).
    u->failures.clear();
    u->lockedUntil = -1;
    session = Session{true, u->id, u->name, password, 0, u->role, u->role == 0 ? kAllRights : u->rights};
    if (u->role == 0 && password.isEmpty())
        m_lib.log().write(QStringLiteral(
            "warning: the administrator logged in with an empty password; set one on the user page"));
    m_lib.post(PYXEvent::UserLoggedIn, 0);
    return 1;
}
