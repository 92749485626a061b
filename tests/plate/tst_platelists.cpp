#include "tests/mainwindow/platefixture.h"

#include "plate/clprblacklistopertionwidget.h"
#include "plate/clprblackwhitelistimportorexportwidget.h"
#include "plate/lprrecords.h"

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
    long m_cam = 0;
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
        QSignalSpy reply(CGlobalLogic::Instance(),
                         &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig);
        tab.findChild<QToolButton *>(QLatin1String(button))->click();
        return PlateFixture::deliverUntil(reply);
    }

    QByteArray exportList(CLPRBlackWhiteListImportOrExportWidget &tab, const QString &folder)
    {
        QDir().mkpath(folder);
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditExportPathWhite"))->setText(folder);
        if (!press(tab, "toolButtonExportWhite"))
            return QByteArray("no answer");
        QFile file(folder + QStringLiteral("/WhiteList.csv"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no file");
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        QVERIFY(copyTree(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/PlateModel"),
                         f.programFolder() + QStringLiteral("/PlateModel")));
    }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init()
    {
        f.resetState();
        m_cam = PlateFixture::addPlateCam();
    }

    void importExportRoundTrip()
    {
        CLPRBlackWhiteListImportOrExportWidget tab;
        tab.setDeviceChannel(m_cam, 0);
        const QByteArray list("Plate,BeginDate,EndDate\nSIM-1234,2026-01-01,2026-12-31\n"
                              "\xE4\xBA\xAC"
                              "A12345,2026-02-01,2027-01-31\n");
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditImportPathWhite"))
            ->setText(writeFile("in.csv", list));
        QVERIFY(press(tab, "toolButtonImportWhite"));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Import White ListSuccess"));
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("out1"))), list);
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Export White ListSuccess"));
        // Exporting into the same folder again passes the same path and replaces the file.
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("out1"))), list);
    }

    void hostileFilesReplaceNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("formula cell")
            << QByteArray("Plate,BeginDate,EndDate\n=HYPERLINK(1),2026-01-01,2026-12-31\n");
        QTest::newRow("plus") << QByteArray("Plate,BeginDate,EndDate\n+1,2026-01-01,2026-12-31\n");
        QTest::newRow("minus") << QByteArray("Plate,BeginDate,EndDate\n-1,2026-01-01,2026-12-31\n");
        QTest::newRow("at") << QByteArray("Plate,BeginDate,EndDate\n@SUM(A1),2026-01-01,2026-12-31\n");
        QTest::newRow("quote") << QByteArray("Plate,BeginDate,EndDate\nAB\"C,2026-01-01,2026-12-31\n");
        QTest::newRow("control character") << QByteArray("Plate,BeginDate,EndDate\nAB\x01"
                                                         "C,2026-01-01,2026-12-31\n");
        QTest::newRow("wrong header") << QByteArray("Plate;Begin;End\nSIM-9,2026-01-01,2026-12-31\n");
        QTest::newRow("bad date") << QByteArray("Plate,BeginDate,EndDate\nSIM-9,2026-13-01,2026-12-31\n");
    }
    void hostileFilesReplaceNothing()
    {
        QFETCH(QByteArray, content);
        CLPRBlackWhiteListImportOrExportWidget tab;
        tab.setDeviceChannel(m_cam, 0);
        const QByteArray good("Plate,BeginDate,EndDate\nSIM-2048,2026-01-01,2026-12-31\n");
        auto *path = tab.findChild<QLineEdit *>(QStringLiteral("lineEditImportPathWhite"));
        path->setText(writeFile("good.csv", good));
        QVERIFY(press(tab, "toolButtonImportWhite"));
        path->setText(writeFile("bad.csv", content));
        QVERIFY(press(tab, "toolButtonImportWhite"));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Import White ListFailed"));
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("kept"))), good);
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
        QCOMPARE(exportList(tab, m_dir.filePath(QStringLiteral("long"))),
                 "Plate,BeginDate,EndDate\n" + QString::fromUtf8("京京京京京京京京京京A").toUtf8()
                     + ",2026-01-01,2026-12-31\n");
    }

    void templatesAndMissingPaths()
    {
        CLPRBlackWhiteListImportOrExportWidget tab;
        tab.setDeviceChannel(m_cam, 0);
        tab.findChild<QToolButton *>(QStringLiteral("toolButtonImportBlack"))->click();
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Please select a file."));
        tab.findChild<QToolButton *>(QStringLiteral("toolButtonExportModelBlack"))->click();
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Please select a path."));
        QVERIFY(!tab.findChild<QLineEdit *>(QStringLiteral("lineEditExportPathBlack"))->isEnabled());
        QVERIFY(!tab.findChild<QToolButton *>(QStringLiteral("toolButtonApply"))->isVisibleTo(&tab));

        const QString folder = m_dir.filePath(QStringLiteral("models"));
        QDir().mkpath(folder);
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditExportPathBlack"))->setText(folder);
        tab.findChild<QToolButton *>(QStringLiteral("toolButtonExportModelBlack"))->click();
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Export model success."));
        QFile copied(folder + QStringLiteral("/BlackList.csv"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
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
        QTest::newRow("white by plate") << 0 << 0 << "SIM-1" << 3 << "SeekWhite ListSuccess";
        QTest::newRow("black by blank plate") << 1 << 0 << "   " << 9 << "SeekBlack ListSuccess";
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
        search.findChild<QDateEdit *>(QStringLiteral("dateEditEnd"))->setDate(QDate(2026, 5, 1));
        PYXSim_JournalClear();
        QSignalSpy reply(CGlobalLogic::Instance(),
                         &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig);
        search.findChild<QToolButton *>(QStringLiteral("toolButtonSeek"))->click();
        const QStringList sent = PlateFixture::calls(QStringLiteral("GetDeviceConfigByFunction"));
        if (operation < 0) {
            QVERIFY(sent.isEmpty());
            QCOMPARE(PlateFixture::toastText(), toast);
            return;
        }
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.at(0).contains(QStringLiteral(", 7, ptr, %1, 512, ").arg(operation)),
                 qPrintable(sent.at(0)));
        QVERIFY(PlateFixture::deliverUntil(reply));
        QCOMPARE(PlateFixture::toastText(), toast);
        const LPRBlackWhiteListQuery *query = search.query();
        QCOMPARE(QByteArray(query->plate), mode == 0 ? plate.toUtf8() : QByteArray());
        QCOMPARE(QByteArray(query->beginDate), mode == 1 ? QByteArray("2026-05-02") : QByteArray());
        QCOMPARE(QByteArray(query->endDate), mode == 1 ? QByteArray("2026-05-01") : QByteArray());
    }
};

QTEST_MAIN(TestPlateLists)
#include "tst_platelists.moc"
