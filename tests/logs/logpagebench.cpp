// The Client tab over a large client log: the time the GUI thread spends on the first
// page, on 500 pages forward by Next Page and on one page back.
//
// Usage: logpagebench [rows] [pages]   (defaults 1000000 and 500)
#include "bridge/cgloballogic.h"
#include "bridge/csqllogmanager.h"
#include "core/capppaths.h"
#include "core/corelog.h"
#include "logs/cloginfoclient.h"
#include "pyxclient/tools/benchoutput.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The first tool button below root with exactly that text, or null.
QToolButton *button(QWidget *root, const QString &text)
{
    for (QToolButton *b : root->findChildren<QToolButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Milliseconds of one click, the whole page built when the click returns.
double clickMs(QToolButton *b)
{
    QElapsedTimer timer;
    timer.start();
    b->click();
    // nsecsElapsed keeps fractions of a millisecond, which elapsed() would drop.
    return timer.nsecsElapsed() / 1e6;
}

// Rows one second apart before base, operations 5 and 6 in turn, on 16 devices.
bool fill(const QString &file, int rows, const QDateTime &base)
{
    // A connection named bench of its own, kept apart from the manager's and removed at the end of
    // main.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(file);
    if (!db.open())
        return false;
    QSqlQuery q(db);
    // Syncing turned off and a single transaction keep a million inserts quick.
    q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    db.transaction();
    q.prepare(
        QStringLiteral("INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,"
                       "Info,Status) VALUES (?,?,?,0,?,'',?,0)"));
    for (int i = 0; i < rows; ++i) {
        // Row i is dated base - rows + i seconds, so the last row falls one second before base;
        // the default million rows span about 11.6 days.
        q.bindValue(0, base.addSecs(i - rows).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
        // Devices 1 to 16, channels 0 to 7, and sub types 5 and 6 in turn.
        q.bindValue(1, 1 + i % 16);
        q.bindValue(2, i % 8);
        q.bindValue(3, 5 + i % 2);
        q.bindValue(4, QStringLiteral("Stream Type:Main Stream"));
        if (!q.exec())
            return false;
    }
    return db.commit();
}

void report(const char *what, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s min %.2f ms, median %.2f ms, max %.2f ms (%lld pages)\n", what, ms.first(),
                ms.at(ms.size() / 2), ms.last(), static_cast<long long>(ms.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    filterOffscreenNoise();
    // Set before QApplication is built, which is when the platform plugin is picked.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietDebugByDefault();
    // std::atoi gives 0 for text that is not a number.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int pages = argc > 2 ? std::atoi(argv[2]) : 500;

    QTemporaryDir dir;
    CAppPaths::setProgramFolder(dir.path());
    qputenv("PYXSIM_DATA_DIR", dir.filePath(QStringLiteral("pyxsim")).toLocal8Bit());
    qputenv("PYXSIM_ADMIN_PASSWORD", "bench");
    // The manager makes the tables; the rows go in directly. Its file is given before the
    // login, which makes the manager on the user's own file otherwise.
    const QString file = dir.filePath(QStringLiteral("logs.db"));
    CSqlLogManager::setDatabaseFile(file);
    CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QStringLiteral("bench"), 0, "");

    const QDateTime base(QDate(2024, 5, 6), QTime(12, 0, 0));
    PYX_LogInfo first;
    std::memset(&first, 0, sizeof first);
    first.year = 2000;
    first.month = first.day = 1;
    // One entry through the manager makes it create its tables in the file; waitWritten blocks up
    // to 10 s until it is written, and its year 2000 date lies outside the span searched below.
    CSqlLogManager::Instance()->addLog(first);
    CSqlLogManager::Instance()->waitWritten(10000);
    QElapsedTimer filling;
    filling.start();
    if (!fill(file, rows, base)) {
        std::fprintf(stderr, "cannot fill %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%d rows written in %.1f s\n", rows, filling.elapsed() / 1000.0);

    CLogInfoClient view;
    view.resize(1200, 700);
    view.show();
    // 400 days before base takes in every row of the default million, which span under 12 days.
    view.findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin"))->setDateTime(base.addDays(-400));
    view.findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"))->setDateTime(base);
    QAbstractItemModel *model = view.findChild<QTableView *>(QStringLiteral("tableViewLog"))->model();

    const double firstMs = clickMs(button(&view, QStringLiteral("Search")));
    QList<double> forward;
    for (int i = 0; i < pages; ++i) {
        QToolButton *next = button(&view, QStringLiteral("Next Page"));
        // Stops early once the last page is reached and Next Page goes disabled.
        if (!next->isEnabled())
            break;
        forward << clickMs(next);
    }
    const double backMs = clickMs(button(&view, QStringLiteral("Previous Page")));
    std::printf("first page: %.2f ms (%d rows)\n", firstMs, CLogInfoClient::PageSize);
    report("next page", forward);
    std::printf("page %lld: %.2f ms\n", static_cast<long long>(forward.size()), forward.last());
    // The row count of the page reached by going one page back.
    std::printf("one page back: %.2f ms (%d rows)\n", backMs, model->rowCount());
    // Lets pending events run before the singletons are torn down.
    QApplication::processEvents();

    // The log manager goes first, then the global logic.
    CSqlLogManager::UnInstance();
    CGlobalLogic::UnInstance();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return 0;
}
