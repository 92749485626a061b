/*
 * Tests the alarm list page and the alarm settings page against a simulated device fleet held by
 * AlarmsFixture. Each test adds the "Lobby DVR" device, raises alarms through the fixture or the
 * simulator, and then checks four things: the shared AlarmList model, the page's counter button,
 * the values in config.ini and the toasts and sounds the fixture records. QtTest calls
 * initTestCase once, init before every test function and data row, and cleanupTestCase at the end,
 * so each test sets up its own alarm switches. Widgets are found by object name or label text, so
 * renaming them in the forms breaks these lookups.
 */
#include "alarmsfixture.h"

#include "alarms/calarmconfigwidget.h"
#include "alarms/calarminfowidget.h"
#include "bridge/itemroles.h"
#include "mainwindow/functionid.h"
#include "tests/scopedlanguage.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>

// The alarm list page and the alarm settings page on the simulated fleet.
class TestAlarmPages : public QObject
{
    Q_OBJECT

    AlarmsFixture f;

    // The one alarm list model that every list page shows. Rows stay in it across pages until
    // "Clear List" or renewModels replaces the manager.
    static QStandardItemModel *alarms() { return CModelManager::Instance()->getModel(AlarmList); }

    // Exact match on the visible label, so it depends on the current language. Returns null when
    // nothing matches, and callers click the result directly.
    static QToolButton *button(QWidget *page, const QString &text)
    {
        for (QToolButton *b : page->findChildren<QToolButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // On the list page this button's text is "unprocessed/total": three new alarms give "3/3", and
    // processing one gives "2/3". On the settings page the same object name belongs to Apply.
    // value(0) yields null when no button has the name.
    static QToolButton *counter(QWidget *page)
    {
        return page->findChildren<QToolButton *>(QStringLiteral("CommonToolButton")).value(0);
    }

    // Double-clicks the centre of one table cell.
    static void doubleClick(QTableView *table, int row, int column)
    {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        // QVERIFY here only returns from this helper. The failure is still recorded, but the
        // caller's next check runs on an unclicked table.
        QVERIFY(cell.isValid());
        // As the window system sends it: press, release, double-click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Reads a key of config.ini as text, so booleans compare as "true" or "false". A missing key
    // gives an empty string.
    static QString iniValue(const QString &key)
    {
        return QSettings(CMainIni::configFilePath(), QSettings::IniFormat).value(key).toString();
    }

private slots:
    // Runs once, before any test function.
    void initTestCase()
    {
        f.init();
        // Without this maker, getFunctionWidget(FunctionAlarmInfo) would not build a
        // CAlarmInfoWidget, and listFlow's cast would give null. The int argument is ignored.
        CFuncWidgetManager::setPageMaker(FunctionAlarmInfo, [](int) { return new CAlarmInfoWidget; });
    }
    // QtTest runs this before each data row too, which is why every test adds the Lobby DVR again.
    void init() { f.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // Alarms arrive with their texts and colours; the counter, double-clicks, the counter button and "Clear List" act on the shared list.
    void listFlow()
    {
        // Only motion and I/O are switched on, the two kinds this test raises (motion is kind 2,
        // I/O is kind 1).
        CMainIni::setAlarmGlobalMotionDetect(true);
        CMainIni::setAlarmGlobalIOAlarm(true);
        // The alarm tip makes the list page first, hidden.
        QVERIFY(CFuncWidgetManager::Instance()->getFunctionWidget(FunctionAlarmTip));
        // The same function id returns the page the tip request already made. The cast checks it
        // is the list page from the registered maker.
        auto *page = qobject_cast<CAlarmInfoWidget *>(
            CFuncWidgetManager::Instance()->getFunctionWidget(FunctionAlarmInfo));
        QVERIFY(page);
        page->resize(1310, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page, ZUL_TRY_TIMEOUT));
        // No device and no alarm yet: "0/0".
        QCOMPARE(counter(page)->text(), QStringLiteral("0/0"));
        QVERIFY(f.addLobbyDvr() > 0);

        // The arguments are channel, kind and an optional state, where 1 marks an ended alarm.
        // Rows append in arrival order, so channel 0 becomes row 0 and channel 3 becomes row 1,
        // shown as "1" and "4" in column 5.
        QVERIFY(AlarmsFixture::raise(0, 2));
        QVERIFY(AlarmsFixture::raise(3, 1, 1));
        QVERIFY(AlarmsFixture::raise(1, 2));
        QCOMPARE(alarms()->rowCount(), 3);
        QCOMPARE(counter(page)->text(), QStringLiteral("3/3"));
        // Column 1 holds the status, column 4 the device name and column 5 the channel counted
        // from one.
        const QStringList first = {alarms()->item(0, 1)->text(), alarms()->item(0, 4)->text(),
                                   alarms()->item(0, 5)->text()};
        QCOMPARE(first, (QStringList{QStringLiteral("Unprocess"), QStringLiteral("Lobby DVR"),
                                     QStringLiteral("1")}));
        QCOMPARE(alarms()->item(1, 5)->text(), QStringLiteral("4"));

        auto *table = page->findChild<QTableView *>();
        // The table is read-only and selects nothing, so a double-click on the status column is
        // the only way to change a row's status.
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
        struct Click
        {
            int row, column;
            const char *counter, *status;
            QColor background;
        };
        // Each step relies on the state the previous one leaves. Row 1 goes to processed (grey,
        // 2/3). A click on column 2 changes nothing. Row 1 goes back to unprocessed (red, 3/3).
        // Then row 2 is processed, so the list ends at 2/3.
        const Click clicks[] = {
            {1, 1, "2/3", "Processed", QColor(219, 221, 225)},
            {1, 2, "2/3", "Processed", QColor(219, 221, 225)}, // another column: nothing
            {1, 1, "3/3", "Unprocess", QColor(255, 0, 0)},
            {2, 1, "2/3", "Processed", QColor(219, 221, 225)},
        };
        for (const Click &c : clicks) {
            doubleClick(table, c.row, c.column);
            QCOMPARE(counter(page)->text(), QLatin1String(c.counter));
            QCOMPARE(alarms()->item(c.row, 1)->text(), QLatin1String(c.status));
            QCOMPARE(alarms()->item(c.row, 1)->background().color(), c.background);
        }
        // Row 1 ends unprocessed, and its status text is white on the red background.
        QCOMPARE(alarms()->item(1, 1)->foreground().color(), QColor(Qt::white));

        // Clicking the counter marks every row processed, and each row's TagRole becomes true.
        counter(page)->click();
        QCOMPARE(counter(page)->text(), QStringLiteral("0/3"));
        for (int row = 0; row < 3; ++row)
            QVERIFY(alarms()->item(row, 1)->data(TagRole).toBool());
        counter(page)->click(); // all processed already: same counts again
        QCOMPARE(counter(page)->text(), QStringLiteral("0/3"));

        // "Clear List" empties the shared model itself, not just the view. A second click on an
        // empty list leaves "0/0".
        button(page, QStringLiteral("Clear List"))->click();
        QCOMPARE(alarms()->rowCount(), 0);
        QCOMPARE(counter(page)->text(), QStringLiteral("0/0"));
        button(page, QStringLiteral("Clear List"))->click();
        QCOMPARE(counter(page)->text(), QStringLiteral("0/0"));
    }

    // A page made while the list holds rows shows their number twice; the column
    // widths follow the page's width.
    void startCounterAndColumnWidths()
    {
        // Two motion alarms go into the list before any page exists.
        CMainIni::setAlarmGlobalMotionDetect(true);
        QVERIFY(f.addLobbyDvr() > 0);
        for (int i = 0; i < 2; ++i)
            QVERIFY(AlarmsFixture::raise(0, 2));
        // A status changes before the page is made. The new page still starts at "2/2", so its
        // first counter follows the number of rows, not their status.
        CModelManager::Instance()->onProcessSatusChanged(0, true);
        CAlarmInfoWidget page;
        QCOMPARE(counter(&page)->text(), QStringLiteral("2/2"));
        page.resize(1310, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, ZUL_TRY_TIMEOUT));
        auto *table = page.findChild<QTableView *>();
        QList<int> widths;
        for (int c = 0; c < 6; ++c)
            widths << table->columnWidth(c);
        // The shares of 1310 - 110 px, less what the table cannot show without scrolling.
        const int over = 1240 - table->viewport()->width();
        // Only column 1 gives way. The fixed widths sum to 1240, so a 1200 px viewport gives an
        // over of 40 and column 1 shrinks to 360. A viewport of 1240 px or more leaves it at 400.
        QCOMPARE(widths, (QList<int>{40, 400 - std::max(0, over), 200, 200, 200, 200}));
        page.resize(100, 600); // narrower than the reserve: nothing breaks
        // Column 0 keeps its 40 px even when the page is narrower than the reserved width.
        QCOMPARE(table->columnWidth(0), 40);
    }

    // The per-user limit holds: at the limit the next alarm empties the list first.
    void listLimit()
    {
        // The limit goes into the admin user's ini before the page is made, and maxAlarmInfoNum
        // already reports 3 right after construction.
        const QString userIni = CMainIni::userConfigFilePath(QStringLiteral("admin"));
        QDir().mkpath(QFileInfo(userIni).path());
        QSettings(userIni, QSettings::IniFormat).setValue(QStringLiteral("System/MaxAlarmInfoNum"), 3);
        // Disk error is kind 6, the kind raised below.
        CMainIni::setAlarmGlobalDiskError(true);
        CAlarmInfoWidget page;
        QCOMPARE(page.maxAlarmInfoNum(), 3);
        QVERIFY(f.addLobbyDvr() > 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(AlarmsFixture::raise(0, 6));
        QCOMPARE(counter(&page)->text(), QStringLiteral("3/3"));
        // The fourth alarm does not push out the oldest row. The list is emptied first, then this
        // alarm is added, giving 1 row and "1/1".
        QVERIFY(AlarmsFixture::raise(0, 6));
        QCOMPARE(alarms()->rowCount(), 1);
        QCOMPARE(counter(&page)->text(), QStringLiteral("1/1"));
        // The user ini is removed so the following tests see no per-user limit.
        QFile::remove(userIni);
        CMainIni::getSystemMaxAlarmInfoNum(); // back to the default limit
    }

    // Each row's switches reach config.ini through "Apply" and come back on show;
    // an alarm of a kind switched off adds no row and plays nothing.
    void settingsApplyAndTheirEffect_data()
    {
        // row is the settings row's position in the page, and also the index of its Play button.
        // kind is the simulator's alarm code, which follows a different order (motion is 2, video
        // loss is 0, and 7 does not appear). The keys are under AlarmGlobal in config.ini, and
        // file is the sound file name inside the sound folder.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("enableBox");
        QTest::addColumn<QString>("soundBox");
        QTest::addColumn<QString>("enableKey");
        QTest::addColumn<QString>("soundKey");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("field");
        QTest::newRow("motion") << 0 << 2 << "checkBoxEnableMotionDetect"
                                << "checkBoxEnableMDSound"
                                << "MotionDetect"
                                << "SoundMD"
                                << "motion.wav"
                                << "lineEditSoundFileMD";
        QTest::newRow("masking") << 1 << 4 << "checkBoxBlindDetect"
                                 << "checkBoxBDSound"
                                 << "BlindDetect"
                                 << "SoundBD"
                                 << "cover.wav"
                                 << "lineEditSoundFileBD";
        QTest::newRow("video loss") << 2 << 0 << "checkBoxEnableVideoLoss"
                                    << "checkBoxEnableVLSound"
                                    << "VideoLoss"
                                    << "SoundVL"
                                    << "lost.wav"
                                    << "lineEditSoundFileVL";
        QTest::newRow("io") << 3 << 1 << "checkBoxEnableIOAlarm"
                            << "checkBoxEnableIOASound"
                            << "IOAlarm"
                            << "SoundIOAlarm"
                            << "outAlarm.wav"
                            << "lineEditSoundFileIOA";
        QTest::newRow("analysis") << 4 << 3 << "checkBoxEnableVideoAnalyse"
                                  << "checkBoxEnableVASound"
                                  << "VAalarm"
                                  << "SoundVA"
                                  << "analyze.wav"
                                  << "lineEditSoundFileVA";
        QTest::newRow("human") << 5 << 8 << "checkBoxEnableHumanDetect"
                               << "checkBoxEnableHumanDetectSound"
                               << "HumanDetect"
                               << "SoundHumanDetect"
                               << "humanDetect.wav"
                               << "lineEditSoundFileHumanDetect";
        QTest::newRow("disk full") << 6 << 5 << "checkBoxEnableDiskFull"
                                   << "checkBoxEnableDFSound"
                                   << "DiskFull"
                                   << "SoundDF"
                                   << "diskfull.wav"
                                   << "lineEditSoundFileDF";
        QTest::newRow("disk error") << 7 << 6 << "checkBoxEnableDiskError"
                                    << "checkBoxEnableDESound"
                                    << "DiskError"
                                    << "SoundDE"
                                    << "diskerror.wav"
                                    << "lineEditSoundFileDE";
    }

    void settingsApplyAndTheirEffect()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(QString, enableBox);
        QFETCH(QString, soundBox);
        QFETCH(QString, enableKey);
        QFETCH(QString, soundKey);
        QFETCH(QString, file);
        QFETCH(QString, field);
        const QString soundFolder = CGlobalData::Instance()->getSoundPath();
        QVERIFY(f.addLobbyDvr() > 0);
        CAlarmConfigWidget page;
        page.show();
        auto *enable = page.findChild<QCheckBox *>(enableBox);
        auto *sound = page.findChild<QCheckBox *>(soundBox);
        QVERIFY(enable && sound);
        // Every data row starts with both of its boxes unchecked.
        QVERIFY(!enable->isChecked() && !sound->isChecked());
        enable->setChecked(true);
        sound->setChecked(true);
        // On this page CommonToolButton is Apply, which writes config.ini and shows the toast.
        page.findChild<QToolButton *>(QStringLiteral("CommonToolButton"))->click();
        QCOMPARE(f.toast()->text(), QStringLiteral("Success!"));
        QCOMPARE(iniValue(QStringLiteral("AlarmGlobal/") + enableKey), QStringLiteral("true"));
        QCOMPARE(iniValue(QStringLiteral("AlarmGlobal/") + soundKey), QStringLiteral("true"));

        // The row's Play plays the file its field shows.
        QCOMPARE(page.findChild<QLineEdit *>(field)->text(), soundFolder + file);
        // Only visible Play buttons count. Exactly eight must be visible, and their findChildren
        // order must follow the page rows for at(row) to hit the right one.
        const QList<QAbstractButton *> plays =
            page.findChildren<QAbstractButton *>(QStringLiteral("SoundToolButton"));
        QList<QAbstractButton *> visible;
        for (QAbstractButton *b : plays)
            if (b->isVisible())
                visible << b;
        QCOMPARE(visible.size(), 8);
        visible.at(row)->click();
        // The fake player records each request as "file " followed by the full path.
        QCOMPARE(f.player->played, QStringList{QStringLiteral("file ") + soundFolder + file});

        // Taken in and sounded.
        f.player->played.clear();
        // With the kind and its sound switched on, one alarm adds one row and plays one file whose
        // path ends with this row's file name.
        QVERIFY(AlarmsFixture::raise(0, kind));
        QCOMPARE(alarms()->rowCount(), 1);
        QCOMPARE(f.player->played.size(), 1);
        QVERIFY2(f.player->played.first().endsWith(file), qPrintable(f.player->played.first()));

        // Unapplied changes are dropped at the next show.
        enable->setChecked(false);
        // Hiding and showing reloads the boxes from the applied settings, so the unapplied uncheck
        // is lost.
        page.hide();
        page.show();
        QVERIFY(enable->isChecked());

        // Switched off: the alarm adds nothing; the next alarm of another kind
        // shows the dropped one was handled before it.
        enable->setChecked(false);
        // This time Apply stores the kind as switched off.
        page.findChild<QToolButton *>(QStringLiteral("CommonToolButton"))->click();
        QCOMPARE(iniValue(QStringLiteral("AlarmGlobal/") + enableKey), QStringLiteral("false"));
        // The other kind is disk full (5) or disk error (6), whichever differs from this row's
        // kind: a kind of 5 picks 6, and any other kind picks 5. Only that kind is switched on.
        const int other = kind == 5 ? 6 : 5;
        CMainIni::setAlarmGlobalDiskFull(other == 5);
        CMainIni::setAlarmGlobalDiskError(other == 6);
        f.player->played.clear();
        // Raised straight through the simulator, which only checks that the simulator accepted the
        // alarm. No row should arrive.
        QVERIFY(PYXSim_RaiseAlarm("Lobby DVR", 0, kind, 0) >= 0);
        QVERIFY(AlarmsFixture::raise(0, other));
        // The two rows are the alarm raised before the switch-off and the other kind's alarm. The
        // switched-off alarm added no row between them.
        QCOMPARE(alarms()->rowCount(), 2);
        // Row 1 shows a different kind text from row 0, so it is the other kind and not the
        // dropped one.
        QVERIFY(alarms()->item(1, 2)->text() != alarms()->item(0, 2)->text());
        // Neither alarm after clear() played a sound, so the switched-off kind sounded nothing.
        QVERIFY(f.player->played.isEmpty());
    }

    // The eight rows line up in the skin's look: each part of a row starts where the first
    // row's does, and every row is as tall as the first.
    void silentAlarmSoundsAreToldOnce_data()
    {
        // Alarms in turn, each "<kind>[/end][ silent]": silent, the machine has no audio
        // device at that alarm. Motion (2) and I/O (1) are taken in and sounded, video loss
        // (0) taken in without a sound.
        QTest::addColumn<QStringList>("sequence");
        // told counts the "No audio device" messages, and played counts the sounds the fake player
        // played.
        QTest::addColumn<int>("told");
        QTest::addColumn<int>("played");
        // One message covers a whole run of silent alarms, even when the kinds change within it.
        QTest::newRow("no device: motion, motion, I/O")
            << QStringList{"2 silent", "2 silent", "1 silent"} << 1 << 0;
        QTest::newRow("a device") << QStringList{"2", "1", "2"} << 0 << 3;
        QTest::newRow("device lost after the first") << QStringList{"2", "2 silent", "1 silent"} << 1 << 1;
        // Trace: the first silent motion alarm tells (1). The silent I/O alarm adds nothing.
        // Motion with a device plays (played 1) and ends the run. The next silent I/O alarm tells
        // again (2), and the last silent motion alarm adds nothing.
        QTest::newRow("lost, back, lost again")
            << QStringList{"2 silent", "1 silent", "2", "1 silent", "2 silent"} << 2 << 1;
        // Video loss has no sound switched on, so with no device nothing is told.
        QTest::newRow("no device, kind without sound") << QStringList{"0 silent", "0 silent"} << 0 << 0;
        // An ended motion alarm tells nothing without a device, while an ended I/O alarm below
        // tells once.
        QTest::newRow("no device, motion ends") << QStringList{"2/end silent"} << 0 << 0;
        QTest::newRow("no device, I/O ends") << QStringList{"1/end silent"} << 1 << 0;
    }

    void silentAlarmSoundsAreToldOnce()
    {
        QFETCH(QStringList, sequence);
        QFETCH(int, told);
        QFETCH(int, played);
        QVERIFY(f.addLobbyDvr() > 0);
        // Motion and I/O have their sounds switched on. Video loss is switched on without a sound.
        CMainIni::setAlarmGlobalMotionDetect(true);
        CMainIni::setAlarmGlobalSoundMD(true);
        CMainIni::setAlarmGlobalIOAlarm(true);
        CMainIni::setAlarmGlobalSoundIOAlarm(true);
        CMainIni::setAlarmGlobalVideoLoss(true);
        QSignalSpy messages(CGlobalLogic::Instance(), &CGlobalLogic::showMessage);
        for (const QString &alarm : std::as_const(sequence)) {
            // The device state is set before each alarm, so each alarm sees the state named in its
            // own entry.
            f.player->device = !alarm.endsWith(QLatin1String(" silent"));
            // For "1/end silent", the first word is "1/end", which gives kind 1 and state 1.
            const QString kind = alarm.section(QLatin1Char(' '), 0, 0);
            QVERIFY(AlarmsFixture::raise(0, kind.section(QLatin1Char('/'), 0, 0).toInt(),
                                         kind.endsWith(QLatin1String("/end")) ? 1 : 0));
        }
        // Every alarm adds a row, whether or not it sounds.
        QCOMPARE(alarms()->rowCount(), int(sequence.size()));
        int silence = 0;
        // Every showMessage emission must carry this text, so any other message fails the test.
        for (const QList<QVariant> &message : std::as_const(messages)) {
            QCOMPARE(message.first().toString(),
                     QStringLiteral("No audio device was found: alarm sounds cannot be played."));
            ++silence;
        }
        QCOMPARE(silence, told);
        QCOMPARE(f.player->played.size(), played);
    }

    // Checks that the eight settings rows line up: each part of a row starts at the first row's x,
    // every row is as tall as the first, and rows are evenly spaced.
    void settingsRowsLineUp()
    {
        // The rows are measured under the skin's style, as the program shows them.
        applySkinStyle(qApp);
        CAlarmConfigWidget page;
        page.resize(1280, 660);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, ZUL_TRY_TIMEOUT));
        const QList<QCheckBox *> boxes = page.findChildren<QCheckBox *>();
        QList<QWidget *> enables, sounds, fields, plays;
        for (QCheckBox *b : boxes) {
            // Hidden boxes and the record box are not part of the eight rows. Sound boxes are told
            // apart by their English text "Sound".
            if (!b->isVisible() || b->objectName() == QLatin1String("checkBoxAlarmRecord"))
                continue;
            (b->text() == QLatin1String("Sound") ? sounds : enables) << b;
        }
        for (QLineEdit *e : page.findChildren<QLineEdit *>())
            if (e->objectName().startsWith(QLatin1String("lineEditSoundFile")))
                fields << e;
        for (QAbstractButton *b : page.findChildren<QAbstractButton *>(QStringLiteral("SoundToolButton")))
            if (b->isVisible())
                plays << b;
        // Sorting by on-screen y makes a list index equal the visual row, whatever order
        // findChildren returns.
        const auto byY = [](QWidget *a, QWidget *b) {
            return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
        };
        for (QList<QWidget *> *column : {&enables, &sounds, &fields, &plays}) {
            QCOMPARE(column->size(), 8);
            std::sort(column->begin(), column->end(), byY);
        }
        // The spacing between the first two enable boxes sets the pitch. For example, if row 2 is
        // 40 px below row 1, every later row must be 40 px below the one before it.
        const int pitch = enables.at(1)->mapToGlobal(QPoint()).y() - enables.at(0)->mapToGlobal(QPoint()).y();
        for (int row = 1; row < 8; ++row) {
            for (QList<QWidget *> *column : {&enables, &sounds, &fields, &plays}) {
                QWidget *w = column->at(row);
                QWidget *first = column->first();
                // Global positions are compared, so widgets inside different parent layouts can be
                // measured against each other.
                QVERIFY2(w->mapToGlobal(QPoint()).x() == first->mapToGlobal(QPoint()).x()
                             && w->height() == first->height(),
                         qPrintable(QStringLiteral("row %1 %2 at x %3 height %4, row 1 at x %5 height %6")
                                        .arg(row + 1)
                                        .arg(w->objectName())
                                        .arg(w->mapToGlobal(QPoint()).x())
                                        .arg(w->height())
                                        .arg(first->mapToGlobal(QPoint()).x())
                                        .arg(first->height())));
            }
            QCOMPARE(enables.at(row)->mapToGlobal(QPoint()).y()
                         - enables.at(row - 1)->mapToGlobal(QPoint()).y(),
                     pitch);
        }
    }

    // A config.ini that cannot be written gives the failure toast, never "Success!".
    void applyOnReadOnlyFile()
    {
        CAlarmConfigWidget page;
        page.show();
        page.findChild<QCheckBox *>(QStringLiteral("checkBoxEnableMotionDetect"))->setChecked(true);
        // A folder in the file's place: no user, root included, writes it.
        QFile::remove(CMainIni::configFilePath());
        // A directory is made at the path of config.ini.
        QVERIFY(QDir().mkpath(CMainIni::configFilePath()));
        page.findChild<QToolButton *>(QStringLiteral("CommonToolButton"))->click();
        // The directory is removed before the toast check, so a failing check does not leave it in
        // the way of later tests.
        QVERIFY(QDir(CMainIni::configFilePath()).removeRecursively());
        // The toast names the file, then " could not be saved: ", then a reason.
        QVERIFY2(f.toast()->text().startsWith(CMainIni::configFilePath()
                                              + QStringLiteral(" could not be saved: ")),
                 qPrintable(f.toast()->text()));
    }

    // In each language, at the width the page has in a window 1280 pixels wide, every heading
    // and the cells of every alarm kind, begun and ended, show whole; in a narrow window a
    // shortened cell names its whole text in its tooltip.
    void columnsFitInEveryLanguage_data()
    {
        // Each row installs one of these three languages, and the row is named after it.
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "SimpChinese"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void columnsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        // English again for the tests after this one, after the language is gone.
        const auto english = qScopeGuard([this] { renewModels(); });
        {
            // The language stays installed until the end of the block. The scope guard, declared
            // earlier, runs later at function exit and rebuilds the models in English, even when a
            // QVERIFY returns early.
            const ScopedLanguage translated(language);
            QVERIFY(translated.ok());
            renewModels();      // the headings and alarm texts are made in the language of the moment
            applyProgramFont(); // measured as an operator sees them
            // All eight kinds are switched on so that every kind adds rows.
            for (auto set : {&CMainIni::setAlarmGlobalMotionDetect, &CMainIni::setAlarmGlobalBlindDetect,
                             &CMainIni::setAlarmGlobalVideoLoss, &CMainIni::setAlarmGlobalIOAlarm,
                             &CMainIni::setAlarmGlobalVAalarm, &CMainIni::setAlarmGlobalHumanDetect,
                             &CMainIni::setAlarmGlobalDiskFull, &CMainIni::setAlarmGlobalDiskError})
                set(true);
            QVERIFY(f.addLobbyDvr() > 0);

            // Shown before the alarms come, as the program shows it.
            CAlarmInfoWidget page;
            page.resize(1280, 600);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page, ZUL_TRY_TIMEOUT));
            // Eight kinds, each begun (0) and ended (1), give the 16 rows checked next.
            for (int kind : {0, 1, 2, 3, 4, 5, 6, 8})
                for (int state : {0, 1})
                    QVERIFY(AlarmsFixture::raise(0, kind, state));
            QCOMPARE(alarms()->rowCount(), 16);
            CModelManager::Instance()->onProcessSatusChanged(0, true); // both status texts
            auto *table = page.findChild<QTableView *>(QStringLiteral("tableViewAlarmInfo"));
            QStringList cut;
            for (int c = 0; c < 6; ++c) {
                const QString heading = alarms()->headerData(c, Qt::Horizontal).toString();
                // A heading counts as cut when the header's size hint for it is wider than its
                // column.
                if (table->horizontalHeader()->sectionSizeHint(c) > table->columnWidth(c))
                    cut << QStringLiteral("heading \"%1\" in %2 px").arg(heading).arg(table->columnWidth(c));
                for (int row = 0; row < alarms()->rowCount(); ++row) {
                    const QModelIndex index = alarms()->index(row, c);
                    // The cell as drawn: its column less the grid line.
                    if (table->sizeHintForIndex(index).width() > table->visualRect(index).width())
                        cut << QStringLiteral("\"%1\" in %2 px")
                                   .arg(index.data().toString())
                                   .arg(table->visualRect(index).width());
                }
            }
            // The same text appears in many rows, so each cut text is reported once.
            cut.removeDuplicates();
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
            // The columns together must fit the viewport, so no horizontal scrolling is needed.
            QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                     qPrintable(QStringLiteral("%1 px of columns in %2")
                                    .arg(table->horizontalHeader()->length())
                                    .arg(table->viewport()->width())));

            // Too narrow for the alarm kinds: the cell shows its whole text as a tip.
            page.resize(300, 600);
            // Finds the first kind cell (column 2) that the narrow page cuts, and fails if none is
            // cut.
            QModelIndex shortened;
            for (int row = 0; row < alarms()->rowCount() && !shortened.isValid(); ++row)
                if (table->sizeHintForIndex(alarms()->index(row, 2)).width()
                    > table->visualRect(alarms()->index(row, 2)).width())
                    shortened = alarms()->index(row, 2);
            QVERIFY(shortened.isValid());
            const QPoint at = table->visualRect(shortened).center();
            // A ToolTip help event is sent straight to the viewport, so the tip appears at once
            // without hovering.
            QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(table->viewport(), &help);
            QCOMPARE(QToolTip::text(), shortened.data().toString());
            // The tip is hidden so that it does not remain into the next row or test.
            QToolTip::hideText();
        }
    }

private:
    // A new model manager (its list empty), in the language installed now.
    void renewModels()
    {
        // Both singletons are dropped. A fresh model manager is made at once, with an empty list
        // and texts in the current language.
        CFuncWidgetManager::UnInstance();
        CModelManager::UnInstance();
        CModelManager::Instance();
    }
};

// Makes the application and runs the private slots in declaration order.
QTEST_MAIN(TestAlarmPages)
#include "tst_alarmpages.moc"
