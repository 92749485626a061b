/*
 * Qt Test cases for alarm components built directly rather than opened from a window: the sound
 * choosers, the linkage tab forms, the link project dialog (typing, binding, splitting, saving to
 * config.ini and reloading), recorder names shortened in narrow panes, and the face list, snapshot
 * and tip widgets fed with frames from the simulated library. initTestCase prepares the library,
 * registers the live view's parts and copies the face resources once; each case then starts from
 * AlarmsFixture::reset, so config.ini, the alarm list and the sound backend are fresh. Helpers
 * find controls by object name, tool tip or text, and feed frames by waiting for the frameHandled
 * signal.
 */
#include "alarmsfixture.h"

#include "alarms/caifaceleftinfowidget.h"
#include "alarms/caifacerightinfowidget.h"
#include "alarms/caifacetipwidget.h"
#include "alarms/calarmglobalconfigwidget.h"
#include "alarms/calarmlinkchannelsetwidget.h"
#include "alarms/calarmlinkwidget.h"
#include "alarms/calarmsetwidget.h"
#include "alarms/clinkprojectconfig.h"
#include "alarms/faceattributes.h"
#include "liveview/cvideownd.h"
#include "liveview/cvideowidget.h"
#include "liveview/qsubwidget.h"
#include "tests/filechooserprobe.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <vector>

// The components that no window opens: linkage tabs, the link project dialog and
// the face display, fed with frames from the library's hook.
class TestAlarmComponents : public QObject
{
    Q_OBJECT

    AlarmsFixture f;

    // One frame of the library's hook on a Lobby DVR channel.
    struct FaceFrame
    {
        int count = 0;
        int width = 0;
        int height = 0;
        // Sized to kMaxFrameFaces so the renderer and setFaceFrame can use that many records;
        // count says how many of them are filled.
        std::vector<PYX_AIFaceInfo_CV_Face> faces = std::vector<PYX_AIFaceInfo_CV_Face>(kMaxFrameFaces);
        // Three bytes per pixel, width times height; the snapshot checks read these bytes as blue,
        // green, red.
        std::vector<unsigned char> picture;
    };

    // The seed fixes the rendered faces, so equal seeds give equal records, as
    // faceFramesFromTheLibrary checks; count takes the renderer's result, which is -1 when it
    // refuses, as badFrames shows.
    static FaceFrame render(unsigned seed, int count, int width = 320, int height = 240)
    {
        FaceFrame frame;
        frame.width = width;
        frame.height = height;
        frame.picture.resize(size_t(width) * height * 3);
        frame.count = PYXSim_RenderFaceFrame("Lobby DVR", 0, seed, count, width, height, frame.picture.data(),
                                             int(frame.picture.size()), frame.faces.data(), kMaxFrameFaces);
        return frame;
    }

    // Feeds a frame and waits until the snapshot list has shown it.
    static bool feed(CAiFaceRightInfoWidget &right, const FaceFrame &frame)
    {
        // The spy exists before the frame is passed, so a frameHandled sent while setFaceFrame
        // runs is still counted.
        QSignalSpy handled(&right, &CAiFaceRightInfoWidget::frameHandled);
        // False at once when setFaceFrame refuses the frame, since the wait is reached only after
        // it accepts; otherwise waits up to a minute.
        return right.setFaceFrame(frame.count, frame.faces.data(), frame.picture.data(), frame.width,
                                  frame.height, 1)
               && handled.wait(60000);
    }

    // Text of the pane at a position in the dialog's video grid, or "<no pane>" when the grid
    // gives no widget for that position's handle.
    static QString paneText(CLinkProjectConfig &dialog, int index)
    {
        auto *grid = dialog.findChild<CVideoWnd *>();
        CVideoWidget *pane = grid->GetWnd(grid->GetWndHandleByNo(index));
        return pane ? pane->surface()->wndText() : QStringLiteral("<no pane>");
    }

    // Clears the channel panel's number field and presses Return, the way a user binds the active
    // pane; an empty number presses Return on an empty field.
    static void typeNumber(CLinkProjectConfig &dialog, const QString &number)
    {
        auto *edit = dialog.findChild<CAlarmLinkChannelSetWidget *>()->findChild<QLineEdit *>(
            QStringLiteral("lineEdit"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, number);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Looks for the split tool button whose tool tip names the pane count; when none matches,
    // QFAIL ends the test.
    static void split(CLinkProjectConfig &dialog, int count)
    {
        for (QToolButton *b : dialog.findChildren<QToolButton *>(QStringLiteral("VToolBtn")))
            if (b->toolTip() == QStringLiteral("%1 Split").arg(count))
                return b->click();
        QFAIL("no split button");
    }

    // Found by object name and its "Save" text; null when no button matches.
    static QToolButton *saveButton(CLinkProjectConfig &dialog)
    {
        for (QToolButton *b : dialog.findChildren<QToolButton *>(QStringLiteral("CommonToolButton")))
            if (b->text() == QLatin1String("Save"))
                return b;
        return nullptr;
    }

    // Reads the key straight from config.ini on disk, so a check sees what Save wrote; an absent
    // key gives an empty string.
    static QString ini(const QString &key)
    {
        return QSettings(CMainIni::configFilePath(), QSettings::IniFormat).value(key).toString();
    }

private slots:
    // The library and resources are set up once per run; init gives every case fresh settings and
    // a new sound backend.
    void initTestCase() { f.init(); }
    void init() { f.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // The sound choosers open at their sound's folder, else at home, with whole tool-bar
    // icons under the skin (the link form's own button rule does not reach them).
    void soundChoosersOpenAtTheirValue()
    {
        // Qt's own file dialogs replace native ones, so the chooser opened below is a widget the
        // probe can inspect.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const ChooserSetting setting;
        // ok() must hold before home() is used as the folder a chooser with no usable value should
        // open at.
        QVERIFY(setting.ok());
        CAlarmLinkWidget link;
        CAlarmGlobalConfigWidget global;
        // Each check returns fault lines and an empty combined list passes; the link chooser is
        // opened by its browse button, the motion chooser through onBrowseSound(0).
        QStringList faults = FileChooserProbe::check(
            QStringLiteral("link sound"), link.findChild<QLineEdit *>(QStringLiteral("lineEditSoundPath")),
            link.findChild<QAbstractButton *>(QStringLiteral("toolButtonBrowse")), true, setting.home());
        faults << FileChooserProbe::check(
            QStringLiteral("motion sound"),
            global.findChild<QLineEdit *>(QStringLiteral("lineEditSoundFileMD")),
            [&global] { global.onBrowseSound(0); }, true, setting.home());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each tab's form hides the rows of its alarm kind.
    void linkageTabsHideRowsByKind()
    {
        CALarmSetWidget panel;
        panel.resize(1000, 700);
        panel.show();
        auto *tabs = panel.findChild<QTabWidget *>();
        QCOMPARE(tabs->count(), 5);
        // Rows shown on IO Alarm, Motion and Video Analyze and hidden on Blind and Loss, per the
        // table below.
        const QStringList watching = {"labelAutoWatch", "checkBoxAutoWatch", "labelIgnoredSecond",
                                      "lineEditIgnoredSecond", "label_3"};
        // Rows shown only on IO Alarm.
        const QStringList lists = {"line",
                                   "toolButtonAdd",
                                   "toolButtonRemove",
                                   "labelAlarmPort",
                                   "labelVideoChannel",
                                   "treeViewAlarmPort",
                                   "treeViewVideoChannel"};
        // Rows shown on every tab.
        const QStringList always = {"checkBoxEnable", "checkBoxAlamSound", "lineEditSoundPath",
                                    "toolButtonApply"};
        struct Tab
        {
            const char *text;
            bool watchingShown, listsShown;
        };
        // Entry i must match tab i, since the loop compares each tab's text with the entry of the
        // same index.
        const Tab expected[] = {
            {"IO Alarm", true, true}, {"Motion", true, false},        {"Blind", false, false},
            {"Loss", false, false},   {"Video Analyze", true, false},
        };
        for (int i = 0; i < tabs->count(); ++i) {
            // The tab is made current first, because widgets on a tab that is not current are not
            // visible.
            tabs->setCurrentIndex(i);
            QCOMPARE(tabs->tabText(i), QLatin1String(expected[i].text));
            QWidget *form = tabs->widget(i);
            for (const QString &name : always)
                QVERIFY2(form->findChild<QWidget *>(name)->isVisible(), qPrintable(name));
            for (const QString &name : watching)
                QCOMPARE(form->findChild<QWidget *>(name)->isVisible(), expected[i].watchingShown);
            for (const QString &name : lists)
                QCOMPARE(form->findChild<QWidget *>(name)->isVisible(), expected[i].listsShown);
        }
    }

    // Numbers typed pane after pane, a pane's close button, split buttons, Save and a
    // reload give the stored form; a bound pane refuses a second number.
    void linkProjectTypedSavedAndReloaded()
    {
        CLinkProjectConfig dialog;
        // -1 loads a new project, seen here with the default name, four panes and every pane
        // unbound.
        dialog.loadProject(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
        QCOMPARE(dialog.project().name, QStringLiteral("Project 1"));
        QCOMPARE(dialog.wndCount(), 4);
        // All MaxWnd panes are checked, not only the four the split shows.
        for (int i = 0; i < CLinkProjectConfig::MaxWnd; ++i)
            QCOMPARE(paneText(dialog, i), QStringLiteral("Unbinding Channel"));
        QSignalSpy edited(&dialog, &CLinkProjectConfig::projectEdited);
        // Saving with no pane bound gives the toast and keeps the dialog open; the edited spy
        // stays at 0 here, so the one signal counted later comes from the final Save.
        saveButton(dialog)->click();
        QCOMPARE(f.toast()->text(), QStringLiteral("Bind at least one camera !"));
        QVERIFY(dialog.isVisible());

        auto *panel = dialog.findChild<CAlarmLinkChannelSetWidget *>();
        // Label with the one-based number of the pane the next typed number goes to.
        auto *paneNumber = panel->findChild<QLabel *>(QStringLiteral("VideoNumText"));
        typeNumber(dialog, QStringLiteral("3"));
        // Typing 3 binds pane 0, shown as WndNum:1, and the label moves on to 2.
        QCOMPARE(paneText(dialog, 0), QStringLiteral("WndNum:1 - VideoNum:3"));
        QCOMPARE(paneNumber->text(), QStringLiteral("2"));
        typeNumber(dialog, QString()); // Return on an empty field: nothing
        QCOMPARE(paneNumber->text(), QStringLiteral("2"));
        typeNumber(dialog, QStringLiteral("7"));
        QCOMPARE(paneText(dialog, 1), QStringLiteral("WndNum:2 - VideoNum:7"));
        // 5 and 9 fill panes 2 and 3; with four panes the label then wraps back to 1.
        typeNumber(dialog, QStringLiteral("5"));
        typeNumber(dialog, QStringLiteral("9"));
        QCOMPARE(paneNumber->text(), QStringLiteral("1")); // wrapped to the first pane

        // Pane 1 is bound: the number is refused until its close button unbinds it.
        auto *grid = dialog.findChild<CVideoWnd *>();
        // Pane 1 already holds 7, so typing 8 into it is refused with a toast and the number
        // stays.
        grid->slot_setActiveWnd(grid->GetWndHandleByNo(1));
        typeNumber(dialog, QStringLiteral("8"));
        QCOMPARE(f.toast()->text(), QStringLiteral("Channel has been binded!"));
        QCOMPARE(dialog.videoNum(1), QStringLiteral("7"));
        // The pane's close button unbinds it, clearing both its text and videoNum(1), after which
        // 8 is accepted.
        grid->GetWnd(grid->GetWndHandleByNo(1))
            ->findChild<QToolButton *>(QStringLiteral("CloseButton"))
            ->click();
        QCOMPARE(paneText(dialog, 1), QStringLiteral("Unbinding Channel"));
        QCOMPARE(dialog.videoNum(1), QString());
        grid->slot_setActiveWnd(grid->GetWndHandleByNo(1));
        typeNumber(dialog, QStringLiteral("8"));
        QCOMPARE(dialog.videoNum(1), QStringLiteral("8"));

        // Nine panes, one more number, back to four: Save keeps panes 0 to 3.
        split(dialog, 9);
        QCOMPARE(dialog.wndCount(), 9);
        grid->slot_setActiveWnd(grid->GetWndHandleByNo(6));
        typeNumber(dialog, QStringLiteral("12"));
        split(dialog, 4);
        grid->slot_setActiveWnd(grid->GetWndHandleByNo(2));
        // Closing pane 2 leaves the empty third field of the stored set.
        grid->GetWnd(grid->GetWndHandleByNo(2))
            ->findChild<QToolButton *>(QStringLiteral("CloseButton"))
            ->click();
        saveButton(dialog)->click();
        // One field per pane joined by '-', empty for an unbound pane: 3, 8, empty, 9.
        QCOMPARE(ini(QStringLiteral("AlarmGlobal/AlarmSet")), QStringLiteral("3-8--9"));
        QCOMPARE(ini(QStringLiteral("AlarmGlobal/AlarmWndNum")), QStringLiteral("4"));
        QCOMPARE(ini(QStringLiteral("AlarmGlobal/AlarmName")), QStringLiteral("Project 1"));
        // Exactly one projectEdited, carrying the same set and count with valid 1; a successful
        // Save also closes the dialog.
        QCOMPARE(edited.count(), 1);
        const auto project = edited.first().first().value<AlarmLinkSetInfo>();
        QCOMPARE(project.alarmSet, QStringLiteral("3-8--9"));
        QCOMPARE(project.wndNum, 4);
        QCOMPARE(project.valid, 1);
        QVERIFY(!dialog.isVisible());

        CLinkProjectConfig reloaded;
        // Index 0 reads the project just saved from config.ini and rebuilds panes 0 to 3 from its
        // set string.
        reloaded.loadProject(0);
        QCOMPARE(reloaded.wndCount(), 4);
        QCOMPARE(paneText(reloaded, 0), QStringLiteral("WndNum:1 - VideoNum:3"));
        QCOMPARE(paneText(reloaded, 2), QStringLiteral("Unbinding Channel"));
        QCOMPARE(paneText(reloaded, 3), QStringLiteral("WndNum:4 - VideoNum:9"));
        QCOMPARE(reloaded.project().name, QStringLiteral("Project 1"));
    }

    // Stored forms the dialog reads, well formed or not.
    void linkProjectStoredForms_data()
    {
        QTest::addColumn<QString>("alarmSet");
        QTest::addColumn<QString>("wndNum"); // "-" leaves the key out
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pane0");
        QTest::addColumn<QString>("pane63");
        const QString unbound = QStringLiteral("Unbinding Channel");
        QStringList many;
        // Numbers 1 to 70, more fields than the 64 panes.
        for (int i = 1; i <= 70; ++i)
            many << QString::number(i);
        // Empty set with count 4: four panes, all unbound.
        QTest::newRow("empty set") << ""
                                   << "4" << 4 << unbound << unbound;
        // Without the count key the count is 0, yet pane 0 still shows the stored 5.
        QTest::newRow("no count") << "5"
                                  << "-" << 0 << "WndNum:1 - VideoNum:5" << unbound;
        // Count 64 with seventy fields: pane 63 shows field 64 and the six fields past it are not
        // shown.
        QTest::newRow("70 fields") << many.join('-') << "64" << 64 << "WndNum:1 - VideoNum:1"
                                   << "WndNum:64 - VideoNum:64";
        // Count 99 is held at 64, the pane limit.
        QTest::newRow("count too large") << "2"
                                         << "99" << 64 << "WndNum:1 - VideoNum:2" << unbound;
        // Negative and non-numeric counts both read as 0.
        QTest::newRow("negative count") << "2"
                                        << "-3" << 0 << "WndNum:1 - VideoNum:2" << unbound;
        QTest::newRow("not a number") << "2"
                                      << "four" << 0 << "WndNum:1 - VideoNum:2" << unbound;
    }

    void linkProjectStoredForms()
    {
        QFETCH(QString, alarmSet);
        QFETCH(QString, wndNum);
        QFETCH(int, count);
        QFETCH(QString, pane0);
        QFETCH(QString, pane63);
        {
            QSettings s(CMainIni::configFilePath(), QSettings::IniFormat);
            s.setValue(QStringLiteral("AlarmGlobal/AlarmSet"), alarmSet);
            if (wndNum != QLatin1String("-"))
                s.setValue(QStringLiteral("AlarmGlobal/AlarmWndNum"), wndNum);
        }
        CLinkProjectConfig dialog;
        dialog.loadProject(0);
        QCOMPARE(dialog.wndCount(), count);
        QCOMPARE(paneText(dialog, 0), pane0);
        QCOMPARE(paneText(dialog, 63), pane63);
        QSignalSpy edited(&dialog, &CLinkProjectConfig::projectEdited);
        // With a count of 0, Save is refused like an unbound project and sends no projectEdited,
        // even though pane 0 holds a number.
        if (count == 0) {
            dialog.onSave();
            QCOMPARE(f.toast()->text(), QStringLiteral("Bind at least one camera !"));
            QCOMPARE(edited.count(), 0);
        }
    }

    // A device channel labels the active pane and moves on; an unknown device changes
    // nothing; a config.ini that cannot be written keeps the dialog open.
    void linkProjectChannelsAndFailedSave()
    {
        // addLobbyDvr adds the simulated Lobby DVR and advances the simulated clock so it logs in.
        const long device = f.addLobbyDvr();
        QVERIFY(device > 0);
        CLinkProjectConfig dialog;
        dialog.loadProject(-1);
        dialog.show();
        auto *grid = dialog.findChild<CVideoWnd *>();
        // Channel index 1 appears one-based as "2"; binding moves the active pane on to 1.
        dialog.onBindChannel(device, 1, 0, 0);
        QCOMPARE(paneText(dialog, 0), QStringLiteral("Lobby DVR - 2 - Main Stream"));
        QCOMPARE(grid->GetActiveIndex(), 1);
        // An id 1000 above the real one finds no device: pane 1 stays unbound and stays active.
        dialog.onBindChannel(device + 1000, 0, 1, 0);
        QCOMPARE(paneText(dialog, 1), QStringLiteral("Unbinding Channel"));
        QCOMPARE(grid->GetActiveIndex(), 1);
        dialog.onBindView(12345); // no such view
        QCOMPARE(paneText(dialog, 0), QStringLiteral("Lobby DVR - 2 - Main Stream"));
        // onUnBindWindow(0) clears pane 0 again.
        dialog.onUnBindWindow(0);
        QCOMPARE(paneText(dialog, 0), QStringLiteral("Unbinding Channel"));

        // A bound number lets Save pass the empty-project check and reach the write.
        typeNumber(dialog, QStringLiteral("4"));
        // A folder at config.ini's path makes the write fail; it is removed right after Save so
        // later tests can write the file.
        QVERIFY(QDir().mkpath(CMainIni::configFilePath()));
        QSignalSpy edited(&dialog, &CLinkProjectConfig::projectEdited);
        dialog.onSave();
        QVERIFY(QDir(CMainIni::configFilePath()).removeRecursively());
        QCOMPARE(edited.count(), 0);
        QVERIFY(dialog.isVisible());
        // A failed Save sends no projectEdited, keeps the dialog open, and its toast starts with
        // the file's path.
        QVERIFY2(f.toast()->text().startsWith(CMainIni::configFilePath()
                                              + QStringLiteral(" could not be saved: ")),
                 qPrintable(f.toast()->text()));
    }

    // The panes of one recorder named by its cloud id, in every split from 9 on: each shows
    // its channel within its width, the name losing its middle where the pane is narrow.
    void linkProjectPanesShowTheirChannel()
    {
        // The device name is a 16-character cloud id, so its channel labels are wide enough to be
        // shortened in small panes.
        const long device = CGlobalLogic::Instance()->addDevice(
            0, 0, QStringLiteral("192.0.2.10"), 34567, QString(), QStringLiteral("admin"), QString(),
            QStringLiteral("5A1D000000000010"), 0, 0, 0, 0);
        QVERIFY(device > 0);
        CLinkProjectConfig dialog;
        dialog.loadProject(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
        auto *grid = dialog.findChild<CVideoWnd *>();
        split(dialog, 9);
        // Pane 0 is made active so the eight binds fill panes 0 to 7 in turn, each bind moving the
        // active pane on.
        grid->SetActiveWnd(0);
        for (int channel = 0; channel < 8; ++channel)
            dialog.onBindChannel(device, channel, 0, 0);
        bool cut = false;
        for (const int count : {9, 16, 36, 64}) {
            split(dialog, count);
            // Lets the new split lay out its panes before their widths are read.
            QCoreApplication::processEvents();
            for (int index = 0; index < 8; ++index) {
                QSubWidget *pane = grid->GetWnd(grid->GetWndHandleByNo(index))->surface();
                QCOMPARE(pane->wndText(),
                         QStringLiteral("5A1D000000000010 - %1 - Main Stream").arg(index + 1));
                const QString shown = pane->shownText();
                const QString where =
                    QStringLiteral("%1-split: \"%2\" in %3 px").arg(count).arg(shown).arg(pane->width());
                // The " - n - " middle must survive shortening, and the shown text must fit the
                // pane's width in the font it is drawn with.
                QVERIFY2(shown.contains(QStringLiteral(" - %1 - ").arg(index + 1)), qPrintable(where));
                QVERIFY2(QFontMetrics(pane->shownTextFont()).horizontalAdvance(shown) <= pane->width(),
                         qPrintable(where));
                // At least one split must shorten a name, otherwise the width checks would pass
                // without testing the cut.
                cut = cut || shown != pane->wndText();
            }
        }
        QVERIFY(cut);
    }

    // Frames of the library's hook: attribute icons and ages in the left list, the saved
    // snapshots (size and colour order), the order and limit of the right list.
    void faceFramesFromTheLibrary()
    {
        QVERIFY(f.addLobbyDvr() > 0);
        CAiFaceLeftInfoWidget left;
        CAiFaceRightInfoWidget right;
        // Three items of about 110 px plus 20 px of margin, which gives the right list a limit of
        // 3.
        right.resize(200, 3 * 110 + 20); // room for three items
        const FaceFrame frame = render(7, 5);
        QCOMPARE(frame.count, 5);
        // Rendering the same seed again gives byte-equal face records, so the frame is
        // reproducible.
        const FaceFrame again = render(7, 5);
        QCOMPARE(std::memcmp(frame.faces.data(), again.faces.data(), 5 * sizeof(PYX_AIFaceInfo_CV_Face)), 0);
        QVERIFY(feed(right, frame));

        auto *leftList = left.findChild<QListWidget *>();
        // Only the right widget is fed, yet the left list shows all five faces with their ages and
        // attribute icons.
        QCOMPARE(left.shownCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(leftList->item(i)->text(), QString::number(frame.faces[i].age));
            QVERIFY(!leftList->item(i)->icon().isNull());
        }
        auto *rightList = right.findChild<QListWidget *>();
        QCOMPARE(right.maxShowFaceInfoNum(), 3);
        QCOMPARE(rightList->count(), 3);
        // Caption of face k: Male for a positive gender, otherwise Female, then the age.
        const auto caption = [&](int k) {
            return QStringLiteral("%1 %2")
                .arg(frame.faces[k].gender > 0 ? QStringLiteral("Male") : QStringLiteral("Female"))
                .arg(frame.faces[k].age);
        };
        // Item 0 is face 2 and item 2 is face 0: with a limit of 3, only faces 0 to 2 are listed,
        // newest first.
        QCOMPARE(rightList->item(0)->text(), caption(2));
        QCOMPARE(rightList->item(2)->text(), caption(0));

        for (int k = 0; k < 5; ++k) {
            const PYX_AIFaceInfo_CV_Face &face = frame.faces[k];
            const QImage saved(right.snapshotFile(k));
            // Snapshot width is the face width rounded down to a multiple of 4 and the height is
            // kept; e.g. left 10, right 47 gives 37, saved as 36 wide.
            QCOMPARE(saved.size(), QSize((face.right - face.left) / 4 * 4, face.bottom - face.top));
            // Blue-green-red in the frame, red-green-blue in the file.
            const QPoint at(saved.width() / 2, saved.height() / 2);
            // Byte offset of the snapshot's centre in the frame: (row times frame width plus
            // column) times three.
            const unsigned char *bgr =
                frame.picture.data() + (size_t(face.top + at.y()) * frame.width + face.left + at.x()) * 3;
            QCOMPARE(saved.pixelColor(at), QColor(bgr[2], bgr[1], bgr[0]));
        }

        // Fewer faces hide items of the left list; more show them again without new ones.
        QVERIFY(feed(right, render(8, 2)));
        // Two faces: the left list keeps its five items and hides those from index 2 on.
        QCOMPARE(leftList->count(), 5);
        QVERIFY(leftList->item(1)->isHidden() == false && leftList->item(2)->isHidden());
        // Five faces again: hidden items are shown again instead of new ones being added, and the
        // right list stays at its limit of 3.
        QVERIFY(feed(right, render(9, 5)));
        QCOMPARE(leftList->count(), 5);
        QVERIFY(!leftList->item(4)->isHidden());
        QCOMPARE(rightList->count(), 3);
    }

    // Bad frames crash nothing: refused counts and pictures, faces outside the picture
    // or without a face (age 0), empty rectangles.
    void badFrames()
    {
        QVERIFY(f.addLobbyDvr() > 0);
        CAiFaceRightInfoWidget right;
        right.resize(200, 400);
        FaceFrame frame = render(3, 3);
        const auto *faces = frame.faces.data();
        const auto *picture = frame.picture.data();
        const struct
        {
            int count, width, height;
        } refused[] = {{0, 320, 240},   {31, 320, 240}, {-1, 320, 240},
                       {3, 4097, 2048}, {3, 0, 240},    {3, 320, -2}};
        for (const auto &r : refused)
            QVERIFY(!right.setFaceFrame(r.count, faces, picture, r.width, r.height, 1));
        // A null face array is refused as well.
        QVERIFY(!right.setFaceFrame(3, nullptr, picture, 320, 240, 1));
        // The renderer returns -1 both for a 100-byte buffer, too small for 320 by 240 by 3, and
        // for an unknown device.
        QCOMPARE(PYXSim_RenderFaceFrame("Lobby DVR", 0, 1, 3, 320, 240, frame.picture.data(), 100,
                                        frame.faces.data(), 30),
                 -1);
        QCOMPARE(
            PYXSim_RenderFaceFrame("No such device", 0, 1, 3, 320, 240, nullptr, 0, frame.faces.data(), 30),
            -1);

        // Face 0 reaches past the picture, face 1 lies outside it, face 2 has no age.
        frame.faces[0] = {};
        // Face 0 spans x 300 to 400 and y -20 to 30; clipped to the 320 by 240 picture it gives
        // the 20 by 30 snapshot checked below.
        frame.faces[0].left = 300;
        frame.faces[0].top = -20;
        frame.faces[0].right = 400;
        frame.faces[0].bottom = 30;
        frame.faces[0].age = 30;
        // Face 1 copies face 0 but starts at x 500, wholly outside the picture, so no snapshot is
        // saved for it.
        frame.faces[1] = frame.faces[0];
        frame.faces[1].left = 500;
        frame.faces[1].right = 600;
        // Face 2 keeps its rendered rectangle but age 0 marks it as no face, so no snapshot
        // either.
        frame.faces[2].age = 0;
        // Snapshots of earlier frames are removed so the file checks see only this frame's
        // results.
        for (int k = 0; k < 3; ++k)
            QFile::remove(right.snapshotFile(k));
        QSignalSpy handled(&right, &CAiFaceRightInfoWidget::frameHandled);
        QVERIFY(feed(right, frame));
        QCOMPARE(handled.first().first().toInt(), 1);
        QCOMPARE(QImage(right.snapshotFile(0)).size(), QSize(20, 30));
        QVERIFY(!QFile::exists(right.snapshotFile(1)));
        QVERIFY(!QFile::exists(right.snapshotFile(2)));

        // The largest picture is taken.
        FaceFrame large = render(4, 30, 4096, 2048);
        QCOMPARE(large.count, 30);
        QVERIFY(feed(right, large));
    }

    // A worker feeds frames while the GUI thread shows them: every frame a receiver
    // reads is whole (one stamp in all its records and bytes).
    void framesFromAWorkerThread()
    {
        CAiFaceLeftInfoWidget left;
        CAiFaceRightInfoWidget right;
        right.resize(200, 400);
        std::atomic<int> torn{0};
        std::atomic<int> seen{0};
        // Runs in right's thread whenever the bridge sends its face signal; torn counts face
        // records and sampled picture bytes whose stamp differs from face 0's age.
        connect(CGlobalLogic::Instance(), &CGlobalLogic::emitSetAiFaceInfo, &right,
                [&](int count, PYX_AIFaceInfo_CV_Face *faces, unsigned char *picture, int width, int height) {
                    ++seen;
                    const int stamp = faces[0].age;
                    for (int i = 0; i < count; ++i)
                        torn += faces[i].age != stamp;
                    // Every 97th byte is sampled to keep the check short over a picture of up to
                    // 640 by 480 by 3 bytes.
                    for (size_t b = 0; b < size_t(width) * height * 3; b += 97)
                        torn += picture[b] != (unsigned char)stamp;
                });
        constexpr int kFrames = 300;
        QThread *worker = QThread::create([&right] {
            std::vector<PYX_AIFaceInfo_CV_Face> faces(kMaxFrameFaces);
            std::vector<unsigned char> picture(size_t(640) * 480 * 3);
            for (int n = 1; n <= kFrames; ++n) {
                // Stamps cycle through 1 to 200, so neighbouring frames differ and every stamp
                // fits in one byte.
                const int stamp = 1 + n % 200;
                for (auto &face : faces) {
                    face = {};
                    face.left = 8;
                    face.top = 8;
                    face.right = 40;
                    face.bottom = 40;
                    face.age = stamp;
                }
                std::fill(picture.begin(), picture.end(), (unsigned char)stamp);
                // Face counts vary from 1 to 29; the worker rewrites the same buffers for the next
                // frame at once, so a receiver reading a buffer that was not copied would see
                // mixed stamps.
                right.setFaceFrame(1 + n % 29, faces.data(), picture.data(), 640, 480, 1);
            }
        });
        QSignalSpy finished(worker, &QThread::finished);
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000); // it may end before a wait() would start
        // The thread has finished, so deleting it here does not end a running thread.
        delete worker;
        // One more frame from this thread: everything fed before it has been shown.
        std::vector<PYX_AIFaceInfo_CV_Face> last(kMaxFrameFaces);
        for (auto &face : last)
            face.age = 7;
        std::vector<unsigned char> picture(size_t(64) * 48 * 3, 7);
        QSignalSpy handled(&right, &CAiFaceRightInfoWidget::frameHandled);
        // Age 7 in every record and a 64 by 48 picture of 7s, so this frame is whole too; its
        // frameHandled comes after those of the worker's frames.
        QVERIFY(right.setFaceFrame(3, last.data(), picture.data(), 64, 48, 1));
        QVERIFY(handled.wait(60000));
        QVERIFY(seen.load() > 0);
        QCOMPARE(torn.load(), 0);
    }

    // The fade step by step; hovering holds it; other modes are steady.
    void faceTipFadeAndDrag()
    {
        // Mode 0 fades; mode 1, built at the end, stays at full opacity with no fade timer.
        auto *tip = new CAIFaceTipWidget(0, 0);
        tip->show();
        QVERIFY(QTest::qWaitForWindowExposed(tip, ZUL_TRY_TIMEOUT));
        // The timer is stopped so that only the manual fadeStep calls change the opacity.
        tip->fadeTimer()->stop();
        QEvent leave(QEvent::Leave); // the fade starts over
        QCoreApplication::sendEvent(tip, &leave);
        // Leave resets the opacity to 0.7.
        QCOMPARE(tip->opacity(), 0.7f);
        // The first 50 steps hold at 0.7, then each step takes 0.005: step 51 gives 0.695, 139
        // more reach 0, and the 140th leaves it at 0, not below.
        for (int i = 0; i < 50; ++i)
            tip->fadeStep();
        QCOMPARE(tip->opacity(), 0.7f);
        tip->fadeStep();
        QVERIFY(qAbs(tip->opacity() - 0.695f) < 1e-4f);
        for (int i = 0; i < 140; ++i)
            tip->fadeStep();
        QCOMPARE(tip->opacity(), 0.0f);
        // Opacity 0 does not hide the tip.
        QVERIFY(tip->isVisible());

        // A face without a picture file restarts the fade and keeps the age shown.
        auto *age = tip->findChild<QLabel *>(QStringLiteral("labelAge"));
        const QImage snapshot(10, 10, QImage::Format_RGB888);
        tip->setFaceInfo(0, 1, 0, 0, 33, 0, 0, &snapshot);
        QCOMPARE(age->text(), QStringLiteral("33"));
        // The face folder is moved away for the second call so its picture files cannot be found,
        // then moved back so later tests find it.
        QFile::rename(CAppPaths::programFolder() + "/face", CAppPaths::programFolder() + "/face.away");
        tip->setFaceInfo(1, 1, 1, 1, 44, 0, 0, nullptr);
        QFile::rename(CAppPaths::programFolder() + "/face.away", CAppPaths::programFolder() + "/face");
        // The age keeps the 33 from the first call, while the opacity goes back to 0.7.
        QCOMPARE(age->text(), QStringLiteral("33"));
        QCOMPARE(tip->opacity(), 0.7f);

        // Hovering holds the opacity, however long.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(tip, &enter);
        for (int i = 0; i < 200; ++i)
            tip->fadeStep();
        QCOMPARE(tip->opacity(), 0.7f);

        // Left drag moves the tip, right drag does not.
        const QPoint start = tip->pos();
        // A right press starts no drag, so the right-button move leaves the position alone.
        QTest::mousePress(tip, Qt::RightButton, {}, QPoint(5, 5));
        QMouseEvent rightMove(QEvent::MouseMove, QPointF(25, 25), tip->mapToGlobal(QPointF(25, 25)),
                              Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tip, &rightMove);
        QCOMPARE(tip->pos(), start);
        QTest::mousePress(tip, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent leftMove(QEvent::MouseMove, QPointF(25, 25), tip->mapToGlobal(QPointF(25, 25)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tip, &leftMove);
        // The tip moves by the 20 by 20 distance from the left-press point at (5, 5) to (25, 25).
        QCOMPARE(tip->pos(), start + QPoint(20, 20));

        // Close hides the tip and stops its timer; the tip has no parent, so it is deleted by
        // hand.
        tip->findChild<QToolButton *>(QStringLiteral("SysClose"))->click();
        QVERIFY(!tip->isVisible());
        QVERIFY(!tip->fadeTimer()->isActive());
        delete tip;

        // Mode 1: full opacity, no fade timer, and the age label hidden.
        CAIFaceTipWidget steady(1, 0);
        steady.show();
        QCOMPARE(steady.opacity(), 1.0f);
        QVERIFY(!steady.fadeTimer());
        QVERIFY(steady.findChild<QLabel *>(QStringLiteral("labelAge"))->isHidden());
    }
};

QTEST_MAIN(TestAlarmComponents)
#include "tst_alarmcomponents.moc"
