/*
 * Tests CKalendoDiskSetWidget on temporary folders registered with CDriveList as drives, their
 * sizes set with setTestSpace and the first root named as the system drive. The page's model lists
 * one row per drive it can probe. rows() renders each row as the check state, with x when the row
 * is disabled, followed by the text columns from column 2. Save writes the chosen drives, reserve
 * space, packet time, alarm delay and overwrite flag to the user settings that CMainIni reads
 * back. A reserve too large for the drives first asks a question, which BoxAnswerer answers.
 */
#include "kalendofixture.h"

#include "schedule/ckalendodisksetwidget.h"

#include <QCheckBox>
#include <QDir>
#include <QSpinBox>
#include <QStandardItemModel>

// The Disk Set tab on temporary drives: the probe, the system drive, the drive choice
// and the four settings round trip, and the reserve question.
class TestKalendoDiskSet : public QObject
{
    Q_OBJECT

    KalendoFixture f;

    // The spin boxes are found by object name, even though the names say lineEdit.
    static QSpinBox *spin(QWidget *page, const char *name)
    {
        return page->findChild<QSpinBox *>(QLatin1String(name));
    }

    static QStringList rows(const CKalendoDiskSetWidget &page)
    {
        QStringList out;
        const QStandardItemModel *m = page.model();
        for (int r = 0; r < m->rowCount(); ++r) {
            // Writes 1 for checked and 0 otherwise, with x appended for a disabled row.
            QStringList cells{QString::number(m->item(r, 0)->checkState() == Qt::Checked)
                              + (m->item(r, 0)->isEnabled() ? QString() : QStringLiteral("x"))};
            for (int c = 2; c < m->columnCount(); ++c)
                cells << m->item(r, c)->text();
            out << cells.join(QLatin1Char(' '));
        }
        return out;
    }

private slots:
    void initTestCase() { f.init(); }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init()
    {
        f.clearSettings();
        f.toast()->clear();
    }

    void probeSizesAndChoice()
    {
        TemporaryDrives drives(4, 0);
        const qint64 G = TemporaryDrives::GiB;
        // The unreachable root pushes the others back, so index 2 is not listed, and index 4 is
        // skipped because of its probe folder. Only roots 0, 1 and 3 remain as rows.
        drives.roots.insert(2, QStringLiteral("/proc/no-such-drive/"));
        CDriveList::setTestDrives(drives.roots, drives.roots.at(0));
        // A drive where the probe folder exists already is not listed.
        QVERIFY(QDir().mkdir(drives.roots.at(4) + QStringLiteral("qelmtest")));
        // The row columns read total, used, free and percent free in whole GiB. 100 total and 40
        // free give "100 60 40 40", and 10 GiB + 5 total with 3 GiB + 7 free truncate to "10 6 3
        // 30".
        CDriveList::setTestSpace(drives.roots.at(0), 100 * G, 40 * G);
        CDriveList::setTestSpace(drives.roots.at(1), 10 * G + 5, 3 * G + 7);
        // Just under 1 GiB truncates to 0, so the percentage also shows 0.
        CDriveList::setTestSpace(drives.roots.at(3), G - 1, G - 1);
        // The stored choice includes the system drive and drive 3, yet only drive 3's row shows as
        // checked.
        f.setUserValue(QStringLiteral("Kalendo/DiskNo"),
                       drives.roots.at(0) + QLatin1Char(',') + drives.roots.at(3));
        CKalendoDiskSetWidget page;
        page.show();
        // System drive: disabled and unchecked even when stored; a drive under 1 GiB shows 0 %.
        QCOMPARE(rows(page), (QStringList{"0x 100 60 40 40", "0 10 6 3 30", "1 0 0 0 0"}));
        for (const QString &root : drives.roots)
            QVERIFY(!QFileInfo::exists(root + QStringLiteral("qelmtest")) || root == drives.roots.at(4));
        QVERIFY(QFileInfo::exists(drives.roots.at(4) + QStringLiteral("qelmtest")));

        // Choose the second drive as well and save: the system drive is never written.
        page.model()->item(1, 0)->setCheckState(Qt::Checked);
        // The system row is disabled, and checking it here still keeps it out of the saved list.
        page.model()->item(0, 0)->setCheckState(Qt::Checked);
        spin(&page, "lineEditDiskReserveSpace")->setValue(2);
        spin(&page, "lineEditPackageTime")->setValue(10);
        spin(&page, "lineEditAlarmRecordTime")->setValue(120);
        page.findChild<QCheckBox *>(QStringLiteral("checkBoxOverwrite"))->setChecked(false);
        page.onBtnSave();
        QCOMPARE(f.toastText(), QStringLiteral("Save Success"));
        // Drives are saved in listed order with the system drive left out.
        QCOMPARE(CMainIni::getKalendoDiskNo(), drives.roots.at(1) + QLatin1Char(',') + drives.roots.at(3));
        QCOMPARE(CMainIni::getKalendoDiskReserveSpace(), 2);
        QCOMPARE(CMainIni::getKalendoFilePacketTime(), 10);
        QCOMPARE(CMainIni::getKalendoAlarmRecordDelayTime(), 120);
        QCOMPARE(CMainIni::getKalendoOverWrite(), false);
        page.hide();
        page.show();
        // Showing again reloads the choice from the settings.
        QCOMPARE(rows(page), (QStringList{"0x 100 60 40 40", "1 10 6 3 30", "1 0 0 0 0"}));
    }

    void reserveQuestion_data()
    {
        QTest::addColumn<int>("drives");
        QTest::addColumn<int>("reserve");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saved");
        // Each drive has 100 GiB with 20 + 30·i GiB free, so 20 and 50 for two drives. A reserve
        // of 10 passes silently, while 50 reaches even the larger free space and asks.
        QTest::newRow("room left") << 2 << 10 << 1 << false << true;
        QTest::newRow("every drive too small, No") << 2 << 50 << 1 << true << false;
        QTest::newRow("every drive too small, Yes") << 2 << 50 << 0 << true << true;
        QTest::newRow("no drive, Yes") << 0 << 0 << 0 << true << true;
    }

    void reserveQuestion()
    {
        QFETCH(int, drives);
        QFETCH(int, reserve);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, saved);
        TemporaryDrives temp(drives);
        // One unreachable root gives an empty list, which still asks.
        if (drives == 0)
            CDriveList::setTestDrives({QStringLiteral("/proc/no-such-drive/")});
        for (int i = 0; i < temp.roots.size(); ++i)
            CDriveList::setTestSpace(temp.roots.at(i), 100 * TemporaryDrives::GiB,
                                     (20 + 30 * i) * TemporaryDrives::GiB);
        CKalendoDiskSetWidget page;
        page.show();
        spin(&page, "lineEditDiskReserveSpace")->setValue(reserve);
        BoxAnswerer box(answer);
        page.onBtnSave();
        QCOMPARE(box.answered, asked ? 1 : 0);
        if (asked)
            QCOMPARE(box.texts.value(0),
                     QStringLiteral("The space is more than every disk space!Sure to Save?"));
        // Answering No leaves the key unwritten altogether.
        QCOMPARE(f.userValue(QStringLiteral("Kalendo/DiskReserveSpace")).isValid(), saved);
        if (saved)
            QCOMPARE(CMainIni::getKalendoDiskReserveSpace(), reserve);
    }

    void storedValuesOutsideTheRangesAreClamped()
    {
        TemporaryDrives temp(1);
        f.setUserValue(QStringLiteral("Kalendo/FilePacketTime"), 5);
        f.setUserValue(QStringLiteral("Kalendo/AlarmRecordDelayTime"), 500);
        CKalendoDiskSetWidget page;
        page.show();
        // A stored 5 is raised to 10 and a stored 500 lowered to 120, the ends of the spin box
        // ranges.
        QCOMPARE(spin(&page, "lineEditPackageTime")->value(), 10);
        QCOMPARE(spin(&page, "lineEditAlarmRecordTime")->value(), 120);
    }
};

QTEST_MAIN(TestKalendoDiskSet)
#include "tst_kalendodiskset.moc"
