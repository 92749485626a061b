// The tour list page and the tour project dialog against the simulated library: tiles
// that mirror the stored projects, the split pictures, the stay-time and binding rules,
// and records that reach the library exactly as the dialog built them.
#include "toursfixture.h"

#include "app/pageregistry.h"
#include "mainwindow/cdevicetreeport.h"
#include "mainwindow/csplitstripport.h"
#include "mainwindow/cvideoareaport.h"
#include "tours/ctourconfigwidget.h"
#include "tours/ctournodewidget.h"
#include "widgets/ctournodewnd.h"
#include "tours/ctourprojectconfig.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <QValidator>

#include <cstring>

namespace {

// Zeroes the record first, so unbound panes and padding are all zero and records can be compared
// with memcmp. The name is cut to leave room for a terminating zero. Each binding is {pane,
// device, channel, stream}.
PYX_ProjectInfo tourRecord(const char *name, int stay, int windows, QList<QList<int>> bindings = {})
{
    PYX_ProjectInfo p;
    std::memset(&p, 0, sizeof p);
    std::strncpy(p.name, name, sizeof p.name - 1);
    p.stayTime = stay;
    p.windowCount = windows;
    for (const QList<int> &b : bindings) {
        PYX_ProjectSlot &slot = p.panes[b[0]];
        slot.bound = 1;
        slot.deviceId = b[1];
        slot.channel = b[2];
        slot.stream = b[3];
    }
    return p;
}

// Stores a stay-20 tour with pane 0 bound to device 1, channel 0, stream 0. The library's return
// value serves as the project id.
int storeTour(const char *name, int windows = 4)
{
    PYX_ProjectInfo p = tourRecord(name, 20, windows, {{0, 1, 0, 0}});
    return PYX_Client_AppendTourProject(&p);
}

// Returns (column, row) of the widget in the grid, or (-1, -1) when the grid does not hold it.
QPoint cellOf(QGridLayout *grid, QWidget *w)
{
    int row = -1, column = -1, rows = 0, columns = 0;
    const int index = grid->indexOf(w);
    if (index >= 0)
        grid->getItemPosition(index, &row, &column, &rows, &columns);
    return QPoint(column, row);
}

} // namespace

class TestTourPages : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    // Rebuilt by makePage in each test and destroyed in cleanup, so no page carries over between
    // tests.
    std::unique_ptr<CTourConfigWidget> m_page;
    long m_dvr = 0;
    long m_ipc = 0;

    CTourProjectConfig *dialog() const { return m_page->projectDialog(); }
    // Reads the caption of a dialog window chosen by its window number.
    QString paneText(int index) const
    {
        CVideoAreaPort *area = dialog()->videoArea();
        return area->wndText(area->GetWndHandleByNo(index));
    }
    // Looks up a dialog line edit by object name. It yields null when no such child exists.
    QLineEdit *edit(const char *name) const { return dialog()->findChild<QLineEdit *>(QLatin1String(name)); }
    void makePage()
    {
        m_page = std::make_unique<CTourConfigWidget>();
        m_page->resize(1200, 700);
        m_page->show();
    }
    // Opens the dialog on a new project and binds the channels to windows 0, 1 ...
    void newProjectWith(const QList<QList<int>> &channels)
    {
        // Each entry in channels is {device, channel, stream}. Each is sent as a realPlay from the
        // dialog's device tree.
        m_page->findChild<QToolButton *>(QStringLiteral("AddTourNodeButton"))->click();
        QVERIFY(dialog()->isVisible());
        for (const QList<int> &c : channels)
            emit dialog()->deviceTree()->realPlay(c[0], c[1], c[2], 0);
    }
    // Zeroes the record first, so a project the library cannot return reads as all zero.
    PYX_ProjectInfo stored(int id) const
    {
        PYX_ProjectInfo p;
        std::memset(&p, 0, sizeof p);
        PYX_Client_GetTourProject(id, &p);
        return p;
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        registerFunctionPages();
    }
    void init()
    {
        // Every test starts from reset library state with the same two devices, whose ids must be
        // positive.
        f.resetState();
        m_dvr = addDevice("192.0.2.10", "Lobby DVR");
        m_ipc = addDevice("192.0.2.31", "Gate IPC");
        QVERIFY(m_dvr > 0 && m_ipc > 0);
        advance();
    }
    void cleanup() { m_page.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // addCell is where the add button must sit once the stored projects have been drawn as tiles.
    void tilesFollowTheStoredProjects_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QPoint>("addCell"); // column, row
        QTest::newRow("none") << 0 << QPoint(499, 1);
        // One tile sits at (0, 0). The add button follows at column 1 of row 1.
        QTest::newRow("one") << 1 << QPoint(1, 1);
        QTest::newRow("a full row pair") << 6 << QPoint(0, 3);
        QTest::newRow("seven") << 7 << QPoint(1, 3);
    }

    void tilesFollowTheStoredProjects()
    {
        QFETCH(int, stored);
        QFETCH(QPoint, addCell);
        QList<int> ids;
        for (int i = 0; i < stored; ++i)
            ids << storeTour(QByteArray("Tour ").append(QByteArray::number(i)).constData(), i % 2 ? 9 : 4);
        makePage();
        auto *grid =
            m_page->findChild<QGroupBox *>(QStringLiteral("ButtonPanelGroup"))->findChild<QGridLayout *>();
        QVERIFY(grid);
        auto *add = m_page->findChild<QToolButton *>(QStringLiteral("AddTourNodeButton"));
        QCOMPARE(cellOf(grid, add), addCell);
        for (int k = 0; k < stored; ++k) {
            CTourNodeWidget *tile = m_page->tile(ids[k]);
            // Tiles fill six columns, two grid rows per line of tiles: tile k sits at column k %
            // 6, row 2 * (k / 6). For example, tile 6 sits at (0, 2).
            QCOMPARE(cellOf(grid, tile), QPoint(k % 6, 2 * (k / 6)));
            QCOMPARE(tile->title(), QStringLiteral("Tour %1--Stay 20 S").arg(k));
            QCOMPARE(tile->picture()->wndNum(), k % 2 ? 9 : 4);
        }
        // The rows with fewer than three tiles only check placement.
        if (stored < 3)
            return;
        // Removing the first moves the others up in identifier order.
        m_page->tile(ids[0])->findChild<QToolButton *>(QStringLiteral("TabCloseButton"))->click();
        // tile() returns null once the tile is gone.
        QVERIFY(!m_page->tile(ids[0]));
        QCOMPARE(PYX_Client_GetTourProjectsCount(), stored - 1);
        for (int k = 1; k < stored; ++k)
            QCOMPARE(cellOf(grid, m_page->tile(ids[k])), QPoint((k - 1) % 6, 2 * ((k - 1) / 6)));
        // With n = stored - 1 tiles left, the add button sits at (n % 6, 2 * (n / 6) + 1). For
        // stored = 7, n = 6 gives (0, 3).
        QCOMPARE(cellOf(grid, add), QPoint((stored - 1) % 6, 2 * ((stored - 1) / 6) + 1));
    }

    // The lines are for a 150 by 115 picture, using integer halves and quarters. For 4 windows:
    // 150 / 2 = 75 and 115 / 2 = 57. For 8 windows: 3 * 150 / 4 = 112 and 115 / 4 = 28.
    void splitDrawings_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<QList<QLine>>("lines");
        QTest::newRow("4") << 4
                           << QList<QLine>{
                                  {0, 57, 150, 57}, {75, 0, 75, 115}, {0, 115, 150, 115}, {150, 0, 150, 115}};
        QTest::newRow("6")
            << 6 << QList<QLine>{{100, 38, 150, 38}, {0, 76, 150, 76}, {50, 76, 50, 115}, {100, 0, 100, 115}};
        QTest::newRow("8") << 8 << QList<QLine>{{112, 28, 150, 28}, {112, 57, 150, 57}, {0, 86, 150, 86},
                                                {37, 86, 37, 115},  {75, 86, 75, 115},  {112, 0, 112, 115}};
        // A single window and 49 windows both give an empty list.
        QTest::newRow("1 draws nothing") << 1 << QList<QLine>{};
        QTest::newRow("49 draws nothing") << 49 << QList<QLine>{};
    }

    void splitDrawings()
    {
        QFETCH(int, windows);
        QFETCH(QList<QLine>, lines);
        QCOMPARE(CTourNodeWnd::splitLines(windows, 150, 115), lines);
        // The square splits: k lines of each kind, the last on the far edge.
        for (int k : {3, 4, 5, 6, 8}) {
            const QList<QLine> grid = CTourNodeWnd::splitLines(k * k, 150, 115);
            // A k by k split gives k lines in each direction, 2k in all.
            QCOMPARE(grid.size(), 2 * k);
            QCOMPARE(grid.last(), QLine(150, 0, 150, 115));
        }
    }

    // An empty toast means the save is expected to pass.
    void newProjectDefaultsAndStayTimeRules_data()
    {
        QTest::addColumn<int>("split");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        // Nine windows need at least 45 seconds, five seconds per window, so 44 is refused.
        QTest::newRow("nine windows need 45")
            << 9 << QStringLiteral("44") << QStringLiteral("stay time max more than 45 seconds");
        QTest::newRow("45 passes") << 9 << QStringLiteral("45") << QString();
        QTest::newRow("empty counts as 0")
            << 1 << QString() << QStringLiteral("stay time max more than 5 seconds");
        QTest::newRow("six windows") << 6 << QStringLiteral("30") << QString();
    }

    void newProjectDefaultsAndStayTimeRules()
    {
        QFETCH(int, split);
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        // Three stored projects make the default name for a new one "Project 4".
        for (const char *name : {"A", "B", "C"})
            storeTour(name);
        makePage();
        newProjectWith({});
        QCOMPARE(edit("TourNameEdit")->text(), QStringLiteral("Project 4"));
        QCOMPARE(edit("TourStayEdit")->text(), QStringLiteral("20"));
        // A new project starts with a 4-window split.
        QCOMPARE(dialog()->videoArea()->GetPageWndNum(0), 4);
        // Window 63 lies beyond the 4-window split but still reads as unbound.
        for (int i : {0, 3, 63})
            QCOMPARE(paneText(i), QStringLiteral("Unbinding Channel"));
        // Nothing bound yet.
        dialog()->onSave();
        // Saving with no bound window is refused with a toast.
        QCOMPARE(f.toast()->text(), QStringLiteral("Bind at least one camera !"));

        // Binds DVR channel 2 on the sub stream to window 0, the first free window.
        emit dialog()->deviceTree()->realPlay(m_dvr, 2, 1, 0);
        emit dialog()->splitStrip()->changeWindowMode(split);
        QCOMPARE(dialog()->videoArea()->GetPageWndNum(0), split);
        // Changing the split resets the stay time to five seconds per window. For example, 9
        // windows give 45.
        QCOMPARE(edit("TourStayEdit")->text(), QString::number(5 * split));
        edit("TourStayEdit")->setText(typed);
        // Clears the earlier toast, so an accepted save is seen to leave no text.
        f.toast()->clear();
        dialog()->onSave();
        // A refused save keeps the dialog open and stores nothing: the count stays at the three
        // stored projects.
        if (!toast.isEmpty()) {
            QCOMPARE(f.toast()->text(), toast);
            QVERIFY(dialog()->isVisible());
            QCOMPARE(PYX_Client_GetTourProjectsCount(), 3);
            return;
        }
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(PYX_Client_GetTourProjectsCount(), 4);
        // Builds the record the dialog should have sent: pane 0 bound to the DVR, channel 2,
        // stream 1.
        const PYX_ProjectInfo expected =
            tourRecord("Project 4", typed.toInt(), split, {{0, int(m_dvr), 2, 1}});
        const PYX_ProjectInfo got = stored(dialog()->record().id);
        QCOMPARE(QByteArray(got.name, 64), QByteArray(expected.name, 64));
        // Compares sizeof got - 68 bytes starting at stayTime, byte for byte. This holds only
        // because both records were zeroed before they were filled.
        QVERIFY(std::memcmp(&got.stayTime, &expected.stayTime, sizeof got - 68) == 0);
        QCOMPARE(m_page->tile(got.id)->title(), QStringLiteral("Project 4--Stay %1 S").arg(typed));
    }

    void stayTimeFieldBound()
    {
        makePage();
        // The stay-time validator accepts 3200 and rejects 3201.
        const QValidator *v = edit("TourStayEdit")->validator();
        QString text = QStringLiteral("3200");
        int pos = 0;
        QCOMPARE(v->validate(text, pos), QValidator::Acceptable);
        text = QStringLiteral("3201");
        QVERIFY(v->validate(text, pos) != QValidator::Acceptable);
    }

    void bindingRules()
    {
        makePage();
        newProjectWith({});
        // Successive channels fill successive windows.
        emit dialog()->deviceTree()->realPlay(m_dvr, 2, 1, 0);
        emit dialog()->deviceTree()->realPlay(m_ipc, 0, 0, 0);
        // Channel 2 is shown as 3, and stream 1 as "Sub Stream". The IPC caption has no channel
        // number.
        QCOMPARE(paneText(0), QStringLiteral("Lobby DVR - 3 - Sub Stream"));
        QCOMPARE(paneText(1), QStringLiteral("Gate IPC - Main Stream"));

        struct Case
        {
            int window;
            long device;
            int channel;
            int stream;
            bool bound;
            QString toast;
        };
        // Each case gives the window, the device, the channel and stream, whether the bind should
        // succeed, and the toast it should leave.
        const QList<Case> cases = {
            {2, m_dvr, 2, 0, false, QStringLiteral("Channel has been binded!")}, // other window, other stream
            {2, 4242, 0, 0, false, QString()},                                   // unknown device: silent
            {0, m_dvr, 2, 0, true, QString()},                                   // same window, new stream
            {7, m_dvr, 5, 0, true, QString()},                                   // beyond the split
        };
        for (const Case &c : cases) {
            f.toast()->clear();
            // Keeps a copy of the pane, so a refused bind can be checked to leave it byte for byte
            // unchanged.
            const PYX_ProjectSlot before = dialog()->record().panes[c.window];
            QCOMPARE(dialog()->bindChannel(c.window, c.device, c.channel, c.stream), c.bound);
            QCOMPARE(f.toast()->text(), c.toast);
            if (!c.bound)
                QVERIFY(std::memcmp(&before, &dialog()->record().panes[c.window], sizeof before) == 0);
        }
        // Window 0 now shows the main stream from the third case.
        QCOMPARE(paneText(0), QStringLiteral("Lobby DVR - 3 - Main Stream"));
        // Window 7 stays bound in the 4-window split and is stored with the record.
        QVERIFY(dialog()->record().panes[7].bound);

        // A pane's Close button frees the window.
        CVideoAreaPort *area = dialog()->videoArea();
        // Button 0 on a window is its Close button.
        emit area->wndBtnClicked(area->GetWndHandleByNo(1), 0);
        QCOMPARE(paneText(1), QStringLiteral("Unbinding Channel"));
        QVERIFY(!dialog()->record().panes[1].bound);

        dialog()->onSave();
        const PYX_ProjectInfo got = stored(dialog()->record().id);
        // The record keeps the 4-window count, yet pane 7, outside the split, is stored bound to
        // channel 5.
        QCOMPARE(got.windowCount, 4);
        QVERIFY(got.panes[7].bound && got.panes[7].channel == 5);
        QVERIFY(!got.panes[1].bound);
    }

    void viewTakeover()
    {
        CGlobalLogic *logic = CGlobalLogic::Instance();
        QWidget surfaces[3];
        for (int i = 0; i < 3; ++i)
            QVERIFY(logic->createPlayWindow(4 * i, reinterpret_cast<void *>(surfaces[i].winId()), 0) > 0);
        QVERIFY(logic->startPreview(m_dvr, 1, 0, 0) > 0);
        QVERIFY(logic->startPreview(m_ipc, 0, 4, 1) > 0);
        QVERIFY(logic->startPreview(m_dvr, 1, 8, 1) > 0); // a duplicate is refused one by one
        // Advances the simulated clock and flushes, so the previews have settled before the view
        // is created.
        PYXSim_AdvanceClock(2000);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        // Creates a 9-window view named "Nine" from the live play windows.
        const int view = PYX_Client_CreateViewProject("Nine", 0, 9);
        QVERIFY2(view > 0, qPrintable(QString::number(view)));

        makePage();
        newProjectWith({});
        dialog()->bindChannel(3, m_dvr, 6, 0);
        edit("TourStayEdit")->setText(QStringLiteral("77"));
        // Taking over the view replaces the split and all bindings: the binding made on window 3
        // is cleared. Window 8 is left unbound, the duplicate's toast shows, and the stay time
        // typed earlier is kept.
        emit dialog()->deviceTree()->doubleClickedView(view);
        QCOMPARE(dialog()->videoArea()->GetPageWndNum(0), 9);
        QCOMPARE(paneText(0), QStringLiteral("Lobby DVR - 2 - Main Stream"));
        QCOMPARE(paneText(3), QStringLiteral("Unbinding Channel"));
        QCOMPARE(paneText(4), QStringLiteral("Gate IPC - Sub Stream"));
        QCOMPARE(paneText(8), QStringLiteral("Unbinding Channel"));
        QCOMPARE(f.toast()->text(), QStringLiteral("Channel has been binded!"));
        QCOMPARE(edit("TourStayEdit")->text(), QStringLiteral("77"));
        // An unknown view changes nothing.
        emit dialog()->deviceTree()->doubleClickedView(4242);
        QCOMPARE(dialog()->videoArea()->GetPageWndNum(0), 9);
    }

    void namesEditsAndRefusals()
    {
        const int lobby = storeTour("Lobby");
        const int hall = storeTour("Hall");
        makePage();

        // A new project named like a stored one; an apostrophe; an empty name the library refuses.
        const QList<QPair<QString, QString>> refused = {
            {QStringLiteral("Lobby"), QStringLiteral("Tour name already exist !")},
            {QStringLiteral("It's"), QStringLiteral("name can't contains American single quotes!")},
            {QString(), CGlobalLogic::errorText(-1)},
        };
        for (const auto &r : refused) {
            // Each refused name is tried on a fresh new project, bound to DVR channel 0 on the
            // main stream.
            newProjectWith({{int(m_dvr), 0, 0}});
            edit("TourNameEdit")->setText(r.first);
            f.toast()->clear();
            dialog()->onSave();
            QCOMPARE(f.toast()->text(), r.second);
            QVERIFY(dialog()->isVisible());
            // Every refusal keeps the library at the two stored projects.
            QCOMPARE(PYX_Client_GetTourProjectsCount(), 2);
        }

        // A scripted refusal of the append shows the error and adds no tile.
        PYXSim_ScriptResult("AppendTourProject", -1, 1);
        edit("TourNameEdit")->setText(QStringLiteral("Night"));
        // The spy shows the failed append emits no projectEdited, and the page gains no tile.
        QSignalSpy edited(dialog(), &CTourProjectConfig::projectEdited);
        dialog()->onSave();
        QCOMPARE(f.toast()->text(), CGlobalLogic::errorText(-1));
        QCOMPARE(edited.size(), 0);
        QCOMPARE(m_page->findChildren<CTourNodeWidget *>().size(), 2);
        QCOMPARE(m_page->tile(lobby)->title(), QStringLiteral("Lobby--Stay 20 S"));

        // Edit: a rename to another project's name is stored; a refused edit changes no tile.
        m_page->tile(hall)->picture()->click();
        QCOMPARE(dialog()->projectId(), hall);
        // On edit, a name another project already uses is accepted and stored.
        edit("TourNameEdit")->setText(QStringLiteral("Lobby"));
        dialog()->onSave();
        QCOMPARE(QByteArray(stored(hall).name), QByteArray("Lobby"));
        QCOMPARE(m_page->tile(hall)->title(), QStringLiteral("Lobby--Stay 20 S"));

        m_page->tile(lobby)->picture()->click();
        edit("TourNameEdit")->setText(QStringLiteral("Renamed"));
        // An edit result of 0 counts as a failure: its error text shows and the tile keeps its
        // title.
        PYXSim_ScriptResult("EditTourProject", 0, 1);
        dialog()->onSave();
        QCOMPARE(f.toast()->text(), CGlobalLogic::errorText(0));
        QCOMPARE(m_page->tile(lobby)->title(), QStringLiteral("Lobby--Stay 20 S"));
        QVERIFY(dialog()->isVisible());

        // A project the library lost is offered as a new one.
        PYX_Client_RemoveTourProject(lobby);
        // Asking to edit a removed project opens the dialog on a new one, with project id -1.
        m_page->onEditProject(lobby);
        QCOMPARE(dialog()->projectId(), -1);

        // 32 two-byte characters fill 64 bytes: the edit keeps 31 of them (63 bytes).
        edit("TourNameEdit")->clear();
        // Types 40 copies of an accented letter. Each takes two bytes, so only 31 fit the name
        // buffer with its terminating zero.
        for (int i = 0; i < 40; ++i)
            QTest::sendKeyEvent(QTest::Click, edit("TourNameEdit"), Qt::Key_E, QString(QChar(0x00e9)),
                                Qt::NoModifier);
        QCOMPARE(edit("TourNameEdit")->text().size(), 31);
    }

    void saveAndContinueAndRemoval()
    {
        makePage();
        newProjectWith({{int(m_dvr), 0, 0}});
        // Save and continue stores the project, then resets the dialog for the next new one: the
        // name becomes Project 2 and window 0 is freed.
        dialog()->onContinue();
        QVERIFY(dialog()->isVisible());
        QCOMPARE(dialog()->projectId(), -1);
        QCOMPARE(edit("TourNameEdit")->text(), QStringLiteral("Project 2"));
        QCOMPARE(paneText(0), QStringLiteral("Unbinding Channel"));
        QCOMPARE(m_page->findChildren<CTourNodeWidget *>().size(), 1);
        // The only tile belongs to the project just saved.
        const int id = m_page->findChild<CTourNodeWidget *>()->projectId();

        // Not while a tour runs.
        PYXSim_ScriptResult("IsTouring", 1, 1);
        // The first close is refused while a tour is reported running. The project and its tile
        // stay.
        m_page->tile(id)->onClose();
        QCOMPARE(f.toast()->text(), QStringLiteral("please stop tour first"));
        QVERIFY(m_page->tile(id));
        // The second close removes the tile and the stored project.
        m_page->tile(id)->onClose();
        QVERIFY(!m_page->tile(id));
        QCOMPARE(PYX_Client_GetTourProjectsCount(), 0);
    }
};

QTEST_MAIN(TestTourPages)
#include "tst_tourpages.moc"
