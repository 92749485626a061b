/*
 * Checks each plate configuration tab of a simulated Plate Cam in a round trip: widget states are
 * set, Apply writes them, the stored record is read back byte by byte, and a fresh tab bound to
 * the same camera must show the values again. showRead binds and shows a tab and waits for its
 * read reply; apply clicks Apply and waits for the write signal. Both helpers make their spy
 * before acting. Data rows trace edge cases such as names cut to fit, numbers too wide for their
 * field, text that is not a number and unknown codes. One test shows that replies for other
 * devices, or with failed results, leave the widgets unchanged.
 */
#include "tests/mainwindow/platefixture.h"

#include "plate/clprautoconrolgatewidget.h"
#include "plate/clprblackwhitelistconfigwidget.h"
#include "plate/clprentryexitsetwidget.h"
#include "plate/clprledshowconfigwidget.h"
#include "plate/clprledshowwidget.h"
#include "plate/clprledscreenlabel.h"
#include "plate/lprrecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtEndian>

// The plate configuration tabs against the simulated Plate Cam: each tab's widget
// states become the record bytes the library stores, and a freshly shown tab shows
// them again; replies for other devices and failed replies change nothing.
class TestPlateTabs : public QObject
{
    Q_OBJECT

    PlateFixture f;
    // Set for each test by init(), after resetState() has wiped the previous test's records.
    long m_cam = 0;

    template <typename W>
    static void apply(W &tab, int function)
    {
        // writeSignal picks the logic signal that reports this function's write, so one helper
        // serves every tab.
        QSignalSpy written(CGlobalLogic::Instance(), PlateFixture::writeSignal(function));
        // The template keyword is needed because tab has a dependent type.
        tab.template findChild<QToolButton *>(QStringLiteral("toolButtonApply"))->click();
        QVERIFY(PlateFixture::deliverUntil(written));
        // The write's fourth signal argument must be positive for the write to count as done.
        QVERIFY(written.at(0).at(3).toInt() > 0);
    }

    // Shows the tab bound to the camera and waits for its read.
    template <typename W>
    void showRead(W &tab, int function)
    {
        // The spy is made before binding and showing, because showing starts the read. The failure
        // test relies on each new show triggering another read.
        QSignalSpy read(CGlobalLogic::Instance(), PlateFixture::replySignal(function));
        tab.setDeviceChannel(m_cam, 0);
        tab.show();
        QVERIFY(PlateFixture::deliverUntil(read));
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init()
    {
        f.resetState();
        m_cam = PlateFixture::addPlateCam();
        QVERIFY(m_cam > 0);
    }

    void entryExit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("nameBytes");
        // Mode index 1 is stored in byte 0, and the name's UTF-8 bytes start at byte 1.
        QTest::newRow("exit gate") << 1 << "Gate A" << QByteArray("Gate A");
        QTest::newRow("entry, empty name") << 0 << "" << QByteArray();
        // 8 characters of 3 bytes: 7 fit in 23 bytes; the terminator stays.
        QTest::newRow("long name cut on a character")
            << 0 << QString::fromUtf8("北京南站东侧入口") << QByteArray("北京南站东侧入");
    }
    void entryExit()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QByteArray, nameBytes);
        {
            // This tab is destroyed at the end of its block, so the second read below cannot come
            // from its state.
            CLPREntryExitSetWidget tab;
            showRead(tab, LPRFunction_EntryExitSet);
            tab.findChild<QComboBox *>(QStringLiteral("comboBoxCameraMode"))->setCurrentIndex(mode);
            tab.findChild<QLineEdit *>(QStringLiteral("lineEditCameraName"))->setText(name);
            apply(tab, LPRFunction_EntryExitSet);
            QCOMPARE(PlateFixture::toastText(), QStringLiteral("Set Entry Exit Set Config Success"));
        }
        const QByteArray stored = PlateFixture::readBack(m_cam, 0, LPRFunction_EntryExitSet, 25);
        // A 25-byte record: mode at byte 0, name from byte 1, zeros elsewhere. That is how an
        // empty name leaves only zeros after the mode.
        QByteArray expected(25, '\0');
        expected[0] = char(mode);
        expected.replace(1, nameBytes.size(), nameBytes);
        QCOMPARE(stored, expected);

        CLPREntryExitSetWidget again;
        showRead(again, LPRFunction_EntryExitSet);
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Get Entry Exit Set Config Success"));
        QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("comboBoxCameraMode"))->currentIndex(), mode);
        // The name comes back exactly as the stored bytes, so a cut name returns shortened.
        QCOMPARE(again.findChild<QLineEdit *>(QStringLiteral("lineEditCameraName"))->text(),
                 QString::fromUtf8(nameBytes));
    }

    void gate_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<bool>("exit");
        QTest::newRow("both") << true << true;
        QTest::newRow("exit only") << false << true;
        QTest::newRow("entry only") << true << false;
        QTest::newRow("none") << false << false;
    }
    void gate()
    {
        QFETCH(bool, entry);
        QFETCH(bool, exit);
        {
            CLPRAutoConrolGateWidget tab;
            showRead(tab, LPRFunction_AutoControlGate);
            tab.findChild<QCheckBox *>(QStringLiteral("checkBoxEntryEnable"))->setChecked(entry);
            tab.findChild<QCheckBox *>(QStringLiteral("checkBoxExitEnable"))->setChecked(exit);
            apply(tab, LPRFunction_AutoControlGate);
        }
        // Two bytes, entry flag first and then exit, each stored as 0 or 1.
        QCOMPARE(PlateFixture::readBack(m_cam, 0, LPRFunction_AutoControlGate, 2),
                 QByteArray(1, char(entry)) + QByteArray(1, char(exit)));
        CLPRAutoConrolGateWidget again;
        showRead(again, LPRFunction_AutoControlGate);
        QCOMPARE(again.findChild<QCheckBox *>(QStringLiteral("checkBoxEntryEnable"))->isChecked(), entry);
        QCOMPARE(again.findChild<QCheckBox *>(QStringLiteral("checkBoxExitEnable"))->isChecked(), exit);
    }

    // A reply for another device is not this tab's; a failed reply changes nothing.
    void repliesOfOthersAndFailures()
    {
        // The exit byte is 5, not 1, and the exit box is still checked, so any non-zero byte
        // counts as set.
        QVERIFY(PlateFixture::store(m_cam, 0, LPRFunction_AutoControlGate, QByteArray("\x00\x05", 2)));
        CLPRAutoConrolGateWidget tab;
        showRead(tab, LPRFunction_AutoControlGate);
        auto *exitBox = tab.findChild<QCheckBox *>(QStringLiteral("checkBoxExitEnable"));
        QVERIFY(exitBox->isChecked());

        f.toast()->clear();
        QSignalSpy read(CGlobalLogic::Instance(),
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig);
        // Injects a read reply for device m_cam + 100, which no tab is bound to. The signal fires,
        // but the tab raises no toast.
        PYXSim_InjectEvent(4, 8, m_cam + 100, 0, LPRFunction_AutoControlGate, nullptr, 0, 0, 1);
        QVERIFY(PlateFixture::deliverUntil(read));
        QVERIFY(PlateFixture::toastText().isEmpty());

        // Results 0 and -3 both end in the failure toast. The exit box stays checked even though
        // the scripted data has exit 0.
        for (int result : {0, -3}) {
            PYXSim_ScriptReply("GetDeviceConfigByFunction", LPRFunction_AutoControlGate, result,
                               QByteArray("\x01\x00", 2).constData(), 2, 1);
            // Hiding and showing again makes the tab read afresh.
            tab.hide();
            QSignalSpy failed(CGlobalLogic::Instance(),
                              &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig);
            tab.show();
            QVERIFY(PlateFixture::deliverUntil(failed));
            QCOMPARE(PlateFixture::toastText(), QStringLiteral("Get Auto Control Gate Config Failed"));
            QVERIFY(exitBox->isChecked());
        }
    }

    void listMode_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QByteArray>("record");
        // A fresh camera's zero record selects length 1 of the black list; the white
        // list's type 0 leaves its controls alone, so nothing of it is chosen.
        QTest::newRow("nothing chosen") << QStringList() << QByteArray("\x00\x00\x00\x01\x01\x00\x00\x00", 8);
        // Compared with the first row, the changed bytes follow the clicks. Byte 1 becomes 1
        // (offline black), byte 2 becomes 1 (exact black), byte 5 becomes 2 (always white), byte 6
        // becomes 8 (plain char white) and byte 7 becomes 2 (length 2 white).
        QTest::newRow("black offline exact, white always plain 2")
            << QStringList{"radioButtonOfflineWorkBlack", "checkBoxExactBlack", "radioButtonAlwaysWorkWhite",
                           "checkBoxPlainCharWhite", "radioButtonMisunderstandingLength2White"}
            << QByteArray("\x00\x01\x01\x01\x01\x02\x08\x02", 8);
        // Exact excludes the other options; the others combine.
        QTest::newRow("exact then similar and ignore")
            << QStringList{"radioButtonCloseBlack", "checkBoxExactBlack", "checkBoxSimilarCharBlack",
                           "checkBoxIgnoreChineseBlack"}
            << QByteArray("\x00\x00\x06\x01\x01\x00\x00\x00", 8);
        // Clicking the only checked option leaves it checked.
        QTest::newRow("only option stays")
            << QStringList{"checkBoxSimilarCharWhite", "checkBoxSimilarCharWhite"}
            << QByteArray("\x00\x00\x00\x01\x01\x00\x04\x00", 8);
    }
    void listMode()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QByteArray, record);
        {
            CLprBlackWhiteListConfigWidget tab;
            showRead(tab, LPRFunction_BlackWhiteListMode);
            for (const QString &name : clicks) {
                auto *button = tab.findChild<QAbstractButton *>(name);
                // Each named button must exist and be enabled before it is clicked, so a row also
                // checks what earlier clicks enable.
                QVERIFY2(button, qPrintable(name));
                QVERIFY2(button->isEnabled(), qPrintable(name));
                button->click();
            }
            apply(tab, LPRFunction_BlackWhiteListMode);
        }
        QCOMPARE(PlateFixture::readBack(m_cam, 0, LPRFunction_BlackWhiteListMode, 8), record);
    }

    // What a reply fills and what it leaves alone.
    void listModeFromDevice_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("unchecked");
        // The black flags 0x0F check Exact and Plain Char, yet Close Black stays unchecked. The
        // length bytes 0 and 7 both land on length 1.
        QTest::newRow("all flags, lengths 0 and 7")
            << QByteArray("\x00\x02\x0F\x00\x01\x01\x0F\x07", 8)
            << QStringList{"radioButtonAlwaysWorkBlack",  "checkBoxExactBlack",
                           "checkBoxPlainCharBlack",      "radioButtonMisunderstandingLength1Black",
                           "radioButtonOfflineWorkWhite", "radioButtonMisunderstandingLength1White",
                           "checkBoxSimilarCharWhite"}
            << QStringList{"radioButtonCloseBlack"};
        // List type bytes 1 and 0x80 differ from the 0 and 1 the other rows use, so neither list's
        // controls are touched.
        QTest::newRow("wrong list types leave both lists")
            << QByteArray("\x01\x02\x0F\x02\x80\x01\x0F\x02", 8) << QStringList()
            << QStringList{"radioButtonAlwaysWorkBlack", "checkBoxExactBlack", "radioButtonOfflineWorkWhite",
                           "checkBoxExactWhite"};
        // Work mode 3 matches no black work button, so all three stay unchecked, while flags 2 and
        // length 3 still apply.
        QTest::newRow("work mode 3 leaves the buttons")
            << QByteArray("\x00\x03\x02\x03\x01\x00\x00\x00", 8)
            << QStringList{"checkBoxIgnoreChineseBlack", "radioButtonMisunderstandingLength3Black",
                           "radioButtonCloseWhite"}
            << QStringList{"radioButtonCloseBlack", "radioButtonOfflineWorkBlack",
                           "radioButtonAlwaysWorkBlack"};
    }
    void listModeFromDevice()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, unchecked);
        QVERIFY(PlateFixture::store(m_cam, 0, LPRFunction_BlackWhiteListMode, record));
        CLprBlackWhiteListConfigWidget tab;
        showRead(tab, LPRFunction_BlackWhiteListMode);
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Get Black White List Mode Config Success"));
        for (const QString &name : checked)
            QVERIFY2(tab.findChild<QAbstractButton *>(name)->isChecked(), qPrintable(name));
        for (const QString &name : unchecked)
            QVERIFY2(!tab.findChild<QAbstractButton *>(name)->isChecked(), qPrintable(name));
        // Plain Char enables its length buttons, also when the program checks it.
        QCOMPARE(tab.findChild<QRadioButton *>(QStringLiteral("radioButtonMisunderstandingLength1Black"))
                     ->isEnabled(),
                 tab.findChild<QCheckBox *>(QStringLiteral("checkBoxPlainCharBlack"))->isChecked());
    }

    void ledShow_data()
    {
        QTest::addColumn<int>("showType");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("record");
        // Type 1, line index 1 stored as 2, interval 5, and data 120 stored as 0x78.
        QTest::newRow("amount on line 2") << 1 << 1 << "5"
                                          << "120" << QByteArray("\x01\x02\x05\x00\x78\x00\x00\x00", 8);
        // 300 is 0x12C, of which only 0x2C is kept. 70000 is 0x11170, stored little-endian as 70
        // 11 01 00.
        QTest::newRow("interval 300 keeps its low byte")
            << 0 << 0 << "300"
            << "70000" << QByteArray("\x00\x01\x2C\x00\x70\x11\x01\x00", 8);
        // Type index -1 is stored as 0xFF; line index -1 plus one gives 0; text that is not a
        // number is stored as 0.
        QTest::newRow("no selection, not numbers")
            << -1 << -1 << "abc"
            << "x" << QByteArray("\xFF\x00\x00\x00\x00\x00\x00\x00", 8);
    }
    void ledShow()
    {
        QFETCH(int, showType);
        QFETCH(int, line);
        QFETCH(QString, interval);
        QFETCH(QString, data);
        QFETCH(QByteArray, record);
        {
            CLPRLedShowWidget page;
            page.setDeviceChannel(m_cam, 0);
            page.findChild<QComboBox *>(QStringLiteral("comboBoxShowType"))->setCurrentIndex(showType);
            page.findChild<QComboBox *>(QStringLiteral("comboBoxLineNo"))->setCurrentIndex(line);
            page.findChild<QLineEdit *>(QStringLiteral("lineEditInterval"))->setText(interval);
            page.findChild<QLineEdit *>(QStringLiteral("lineEditData"))->setText(data);
            apply(page, LPRFunction_LedShow);
            QCOMPARE(PlateFixture::toastText(), QStringLiteral("Set Led Show Config Success"));
        }
        QCOMPARE(PlateFixture::readBack(m_cam, 0, LPRFunction_LedShow, 8), record);
        // With no show type selected there is nothing to select on reading back, so the round trip
        // stops here.
        if (showType < 0)
            return;
        CLPRLedShowWidget again;
        showRead(again, LPRFunction_LedShow);
        QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("comboBoxShowType"))->currentIndex(), showType);
        QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("comboBoxLineNo"))->currentIndex(), line);
        // Compared with the four little-endian bytes at offset 4, so 70000 comes back whole.
        QCOMPARE(again.findChild<QLineEdit *>(QStringLiteral("lineEditData"))->text(),
                 QString::number(qFromLittleEndian<qint32>(record.constData() + 4)));
        // The unit label follows the type: yuan for 1, ge otherwise.
        QCOMPARE(again.findChild<QLabel *>(QStringLiteral("labelData2"))->text(),
                 showType == 1 ? QStringLiteral("yuan") : QStringLiteral("ge"));
    }

    // The LED set record: items packed per block in type order, the other direction's
    // blocks kept, hidden choices dropped.
    void ledConfig()
    {
        // blocks is indexed by direction, then idle or busy, then slot, as the two items below
        // show. Value-initialising leaves every other item disabled.
        LPRLedSetConfig device{};
        // Exit idle holds a custom item the entry direction must keep.
        device.blocks[1][0][0] = LedShowItem{1, 0, 1, Custom, "Bye"};
        // Entry busy holds VehPay, which the entry direction does not offer.
        device.blocks[0][1][1] = LedShowItem{1, 0, 2, VehPay, {}};
        QVERIFY(PlateFixture::store(m_cam, 0, LPRFunction_LedSetConfig, PlateFixture::bytes(device)));

        CLPRLedShowConfigWidget tab;
        showRead(tab, LPRFunction_LedSetConfig);
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Get Led Set Config Success"));
        auto box = [&tab](int row, int type) {
            return tab.findChild<QCheckBox *>(QStringLiteral("checkBox_%1_%2").arg(row).arg(type));
        };
        // The hidden VehPay box was checked from slot 1 although slot 0 is empty.
        QVERIFY(box(3, VehPay)->isChecked());
        QVERIFY(!box(3, VehPay)->isVisibleTo(&tab));

        box(1, VehLeft)->click();
        box(0, VehLeft)->click(); // unchecks the partner on the second line
        QVERIFY(!box(1, VehLeft)->isChecked());
        box(0, Time)->click();
        box(0, Custom)->click();
        box(1, Custom)->click(); // custom may stand on both lines
        QVERIFY(box(0, Custom)->isChecked());
        tab.findChild<QLineEdit *>(QStringLiteral("lineEditCustom_1"))->setText(QStringLiteral("Hi"));
        box(2, Welcome)->click();
        tab.findChild<QCheckBox *>(QStringLiteral("checkBoxAudio"))->setChecked(true);
        apply(tab, LPRFunction_LedSetConfig);

        // Read back at exactly the struct's size and copied into a fresh struct, so that fields
        // can be compared.
        const QByteArray stored =
            PlateFixture::readBack(m_cam, 0, LPRFunction_LedSetConfig, int(sizeof device));
        QCOMPARE(stored.size(), int(sizeof device));
        LPRLedSetConfig got;
        std::memcpy(&got, stored.constData(), sizeof got);
        QCOMPARE(int(got.audioEnable), 1);
        const LedShowItem *idle = got.blocks[0][0];
        const int expected[][2] = {{Time, 1}, {VehLeft, 1}, {Custom, 1}, {Custom, 2}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(idle[i].enable), 1);
            QCOMPARE(int(idle[i].contentType), expected[i][0]);
            QCOMPARE(int(idle[i].lineNo), expected[i][1]);
        }
        QCOMPARE(QByteArray(idle[3].text), QByteArray("Hi"));
        QCOMPARE(int(idle[4].enable), 0);
        const LedShowItem *busy = got.blocks[0][1];
        QCOMPARE(int(busy[0].contentType), int(Welcome));
        QCOMPARE(int(busy[1].enable), 0); // the hidden VehPay is dropped
        // The exit direction's blocks, including the custom Bye item, come back byte for byte.
        QCOMPARE(std::memcmp(got.blocks[1], device.blocks[1], sizeof device.blocks[1]), 0);
    }

    // A successful read fills both previews, which scroll while shown and stop when hidden.
    void ledPreview()
    {
        LPRLedSetConfig device{};
        device.blocks[0][0][0] = LedShowItem{1, 0, 1, Time, {}};
        device.blocks[0][0][1] = LedShowItem{1, 0, 2, VehLeft, {}};
        device.blocks[0][0][2] = LedShowItem{1, 0, 2, Custom, "Park"};
        QVERIFY(PlateFixture::store(m_cam, 0, LPRFunction_LedSetConfig, PlateFixture::bytes(device)));
        CLPRLedShowConfigWidget tab;
        showRead(tab, LPRFunction_LedSetConfig);
        auto *idle = tab.findChild<CLprLedScreenLabel *>(QStringLiteral("labelPreviewIdle"));
        // The Time item makes the first line show a date containing Year. VehLeft and the custom
        // text share the second line, in slot order.
        QVERIFY(idle->firstLine().contains(QStringLiteral("Year")));
        QCOMPARE(idle->secondLine(), QStringLiteral("Free parking :999 Park"));
        QVERIFY(idle->isScrolling());
        tab.hide();
        // Hiding the tab stops the preview's scrolling.
        QVERIFY(!idle->isScrolling());
    }
};

// Generates main(), which runs the private slots in order, each preceded by init().
QTEST_MAIN(TestPlateTabs)
#include "tst_platetabs.moc"
