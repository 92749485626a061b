/*
 * Drives CKalendoDeviceSetWidget, where channels become tiles either through the device tree's
 * addDeviceToKalendo signal or through a drop of "device_channel" bytes on the tile area's
 * viewport. Each accepted add is written to the library's store at once. The tests therefore
 * compare the tiles, rendered as "slot:device:channel", with f.storedSlots() after every step. A
 * refusal must leave both unchanged and show an exact toast. Removing a tile drops it and the
 * channel's week plan right away but keeps the stored slot until Save renumbers all slots. init
 * resets the fixture's device fleet and opens a fresh, exposed 1000×600 page.
 */
#include "kalendofixture.h"

#include "app/pageregistry.h"
#include "liveview/cdevicetreewidget.h"
#include "schedule/ckalendodevicesetitem.h"
#include "schedule/ckalendodevicesetwidget.h"
#include "schedule/cscrollarea.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QToolButton>

// The Device Set tab: channels entered from the tree and by drop, the refusals, removal
// and the renumbering Save, read back from the library's store.
class TestKalendoDeviceSet : public QObject
{
    Q_OBJECT

    KalendoFixture f;
    // Owned here and replaced in each init, so no tiles carry over between tests.
    std::unique_ptr<CKalendoDeviceSetWidget> m_page;

    // qobject_cast gives null if the tree is of another type; registerFunctionPages in
    // initTestCase is what supplies a CDeviceTreeWidget.
    CDeviceTreeWidget *tree() const { return qobject_cast<CDeviceTreeWidget *>(m_page->deviceTree()); }

    void add(long device, int channel)
    {
        // Emits the tree's signal directly, as a user's pick would. The tile text comes from the
        // fleet's device name, not from this "x".
        emit tree()->addDeviceToKalendo(device, channel, QStringLiteral("x"));
    }

    // The payload is "<device id>_<channel>", and channel -1 asks for the whole device. The drag
    // enter must be accepted, or the MIME type would not be taken by the area.
    void drop(const QByteArray &payload)
    {
        QMimeData mime;
        mime.setData(QLatin1String(CScrollArea::kMimeType), payload);
        QWidget *target = m_page->tileArea()->viewport();
        const QPointF at(20, 20);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Uses the same "slot:device:channel" form as storedSlots, so the two lists can be compared
    // directly.
    QStringList tiles() const
    {
        QStringList out;
        for (const CKalendoDeviceSetItem *t : m_page->tiles())
            out << QStringLiteral("%1:%2:%3")
                       .arg(t->info().slot)
                       .arg(t->info().deviceId)
                       .arg(t->info().channel);
        return out;
    }

    QToolButton *closeButton(int tile) const
    {
        return m_page->tiles().at(tile)->findChild<QToolButton *>(QStringLiteral("TabCloseButton"));
    }

    // Hiding and showing again makes the page list its tiles afresh; the Save test expects them to
    // match the store.
    void showAgain()
    {
        m_page->hide();
        m_page->show();
    }

private slots:
    void initTestCase()
    {
        f.init();
        // The program's makers, the live view's device tree among them.
        registerFunctionPages();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void init()
    {
        f.resetFleet();
        m_page = std::make_unique<CKalendoDeviceSetWidget>();
        m_page->resize(1000, 600);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get(), ZUL_TRY_TIMEOUT));
    }
    void cleanup() { m_page.reset(); }

    void channelsFromTreeAndDropAreStoredAtOnce()
    {
        // Slots are numbered from 1 in order of arrival: the tree add takes slot 1 and the drop
        // takes slot 2.
        add(f.big, 3);
        drop(QByteArray::number(qlonglong(f.gate)) + "_0");
        QCOMPARE(tiles(),
                 (QStringList{QStringLiteral("1:%1:3").arg(f.big), QStringLiteral("2:%1:0").arg(f.gate)}));
        QCOMPARE(f.storedSlots(), tiles());
        const QStringList texts = {m_page->tiles().at(0)->findChild<QLabel *>()->text(),
                                   m_page->tiles().at(1)->findChild<QLabel *>()->text()};
        QVERIFY2(texts.at(0).startsWith(QLatin1String("Big NVR:")), qPrintable(texts.at(0)));
        QVERIFY2(texts.at(1).startsWith(QLatin1String("Gate IPC:")), qPrintable(texts.at(1)));
        // A new page reads the same tiles back.
        m_page = std::make_unique<CKalendoDeviceSetWidget>();
        m_page->show();
        QCOMPARE(tiles(), f.storedSlots());
        QCOMPARE(tiles().size(), 2);
    }

    // The toast texts are compared exactly, double space and odd punctuation included.
    void refusals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("toast");
        QTest::newRow("offline by tree") << "offline-tree"
                                         << "Device is  not login,.And can not add.";
        QTest::newRow("offline by drop") << "offline-drop"
                                         << "Device is  not login,.And can not add.";
        QTest::newRow("same channel again") << "duplicate"
                                            << "This device's id has added.";
        QTest::newRow("37th channel") << "limit"
                                      << "Max record plan channel number.";
        QTest::newRow("unknown device dropped") << "unknown"
                                                << "Device is not existing.";
    }

    void refusals()
    {
        QFETCH(QString, action);
        QFETCH(QString, toast);
        add(f.big, 0);
        // Fills the big device's channels up to kMaxChannels, so the gate add below is one over
        // the limit.
        if (action == QLatin1String("limit"))
            for (int c = 1; c < CKalendoDeviceSetWidget::kMaxChannels; ++c)
                add(f.big, c);
        const QStringList before = tiles();
        const QStringList stored = f.storedSlots();
        // Cleared so that toastText reports only what the refused action shows.
        f.toast()->clear();
        if (action == QLatin1String("offline-tree"))
            add(f.off, 0);
        else if (action == QLatin1String("offline-drop"))
            drop(QByteArray::number(qlonglong(f.off)) + "_1");
        else if (action == QLatin1String("duplicate"))
            drop(QByteArray::number(qlonglong(f.big)) + "_0");
        else if (action == QLatin1String("limit"))
            add(f.gate, 0);
        else
            drop("9999_0");
        QCOMPARE(f.toastText(), toast);
        QCOMPARE(tiles(), before);
        QCOMPARE(f.storedSlots(), stored);
    }

    void wholeDeviceDropStopsAtTheLimit()
    {
        // With 30 slots taken, a whole-device drop of the small device has six slots left. The
        // tiles end at slot 36 on its channel 5, so channels 0 to 5 went in and the rest were
        // refused with the limit toast.
        for (int c = 0; c < 30; ++c)
            add(f.big, c);
        {
            // Answer 0 is Yes. The scope ends the answerer before the second part sets its own.
            BoxAnswerer yes(0);
            drop(QByteArray::number(qlonglong(f.small)) + "_-1");
            QCOMPARE(yes.texts,
                     QStringList{QStringLiteral("Do you want to add all channel of this device?")});
        }
        QCOMPARE(tiles().size(), 36);
        QCOMPARE(tiles().last(), QStringLiteral("36:%1:5").arg(f.small));
        QCOMPARE(f.toastText(), QStringLiteral("Max record plan channel number."));
        QCOMPARE(f.storedSlots().size(), 36);

        // "No" adds nothing.
        m_page->onRemoveDevice(f.small, 5, 0);
        BoxAnswerer no(1);
        drop(QByteArray::number(qlonglong(f.gate)) + "_-1");
        QCOMPARE(no.answered, 1);
        QCOMPARE(tiles().size(), 35);
    }

    void removalAndSaveRenumberTheStore()
    {
        for (int c = 0; c < 5; ++c)
            add(f.big, c);
        // Closes the tile of the big device's channel 1.
        closeButton(1)->click();
        QCOMPARE(tiles().size(), 4);
        // The store keeps the slot until Save; the channel's week plan goes at once.
        QCOMPARE(f.storedSlots().size(), 5);
        // The week plan is removed on close, once, without waiting for Save.
        QCOMPARE(f.calls(QStringLiteral("RemoveKalendoTime")).size(), 1);
        // Clears the call journal, so the AddKalendoDevice count below covers only Save.
        PYXSim_JournalClear();
        buttonByText(m_page.get(), QStringLiteral("Save"))->click();
        QCOMPARE(f.toastText(), QStringLiteral("Save Success"));
        const QString b = QString::number(f.big);
        // The gap left by channel 1 is closed: channels 2 to 4 move up to slots 2 to 4.
        QCOMPARE(f.storedSlots(),
                 (QStringList{"1:" + b + ":0", "2:" + b + ":2", "3:" + b + ":3", "4:" + b + ":4"}));
        // The first tile is not sent again; three moved tiles and 32 empty slots are.
        QCOMPARE(f.calls(QStringLiteral("AddKalendoDevice")).size(), 3 + 32);
        // The shown tiles must still match the renumbered store after a reload.
        showAgain();
        QCOMPARE(tiles(), f.storedSlots());
    }

    void saveFailureIsReported()
    {
        add(f.big, 0);
        add(f.big, 1);
        // Removing slot 1 makes channel 1 move up, so Save has a slot to send.
        m_page->onRemoveDevice(f.big, 0, 0);
        // AddKalendoDevice is scripted to return -1, and that code appears in the toast.
        PYXSim_ScriptResult("AddKalendoDevice", -1, 1);
        buttonByText(m_page.get(), QStringLiteral("Save"))->click();
        QCOMPARE(f.toastText(), QStringLiteral("Save Fail nRet=-1"));
    }

    void layoutColumnsFollowTheWidth()
    {
        // Without tiles the container keeps only its fixed 20 px height.
        QCOMPARE(m_page->tileContainer()->height(), 20);
        for (int c = 0; c < 7; ++c)
            add(f.big, c);
        const int desktop = m_page->screen()->geometry().width();
        // Widths are taken relative to the screen so the test holds on any desktop. Four columns
        // make a container 780 wide, and seven tiles take two rows: 2 × 140 plus fixed margins.
        m_page->resize(desktop - 400, 600);
        QTRY_COMPARE(m_page->columnCount(), 4);
        QCOMPARE(m_page->tileContainer()->size(), QSize(780, 2 * 140 + 20 + 40));
        m_page->resize(desktop - 200, 600);
        // With six columns the seventh tile, index 6, wraps to row 1, column 0.
        QTRY_COMPARE(m_page->columnCount(), 6);
        QCOMPARE(m_page->tileContainer()->size(), QSize(1160, 2 * 140 + 20 + 40));
        auto *grid = static_cast<QGridLayout *>(m_page->tileContainer()->layout());
        int row = -1, column = -1, span = 0;
        grid->getItemPosition(grid->indexOf(m_page->tiles().at(6)), &row, &column, &span, &span);
        QCOMPARE(QPoint(column, row), QPoint(0, 1));
    }
};

QTEST_MAIN(TestKalendoDeviceSet)
#include "tst_kalendodeviceset.moc"
