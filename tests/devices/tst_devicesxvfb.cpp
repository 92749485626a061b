#include "tests/mainwindow/devicesfixture.h"

#include "core/skin.h"
#include "devices/cbatchupgradewidget.h"
#include "devices/cdeviceeditdlg.h"
#include "devices/cdevicemanagerwidget.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"
#include "tests/formcheck.h"
#include "tests/scopedlanguage.h"
#include "tests/xvfbserver.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>

#include <memory>

// The device manager and batch upgrade pages in ZUL's main window on a real X server,
// each through its main flow, with a picture of the window saved next to the test.
class TestDevicesXvfb : public QObject
{
    Q_OBJECT

    DevicesFixture f;
    std::unique_ptr<CZULMainWidget> window;

    QWidget *openPage(int id)
    {
        window->onSelectedFuction(id);
        QWidget *page = CFuncWidgetManager::Instance()->builtPage(id);
        if (page)
            page->repaint();
        return page;
    }

    // The shared models made again, their headings in the language installed (the program
    // makes them once, in the language it shows).
    static void translatedModels()
    {
        CModelManager::UnInstance();
        CModelManager::Instance();
        CGlobalLogic::Instance()->loadLocalDevices();
    }

    QString shoot(const QString &name)
    {
        const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        window->grab().save(file);
        qInfo("screenshot: %s", qPrintable(file));
        return file;
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        // Styled as in the program, so the pictures show what an operator sees.
        applySkinStyle(qApp);
        applyProgramFont();
        // The two pages under test, as the program registers them.
        CFuncWidgetManager::setPageMaker(FunctionDeviceManager, [](int) { return new CDeviceManagerWidget; });
        CFuncWidgetManager::setPageMaker(FunctionBatchUpgrade, [](int) { return new CBatchUpgradeWidget; });
    }

    void init()
    {
        f.resetState();
        window = std::make_unique<CZULMainWidget>(nullptr, Qt::FramelessWindowHint, false);
        window->setGeometry(0, 0, 1280, 760);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), ZUL_TRY_TIMEOUT));
    }

    void cleanup()
    {
        window.reset();
        // Headings in English again for the next test, whatever language the last one showed.
        translatedModels();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void deviceManagerMainFlow()
    {
        auto *page = qobject_cast<CDeviceManagerWidget *>(openPage(FunctionDeviceManager));
        QVERIFY(page);
        QVERIFY(page->isVisible());
        auto label = [page](const char *name) {
            return page->findChild<QLabel *>(QLatin1String(name))->text();
        };
        auto button = [page](const char *text) {
            return DevicesFixture::buttonByText<QPushButton>(page, QString::fromLatin1(text));
        };

        // A group made with "Add Group".
        WhenShown addGroup(QStringLiteral("BoxDialog_CAddGroupDlg"), [](QWidget *dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("Site A"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("Save"))->click();
        });
        button("Add Group")->click();
        QVERIFY(addGroup.done());

        // Search IPv4, once the window's own search at start has ended.
        QTRY_VERIFY(CFuncWidgetManager::Instance()->searchDeviceThread()->isFinished());
        DevicesFixture::search(button("IPV4 Search"));
        QTRY_COMPARE(DevicesFixture::model(SearchList)->rowCount(), 7);
        QTRY_COMPARE(label("labelOnlineDevicesNum"), QStringLiteral("7"));

        for (const char *address : {"192.0.2.10", "192.0.2.31", "192.0.2.20"}) {
            const int row = DevicesFixture::rowOf(SearchList, AddressRole, QString::fromLatin1(address));
            QVERIFY(row >= 0);
            DevicesFixture::model(SearchList)->item(row, 0)->setCheckState(Qt::Checked);
        }
        WhenShown choose(QStringLiteral("BoxDialog_CChoiceGroupDlg"), [](QWidget *dialog) {
            QComboBox *box = dialog->findChild<QComboBox *>();
            box->setCurrentIndex(box->findText(QStringLiteral("Site A")));
            DevicesFixture::buttonByText(dialog, QStringLiteral("Save"))->click();
        });
        QTest::mouseClick(button("Add"), Qt::LeftButton);
        QVERIFY(choose.done());
        // The lists follow the library's answers to the adds.
        QTRY_COMPARE(DevicesFixture::model(SearchList)->rowCount(), 4);
        QTRY_COMPARE(DevicesFixture::model(DeviceList)->rowCount(), 3);
        QTRY_COMPARE(label("labelOnlineDevicesNum"), QStringLiteral("4"));
        QTRY_COMPARE(label("labelAllDevicesNum"), QStringLiteral("3"));

        // Two connect; Yard NVR wants its password.
        DevicesFixture::settle(300);
        QCOMPARE(label("labelOnlineNum"), QStringLiteral("2"));
        const long yard = PYXSim_FleetDeviceId("Yard NVR");
        WhenShown edit(QStringLiteral("BoxDialog_CDeviceEditDlg"), [](QWidget *dialog) {
            QLineEdit *password = dialog->findChild<QLineEdit *>(QStringLiteral("Password"));
            password->clear();
            QTest::keyClicks(password, QStringLiteral("sim1234"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        page->onDeviceInfo(static_cast<int>(yard));
        QVERIFY(edit.done());
        DevicesFixture::settle(300);
        QCOMPARE(label("labelOnlineNum"), QStringLiteral("3"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(DevicesFixture::model(DeviceList)->item(row, 6)->text(), QStringLiteral("Connected"));

        const QImage shot(shoot(QStringLiteral("devices_manager.png")));
        QVERIFY(!shot.isNull());

        // In the window of the first start's size every address reads whole.
        window->placeOnScreen(QRect(0, 0, 1080, 720), QSize(1080, 720));
        DevicesFixture::settle(200);
        const QImage small(shoot(QStringLiteral("devices_manager_1080x720.png")));
        QCOMPARE(small.size(), QSize(1080, 720));
        const QStringList faults = FormCheck::check(window.get(), QStringLiteral("1080x720"), small);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The first start's fleet at the first start's size: devices named by their serial
    // numbers (as the wizard adds them), one refusing the empty password. Every operation
    // button shows without a sideways scroll, the connect status reads whole, and so does the
    // name; the cloud id (the serial again) gives way first.
    void deviceManagerSerialNames_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "SimpChinese"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void deviceManagerSerialNames()
    {
        QFETCH(QString, language);
        const ScopedLanguage shown(language);
        QVERIFY(shown.ok());
        const struct
        {
            const char *address;
            const char *name;
        } devices[] = {{"192.0.2.10", "5A1D000000000010"},
                       {"192.0.2.31", "5A1D000000000031"},
                       {"192.0.2.20", "5A1D000000000020"}};
        // Added while the page shows, as the first start's wizard does: the rows and their
        // statuses arrive after the table was laid out.
        auto *page = qobject_cast<CDeviceManagerWidget *>(openPage(FunctionDeviceManager));
        QVERIFY(page);
        window->placeOnScreen(QRect(0, 0, 1080, 720), QSize(1080, 720));
        DevicesFixture::settle();
        for (const auto &d : devices)
            QVERIFY(DevicesFixture::addByAddress(QString::fromLatin1(d.address), QString::fromLatin1(d.name))
                    > 0);
        DevicesFixture::settle(300);

        auto *table = page->findChild<QTableView *>(QStringLiteral("AddedDeviceTable"));
        QVERIFY(table);
        const QStandardItemModel *added = DevicesFixture::model(DeviceList);
        QCOMPARE(added->rowCount(), 3);
        const QString refused = QCoreApplication::translate("CGlobalLogic", "Invalid Password");
        QStringList statuses;
        for (int row = 0; row < added->rowCount(); ++row)
            statuses << added->item(row, 6)->text();
        QVERIFY2(statuses.contains(refused), qPrintable(statuses.join(QLatin1String(", "))));

        const QImage image(shoot(QStringLiteral("devices_manager_serials_%1.png").arg(language)));
        // Operation buttons in view, cells either whole or elided with their tooltips.
        QStringList faults = FormCheck::check(window.get(), language, image);
        // Every column but the check boxes' keeps its heading, whatever language came before.
        for (int column = 1; column < added->columnCount(); ++column) {
            if (added->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty())
                faults << QStringLiteral("column %1 without its heading").arg(column);
        }
        // The frozen check box column's rows stand beside the table's, however high its header.
        const auto *frozen = table->findChild<QTableView *>(QStringLiteral("TableFrozen"));
        QVERIFY(frozen);
        for (int row = 0; row < added->rowCount(); ++row) {
            const int beside = frozen->viewport()
                                   ->mapTo(window.get(), frozen->visualRect(added->index(row, 0)).topLeft())
                                   .y();
            const int own =
                table->viewport()->mapTo(window.get(), table->visualRect(added->index(row, 1)).topLeft()).y();
            if (beside != own)
                faults
                    << QStringLiteral("row %1 check box at %2, its row at %3").arg(row).arg(beside).arg(own);
        }
        // The name and the connect status read whole, not just their two ends.
        for (int row = 0; row < added->rowCount(); ++row) {
            for (int column : {1, 6}) {
                const QModelIndex index = added->index(row, column);
                const int needed = table->sizeHintForIndex(index).width();
                if (needed > table->columnWidth(column))
                    faults << QStringLiteral("row %1 \"%2\" cut: %3 of %4 px")
                                  .arg(row)
                                  .arg(index.data().toString())
                                  .arg(table->columnWidth(column))
                                  .arg(needed);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The IP error of Add Device lies over none of its inputs and takes no click or key: a
    // real click on Port and a "0" typed after it reach Port, not the IP field.
    void addDeviceErrorLeavesTheFieldsAlone()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        CDeviceEditDlg dialog(window.get());
        dialog.setDeviceId(-1);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog, ZUL_TRY_TIMEOUT));
        auto field = [&dialog](const char *name) {
            return dialog.findChild<QLineEdit *>(QLatin1String(name));
        };
        field("DeviceName")->setText(QStringLiteral("Gate"));
        field("IPorDomain")->setText(QStringLiteral("192.0.2"));
        field("Port")->clear();
        field("IPorDomain")->setFocus();
        DevicesFixture::buttonByText(&dialog, QStringLiteral("OK"))->click();
        FancyMessageBox *toast = FancyMessageBox::Instance();
        QCOMPARE(toast->text(), QStringLiteral("IP format is incorrect !"));
        QVERIFY(QTest::qWaitForWindowExposed(toast, ZUL_TRY_TIMEOUT));

        const QRect bubble = toast->frameGeometry();
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                               || qobject_cast<QAbstractButton *>(w);
            if (input && w->isVisible() && w->isEnabled())
                QVERIFY2(!bubble.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())),
                         qPrintable(w->objectName()));
        }
        const QPoint port = field("Port")->mapToGlobal(field("Port")->rect().center());
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(port.x()), QString::number(port.y()),
                       QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("type"),
                       QStringLiteral("0")});
        QVERIFY(xdotool.waitForFinished(60000));
        QCOMPARE(xdotool.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(field("Port")->text(), QStringLiteral("0"), ZUL_TRY_TIMEOUT);
        QCOMPARE(field("IPorDomain")->text(), QStringLiteral("192.0.2"));
        QCOMPARE(QApplication::focusWidget(), field("Port"));
    }

    // Add Device in each language: captions whole, check boxes labelled.
    void addDeviceCaptions_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "SimpChinese"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void addDeviceCaptions()
    {
        QFETCH(QString, language);
        const ScopedLanguage shown(language);
        QVERIFY(shown.ok());
        CDeviceEditDlg dialog(window.get());
        dialog.setDeviceId(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
        const QString shot = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/devices_adddevice_%1.png").arg(language);
        const QImage image = dialog.grab().toImage();
        image.save(shot);
        qInfo("screenshot: %s", qPrintable(shot));
        const QStringList faults = FormCheck::check(&dialog, language, image);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void batchUpgradeMainFlow()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        const long gate =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate IPC"));
        DevicesFixture::addByAddress(QStringLiteral("192.0.2.20"), QStringLiteral("Yard NVR"));
        auto *page = qobject_cast<CBatchUpgradeWidget *>(openPage(FunctionBatchUpgrade));
        QVERIFY(page);

        QTemporaryDir dir;
        QFile firmware(dir.filePath(QStringLiteral("firmware_V2.0.0.bin")));
        QVERIFY(firmware.open(QIODevice::WriteOnly));
        firmware.close();
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                dialog->selectFile(firmware.fileName());
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        poll.start(5);
        DevicesFixture::buttonByText(page, QStringLiteral("Browse"))->click();
        poll.stop();

        QStandardItemModel *list = DevicesFixture::model(UpgradeList);
        for (long id : {lobby, gate})
            list->item(DevicesFixture::rowOf(UpgradeList, IdRole, qlonglong(id)), 0)
                ->setCheckState(Qt::Checked);
        QAbstractButton *upgrade = DevicesFixture::buttonByText(page, QStringLiteral("Upgrade"));
        upgrade->click();
        for (int i = 0; i < 40 && !upgrade->isEnabled(); ++i)
            DevicesFixture::settle(1000);
        QVERIFY(upgrade->isEnabled());
        for (long id : {lobby, gate}) {
            const int row = DevicesFixture::rowOf(UpgradeList, IdRole, qlonglong(id));
            QCOMPARE(list->item(row, 5)->text(), QStringLiteral("Upgrade Success"));
        }
        QVERIFY(!QImage(shoot(QStringLiteral("devices_batchupgrade.png"))).isNull());
    }

    // Names longer than the room the other columns leave at the first start's size: the
    // name and the cloud id share that room (their middles elided, the tooltips whole), so
    // that every column and operation button shows without a sideways scroll.
    void deviceManagerLongNames_data() { deviceManagerSerialNames_data(); }

    void deviceManagerLongNames()
    {
        QFETCH(QString, language);
        const ScopedLanguage shown(language);
        QVERIFY(shown.ok());
        auto *page = qobject_cast<CDeviceManagerWidget *>(openPage(FunctionDeviceManager));
        QVERIFY(page);
        window->placeOnScreen(QRect(0, 0, 1080, 720), QSize(1080, 720));
        DevicesFixture::settle();
        for (const char *address : {"192.0.2.10", "192.0.2.31", "192.0.2.20"})
            QVERIFY(DevicesFixture::addByAddress(
                        QString::fromLatin1(address),
                        QStringLiteral("Recorder %1, second floor, east wing, by the lifts")
                            .arg(QLatin1String(address)))
                    > 0);
        DevicesFixture::settle(300);
        auto *table = page->findChild<QTableView *>(QStringLiteral("AddedDeviceTable"));
        QVERIFY(table);
        const QImage image(shoot(QStringLiteral("devices_manager_longnames_%1.png").arg(language)));
        QStringList faults = FormCheck::check(window.get(), language, image);
        const QHeaderView *header = table->horizontalHeader();
        // The names want more than the room: they give way.
        const int nameNeeds = static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(1);
        if (table->columnWidth(1) >= nameNeeds)
            faults << QStringLiteral("name column %1 px for %2 px, not shared")
                          .arg(table->columnWidth(1))
                          .arg(nameNeeds);
        if (header->length() > table->viewport()->width())
            faults << QStringLiteral("columns %1 px in %2 px")
                          .arg(header->length())
                          .arg(table->viewport()->width());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The first start's seven devices named by their serial numbers, four of them moved into a
    // group of a 35-character name, at the first start's size and at 1280x720: no sideways
    // scroll and every operation button whole (the refresh button went out of view in German);
    // the group whole where the room allows it (at 1280), else shortened in its middle with
    // its tooltip; the name and cloud id at least their headings, and a serial number read by
    // its first and last four characters, never "5…0".
    void deviceManagerLongGroupName_data()
    {
        FormCheck::languageSizeRows({QSize(1080, 720), QSize(1280, 720)});
    }

    void deviceManagerLongGroupName()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const ScopedLanguage shown(language);
        QVERIFY(shown.ok());
        translatedModels();
        const QString group = QStringLiteral("Lagerhalle Nord, Rampe 12, Ostseite");
        QCOMPARE(group.size(), 35);
        const long groupId = CGlobalLogic::Instance()->addGroup(group);
        QVERIFY(groupId > 0);
        auto *page = qobject_cast<CDeviceManagerWidget *>(openPage(FunctionDeviceManager));
        QVERIFY(page);
        window->placeOnScreen(QRect(QPoint(0, 0), size), size);
        DevicesFixture::settle();
        const QStringList grouped = {"10", "20", "31", "32"};
        for (const char *host : {"10", "20", "31", "32", "40", "50", "60"})
            QVERIFY(DevicesFixture::addByAddress(QStringLiteral("192.0.2.") + QLatin1String(host),
                                                 QStringLiteral("5A1D0000000000") + QLatin1String(host),
                                                 QString(),
                                                 grouped.contains(QLatin1String(host)) ? groupId : 0)
                    > 0);
        DevicesFixture::settle(300);
        auto *table = page->findChild<QTableView *>(QStringLiteral("AddedDeviceTable"));
        QVERIFY(table);
        const QStandardItemModel *added = DevicesFixture::model(DeviceList);
        QCOMPARE(added->rowCount(), 7);
        const QImage image(shoot(QStringLiteral("devices_manager_group35_%1_%2x%3.png")
                                     .arg(language)
                                     .arg(size.width())
                                     .arg(size.height())));
        // Buttons in view, headings whole, shortened cells with their tooltips.
        QStringList faults = FormCheck::check(window.get(), language, image);
        const QHeaderView *header = table->horizontalHeader();
        if (header->length() > table->viewport()->width())
            faults << QStringLiteral("columns %1 px in %2 px")
                          .arg(header->length())
                          .arg(table->viewport()->width());
        constexpr int NameColumn = 1;
        constexpr int CloudColumn = 2;
        constexpr int GroupColumn = 5;
        QCOMPARE(added->item(0, GroupColumn)->text(), group);
        const int groupNeeds = static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(GroupColumn);
        if (size.width() >= 1280 && table->columnWidth(GroupColumn) < groupNeeds)
            faults << QStringLiteral("group cut: %1 of %2 px")
                          .arg(table->columnWidth(GroupColumn))
                          .arg(groupNeeds);
        for (int column : {NameColumn, CloudColumn}) {
            const int heading = headingWidth(header, column, 0);
            if (table->columnWidth(column) < heading)
                faults << QStringLiteral("column %1 %2 px, narrower than its heading (%3 px)")
                              .arg(column)
                              .arg(table->columnWidth(column))
                              .arg(heading);
        }
        const QString ends = QStringLiteral("5A1D") + QChar(0x2026) + QStringLiteral("0010");
        const int endsWidth =
            table->fontMetrics().horizontalAdvance(ends)
            + 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        if (table->columnWidth(NameColumn) < endsWidth)
            faults << QStringLiteral("name column %1 px, too narrow for \"%2\" (%3 px)")
                          .arg(table->columnWidth(NameColumn))
                          .arg(ends)
                          .arg(endsWidth);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestDevicesXvfb>(argc, argv);
}

#include "tst_devicesxvfb.moc"
