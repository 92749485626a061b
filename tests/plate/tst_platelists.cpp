/*
 * Drives the import and export tab and the list search widget against a simulated plate camera,
 * checking the files, toasts and device journal they leave behind. Each import, export or search
 * sends a request, and the tests check results only after deliverUntil has delivered the device's
 * reply signal. exportList turns the camera's white list back into bytes, so what the camera kept
 * can be compared byte for byte with what was imported. init gives each test a fresh camera, while
 * all files share one temporary folder that lasts the whole run.
 */
#include "tests/mainwindow/platefixture.h"

#include "plate/clprblacklistopertionwidget.h"
#include "plate/clprblackwhitelistimportorexportwidget.h"
#include "plate/lprrecords.h"
#include "tests/dateeditcheck.h"
#include "tests/filechooserprobe.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

// The camera's white and black lists through the import and export tab (the library
// reads and writes the CSV files) and the list search widget.
class TestPlateLists : public QObject
{
    Q_OBJECT

    PlateFixture f;
    // The camera that init makes for the current test; each widget is bound to its channel 0.
    long m_cam = 0;
    // Holds every file the tests write or export; names are reused across tests, and writeFile
    // truncates, so each write starts empty.
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

    // Presses a button of the tab and waits for the device's answer.
    static bool press(CLPRBlackWhiteListImportOrExportWidget &tab, const char *button)
    {
        // Set up before the click so that a reply delivered inside deliverUntil is counted; press
        // returns false when no reply comes.
        QSignalSpy reply(CGlobalLogic::Instance(),
                         &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig);
        tab.findChild<QToolButton *>(QLatin1String(button))->click();
        return PlateFixture::deliverUntil(reply);
    }

    QByteArray exportList(CLPRBlackWhiteListImportOrExportWidget &tab, const QString &folder)
    {
        // Created first so the tab is given a folder that exists.
        QDir().mkpath(folder);
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditExportPathWhite"))->setText(folder);
        if (!press(tab, "toolButtonExportWhite"))
            return QByteArray("no answer");
        // The export writes WhiteList.csv into the folder; the marker texts returned on failure
        // let a QCOMPARE show which step failed instead of an empty array.
        QFile file(folder + QStringLiteral("/WhiteList.csv"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no file");
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        // Copies the PlateModel folder into the fixture's program folder; the template export in
        // templatesAndMissingPaths relies on it.
        QVERIFY(copyTree(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/PlateModel"),
                         f.programFolder() + QStringLiteral("/PlateModel")));
    }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init()
    {
        // A fresh state and a new camera for every test, so lists imported by one test never reach
        // the next.
        f.resetState();
        m_cam = PlateFixture::addPlateCam();
    }

    // The import and export choosers open at their list's file or folder, else at home,
    // with whole tool-bar icons under the skin.
    void importExportChoosers()
    {
        // Makes file dialogs use Qt's own widget dialog, which the probe can find and inspect
        // inside the process.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const ChooserSetting setting;
        QVERIFY(setting.ok());
        CLPRBlackWhiteListImportOrExportWidget tab;
        const auto check = [&](const char *field, const char *browse, bool file) {
            return FileChooserProbe::check(
                QLatin1String(field), tab.findChild<QLineEdit *>(QLatin1String(field)),
                tab.findChild<QToolButton *>(QLatin1String(browse)), file, setting.home());
        };
        // One file chooser and one folder chooser, from different lists, are probed, and the
        // faults of both are joined into one message.
        const QStringList faults = check("lineEditImportPathWhite", "toolButtonImportBrowseWhite", true)
                                   + check("lineEditExportPathBlack", "toolButtonExportBrowseBlack", false);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void importExportRoundTrip()
    {
        CLPRBlackWhiteListImportOrExportWidget tab;
        tab.setDeviceChannel(m_cam, 0);
        // A Hangul syllable, fullwidth letters and a minus sign inside a plate are kept.
        const QByteArray list("Plate,BeginDate,EndDate\nSIM-1234,2026-01-01,2026-12-31\n"
                              "\xE4\xBA\xAC"
                              "A12345,2026-02-01,2027-01-31\n"
                              "\xED\x95\x9C"
                              "12\xE2\x88\x92"
                              "34,2026-03-01,2027-02-28\n"
                              "\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\x8D"
                              "1,2026-03-01,2027-02-28\n");
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditImportPathWhite"))
            ->setText(writeFile("in.csv", list));
        QVERIFY(press(tab, "toolButtonImportWhite"));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Import White ListSuccess"));
        // The exported bytes must equal the imported file exactly, header and line ends included,
        // so no plate is rewritten on the way.
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("out1"))), list);
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Export White ListSuccess"));
        // Exporting into the same folder again passes the same path and replaces the file.
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("out1"))), list);
    }

    void hostileFilesReplaceNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        const QByteArray head("Plate,BeginDate,EndDate\n");
        const QByteArray dates(",2026-01-01,2026-12-31\n");
        // The reason names the row, counting the header as row 1, so a single bad plate is
        // reported as row 2.
        QTest::newRow("formula cell") << head + "=HYPERLINK(1)" + dates << "row 2: plate refused";
        QTest::newRow("plus") << head + "+1" + dates << "row 2: plate refused";
        QTest::newRow("minus") << head + "-1" + dates << "row 2: plate refused";
        QTest::newRow("at") << head + "@SUM(A1)" + dates << "row 2: plate refused";
        QTest::newRow("quote") << head + "AB\"C" + dates << "row 2: plate refused";
        QTest::newRow("control character") << head
                                                  + "AB\x01"
                                                    "C"
                                                  + dates
                                           << "row 2: plate refused";
        // Blanks and invisible characters a spreadsheet skips before a formula.
        QTest::newRow("byte order mark before =")
            << head + "SIM-1" + dates + "\xEF\xBB\xBF=1+1" + dates << "row 3: plate refused";
        // In the byte-order-mark row above, the mark comes before a second plate, so row 3 is
        // refused; a mark before the header is accepted, as listAtItsLimit shows.
        QTest::newRow("no-break space before =") << head + "\xC2\xA0=1+1" + dates << "row 2: plate refused";
        QTest::newRow("zero-width space before +")
            << head + "\xE2\x80\x8B+1" + dates << "row 2: plate refused";
        QTest::newRow("ideographic space before @")
            << head + "\xE3\x80\x80@A1" + dates << "row 2: plate refused";
        // A plate made only of an invisible character is refused, not taken as an empty plate.
        QTest::newRow("invisible only") << head + "\xE2\x80\x8B" + dates << "row 2: plate refused";
        // The wide, small and raised forms of = + - @, the minus sign, and letters or
        // marks that draw nothing before them.
        const struct
        {
            // name labels the data row; plate holds the raw bytes of the first cell.
            const char *name;
            const char *plate;
        } formulaForms[] = {
            {"fullwidth =", "\xEF\xBC\x9DSUM(1)"},
            {"fullwidth +", "\xEF\xBC\x8BSUM(1)"},
            {"fullwidth -", "\xEF\xBC\x8DSUM(1)"},
            {"fullwidth @", "\xEF\xBC\xA0SUM(1)"},
            {"minus sign", "\xE2\x88\x92SUM(1)"},
            {"small =", "\xEF\xB9\xA6SUM(1)"},
            {"superscript +", "\xE2\x81\xBASUM(1)"},
            {"double =", "\xE2\xA9\xB5SUM(1)"},
            {"Hangul filler before =", "\xE3\x85\xA4=1"},
            {"halfwidth Hangul filler before =", "\xEF\xBE\xA0=1"},
            {"Hangul choseong filler before =", "\xE1\x85\x9F=1"},
            {"Hangul jungseong filler before =", "\xE1\x85\xA0=1"},
            {"Braille blank before +", "\xE2\xA0\x80+1"},
            {"soft hyphen before =", "\xC2\xAD=1"},
            {"grapheme joiner before =", "\xCD\x8F=1"},
            {"variation selector before @", "\xEF\xB8\x8F@A1"},
            {"language tag before =", "\xF3\xA0\x80\x81=1"},
            {"blanks before fullwidth =", "\xE3\x85\xA4 \xE2\x80\x8B\xEF\xBE\xA0\xEF\xBC\x9DSUM(1)"},
            {"filler only", "\xE3\x85\xA4\xEF\xBE\xA0"},
        };
        // Each form becomes a file with one bad plate, so every one of them is expected at row 2.
        for (const auto &form : formulaForms)
            QTest::newRow(form.name) << head + form.plate + dates << "row 2: plate refused";
        // The blank line between the two plates still counts as row 3, so the bad bytes are
        // reported as row 4.
        QTest::newRow("invalid UTF-8")
            << head + "SIM-1" + dates + "\n" + "SIM\xFF\xFE" + dates << "row 4: invalid UTF-8";
        // An overlong encoding is refused as invalid UTF-8 rather than decoded.
        QTest::newRow("overlong UTF-8") << head + "\xC0\xBD" + "1" + dates << "row 2: invalid UTF-8";
        // A header that does not match is refused at row 1, before any plate is read.
        QTest::newRow("wrong header") << QByteArray("Plate;Begin;End\nSIM-9,2026-01-01,2026-12-31\n")
                                      << "row 1: not a plate list header";
        // Month 13 fails the date check.
        QTest::newRow("bad date") << head + "SIM-9,2026-13-01,2026-12-31\n"
                                  << "row 2: date refused";
        // Plates P0 to P10000 make 10001 rows; with the header as row 1, the 10001st plate is row
        // 10002, the first past the limit.
        QByteArray many = head;
        for (int i = 0; i <= 10000; ++i)
            many += "P" + QByteArray::number(i) + dates;
        QTest::newRow("more rows than a list holds") << many << "row 10002: more than 10000 rows";
    }
    void hostileFilesReplaceNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        CLPRBlackWhiteListImportOrExportWidget tab;
        tab.setDeviceChannel(m_cam, 0);
        // A good list is imported first so that the failed import can be seen to keep it.
        const QByteArray good("Plate,BeginDate,EndDate\nSIM-2048,2026-01-01,2026-12-31\n");
        auto *path = tab.findChild<QLineEdit *>(QStringLiteral("lineEditImportPathWhite"));
        path->setText(writeFile("good.csv", good));
        QVERIFY(press(tab, "toolButtonImportWhite"));
        // Cleared between the two imports, so only the lines of the refused import are counted.
        PYXSim_JournalClear();
        path->setText(writeFile("bad.csv", content));
        QVERIFY(press(tab, "toolButtonImportWhite"));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Import White ListFailed"));
        QStringList journal;
        char buffer[1024];
        // qBound keeps the length passed to fromUtf8 between 0 and 1023, inside the buffer,
        // whatever count the journal returns.
        for (int i = 0; i < PYXSim_JournalCount(); ++i)
            journal << QString::fromUtf8(buffer,
                                         qBound(0, PYXSim_JournalGet(i, buffer, sizeof buffer), 1023));
        const QString line = QStringLiteral("plate list import refused: ") + why;
        // Exactly one refusal line with this reason must appear; on failure the whole journal is
        // printed.
        QVERIFY2(journal.filter(line).size() == 1, qPrintable(journal.join(QLatin1Char('\n'))));
        // After the failed import the export still gives the good list, so nothing was replaced.
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("kept"))), good);
    }

    // The full list is taken; blanks inside a plate and a plate of only letters stay.
    void listAtItsLimit()
    {
        CLPRBlackWhiteListImportOrExportWidget tab;
        tab.setDeviceChannel(m_cam, 0);
        // The file opens with a 3-byte UTF-8 byte order mark before the header.
        QByteArray list("\xEF\xBB\xBFPlate,BeginDate,EndDate\n");
        // Exactly 10000 plates, the most a list holds, each with a blank inside its plate.
        for (int i = 0; i < 10000; ++i)
            list += "P " + QByteArray::number(i) + ",2026-01-01,2026-12-31\n";
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditImportPathWhite"))
            ->setText(writeFile("full.csv", list));
        QVERIFY(press(tab, "toolButtonImportWhite"));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Import White ListSuccess"));
        // Compared without the 3-byte mark, so the export must write the list back without one.
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("full"))), list.mid(3));
    }

    void longPlateCutOnACharacter()
    {
        CLPRBlackWhiteListImportOrExportWidget tab;
        tab.setDeviceChannel(m_cam, 0);
        // "京" is 3 bytes: ten of them and a letter make 31 bytes, one more does not fit.
        const QByteArray plate = QString::fromUtf8("京京京京京京京京京京A京").toUtf8();
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditImportPathWhite"))
            ->setText(
                writeFile("long.csv", "Plate,BeginDate,EndDate\n" + plate + ",2026-01-01,2026-12-31\n"));
        QVERIFY(press(tab, "toolButtonImportWhite"));
        // The export keeps the first eleven characters; the twelfth is dropped whole rather than
        // split into bytes.
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("long"))),
                 "Plate,BeginDate,EndDate\n" + QString::fromUtf8("京京京京京京京京京京A").toUtf8()
                     + ",2026-01-01,2026-12-31\n");
    }

    void templatesAndMissingPaths()
    {
        CLPRBlackWhiteListImportOrExportWidget tab;
        tab.setDeviceChannel(m_cam, 0);
        // No import path is set, so the black-list import stops at a toast and sends nothing.
        tab.findChild<QToolButton *>(QStringLiteral("toolButtonImportBlack"))->click();
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Please select a file."));
        // The same happens for an empty export path.
        tab.findChild<QToolButton *>(QStringLiteral("toolButtonExportModelBlack"))->click();
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Please select a path."));
        // The export path edit is disabled and the Apply button is hidden within the tab.
        QVERIFY(!tab.findChild<QLineEdit *>(QStringLiteral("lineEditExportPathBlack"))->isEnabled());
        QVERIFY(!tab.findChild<QToolButton *>(QStringLiteral("toolButtonApply"))->isVisibleTo(&tab));

        const QString folder = m_dir.filePath(QStringLiteral("models"));
        QDir().mkpath(folder);
        // setText works on a disabled line edit, so the test sets the folder directly.
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditExportPathBlack"))->setText(folder);
        tab.findChild<QToolButton *>(QStringLiteral("toolButtonExportModelBlack"))->click();
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Export model success."));
        QFile copied(folder + QStringLiteral("/BlackList.csv"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        // The copied template holds only the header row.
        QCOMPARE(copied.readAll(), QByteArray("Plate,BeginDate,EndDate\n"));
        // An existing file is never replaced.
        tab.findChild<QToolButton *>(QStringLiteral("toolButtonExportModelBlack"))->click();
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Export model failed."));
    }

    void search_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("toast");
        // list 0 is the white list and 1 the black; mode 0 searches by plate and 1 by dates;
        // operation is the code the request must carry, or -1 where no request may go out.
        QTest::newRow("white by plate") << 0 << 0 << "SIM-1" << 3 << "SeekWhite ListSuccess";
        // A plate made of blanks is still sent as given.
        QTest::newRow("black by blank plate") << 1 << 0 << "   " << 9 << "SeekBlack ListSuccess";
        // Begin 2026-05-02 after end 2026-05-01 is sent unchanged, neither refused nor swapped.
        QTest::newRow("black by dates, end first") << 1 << 1 << "" << 9 << "SeekBlack ListSuccess";
        QTest::newRow("empty plate sends nothing") << 0 << 0 << "" << -1 << "Empty Plate Code";
    }
    void search()
    {
        QFETCH(int, list);
        QFETCH(int, mode);
        QFETCH(QString, plate);
        QFETCH(int, operation);
        QFETCH(QString, toast);
        CLPRBlackWhiteListImportOrExportWidget tab; // shows the answer
        tab.setDeviceChannel(m_cam, 0);
        CLPRBlackListOpertionWidget search;
        search.setDeviceChannel(m_cam, 0);
        search.findChild<QComboBox *>(QStringLiteral("comboBoxBlackWhiteList"))->setCurrentIndex(list);
        search.findChild<QComboBox *>(QStringLiteral("comboBoxSeekMode"))->setCurrentIndex(mode);
        search.findChild<QLineEdit *>(QStringLiteral("lineEditPlate"))->setText(plate);
        search.findChild<QDateEdit *>(QStringLiteral("dateEditBegin"))->setDate(QDate(2026, 5, 2));
        // Every row sets the begin date one day after the end; only mode 1 sends them.
        search.findChild<QDateEdit *>(QStringLiteral("dateEditEnd"))->setDate(QDate(2026, 5, 1));
        // Cleared so that calls lists only the request this click makes.
        PYXSim_JournalClear();
        QSignalSpy reply(CGlobalLogic::Instance(),
                         &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig);
        search.findChild<QToolButton *>(QStringLiteral("toolButtonSeek"))->click();
        const QStringList sent = PlateFixture::calls(QStringLiteral("GetDeviceConfigByFunction"));
        // No request is expected, so the toast comes straight from the widget with no reply to
        // wait for.
        if (operation < 0) {
            QVERIFY(sent.isEmpty());
            QCOMPARE(PlateFixture::toastText(), toast);
            return;
        }
        QCOMPARE(sent.size(), 1);
        // The request text must carry the row's operation among its fixed arguments; it is printed
        // on failure.
        QVERIFY2(sent.at(0).contains(QStringLiteral(", 7, ptr, %1, 512, ").arg(operation)),
                 qPrintable(sent.at(0)));
        QVERIFY(PlateFixture::deliverUntil(reply));
        QCOMPARE(PlateFixture::toastText(), toast);
        // After the reply, the widget's query holds the plate only in plate mode and the dates, as
        // yyyy-MM-dd, only in date mode; the other fields stay empty.
        const LPRBlackWhiteListQuery *query = search.query();
        QCOMPARE(QByteArray(query->plate), mode == 0 ? plate.toUtf8() : QByteArray());
        QCOMPARE(QByteArray(query->beginDate), mode == 1 ? QByteArray("2026-05-02") : QByteArray());
        QCOMPARE(QByteArray(query->endDate), mode == 1 ? QByteArray("2026-05-01") : QByteArray());
    }

    // The search dates show the language's date, padded; the request keeps "yyyy-MM-dd".
    void searchDatesInTheLanguage_data() { DateEditCheck::languageRows(); }
    void searchDatesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        const DateEditCheck::Language shownLanguage(language);
        // ok checks that the row's language could be set before the edits are made.
        QVERIFY(shownLanguage.ok());
        CLPRBlackListOpertionWidget search;
        // Both date edits must show the same language-formatted text given by the data row.
        QCOMPARE(DateEditCheck::shown({search.findChild<QDateEdit *>(QStringLiteral("dateEditBegin")),
                                       search.findChild<QDateEdit *>(QStringLiteral("dateEditEnd"))}),
                 QStringList({date, date}));
    }
};

QTEST_MAIN(TestPlateLists)
#include "tst_platelists.moc"
