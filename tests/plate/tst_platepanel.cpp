/*
 * Drives the plate side panel and the dialogs it opens against the simulated library behind
 * PlateFixture. Before each test, init() adds Plate Cam and starts its preview in play window kWnd
 * on a shown pane, so the panel has a window to bind to. cleanup() stops that preview and deletes
 * the pane. bind() must run before any check of device values, because the panel's first values
 * arrive only once the library's replies are delivered. Result rows are read from the model behind
 * the table view, and the readability tests render the widgets once per language row and collect
 * screen faults.
 */
#include "tests/mainwindow/platefixture.h"

#include "plate/clprblacklistopertionwidget.h"
#include "plate/clprconfigdialog.h"
#include "plate/clprledshowwidget.h"
#include "plate/clprplateareasetdialog.h"
#include "plate/clprrealplayconfigwidget.h"
#include "plate/lprrecords.h"
#include "tests/scopedlanguage.h"

#include "core/skin.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

// The plate side panel beside a live pane of Plate Cam: it follows the pane, writes
// only on the operator's changes, lists recognised plates and opens its dialogs.
class TestPlatePanel : public QObject
{
    Q_OBJECT

    static constexpr int kWnd = 5;
    // Holds the simulated library for the whole run; resetState() wipes it between tests, and some
    // tests clear its toast so that the next message check reads a fresh text.
    PlateFixture f;
    // Plate Cam's device id, added anew by init() for each test and verified positive there.
    long m_cam = 0;
    // Owned by the test: created and shown in init(), deleted in cleanup(). Its native handle is
    // the target of the preview.
    QWidget *m_pane = nullptr;

    // The panel bound to the pane that shows Plate Cam, its first reads answered.
    void bind(CLPRRealPlayConfigWidget &panel)
    {
        // The spy exists before setPlayWnd, so a reply delivered during the bind cannot be missed.
        // The recognise-mode reply is the one awaited as proof that the panel's reads have been
        // answered.
        QSignalSpy mode(CGlobalLogic::Instance(),
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRRecognizeMode);
        panel.setPlayWnd(kWnd);
        // A failing QVERIFY inside a helper returns only from the helper; the failure is still
        // recorded, but the calling test goes on running.
        QVERIFY(PlateFixture::deliverUntil(mode));
    }

    static QAbstractItemModel *rows(CLPRRealPlayConfigWidget &panel)
    {
        // Rows are read from the model, so tests check the text and role data the panel stored
        // rather than what the view paints.
        return panel.findChild<QTableView *>(QStringLiteral("tableViewLPRInfo"))->model();
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        // Styled once for the run, so the readability captures use the application's skin.
        applySkinStyle(qApp);
    }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init()
    {
        // Clears whatever the previous test stored, which is why a fresh Plate Cam is added each
        // time.
        f.resetState();
        m_cam = PlateFixture::addPlateCam();
        QVERIFY(m_cam > 0);
        m_pane = new QWidget;
        m_pane->resize(320, 240);
        m_pane->show();
        CGlobalLogic *logic = CGlobalLogic::Instance();
        // The pane's native handle becomes play window kWnd. This call must return 1 and
        // startPreview must return a positive value for the setup to count.
        QCOMPARE(logic->createPlayWindow(kWnd, reinterpret_cast<void *>(m_pane->winId()), 0), 1);
        // The spy is made before startPreview, so the showVideoRsp it causes is caught.
        QSignalSpy opened(logic, &CGlobalLogic::showVideoRsp);
        QVERIFY(logic->startPreview(m_cam, 0, kWnd, 1) > 0);
        QVERIFY(PlateFixture::deliverUntil(opened));
    }
    void cleanup()
    {
        // The stop's events are delivered while the pane still exists; the pane is deleted only
        // after that.
        CGlobalLogic::Instance()->stopPreviewByWnd(kWnd);
        PlateFixture::deliver();
        delete m_pane;
    }

    void followsThePane()
    {
        CLPRRealPlayConfigWidget panel;
        auto *title = panel.findChild<QGroupBox *>(QStringLiteral("groupBoxIP"));
        // Unbound, the group box shows its default title.
        QCOMPARE(title->title(), QStringLiteral("Device Name"));
        bind(panel);
        // Binding takes the device and channel from what plays in window kWnd: Plate Cam on
        // channel 0.
        QCOMPARE(panel.deviceId(), m_cam);
        QCOMPARE(panel.channel(), 0);
        QCOMPARE(title->title(), QStringLiteral("Plate Cam"));

        // Another pane's video changes nothing; this pane's closing unbinds the panel.
        CGlobalLogic *logic = CGlobalLogic::Instance();
        // A close for window kWnd + 1 is emitted straight on the logic object, with no library
        // call, and must leave the binding alone.
        emit logic->closeVideoRsp(kWnd + 1);
        QCOMPARE(panel.deviceId(), m_cam);
        QSignalSpy closed(logic, &CGlobalLogic::closeVideoRsp);
        logic->stopPreviewByWnd(kWnd);
        QVERIFY(PlateFixture::deliverUntil(closed));
        // QTRY_COMPARE polls, so the panel may unbind some time after the signal is delivered.
        // Unbound, its device id reads 0.
        QTRY_COMPARE(panel.deviceId(), 0L);
        QCOMPARE(title->title(), QStringLiteral("Unkown"));
        QSignalSpy opened(logic, &CGlobalLogic::showVideoRsp);
        // Restarting the preview in the same window rebinds the panel without another bind(), so
        // the panel follows showVideoRsp by itself.
        logic->startPreview(m_cam, 0, kWnd, 1);
        QVERIFY(PlateFixture::deliverUntil(opened));
        QTRY_COMPARE(panel.deviceId(), m_cam);
        QCOMPARE(title->title(), QStringLiteral("Plate Cam"));
    }

    // The camera's values fill the boxes without writing them back; the operator's
    // choice writes {mode, level}.
    void lightFromDeviceAndOperator()
    {
        // The stored light record holds mode 2 and level 7. The texts expected below are how the
        // panel shows those two bytes.
        QVERIFY(PlateFixture::store(m_cam, 0, LPRFunction_LightControl, QByteArray("\x02\x07\x00\x00", 4)));
        QVERIFY(PlateFixture::store(m_cam, 0, LPRFunction_RecognizeMode, QByteArray("\x01\x00\x00\x00", 4)));
        // The journal is cleared after the stores, so later checks see only the calls the panel
        // makes.
        PYXSim_JournalClear();
        CLPRRealPlayConfigWidget panel;
        bind(panel);
        // bind() waited only for the recognise-mode reply; this extra delivery lets the
        // light-control reply arrive too.
        PlateFixture::deliver();
        auto *mode = panel.findChild<QComboBox *>(QStringLiteral("comboBoxLightMode"));
        auto *level = panel.findChild<QComboBox *>(QStringLiteral("comboBoxLightLevel"));
        QCOMPARE(mode->currentText(), QStringLiteral("Auto Adjust"));
        QCOMPARE(level->currentText(), QStringLiteral("7"));
        QVERIFY(!level->isEnabled());
        QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("comboBoxRecognizeMode"))->currentText(),
                 QStringLiteral("Group Coil"));
        // Filling the boxes from the device must not produce a write.
        QVERIFY(PlateFixture::calls(QStringLiteral("SetDeviceConfigByFunction")).isEmpty());

        // Each row gives the mode index to choose and whether the level box is then enabled. Every
        // write keeps level 7, so mode 1 gives the record 01 07 00 00.
        const struct
        {
            int mode;
            bool levelEnabled;
        } rows[] = {{1, true}, {0, false}, {2, false}};
        for (const auto &row : rows) {
            mode->setCurrentIndex(row.mode);
            QCOMPARE(level->isEnabled(), row.levelEnabled);
            PlateFixture::deliver();
            QCOMPARE(PlateFixture::readBack(m_cam, 0, LPRFunction_LightControl, 4),
                     QByteArray(1, char(row.mode)) + QByteArray("\x07\x00\x00", 3));
        }
        // Level index 9 is written as 0x0A, so with mode 1 the record becomes 01 0A 00 00.
        mode->setCurrentIndex(1);
        level->setCurrentIndex(9);
        PlateFixture::deliver();
        QCOMPARE(PlateFixture::readBack(m_cam, 0, LPRFunction_LightControl, 4),
                 QByteArray("\x01\x0A\x00\x00", 4));

        // A failed read changes nothing and writes nothing.
        PYXSim_ScriptReply("GetDeviceConfigByFunction", LPRFunction_LightControl, 0, "\x00\x01\x00\x00", 4,
                           1);
        // The journal is cleared after scripting the failing reply, so the emptiness check covers
        // only calls made by the second bind.
        PYXSim_JournalClear();
        bind(panel);
        PlateFixture::deliver();
        // Index 1 stays from the operator's choice; the failed reply's bytes are not applied.
        QCOMPARE(mode->currentIndex(), 1);
        QVERIFY(PlateFixture::calls(QStringLiteral("SetDeviceConfigByFunction")).isEmpty());
    }

    void recognitionAddsARow()
    {
        CLPRRealPlayConfigWidget panel;
        bind(panel);
        CGlobalLogic *logic = CGlobalLogic::Instance();
        // The test makes this connection itself. Only one row appears after the click, so the
        // panel cannot also be connected to showPlatePicture on its own.
        connect(logic, &CGlobalLogic::showPlatePicture, &panel, &CLPRRealPlayConfigWidget::addLPRInfo);
        QSignalSpy plate(logic, &CGlobalLogic::showPlatePicture);
        panel.findChild<QToolButton *>(QStringLiteral("toolButtonRecognize"))->click();
        // Clicking Recognise leads to a picture signal from the simulated camera; the test waits
        // for it before reading rows.
        QVERIFY(PlateFixture::deliverUntil(plate));
        QCOMPARE(rows(panel)->rowCount(), 1);
        QCOMPARE(rows(panel)->index(0, 0).data().toString(), QStringLiteral("Plate Cam"));
        // Column 0 holds the device name, 1 the time and 2 the plate. A time in the form
        // yyyy-MM-dd hh:mm:ss is 19 characters long.
        QVERIFY(rows(panel)->index(0, 2).data().toString().startsWith(QStringLiteral("SIM-")));
        QCOMPARE(rows(panel)->index(0, 1).data().toString().size(), 19);
    }

    void resultRows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("plate");
        // The file name splits on underscores into four parts. The third part, 20240102030405678,
        // becomes 2024-01-02 03:04:05 with its milliseconds dropped. The fourth part, without
        // .jpg, is the plate.
        QTest::newRow("time and plate") << "/x/plate/7_0_20240102030405678_ABC123.jpg"
                                        << "2024-01-02 03:04:05"
                                        << "ABC123";
        // Only the file name counts, so a name without a folder gives a row just the same.
        QTest::newRow("no folder") << "9_1_20261210140500000_SIM-1.jpg"
                                   << "2026-12-10 14:05:00"
                                   << "SIM-1";
        // With only three parts there is no plate part, so no row is added.
        QTest::newRow("three parts: skipped") << "/x/7_0_20240102030405678.jpg"
                                              << ""
                                              << "";
        // An empty path gives no parts and no row.
        QTest::newRow("no parts: skipped") << ""
                                           << ""
                                           << "";
    }
    void resultRows()
    {
        QFETCH(QString, path);
        QFETCH(QString, time);
        QFETCH(QString, plate);
        CLPRRealPlayConfigWidget panel;
        // Called directly, with no image and an empty last argument, so the row depends only on
        // the path.
        panel.addLPRInfo(m_cam, 0, kWnd, path, nullptr, QString());
        // An empty expected plate marks the rows that must add nothing.
        QCOMPARE(rows(panel)->rowCount(), plate.isEmpty() ? 0 : 1);
        if (plate.isEmpty())
            return;
        QCOMPARE(rows(panel)->index(0, 1).data().toString(), time);
        QCOMPARE(rows(panel)->index(0, 2).data().toString(), plate);
        // The plate cell carries centred alignment in its model data.
        QCOMPARE(rows(panel)->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    void resultListKeepsTheNewest1000()
    {
        CLPRRealPlayConfigWidget panel;
        // kMaxRows + 1 additions, P0 through P1000, overflow the list by one.
        for (int i = 0; i <= CLPRRealPlayConfigWidget::kMaxRows; ++i)
            panel.addLPRInfo(m_cam, 0, kWnd, QStringLiteral("1_0_20240102030405678_P%1.jpg").arg(i), nullptr,
                             QString());
        QCOMPARE(rows(panel)->rowCount(), CLPRRealPlayConfigWidget::kMaxRows);
        // New rows go in at the top. So P1000 is row 0, the oldest row kept (P1) is row 999, and
        // P0 is dropped.
        QCOMPARE(rows(panel)->index(0, 2).data().toString(), QStringLiteral("P1000"));
        QCOMPARE(rows(panel)->index(999, 2).data().toString(), QStringLiteral("P1"));
    }

    // Open Gate and the LED show: the write, its toast, and the LED show page bound to
    // the same camera hears the panel's write too.
    void gateAndLedShow()
    {
        CLPRRealPlayConfigWidget panel;
        bind(panel);
        CLPRLedShowWidget page;
        // The LED show page is bound to the same camera and channel and stays alive while the
        // panel writes.
        page.setDeviceChannel(m_cam, 0);
        QSignalSpy gate(CGlobalLogic::Instance(),
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPROpenGateConfig);
        // Open Gate writes at once; the test waits for the set signal and then checks its toast.
        panel.findChild<QToolButton *>(QStringLiteral("toolButtonOpenGate"))->click();
        QVERIFY(PlateFixture::deliverUntil(gate));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Open Gate Config Success"));
        QVERIFY(PlateFixture::calls(QStringLiteral("GetDeviceConfigByFunction"))
                    .filter(QStringLiteral(", 11,"))
                    .isEmpty());

        // Show type index 1 switches the unit label to yuan.
        panel.findChild<QComboBox *>(QStringLiteral("comboBoxShowType"))->setCurrentIndex(1);
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("labelData2"))->text(), QStringLiteral("yuan"));
        panel.findChild<QComboBox *>(QStringLiteral("comboBoxLineNo"))->setCurrentIndex(1);
        panel.findChild<QLineEdit *>(QStringLiteral("lineEditInterval"))->setText(QStringLiteral("300"));
        panel.findChild<QLineEdit *>(QStringLiteral("lineEditData"))->setText(QStringLiteral("25"));
        QSignalSpy led(CGlobalLogic::Instance(),
                       &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig);
        // Cleared so the next check reads the LED message rather than the Open Gate one.
        f.toast()->clear();
        panel.findChild<QToolButton *>(QStringLiteral("toolButtonSave"))->click();
        QVERIFY(PlateFixture::deliverUntil(led));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Set Led Show Config Success"));
        // Traced: type 1 and line index 1 stored as 2; interval 300 (0x12C) keeps only its low
        // byte 0x2C; data 25 is 0x19 in a four-byte little-endian field. Together they give 01 02
        // 2C 00 19 00 00 00.
        QCOMPARE(PlateFixture::readBack(m_cam, 0, LPRFunction_LedShow, 8),
                 QByteArray("\x01\x02\x2C\x00\x19\x00\x00\x00", 8));
    }

    void plateConfigDialog()
    {
        CLPRRealPlayConfigWidget panel;
        bind(panel);
        bool seen = false;
        // The checks inside the callback run while the dialog is open. seen is tested right after
        // the click, so the callback must have run before the click returned.
        onDialog(QStringLiteral("BoxDialog_CLprConfigDialog"), [&seen, this](QDialog *dialog) {
            seen = true;
            QCOMPARE(dialog->size(), QSize(750, 520));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Plate Config"));
            auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidgetLPRConfig"));
            QStringList texts;
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
            // Five tabs, in this order.
            QCOMPARE(texts, (QStringList{"Entry Exit Set", "Auto Control Gate", "Led Config",
                                         "Black and White List Mode", "Import and Export"}));
            // The current tab reads its function for the panel's camera.
            QSignalSpy read(CGlobalLogic::Instance(),
                            &CGlobalLogic::updateGetDeviceConfigByFunction_LPREntryExitSetConfig);
            // The first argument of the read signal is the device id, and it must be the panel's
            // camera.
            QVERIFY(PlateFixture::deliverUntil(read));
            QCOMPARE(read.at(0).at(0).value<long>(), m_cam);
            QCOMPARE(PlateFixture::toastText(), QStringLiteral("Get Entry Exit Set Config Success"));
        });
        // Plate Config opens from the LED Config button.
        panel.findChild<QToolButton *>(QStringLiteral("toolButtonLedConfig"))->click();
        QVERIFY(seen);
    }

    // Set Area: a snapshot for the plate function opens the area dialog on it.
    void setAreaOpensTheDialog()
    {
        CLPRRealPlayConfigWidget panel;
        bind(panel);
        bool seen = false;
        // Once shown, the area dialog reads the area config for the panel's camera.
        onDialog(QStringLiteral("CLPRPlateAreaSetDialog"), [&seen](QDialog *dialog) {
            seen = true;
            QSignalSpy read(CGlobalLogic::Instance(),
                            &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig);
            QVERIFY(PlateFixture::deliverUntil(read));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Plate Area and Config"));
            QCOMPARE(PlateFixture::toastText(), QStringLiteral("Get Area Set Config Success"));
        });
        // The Set Area click first requests a snapshot for the plate function. The test waits for
        // that signal, and the dialog check must have run by then.
        QSignalSpy picture(CGlobalLogic::Instance(), &CGlobalLogic::capturePictureByPlateFunction);
        panel.findChild<QToolButton *>(QStringLiteral("toolButtonSetArea"))->click();
        QVERIFY(PlateFixture::deliverUntil(picture));
        QVERIFY(seen);
    }

    // One data row per language, from languageRows().
    void readableInEveryLanguage_data() { languageRows(); }

    // Beside a pane as the components host shows it: every text stands against its
    // background (the buttons were light grey on white) and reads whole, in each language.
    void readableInEveryLanguage()
    {
        QFETCH(QString, language);
        // The language is loaded for this row only. ok() fails the row if it did not load.
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        QWidget host;
        // Named MainWindow and given a styled background, so style rules written for that object
        // name paint the host.
        host.setObjectName(QStringLiteral("MainWindow"));
        host.setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QHBoxLayout(&host);
        auto *pane = new QWidget(&host);
        pane->setMinimumSize(480, 360);
        // The pane takes the stretch, and the panel keeps its own width beside it.
        layout->addWidget(pane, 1);
        auto *panel = new CLPRRealPlayConfigWidget(&host);
        layout->addWidget(panel);
        host.resize(860, 560);
        // Bound before showing, so the capture shows Plate Cam's title and values.
        bind(*panel);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, ZUL_TRY_TIMEOUT));
        const QString name = QStringLiteral("plate_panel_%1.png").arg(language);
        const QStringList faults = screenFaults(&host, name);
        // Only the count of faults is printed; the faults themselves come from screenFaults for
        // this language's capture.
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    void otherPlateWidgetsReadable_data() { languageRows(); }

    // The LED show page, the list search and each tab of Plate Config, bound to Plate Cam.
    void otherPlateWidgetsReadable()
    {
        QFETCH(QString, language);
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        QStringList faults;
        CLPRLedShowWidget page;
        CLPRBlackListOpertionWidget lists;
        CLprConfigDialog dialog;
        page.setDeviceChannel(m_cam, 0);
        lists.setDeviceChannel(m_cam, 0);
        dialog.setDeviceChannel(m_cam, 0);
        // Shows a widget, records a fault if it is never exposed, delivers pending replies and
        // appends its screen faults under name_language. Faults are collected so that every widget
        // is checked before the single verdict at the end.
        const auto take = [&faults, &language](QWidget *w, const QString &name) {
            w->show();
            if (!QTest::qWaitForWindowExposed(w, ZUL_TRY_TIMEOUT))
                faults << name + QStringLiteral(": not shown");
            PlateFixture::deliver();
            faults << screenFaults(w, QStringLiteral("%1_%2.png").arg(name, language));
        };
        take(&page, QStringLiteral("led_show"));
        take(&lists, QStringLiteral("list_operations"));
        take(&dialog, QStringLiteral("plate_config"));
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidgetLPRConfig"));
        // Tab 0 was already captured as plate_config, so the loop starts at 1.
        for (int i = 1; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            take(&dialog, QStringLiteral("plate_config_%1").arg(i));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }
};

// Generates main(), which runs the private slots in order, each wrapped by init() and cleanup().
QTEST_MAIN(TestPlatePanel)
#include "tst_platepanel.moc"
