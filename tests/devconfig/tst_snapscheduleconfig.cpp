// The timed snapshot page: intervals per target, the list of times of day with its
// spacing and count rules, and what a save sends for the bound channel.
#include "tests/devconfig/mediafixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/csnapscheduleconfig.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimeEdit>

namespace {

// Function number of the timed snapshot page; openAt passes it to openWith together with
// ConfigSnapSchedule.
constexpr int kSnapScheduleFunction = 50;

// A record of noise whose channel 2 holds the given mode, intervals and sorted times.
std::unique_ptr<PYX_SnapScheduleConfig> snapRecord(int mode, int email, int ftp, int storage,
                                                   const QList<QTime> &times = {})
{
    // Seeded noise fills the record, so bytes the page does not own hold arbitrary values that a
    // save must return unchanged; only channel 2 is overwritten below.
    auto r = MediaFixture::noise<PYX_SnapScheduleConfig>(252);
    PYX_SnapScheduleChannel &c = r->channels[2];
    c.mode = mode;
    c.emailInterval = email;
    c.ftpInterval = ftp;
    c.storageInterval = storage;
    // count follows the list length, so a call without times gives a channel with 0 points.
    c.count = int(times.size());
    // The whole point table is cleared first, so every slot past count reads as zero.
    std::memset(c.points, 0, sizeof(c.points));
    for (int i = 0; i < times.size(); ++i) {
        c.points[i].hour = times[i].hour();
        c.points[i].minute = times[i].minute();
        c.points[i].second = times[i].second();
        // Alternating e-mail flags (0, 1, 0, ...) and an FTP flag of 1 on every point give
        // per-point values the page has to carry through a save.
        c.points[i].email = i % 2;
        c.points[i].ftp = 1;
    }
    return r;
}

} // namespace

// Each test opens a fresh screen for Lobby DVR, binds a channel and answers the page's read with a
// record built by snapRecord.
class TestSnapScheduleConfig : public QObject, public MediaFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void unchangedSaveSendsTheRecordRead();
    void intervalsKeepTheirRange_data();
    void intervalsKeepTheirRange();
    void addingTimes_data();
    void addingTimes();
    void atMost256Times();
    void deleteRenumbers();
    void unknownModeGoesBackUnchanged();
    void wholeDeviceSendsNothing();

private:
    // Binds Lobby DVR to the given channel and opens the page with its read answered by r's bytes.
    // The result is null when the opened page is not a CSnapScheduleConfig.
    CSnapScheduleConfig *openAt(int channel, const PYX_SnapScheduleConfig &r)
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
        bind(screen, deviceId("Lobby DVR"), channel);
        return qobject_cast<CSnapScheduleConfig *>(
            openWith(screen, kSnapScheduleFunction, ConfigSnapSchedule, bytes(r)));
    }
    // Joins columns 0 and 1 of each row, in row order, into strings such as "1 07:05:30".
    static QStringList times(CSnapScheduleConfig *page)
    {
        QStringList out;
        for (int r = 0; r < page->timeModel()->rowCount(); ++r)
            out << page->timeModel()->item(r, 0)->text() + QLatin1Char(' ')
                       + page->timeModel()->item(r, 1)->text();
        return out;
    }
};

// Mode 1 with three times: the list shows them numbered from 1, and a save without edits sends
// exactly one record.
void TestSnapScheduleConfig::unchangedSaveSendsTheRecordRead()
{
    auto r = snapRecord(1, 60, 0, 600, {QTime(7, 5, 30), QTime(12, 0, 0), QTime(23, 59, 58)});
    CSnapScheduleConfig *page = openAt(2, *r);
    QVERIFY(page);
    QCOMPARE(times(page), (QStringList{"1 07:05:30", "2 12:00:00", "3 23:59:58"}));
    r->breviary = r->breviary ? 1 : 0; // the switch is written as 0 or 1
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(sent.size(), 1);
    // -1 here means no byte of the sent record differs from the expected one.
    QCOMPARE(firstDifference(sent.first(), bytes(*r)), -1);
}

void TestSnapScheduleConfig::intervalsKeepTheirRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("sent");
    // Lobby DVR has 8 channels: the least interval is 32 s. An interval the device sent
    // outside the range, left untouched, goes back as it came.
    QTest::newRow("below the least") << 10 << 10;
    QTest::newRow("a day") << 86400 << 86400;
    QTest::newRow("more than a day") << 90000 << 90000;
    QTest::newRow("none") << 0 << 0;
}

void TestSnapScheduleConfig::intervalsKeepTheirRange()
{
    QFETCH(int, stored);
    QFETCH(int, sent);
    // Storage takes the same range as e-mail and FTP (not 99 at most).
    auto r = snapRecord(0, stored, stored, stored);
    CSnapScheduleConfig *page = openAt(2, *r);
    // The storage box is ticked, and its spin box enabled, only for a nonzero interval, so 0
    // stands for the target being off.
    QCOMPARE(child<QCheckBox>(page, "checkBoxInStorage")->isChecked(), stored != 0);
    QCOMPARE(child<QSpinBox>(page, "lineEditStorage")->isEnabled(), stored != 0);
    const QList<QByteArray> out = sends(page, [page] { page->onApply(); });
    QCOMPARE(out.size(), 1);
    // The sent bytes are read as a PYX_SnapScheduleConfig to reach channel 2.
    const auto &c = reinterpret_cast<const PYX_SnapScheduleConfig *>(out.first().constData())->channels[2];
    QCOMPARE(c.emailInterval, sent);
    QCOMPARE(c.ftpInterval, sent);
    QCOMPARE(c.storageInterval, sent);
}

void TestSnapScheduleConfig::addingTimes_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("toast");
    // The list the page starts from in every row; toast stays empty where no message is expected.
    const QStringList before{"1 00:00:01", "2 12:00:00"};
    // A time that is already listed is dropped without a message.
    QTest::newRow("already listed") << QTime(12, 0, 0) << before << QString();
    // 12:00:04 is 4 s after 12:00:00, under the 5 s spacing, so the list stays as it was.
    QTest::newRow("4 s away") << QTime(12, 0, 4) << before
                              << QStringLiteral("The time interval cannot be less than 5s");
    // 11:59:55 is exactly 5 s before 12:00:00, so it is accepted and goes in sorted order, moving
    // 12:00:00 to row 3.
    QTest::newRow("5 s away") << QTime(11, 59, 55) << QStringList{"1 00:00:01", "2 11:59:55", "3 12:00:00"}
                              << QString();
    // 23:59:58 would be 3 s before 00:00:01 only across midnight; it is accepted, so spacing is
    // measured within one day.
    QTest::newRow("no wrap at midnight")
        << QTime(23, 59, 58) << QStringList{"1 00:00:01", "2 12:00:00", "3 23:59:58"} << QString();
}

void TestSnapScheduleConfig::addingTimes()
{
    QFETCH(QTime, time);
    QFETCH(QStringList, rows);
    QFETCH(QString, toast);
    CSnapScheduleConfig *page = openAt(2, *snapRecord(1, 0, 0, 0, {QTime(0, 0, 1), QTime(12, 0, 0)}));
    // Cleared so that a message left by an earlier row cannot show up in toastText.
    MainWindowFixture::toast()->clear();
    child<QTimeEdit>(page, "timeEdit")->setTime(time);
    child<QCheckBox>(page, "checkBoxUpStorage")->setChecked(true);
    page->on_btnAdd_clicked();
    QCOMPARE(times(page), rows);
    QCOMPARE(toastText(), toast);
}

void TestSnapScheduleConfig::atMost256Times()
{
    QList<QTime> full;
    // 255 times 10 s apart, from 00:00:00 to 00:42:20, leave one free slot.
    for (int i = 0; i < 255; ++i)
        full << QTime(0, 0).addSecs(10 * i);
    CSnapScheduleConfig *page = openAt(2, *snapRecord(1, 0, 0, 0, full));
    auto *time = child<QTimeEdit>(page, "timeEdit");
    // 20:00 is far from every listed time, so only the count can refuse it: the first add fills
    // slot 256, and 21:00 is then refused.
    time->setTime(QTime(20, 0));
    page->on_btnAdd_clicked();
    QCOMPARE(page->timeModel()->rowCount(), 256);
    time->setTime(QTime(21, 0));
    page->on_btnAdd_clicked();
    QCOMPARE(page->timeModel()->rowCount(), 256);
    QCOMPARE(toastText(), QStringLiteral("The number of time configurations cannot be more than 256"));
    // A count beyond the table shows 256 rows and reads nothing past them.
    auto r = snapRecord(1, 0, 0, 0, full);
    // A count far beyond the table still yields 256 rows, the last one being the cleared slot past
    // the 255 times.
    r->channels[2].count = 100000;
    page = openAt(2, *r);
    QCOMPARE(page->timeModel()->rowCount(), 256);
}

void TestSnapScheduleConfig::deleteRenumbers()
{
    CSnapScheduleConfig *page =
        openAt(2, *snapRecord(1, 0, 0, 0, {QTime(1, 0), QTime(2, 0), QTime(3, 0), QTime(4, 0)}));
    // Rows 0, 1 and 3 are checked, so only 03:00 survives the delete and is renumbered 1.
    page->timeModel()->item(0, 0)->setCheckState(Qt::Checked);
    page->timeModel()->item(1, 0)->setCheckState(Qt::Checked);
    page->timeModel()->item(3, 0)->setCheckState(Qt::Checked);
    page->on_btnDelete_clicked();
    QCOMPARE(times(page), QStringList{"1 03:00:00"});
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    const auto &c = reinterpret_cast<const PYX_SnapScheduleConfig *>(sent.first().constData())->channels[2];
    // The sent record carries the new count, keeps the survivor's FTP flag in slot 0, and slot 1
    // comes back with hour 0 rather than the old 02:00.
    QCOMPARE(c.count, 1);
    QCOMPARE(c.points[0].hour, 3);
    QCOMPARE(c.points[0].ftp, 1);
    QCOMPARE(c.points[1].hour, 0);
}

void TestSnapScheduleConfig::unknownModeGoesBackUnchanged()
{
    // 7 matches none of the page's radio buttons.
    auto r = snapRecord(7, 0, 0, 0);
    CSnapScheduleConfig *page = openAt(2, *r);
    // The page shows Close, yet as long as the operator picks nothing the save returns the unknown
    // mode as read.
    QVERIFY(child<QRadioButton>(page, "radioButtonClose")->isChecked());
    QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(reinterpret_cast<const PYX_SnapScheduleConfig *>(sent.first().constData())->channels[2].mode, 7);
    // Choosing Uploading enables the upload frame, disables the interval frame, and makes the save
    // send mode 1.
    child<QRadioButton>(page, "radioButtonUploading")->click();
    QVERIFY(child<QWidget>(page, "UploadFrame")->isEnabled());
    QVERIFY(!child<QWidget>(page, "IntervalFrame")->isEnabled());
    sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(reinterpret_cast<const PYX_SnapScheduleConfig *>(sent.first().constData())->channels[2].mode, 1);
}

void TestSnapScheduleConfig::wholeDeviceSendsNothing()
{
    // Channel -1 binds the whole device: the interval choice is disabled and a save sends no
    // record.
    CSnapScheduleConfig *page = openAt(-1, *snapRecord(0, 60, 60, 60));
    QVERIFY(!child<QWidget>(page, "radioButtonInterval")->isEnabled());
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QVERIFY(sent.isEmpty());
}

QTEST_MAIN(TestSnapScheduleConfig)
#include "tst_snapscheduleconfig.moc"
