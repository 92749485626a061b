// The Client tab of the log page: search and paging over the client log, the cells of
// a row, and bad input.
#include "logsfixture.h"

#include "bridge/csqllogmanager.h"
#include "logs/cloginfoclient.h"
#include "logs/cloginfodevice.h"
#include "tests/dateeditcheck.h"
#include "tests/scopedlanguage.h"

#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QDateTimeEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QScrollBar>
#include <QToolTip>

namespace {

// The later tests show kPtz rows read PTZ Control and kOpenSound rows read Open Sound in the type
// column.
const QDate kDay(2024, 5, 6);
const QDateTime kStart(kDay, QTime(8, 0, 0));
constexpr int kPtz = 16;
constexpr int kOpenSound = 12;

} // namespace

class TestClientLogView : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    // A new folder for each test; replacing the pointer in init deletes the previous one.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    // Reset in cleanup before the log manager goes away.
    std::unique_ptr<CLogInfoClient> m_view;

    QAbstractItemModel *model() const
    {
        return m_view->findChild<QTableView *>(QStringLiteral("tableViewLog"))->model();
    }
    QToolButton *button(const char *text) const { return buttonWithText(m_view.get(), QLatin1String(text)); }
    // The tests below read column 0 as the row number within the page, 1 time, 2 user, 3 type, 4
    // device, 5 channel and 6 remark.
    QString cell(int row, int column) const { return model()->index(row, column).data().toString(); }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < model()->rowCount(); ++r)
            out << cell(r, c);
        return out;
    }

    // Entries i = 0 .. n-1 of one code, a second apart from kStart + offset seconds.
    static void write(int n, int code, int offset = 0)
    {
        CSqlLogManager *log = CSqlLogManager::Instance();
        for (int i = 0; i < n; ++i)
            QCOMPARE(log->addLog(operationEntry(code, kStart.addSecs(offset + i))), 1);
        QVERIFY(log->waitWritten(20000));
    }

    void makeView()
    {
        // Built after the entries are written, and set to search the whole of kDay.
        m_view = std::make_unique<CLogInfoClient>();
        m_view->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin"))
            ->setDateTime(QDateTime(kDay, QTime(0, 0)));
        m_view->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"))
            ->setDateTime(QDateTime(kDay, QTime(23, 59, 59)));
    }

    void selectOperation(int code)
    {
        auto *box = m_view->findChild<QComboBox *>(QStringLiteral("comboBoxSubType"));
        // findData gives -1 for a code not in the box, which the check after it then catches.
        box->setCurrentIndex(box->findData(code));
        QCOMPARE(box->currentData().toInt(), code);
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void init()
    {
        f.resetState();
        // The log-in's own entry and purge reach the old log, not this test's file
        // (its dated entries lie before any keeping span).
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        QCoreApplication::sendPostedEvents();
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->filePath(QStringLiteral("logs.db"));
        // Dropped before the file is changed, so the next Instance() opens the new file.
        CSqlLogManager::UnInstance();
        CSqlLogManager::setDatabaseFile(m_file);
    }

    void cleanup()
    {
        m_view.reset();
        CSqlLogManager::UnInstance();
        // Clears the file set in init, so later tests do not reach this test's folder.
        CSqlLogManager::setDatabaseFile(QString());
    }

    // Both log pages' spans show the language's date, padded, with the 24-hour time.
    void datesInTheLanguage_data() { DateEditCheck::languageRows(); }
    void datesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, dateTime);
        const DateEditCheck::Language shownLanguage(language);
        QVERIFY(shownLanguage.ok());
        CLogInfoClient client;
        CLogInfoDevice device;
        // Both pages have to show the same text as the row expects, in both the begin and end
        // field.
        for (QWidget *page : {static_cast<QWidget *>(&client), static_cast<QWidget *>(&device)})
            QCOMPARE(
                DateEditCheck::shown({page->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin")),
                                      page->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"))}),
                QStringList({dateTime, dateTime}));
    }

    void operationBoxOffersTheLoggedOperations()
    {
        makeView();
        auto *box = m_view->findChild<QComboBox *>(QStringLiteral("comboBoxSubType"));
        // "All" with code 0 plus 18 operations; codes 3 and 4 have no item.
        QCOMPARE(box->count(), 19);
        QList<int> codes;
        for (int i = 0; i < box->count(); ++i)
            codes << box->itemData(i).toInt();
        QCOMPARE(codes, QList<int>({0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        QCOMPARE(box->itemText(0), QStringLiteral("All"));
        // Before any search both paging buttons are disabled, and Backup is hidden.
        QVERIFY(!button("Previous Page")->isEnabled());
        QVERIFY(!button("Next Page")->isEnabled());
        QVERIFY(button("Backup")->isHidden());
    }

    void firstPage_data()
    {
        // The page size is 128: matching rows are written at kStart, and others from 1000 s later.
        QTest::addColumn<int>("matching");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("next");
        QTest::newRow("empty database") << 0 << 0 << 0 << false;
        QTest::newRow("one row") << 1 << 0 << 1 << false;
        QTest::newRow("exactly one full page") << 128 << 0 << 128 << false;
        QTest::newRow("a full page followed by more") << 129 << 0 << 128 << true;
        // Next Page enables only when more rows of the chosen operation follow, not any rows.
        QTest::newRow("a full page followed only by other operations") << 128 << 5 << 128 << false;
    }

    void firstPage()
    {
        QFETCH(int, matching);
        QFETCH(int, others);
        QFETCH(int, rows);
        QFETCH(bool, next);
        write(matching, kPtz);
        write(others, kOpenSound, 1000);
        makeView();
        selectOperation(kPtz);
        button("Search")->click();
        QCOMPARE(model()->rowCount(), rows);
        QCOMPARE(button("Next Page")->isEnabled(), next);
        QVERIFY(!button("Previous Page")->isEnabled());
        QCOMPARE(toastText(), rows == 0 ? QStringLiteral("No logs") : QString());
        if (rows > 0) {
            // Numbering starts at 1 and the oldest entry comes first.
            QCOMPARE(cell(0, 0), QStringLiteral("1"));
            QCOMPARE(cell(rows - 1, 0), QString::number(rows));
            QCOMPARE(cell(0, 1), QStringLiteral("2024-05-06 08:00:00"));
        }
    }

    void pagesBackAndForth()
    {
        write(300, kPtz);
        makeView();
        button("Search")->click();
        const QStringList firstTimes = column(1);
        QCOMPARE(firstTimes.size(), 128);

        button("Next Page")->click();
        QCOMPARE(model()->rowCount(), 128);
        // Numbering starts again at 1 on each page, and page two begins with the 129th entry,
        // kStart + 128 s.
        QCOMPARE(cell(0, 0), QStringLiteral("1"));
        QCOMPARE(cell(0, 1), kStart.addSecs(128).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        QVERIFY(button("Previous Page")->isEnabled());
        QVERIFY(button("Next Page")->isEnabled());

        button("Next Page")->click();
        // The third page holds 300 - 2 * 128 = 44 rows and is the last.
        QCOMPARE(model()->rowCount(), 300 - 256);
        QVERIFY(!button("Next Page")->isEnabled());
        QVERIFY(button("Previous Page")->isEnabled());

        button("Previous Page")->click();
        QCOMPARE(cell(0, 1), kStart.addSecs(128).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        button("Previous Page")->click();
        // Going back twice gives exactly the first page again.
        QCOMPARE(column(1), firstTimes);
        QCOMPARE(cell(0, 0), QStringLiteral("1"));
        QVERIFY(!button("Previous Page")->isEnabled());
        QVERIFY(button("Next Page")->isEnabled());
    }

    void eachPageReadsTheFormAgain()
    {
        // PTZ and sound entries in turn: 100 of each.
        CSqlLogManager *log = CSqlLogManager::Instance();
        // Even i are PTZ and odd i sound: 100 of each, all matched by the "All" search below.
        for (int i = 0; i < 200; ++i)
            QCOMPARE(log->addLog(operationEntry(i % 2 ? kOpenSound : kPtz, kStart.addSecs(i))), 1);
        QVERIFY(log->waitWritten(20000));
        makeView();
        button("Search")->click();
        QCOMPARE(model()->rowCount(), 128);

        // The next page continues after the 128th entry with the code chosen now.
        selectOperation(kOpenSound);
        button("Next Page")->click();
        // The first page covered i 0 to 127; the odd i from 129 to 199 remain, (199 - 129) / 2 + 1
        // = 36 rows.
        QCOMPARE(model()->rowCount(), 36);
        QCOMPARE(column(3), QStringList(36, QStringLiteral("Open Sound")));
        QCOMPARE(cell(0, 1), kStart.addSecs(129).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

        // And with the times as they read now: none on the next day.
        m_view->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin"))
            ->setDateTime(QDateTime(kDay.addDays(1), QTime(0, 0)));
        m_view->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"))
            ->setDateTime(QDateTime(kDay.addDays(1), QTime(23, 0)));
        // Previous Page also reads the new span, and nothing is logged on the next day.
        button("Previous Page")->click();
        QCOMPARE(model()->rowCount(), 0);
        QCOMPARE(toastText(), QStringLiteral("No logs"));
    }

    void rowCells()
    {
        // addDevice returns the new device id, above 0 on success.
        const long device = CGlobalLogic::Instance()->addDevice(0, 0, QStringLiteral("192.0.2.10"), 34567,
                                                                QString(), QStringLiteral("admin"), QString(),
                                                                QStringLiteral("Lobby DVR"), 0, 0, 0, 0);
        QVERIFY(device > 0);
        // Existing device and channel 0 read "Lobby DVR" and "1"; the missing device 999 reads
        // "Device Not Exist" with channel 3 as "4"; devices 0 and -1 leave both cells empty.
        const QList<PYX_LogInfo> entries = {
            operationEntry(kPtz, kStart, int(device), 0, "text"),
            operationEntry(9, kStart, 0, -1, "Main"),
            operationEntry(5, kStart, 999, 3, "Sub"),
            operationEntry(6, kStart, -1, -1, "Main and Sub"),
            operationEntry(21, kStart, -1, -1, "Substream"),
            operationEntry(3, kStart, -1, -1, "main"),
        };
        CSqlLogManager *log = CSqlLogManager::Instance();
        for (const PYX_LogInfo &e : entries)
            QCOMPARE(log->addLog(e), 1);
        QVERIFY(log->waitWritten(20000));
        makeView();
        button("Search")->click();
        QCOMPARE(model()->rowCount(), entries.size());

        QCOMPARE(column(2), QStringList(entries.size(), QStringLiteral("admin")));
        // Code 21 reads Save Tour Node; code 3 has no name and leaves the cell empty.
        QCOMPARE(column(3), QStringList({"PTZ Control", "Start Playback", "Start Preview", "Stop Preview",
                                         "Save Tour Node", ""}));
        QCOMPARE(column(4), QStringList({"Lobby DVR", "", "Device Not Exist", "", "", ""}));
        QCOMPARE(column(5), QStringList({"1", "", "4", "", "", ""}));
        // The remarks "Main", "Sub", "Main and Sub" and "Substream" of codes 9, 5, 6 and 21 become
        // stream type texts; "text" and the lowercase "main" of code 3 stay as written.
        QCOMPARE(column(6), QStringList({"text", "Stream Type:Main Stream", "Stream Type:Sub Stream",
                                         "Stream Type:Main Stream", "Stream Type:Sub Stream", "main"}));
        // Empty device and channel cells carry no item.
        auto *items = qobject_cast<QStandardItemModel *>(model());
        QVERIFY(!items->item(1, 4));
        QVERIFY(!items->item(1, 5));
        // The remark cell is centred.
        QCOMPARE(items->item(0, 6)->textAlignment(), Qt::AlignCenter);
    }

    // Every operation's type reads whole at the widths of the page in a 1280 and a 1080 px
    // window; the user, device and remark share the rest, and a cell they cut names its
    // text whole in a tooltip.
    void typesReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        // Each language at two page widths: six rows.
        for (const char *language : {"English", "German", "SimpChinese"})
            for (const int width : {1210, 1010})
                QTest::addRow("%s %d", language, width) << QString::fromLatin1(language) << width;
    }

    void typesReadWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        // The translation holds for the life of this object, to the end of the test.
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        // The long name and remark are meant to be too wide for their columns at these widths.
        const long device = CGlobalLogic::Instance()->addDevice(
            0, 0, QStringLiteral("192.0.2.10"), 34567, QString(), QStringLiteral("admin"), QString(),
            QStringLiteral("5A1D000000000010 Lobby recorder, east wing, second floor"), 0, 0, 0, 0);
        QVERIFY(device > 0);
        const char *remark =
            "Recording of the east wing lobby copied to the archive disk of the second floor";
        CSqlLogManager *log = CSqlLogManager::Instance();
        // Codes 1 to 23, one entry each, with the same device and remark.
        for (int code = 1; code <= 23; ++code)
            QCOMPARE(log->addLog(operationEntry(code, kStart.addSecs(code), int(device), 0, remark)), 1);
        QVERIFY(log->waitWritten(20000));
        makeView();
        m_view->resize(width, 560);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        // The button is looked up by its translated text, since it shows the translation.
        QToolButton *search =
            buttonWithText(m_view.get(), QCoreApplication::translate("CLogInfoClient", "Search"));
        QVERIFY(search);
        search->click();
        auto *table = m_view->findChild<QTableView *>(QStringLiteral("tableViewLog"));
        QCOMPARE(model()->rowCount(), 23);
        // All columns fit the table, with no horizontal scroll bar.
        QCOMPARE(table->horizontalScrollBar()->isVisible(), false);
        // Lets the layout finish before any column is measured.
        QCoreApplication::processEvents();
        int cut = 0;
        for (int row = 0; row < model()->rowCount(); ++row) {
            for (int column = 1; column < model()->columnCount(); ++column) {
                const QModelIndex index = model()->index(row, column);
                if (index.data().toString().isEmpty())
                    continue;
                // A cell reads whole when its size hint is no wider than its column.
                const bool whole = table->sizeHintForIndex(index).width() <= table->columnWidth(column);
                // Time, type and channel whole; the rest whole or named in the tooltip.
                if (column == 1 || column == 3 || column == 5)
                    QVERIFY2(whole, qPrintable(QStringLiteral("%1: %2 of %3 px")
                                                   .arg(index.data().toString())
                                                   .arg(table->sizeHintForIndex(index).width())
                                                   .arg(table->columnWidth(column))));
                // Tooltips are checked on the first row only, one per cut column.
                if (whole || row > 0)
                    continue;
                ++cut;
                // Scrolled into view so that the cell's rectangle lies in the viewport.
                table->scrollTo(index);
                const QPoint at = table->visualRect(index).center();
                // A tooltip event sent at the cell centre, as a hovering pointer would cause.
                QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
                QCoreApplication::sendEvent(table->viewport(), &help);
                QCOMPARE(QToolTip::text(), index.data().toString());
                QToolTip::hideText();
            }
        }
        // At least one cut cell, so the tooltip check above ran.
        QVERIFY(cut > 0);
        const QString file = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/clientlog_%1_%2.png").arg(language).arg(width);
        QVERIFY(m_view->grab().save(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

    void beginNotBeforeEndIsRefused()
    {
        // 129 rows, so the first search enables Next Page.
        write(129, kPtz);
        makeView();
        button("Search")->click();
        QVERIFY(button("Next Page")->isEnabled());
        auto *end = m_view->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"));
        // The end now equals the begin of 00:00, which is refused.
        end->setDateTime(QDateTime(kDay, QTime(0, 0)));
        button("Search")->click();
        QCOMPARE(toastText(), QStringLiteral("Begin time more than end time"));
        // The refused search leaves the shown page and Next Page as they were.
        QCOMPARE(model()->rowCount(), 128);
        QVERIFY(button("Next Page")->isEnabled());
    }

    void unreadableDatabase()
    {
        // Dropped first, so the search opens the file written below.
        CSqlLogManager::UnInstance();
        QFile bad(m_file);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        const QByteArray garbage(4096, 'x');
        bad.write(garbage);
        bad.close();
        makeView();
        button("Search")->click();
        QCOMPARE(model()->rowCount(), 0);
        // Told with its reason, never as an empty log.
        QCOMPARE(toastText(), QStringLiteral("The client log cannot be searched (%1: damaged).").arg(m_file));
        QVERIFY(!button("Next Page")->isEnabled());
        // The damaged file is kept (where it was or set aside).
        bool kept = false;
        for (const QFileInfo &fi : QDir(m_dir->path()).entryInfoList(QDir::Files)) {
            QFile f(fi.filePath());
            // Passes if any file in the folder still holds exactly the written bytes.
            kept = kept || (f.open(QIODevice::ReadOnly) && f.readAll() == garbage);
        }
        QVERIFY(kept);
    }

    // Another program holds the log while Next Page is pressed: the toast says so, and
    // Next Page, pressed again once the log is free, shows the page asked for.
    void searchWhileTheLogIsHeld()
    {
        write(300, kPtz);
        makeView();
        button("Search")->click();
        QVERIFY(button("Next Page")->isEnabled());
        {
            // A second connection of its own takes the exclusive lock; the inner scope ends this
            // handle before removeDatabase, which Qt wants done with no handle left.
            QSqlDatabase holder =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder.setDatabaseName(m_file);
            QVERIFY(holder.open());
            QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            button("Next Page")->click();
            // Rolling back releases the lock.
            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(toastText(),
                 QStringLiteral("The client log cannot be searched (%1: busy: another program holds it).")
                     .arg(m_file));
        // The failed page shows no rows, and Next Page stays enabled.
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(button("Next Page")->isEnabled());
        QVERIFY(!button("Previous Page")->isEnabled());
        button("Next Page")->click();
        QCOMPARE(model()->rowCount(), 128);
        // The retry shows page two, so the failed attempt did not move the page on.
        QCOMPARE(cell(0, 1), kStart.addSecs(128).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        QVERIFY(button("Previous Page")->isEnabled());
    }
};

QTEST_MAIN(TestClientLogView)
#include "tst_clientlogview.moc"
