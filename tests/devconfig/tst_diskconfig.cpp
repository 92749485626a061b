// Disk management: the table of disks and partitions, the operations with their
// questions and answers, the partition dialog, and what reaches the library.
#include "tests/devconfig/mediafixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cdiskconfig.h"
#include "devconfig/media/cdiskpartitionwidget.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// The function number that open() and openWith() use to bring up the disk page on the
// configuration screen.
constexpr int kDiskFunction = 28;

// Fills a storage time from date and clock values in the struct's order, leaving its fourth and
// eighth members at zero.
PYX_StorageTime at(int y, int mo, int d, int h, int mi, int s)
{
    return {y, mo, d, 0, h, mi, s, 0};
}

// Disk 0 (number 0): read-write 40,000 MB, redundant 10,000, snapshot 20,000, a type-5
// partition; disk 1 (number 4): read-only 1,536 MB.
std::unique_ptr<PYX_StorageInfo> storage()
{
    // Fields not set below keep what noise() put there. operationsSendTheirBlock checks that the
    // first 5192 bytes come back unchanged, so any byte the page rewrites would show up.
    auto r = MediaFixture::noise<PYX_StorageInfo>(36);
    // Both set to 1 show the "Snapshot Disk" button and enable the operation buttons.
    // tableShowsDisksAndPartitions sets them to 0 for the opposite case.
    r->snapshotDisk = 1;
    r->operations = 1;
    r->diskCount = 2;
    PYX_DiskInfo &a = r->disks[0];
    a.number = 0;
    a.partitionCount = 4;
    // The table names type 0 "Read/Wirte", 3 "Redundant" and 4 "Snapshot". Type 5 gets no row,
    // which is why disk 0 shows three rows for four partitions, yet it still counts as record
    // space in the partition dialog.
    const int types[] = {0, 3, 4, 5};
    const int sizes[] = {40000, 10000, 20000, 99999};
    for (int j = 0; j < 4; ++j) {
        a.partitions[j].type = types[j];
        a.partitions[j].totalMB = sizes[j];
        a.partitions[j].freeMB = sizes[j] / 2;
        // Status 3 shows as "Error" on row 1-2, and status 0 as "Normal".
        a.partitions[j].status = j == 1 ? 3 : 0;
        a.partitions[j].start = at(2017, 3, 5, 8, 9, 10);
        // An all-zero end time is printed as "0000-00-00 00:00:00".
        a.partitions[j].end = at(0, 0, 0, 0, 0, 0);
    }
    PYX_DiskInfo &b = r->disks[1];
    b.number = 4;
    b.partitionCount = 1;
    b.partitions[0].type = 1;
    b.partitions[0].totalMB = 1536;
    b.partitions[0].freeMB = 1023;
    b.partitions[0].status = 0;
    // An impossible date, which the table prints field by field as given.
    b.partitions[0].start = at(2026, 2, 30, 1, 2, 3);
    b.partitions[0].end = at(2026, 12, 1, 23, 59, 59);
    return r;
}

} // namespace

class TestDiskConfig : public QObject, public MediaFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void operationsReachTheDevice(); // first: later rows leave their records on the device
    void tableShowsDisksAndPartitions();
    void hugeCountsStayInTheRecord();
    void operationsSendTheirBlock_data();
    void operationsSendTheirBlock();
    void partitionDialogSizes_data();
    void partitionDialogSizes();
    void partitionOpensWithTheDiskSizes();
    void resultTexts_data();
    void resultTexts();
    void failedReadSendsNothing();

private:
    // With no record, the page opens on what the simulated library answers for channel -1 of
    // "Lobby DVR". With r, the disk read is answered with r's bytes, so the page shows exactly
    // storage()'s layout.
    CDiskConfig *openStorage(CDeviceConfigWidget **screenOut = nullptr, const PYX_StorageInfo *r = nullptr)
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
        bind(screen, deviceId("Lobby DVR"), -1);
        if (screenOut)
            *screenOut = screen;
        if (!r)
            return qobject_cast<CDiskConfig *>(open(screen, kDiskFunction));
        return qobject_cast<CDiskConfig *>(openWith(screen, kDiskFunction, ConfigDisk, bytes(*r)));
    }
    // Reads the seven columns of a row, giving an empty string for a cell with no item, as in the
    // sum row's status and time columns.
    static QStringList row(CDiskConfig *page, int r)
    {
        QStringList out;
        for (int c = 0; c < 7; ++c) {
            const QStandardItem *item = page->diskModel()->item(r, c);
            out << (item ? item->text() : QString());
        }
        return out;
    }
    // Acts as a click on column 2 of row r, which makes that row the page's chosen storage.
    static void select(CDiskConfig *page, int r)
    {
        page->onClickedTableViewDisk(page->diskModel()->index(r, 2));
    }
};

void TestDiskConfig::tableShowsDisksAndPartitions()
{
    auto r = storage();
    CDiskConfig *page = openStorage(nullptr, r.get());
    QVERIFY(page);
    QCOMPARE(page->diskModel()->rowCount(), 5); // the sum row, three partitions, one of disk 1
    // The sum row adds the shown partitions only. Total is (40000 + 10000 + 20000 + 1536) / 1024 =
    // 69.86GB and free is (20000 + 5000 + 10000 + 1023) / 1024 = 35.18GB; type 5's 99999 MB is
    // left out.
    QCOMPARE(row(page, 0), (QStringList{"All", "--", "", "69.86GB", "35.18GB", "", ""}));
    // A row label is the disk number plus one and the partition index plus one. 40000 MB shows as
    // 39.06GB, and its half, 20000, as 19.53GB.
    QCOMPARE(row(page, 1), (QStringList{"1-1", "Read/Wirte", "Normal", "39.06GB", "19.53GB",
                                        "2017-03-05 08:09:10", "0000-00-00 00:00:00"}));
    QCOMPARE(row(page, 2).mid(0, 3), (QStringList{"1-2", "Redundant", "Error"}));
    QCOMPARE(row(page, 3).mid(0, 2), (QStringList{"1-3", "Snapshot"}));
    // Disk 1's number 4 gives the label "5-1". 1536 MB shows as 1.50GB, while 1023 MB, being below
    // 1024, stays in MB.
    QCOMPARE(row(page, 4), (QStringList{"5-1", "Read Only", "Normal", "1.50GB", "1023MB",
                                        "2026-02-30 01:02:03", "2026-12-01 23:59:59"}));
    QVERIFY(!buttonByText(page, QStringLiteral("Snapshot Disk"))->isHidden());
    QVERIFY(buttonByText(page, QStringLiteral("Format"))->isEnabled());
    // Byte 0 hides "Snapshot Disk", byte 1 disables every operation.
    r->snapshotDisk = 0;
    r->operations = 0;
    page = openStorage(nullptr, r.get());
    QVERIFY(buttonByText(page, QStringLiteral("Snapshot Disk"))->isHidden());
    QVERIFY(!buttonByText(page, QStringLiteral("Format"))->isEnabled());
    QVERIFY(buttonByText(page, QStringLiteral("Cancel"))->isEnabled());
}

void TestDiskConfig::hugeCountsStayInTheRecord()
{
    auto r = storage();
    // These counts are far beyond the record's arrays. The page is expected to stop at 8 disks of
    // 4 partitions each: 32 partition rows plus the sum row, with 32 partitions of 1 MB summing to
    // 32MB.
    r->diskCount = 1000;
    for (PYX_DiskInfo &d : r->disks) {
        d.partitionCount = 1 << 30;
        for (PYX_PartitionInfo &p : d.partitions) {
            p.type = 0;
            p.totalMB = 1;
            p.freeMB = 1;
        }
    }
    CDiskConfig *page = openStorage(nullptr, r.get());
    QCOMPARE(page->diskModel()->rowCount(), 1 + 8 * 4);
    QCOMPARE(page->diskModel()->item(0, 3)->text(), QStringLiteral("32MB"));
}

void TestDiskConfig::operationsSendTheirBlock_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");       // 0 yes, 1 no
    QTest::addColumn<QList<int>>("block"); // operation, disk, partition, type; empty: nothing sent
    QTest::addColumn<QString>("toast");
    // diskIndex is the disk's place in the record, 1 for "5-1", not its number 4. Operation 3
    // formats, 1 recovers, and 0 changes the type to newType (4 snapshot, 1 read only, 3
    // redundant, 0 read-write).
    QTest::newRow("format 5-1") << "Format" << 4 << 0 << QList<int>{3, 1, 0, 0} << QString();
    QTest::newRow("snapshot 1-2") << "Snapshot Disk" << 2 << 0 << QList<int>{0, 0, 1, 4} << QString();
    QTest::newRow("read only 1-1") << "Read Only Disk" << 1 << 0 << QList<int>{0, 0, 0, 1} << QString();
    QTest::newRow("redundant 1-3") << "Redundant Disk" << 3 << 0 << QList<int>{0, 0, 2, 3} << QString();
    QTest::newRow("read-write 1-2") << "R/W Disk" << 2 << 0 << QList<int>{0, 0, 1, 0} << QString();
    QTest::newRow("recover 1-3") << "Recover" << 3 << 0 << QList<int>{1, 0, 2, 0} << QString();
    // Answering no to the question sends nothing and shows no toast.
    QTest::newRow("answered no") << "Format" << 1 << 1 << QList<int>{} << QString();
    // The sum row and no selection both count as no storage chosen.
    QTest::newRow("the sum row") << "Format" << 0 << 0 << QList<int>{} << "Please select a storage!";
    QTest::newRow("nothing chosen") << "Recover" << -1 << 0 << QList<int>{} << "Please select a storage!";
    // Row 4 is disk 1's read-only partition, and partitioning that disk is refused with a toast.
    QTest::newRow("disk with a read-only part")
        << "Partition" << 4 << 0 << QList<int>{} << "Just read the disk can not be partitioned";
}

void TestDiskConfig::operationsSendTheirBlock()
{
    QFETCH(QString, button);
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QList<int>, block);
    QFETCH(QString, toast);
    auto r = storage();
    CDiskConfig *page = openStorage(nullptr, r.get());
    if (row >= 0)
        select(page, row);
    // Cleared so that a toast left from opening the page cannot pass for the expected one.
    MainWindowFixture::toast()->clear();
    // Answers each message box with the button index in answer, and counts how many boxes it
    // answered.
    BoxAnswerer box(answer);
    const QList<QByteArray> sent = sends(page, [&] { buttonByText(page, button)->click(); });
    QCOMPARE(toastText(), toast);
    if (block.isEmpty()) {
        QVERIFY(sent.isEmpty());
        return;
    }
    QCOMPARE(sent.size(), 1);
    // The sent bytes are a whole storage record with the operation block filled in, so they can be
    // read back through the struct.
    const auto *back = reinterpret_cast<const PYX_StorageInfo *>(sent.first().constData());
    const PYX_StorageOperation &op = back->operation;
    QCOMPARE((QList<int>{op.operation, op.diskIndex, op.partitionIndex, op.newType}), block);
    // Operations other than partition carry no sizes and leave the reserved bytes zero.
    QCOMPARE(op.recordMB, 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(op.reserved24), 8), QByteArray(8, '\0'));
    // Everything else goes back as read.
    QCOMPARE(firstDifference(sent.first().left(5192), bytes(*r).left(5192)), -1);
    // Exactly one question came before the operation.
    QCOMPARE(box.answered, 1);
}

void TestDiskConfig::partitionDialogSizes_data()
{
    QTest::addColumn<QString>("field"); // record or picture
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown"); // record field, picture field
    QTest::addColumn<QString>("toast");     // of OK; empty: accepted
    // Typing in one field rewrites the other to diskSize minus the typed value: 70000 - 30000 =
    // 40000.
    QTest::newRow("record 30000") << "record"
                                  << "30000" << QStringList{"30000", "40000"} << QString();
    // A record size above diskSize is cut to 70000. That leaves the picture field at 0, which
    // fails the 1024 MB minimum on the picture side.
    QTest::newRow("record above the disk")
        << "record"
        << "80000" << QStringList{"70000", "0"} << "Snap partition size can not be less than 1G";
    // A negative picture size is taken as 0, so the record field gets all 70000 and the same check
    // fails.
    QTest::newRow("picture -5") << "picture"
                                << "-5" << QStringList{"70000", "0"}
                                << "Snap partition size can not be less than 1G";
    // Text that is not a number stays in its field but counts as 0. The picture field gets 70000,
    // and the record-size check fails.
    QTest::newRow("letters") << "record"
                             << "abc" << QStringList{"abc", "70000"}
                             << "Record partition size can not be less than 1G";
    // 1024 MB is the smallest size accepted: 1023 is refused, and 1024 in the next row passes.
    QTest::newRow("record 1023") << "record"
                                 << "1023" << QStringList{"1023", "68977"}
                                 << "Record partition size can not be less than 1G";
    QTest::newRow("record 1024") << "record"
                                 << "1024" << QStringList{"1024", "68976"} << QString();
}

void TestDiskConfig::partitionDialogSizes()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, toast);
    CDiskPartitionWidget dialog;
    // The dialog puts these sizes into its fields when it is shown, as the first two checks below
    // expect.
    dialog.recordSize = 50000;
    dialog.pictureSize = 20000;
    dialog.diskSize = 70000;
    dialog.show();
    auto *record = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditRecordPartition"));
    auto *picture = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPicturePartition"));
    QCOMPARE(record->text(), QStringLiteral("50000"));
    QCOMPARE(picture->text(), QStringLiteral("20000"));
    QVERIFY(dialog.closeButton()->isHidden());
    (field == QLatin1String("record") ? record : picture)->setText(typed);
    QCOMPARE((QStringList{record->text(), picture->text()}), shown);
    // In every row, the two stored sizes add up to diskSize whatever is typed.
    QCOMPARE(dialog.recordSize + dialog.pictureSize, 70000);
    MainWindowFixture::toast()->clear();
    dialog.onBtnOK();
    QCOMPARE(toastText(), toast);
    // OK accepts the dialog only when it showed no toast; a refusal leaves it rejected.
    QCOMPARE(dialog.result(), toast.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void TestDiskConfig::partitionOpensWithTheDiskSizes()
{
    auto r = storage();
    CDiskConfig *page = openStorage(nullptr, r.get());
    // Row 2 is partition 1-2, yet the operation sent names disk 0 with partition index 0.
    select(page, 2);
    QList<int> opened;
    // Runs when the dialog appears: it notes the sizes the page gave it, types 60000 MB of record
    // space, and accepts.
    WhenShown dialog(QStringLiteral("BoxDialog_CDiskPartitionWidget"), [&opened](QWidget *w) {
        auto *d = qobject_cast<CDiskPartitionWidget *>(w);
        opened = {d->recordSize, d->pictureSize, d->diskSize};
        d->findChild<QLineEdit *>(QStringLiteral("lineEditRecordPartition"))
            ->setText(QStringLiteral("60000"));
        d->onBtnOK();
    });
    BoxAnswerer yes(0);
    const QList<QByteArray> sent = sends(page, [&] { page->onClickedBtnPartitionDisk(); });
    // Type 5 is not shown yet counts as record space, as every type but 4 does.
    QCOMPARE(opened, (QList<int>{40000 + 10000 + 99999, 20000, 40000 + 10000 + 99999 + 20000}));
    QCOMPARE(sent.size(), 1);
    const PYX_StorageOperation &op =
        reinterpret_cast<const PYX_StorageInfo *>(sent.first().constData())->operation;
    // Operation 2 partitions. The picture size is the rest of the disk, 169999 - 60000 = 109999.
    QCOMPARE((QList<int>{op.operation, op.diskIndex, op.partitionIndex, op.recordMB, op.pictureMB}),
             (QList<int>{2, 0, 0, 60000, 169999 - 60000}));
}

void TestDiskConfig::resultTexts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("reboot");
    // Each row scripts the device's answer to a type change, then checks the toast and whether a
    // restart is asked of the library.
    QTest::newRow("1") << 1 << "Save success" << false;
    QTest::newRow("0 is a failure") << 0 << "Save config failed!" << false;
    QTest::newRow("-15") << -15 << "No power" << false;
    QTest::newRow("-4") << -4 << "Timeout" << false;
    QTest::newRow("-7") << -7 << "Save config failed!" << false;
    // After a type change, -100 shows "Save success!" and calls RebootDevice without a second
    // question, as yes.answered staying at 1 shows.
    QTest::newRow("-100 after a type change") << -100 << "Save success!" << true;
}

void TestDiskConfig::resultTexts()
{
    QFETCH(int, result);
    QFETCH(QString, toast);
    QFETCH(bool, reboot);
    settle(1000); // the answers to earlier tests' operations
    CDiskConfig *page = openStorage(nullptr, storage().get());
    select(page, 1);
    PYXSim_JournalClear();
    // Scripts this result as the answer to the page's next SetDeviceConfig for the disk record.
    PYXSim_ScriptReply("SetDeviceConfig", ConfigDisk, result, nullptr, 0, 1);
    BoxAnswerer yes(0);
    buttonByText(page, QStringLiteral("Redundant Disk"))->click();
    settle(1000);
    QCOMPARE(toastText(), toast);
    QCOMPARE(calls(QStringLiteral("RebootDevice")).size(), reboot ? 1 : 0);
    // A success reads the disks again.
    QCOMPARE(calls(QStringLiteral("GetDeviceConfig")).filter(QStringLiteral(", 36, ptr, 5224, -1)")).size(),
             result >= 1 ? 1 : 0);
    QCOMPARE(yes.answered, 1); // the operation's question only: no restart question
    // Waits out what the answer set off, such as the restart or the new read, before the next row
    // opens a page.
    settle(10000);
}

void TestDiskConfig::operationsReachTheDevice()
{
    CDeviceConfigWidget *screen = nullptr;
    CDiskConfig *page = openStorage(&screen);
    QCOMPARE(row(page, 1).mid(0, 2), (QStringList{"1-1", "Read/Wirte"}));
    QCOMPARE(row(page, 2).mid(0, 2), (QStringList{"1-2", "Snapshot"}));
    BoxAnswerer yes(0);
    // A type change answers 1 and the page reads the disks again.
    select(page, 1);
    buttonByText(page, QStringLiteral("Redundant Disk"))->click();
    // One settle lets the answer arrive, and the other lets the read of the disks that it starts
    // arrive.
    settle(1000);
    settle(1000);
    QCOMPARE(toastText(), QStringLiteral("Save success"));
    QCOMPARE(row(page, 1).mid(0, 2), (QStringList{"1-1", "Redundant"}));
    // A partition answers -100: the device restarts, and the next read shows the parts.
    select(page, 1);
    // Types 4096 MB of picture space and accepts; the record space becomes the rest of the disk.
    WhenShown dialog(QStringLiteral("BoxDialog_CDiskPartitionWidget"), [](QWidget *w) {
        auto *d = qobject_cast<CDiskPartitionWidget *>(w);
        d->findChild<QLineEdit *>(QStringLiteral("lineEditPicturePartition"))
            ->setText(QStringLiteral("4096"));
        d->onBtnOK();
    });
    page->onClickedBtnPartitionDisk();
    settle(1000);
    QCOMPARE(toastText(), QStringLiteral("Partition success,Need to reboot!"));
    settle(10000);
    // Leaving the page and opening it again reads the disks after the restart.
    screen->onReturnMainPanel();
    open(screen, kDiskFunction);
    // The disk is split as typed: 4096 MB shows as 4.00GB for 1-2, and 1-1 keeps the rest,
    // 1020.00GB of 1024.
    QCOMPARE(row(page, 1).mid(0, 4), (QStringList{"1-1", "Read/Wirte", "Normal", "1020.00GB"}));
    QCOMPARE(row(page, 2).mid(0, 4), (QStringList{"1-2", "Snapshot", "Normal", "4.00GB"}));
    // Format empties the part and forgets its records.
    select(page, 2);
    page->onClickedBtnFormatDisk();
    settle(1000);
    QCOMPARE(toastText(), QStringLiteral("Format has finished!"));
    settle(10000);
    screen->onReturnMainPanel();
    open(screen, kDiskFunction);
    // After a format, the free space equals the total, 4.00GB, and both times read as zero.
    QCOMPARE(row(page, 2).mid(3),
             (QStringList{"4.00GB", "4.00GB", "0000-00-00 00:00:00", "0000-00-00 00:00:00"}));
}

void TestDiskConfig::failedReadSendsNothing()
{
    CDeviceConfigWidget *screen = nullptr;
    CDiskConfig *page = openStorage(&screen);
    screen->onReturnMainPanel();
    // A 100-byte reply with result 1, shorter than the disk record, answers the next disk read.
    const QByteArray shortReply(100, '\1');
    PYXSim_ScriptReply("GetDeviceConfig", ConfigDisk, 1, shortReply.constData(), int(shortReply.size()), 1);
    open(screen, kDiskFunction);
    select(page, 1);
    BoxAnswerer yes(0);
    const QList<QByteArray> sent = sends(page, [page] { page->onClickedBtnFormatDisk(); });
    QVERIFY(sent.isEmpty());
}

QTEST_MAIN(TestDiskConfig)
#include "tst_diskconfig.moc"
