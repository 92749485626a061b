// Client users: salted PBKDF2 digests, rights, lock-out, the logged-in session.
#ifndef CPYXUSERS_H
#define CPYXUSERS_H

#include <pyxclient/PYXRecords.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>

#include <cstdint>

class CPyxLibrary;
class QSqlDatabase;

struct PyxClientUser
{
    int id = 0;
    QByteArray name;
    QByteArray salt;
    QByteArray digest;
    int iterations = 0;
    int rights = 0;
    int type = 0;
    int role = 1;            // 0 administrator, 1 operator
    QList<int64_t> failures; // wrong password times (simulated seconds since 1970)
    int64_t lockedUntil = -1;
};

class CPyxUsers
{
public:
    static constexpr int kIterations = 100000;
    // Stored digests outside these bounds are damaged.
    static constexpr int kMinIterations = kIterations / 10;
    static constexpr int kMaxIterations = kIterations * 10;
    static constexpr int kSaltBytes = 16;
    static constexpr int kDigestBytes = 32;
    static constexpr int kMaxId = 1000000000;
    static constexpr int kMaxUsers = 64;
    static constexpr int kAllRights = 0x3FF;

    explicit CPyxUsers(CPyxLibrary &lib);

    void clear();
    void load(QSqlDatabase &db);
    // Creates the administrator when there is no user and no damaged user row (a
    // damaged record is never replaced by a new one).
    void ensureAdmin();

    QMap<int, PyxClientUser> users;
    int nextId = 1;
    // Names of the user rows skipped as damaged: their logins are refused as such.
    QSet<QByteArray> damagedNames;
    bool damagedRows = false;
    QSet<QPair<QByteArray, int>> deviceUsers;

    struct Session
    {
        bool active = false;
        int id = 0;
        QByteArray name;
        QByteArray password; // this session only, never stored
        int type = 0;
        int role = 1;
        int rights = 0;
    } session;

    PyxClientUser *findByName(const QByteArray &name);
    static bool validName(const QByteArray &name);
    // A fresh salt and digest; computed without the library lock held (it takes ~50 ms).
    struct Digest
    {
        QByteArray salt;
        QByteArray digest;
        int iterations = kIterations;
    };
    static Digest makeDigest(const QByteArray &password);
    static bool matches(const Digest &stored, const QByteArray &password);
    static void setDigest(PyxClientUser &u, const Digest &d);
    void setPassword(PyxClientUser &u, const QByteArray &password);
    void save(const PyxClientUser &u);
    void erase(int id);
    void fill(const PyxClientUser &u, PYX_UserInfo *out) const;
    bool isAdminSession() const { return session.active && session.role == 0; }

    // Takes the library lock itself; the digest is checked outside it.
    int login(const QByteArray &name, const QByteArray &password, int type, const QByteArray &server);

private:
    CPyxLibrary &m_lib;
};

#endif // CPYXUSERS_H
