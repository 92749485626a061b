// The tour and view project tables of the library's store: the input is a list of rows
// (table, id, record) written into a fresh store; the library starts on it, lists the
// projects, adds one tour and stops.
#include "fuzzcommon.h"

#include <pyxclient/PYXClient.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstring>

namespace {

// Reads the input front to back; missing bytes read as zero.
struct Reader
{
    const uint8_t *data;
    size_t size;
    size_t at = 0;

    bool atEnd() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    // Eight bytes, most significant first, make one signed id: 00 00 00 00 00 00 01 02 gives 258,
    // and an input ending after two bytes A B gives A and B shifted to the top with the other six
    // bytes zero.
    qint64 number()
    {
        quint64 v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | byte();
        return qint64(v);
    }
    QByteArray bytes(int n)
    {
        QByteArray out(n, '\0');
        for (int i = 0; i < n; ++i)
            out[i] = char(byte());
        return out;
    }
};

const char *const kTables[] = {"tour_projects", "view_projects"};
// Record sizes in the same order as kTables; both arrays are indexed by the low bit of a row's
// kind byte, 0 for tour_projects and 1 for view_projects.
const int kRecordSizes[] = {int(sizeof(PYX_ProjectInfo)), int(sizeof(PYX_ViewProjectInfo))};

// Uses its own named connection inside an inner scope, so the QSqlDatabase handle is gone before
// removeDatabase runs; Qt warns about a connection still in use otherwise.
void writeStore(const QString &path, Reader &in)
{
    const QString connection = QStringLiteral("fuzz-projects");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT)"));
            q.exec(QStringLiteral("CREATE TABLE view_projects (id INTEGER PRIMARY KEY, record BLOB)"));
            q.exec(QStringLiteral("CREATE TABLE tour_projects (id INTEGER PRIMARY KEY, record BLOB)"));
            q.exec(QStringLiteral("BEGIN"));
            // At most 64 rows, each a kind byte and an 8-byte id: kind & 2 picks a meta counter
            // over a table row, kind & 1 the view side over the tour side, and kind & 4 text where
            // a number would go. Results of exec are not checked, so a rejected row does not stop
            // the loop.
            for (int row = 0; row < 64 && !in.atEnd(); ++row) {
                const uint8_t kind = in.byte();
                const qint64 id = in.number();
                if (kind & 2) {
                    // A next-id counter, as a number or as any text.
                    q.prepare(QStringLiteral("INSERT OR REPLACE INTO meta VALUES (?, ?)"));
                    q.addBindValue(QLatin1String(kind & 1 ? "next_view_id" : "next_tour_id"));
                    q.addBindValue(kind & 4 ? QVariant(QString::fromLatin1(in.bytes(in.byte() % 24)))
                                            : QVariant(id));
                } else {
                    // A record of its table's size most of the time, else of any length.
                    const uint8_t length = in.byte();
                    // A length byte with its top bit set, such as 0x85, gives exactly the size of
                    // the table's record struct; otherwise the byte itself, 0 to 127, gives a blob
                    // of that length.
                    const int n = length & 0x80 ? kRecordSizes[kind & 1] : length;
                    q.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 VALUES (?, ?)")
                                  .arg(QLatin1String(kTables[kind & 1])));
                    // With kind & 4 the id becomes text such as "42x", which SQLite does not
                    // accept for an INTEGER PRIMARY KEY column, so that insert fails.
                    q.addBindValue(kind & 4 ? QVariant(QString::number(id) + QStringLiteral("x"))
                                            : QVariant(id));
                    q.addBindValue(in.bytes(n));
                }
                q.exec();
            }
            q.exec(QStringLiteral("COMMIT"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::programFolder(argc, *argv);
    fuzz::libraryStore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDir store(fuzz::programFolder().filePath(QStringLiteral("store")));
    // Each input starts from an empty store folder, so nothing a previous input or the library
    // wrote there carries over.
    store.removeRecursively();
    store.mkpath(QStringLiteral("."));
    Reader in{data, size};
    writeStore(store.filePath(QStringLiteral("pyxclient.db")), in);
    // The library starts only after writeStore has closed and removed its connection; if the start
    // does not return 1, the input ends here.
    if (PYX_Client_Init(0, nullptr, nullptr, 0) != 1)
        return 0;
    qint64 sink = PYX_Client_GetTourProjectsCount();
    PYX_ProjectInfo tour;
    // The first/next calls work as a cursor over the loaded tours and return 1 while they deliver
    // a record.
    for (int r = PYX_Client_GetFirstTourProject(&tour); r == 1; r = PYX_Client_GetNextTourProject(&tour))
        sink += qint64(tour.id) + tour.windowCount;
    PYX_ViewProjectInfo view;
    for (int r = PYX_Client_GetFirstViewProject(&view); r == 1; r = PYX_Client_GetNextViewProject(&view))
        sink += view.id;
    // The struct still holds the last record the walk delivered, so it is zeroed before only a
    // name and one window are set for the new tour.
    std::memset(&tour, 0, sizeof(tour));
    std::strcpy(tour.name, "fuzz tour");
    tour.windowCount = 1;
    sink += qint64(PYX_Client_AppendTourProject(&tour));
    sink += PYX_Client_CreateViewProject("fuzz view", 0, 1);
    fuzz::keep(sink);
    PYX_Client_UnInit();
    return 0;
}
