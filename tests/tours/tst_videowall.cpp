// The video wall: decoders dropped from the decoder tree, moved and resized inside the
// wall through their outline, edit-mode rules, and the scheme records that follow.
#include "bridge/itemroles.h"
#include "tours/cdecoderitem.h"
#include "tours/eresizefocus.h"
#include "tours/qtvwallscene.h"
#include "tours/spreprogram.h"
#include "widgets/fancymessagebox.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// One row of the decoder tree as a drag carries it; wallDragOf stores each field under the role
// the scene reads.
struct Node
{
    long deviceId;
    int deviceType;
    int tree;
    QString name;
};

// The drag of the decoder tree, in the item-model format its view offers.
QMimeData *wallDragOf(const QList<Node> &nodes)
{
    // The model lives only in this function, but mimeData returns a new object that the caller
    // owns, and drop frees it after the events.
    QStandardItemModel model;
    QModelIndexList indexes;
    for (const Node &n : nodes) {
        auto *item = new QStandardItem(n.name);
        item->setData(n.name, NameRole);
        item->setData(qlonglong(n.deviceId), IdRole);
        item->setData(n.deviceType, TreeDeviceTypeRole);
        item->setData(n.tree, TreeIdRole);
        model.appendRow(item);
        indexes << item->index();
    }
    return model.mimeData(indexes);
}

// Drags the nodes over the wall and drops them at pos; whether the drop was taken.
bool drop(QGraphicsScene &scene, const QList<Node> &nodes, QPointF pos)
{
    std::unique_ptr<QMimeData> mime(wallDragOf(nodes));
    // Enter and move are sent before the drop, as in a real drag, and whether they are accepted is
    // not checked.
    for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove}) {
        QGraphicsSceneDragDropEvent e(type);
        e.setScenePos(pos);
        e.setMimeData(mime.get());
        e.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
        e.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(&scene, &e);
    }
    QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDrop);
    e.setScenePos(pos);
    e.setMimeData(mime.get());
    e.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    e.setProposedAction(Qt::CopyAction);
    // Starts unaccepted, so the returned value reflects only what the scene's drop handling
    // decided.
    e.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &e);
    return e.isAccepted();
}

void mouse(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type, QPointF scenePos,
           Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(scenePos);
    e.setPos(item->mapFromScene(scenePos));
    // Moves report the held button in buttons() and none in button(). A release reports its button
    // in button() and none held.
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    // Sent straight to the item, so the item gets the event whatever lies at scenePos.
    scene.sendEvent(item, &e);
}

// Presses at from, moves in two steps to to and releases there.
void dragWallItem(QGraphicsScene &scene, CDecoderItem *item, QPointF from, QPointF to)
{
    mouse(scene, item, QEvent::GraphicsSceneMousePress, from);
    // The midpoint step matters to outline checks. For example, a drag from (150,140) to (400,400)
    // passes (275,270).
    mouse(scene, item, QEvent::GraphicsSceneMouseMove, (from + to) / 2);
    mouse(scene, item, QEvent::GraphicsSceneMouseMove, to);
    mouse(scene, item, QEvent::GraphicsSceneMouseRelease, to);
}

// Returns nullptr when no handle has that position. Callers use the result directly, so the handle
// must exist.
EResizeFocus *handleAt(CDecoderItem *item, int position)
{
    for (EResizeFocus *h : item->handles())
        if (h->position() == position)
            return h;
    return nullptr;
}

// Id 7 is the id that placed() gives its window and that the tests look up with decoderItem(7).
const Node kWall{7, 3, DecoderTree, QStringLiteral("Wall Decoder")};

} // namespace

class TestVideoWall : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTVWallScene> m_scene;
    std::unique_ptr<QGraphicsView> m_view;
    // The record the scene loads and edits. Tests read its windows to see what each interaction
    // wrote.
    std::unique_ptr<sPreProgram> m_scheme;

    // A decoder on the wall at rect, editable and selected, its handles painted.
    CDecoderItem *placed(QRect rect)
    {
        auto *wnd = new sPreProgramWnd;
        wnd->deviceId = 7;
        wnd->name = QStringLiteral("Wall Decoder");
        wnd->rect = rect;
        m_scheme->windows << wnd;
        // The window is added to the record before loading, and edit mode is switched on only
        // after the load.
        m_scene->loadPreProgram(m_scheme.get());
        m_scene->setEditable(true);
        CDecoderItem *item = m_scene->decoderItem(7);
        item->setSelected(true);
        m_view->viewport()->update();
        // QTRY_VERIFY returns from its function on failure. The void lambda keeps that return out
        // of placed, which returns a pointer.
        [&] { QTRY_VERIFY(handleAt(item, 3)->isVisible()); }();
        return item;
    }

private slots:
    void init()
    {
        m_scheme = std::make_unique<sPreProgram>();
        m_scene = std::make_unique<QTVWallScene>();
        // The wall's bounds for every row. For example, a 100-wide rect at x 1890 grown by 50
        // would reach 2040, past 2000.
        m_scene->setSceneRect(0, 0, 2000, 1000);
        m_view = std::make_unique<QGraphicsView>(m_scene.get());
        m_view->resize(1040, 540);
        m_view->fitInView(m_scene->sceneRect());
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get(), ZUL_TRY_TIMEOUT));
    }

    void cleanup()
    {
        // The view goes first because it was built on the scene.
        m_view.reset();
        m_scene.reset();
        m_scheme.reset();
    }

    void dropsBecomeWindowsInEditModeOnly()
    {
        m_scene->loadPreProgram(m_scheme.get());
        // Outside edit mode: the toast and no window.
        FancyMessageBox::Instance()->clear();
        drop(*m_scene, {kWall}, QPointF(100, 100));
        QCOMPARE(FancyMessageBox::Instance()->text(), QStringLiteral("Not Edit Status!"));
        QVERIFY(m_scheme->windows.isEmpty());

        m_scene->setEditable(true);
        // Expected rect (1950,990,100,80): the drop point is truncated to int and the default size
        // is 100x80, even though this reaches past the 2000x1000 wall.
        QVERIFY(drop(*m_scene, {kWall}, QPointF(1950.7, 990.2)));
        QCOMPARE(m_scheme->windows.size(), 1);
        QCOMPARE(m_scheme->windows[0]->rect, QRect(1950, 990, 100, 80));
        QCOMPARE(m_scheme->windows[0]->name, QStringLiteral("Wall Decoder"));
        QCOMPARE(m_scene->decoderItem(7)->pos(), QPointF(1950, 990));
        QVERIFY(m_scene->decoderItem(7)->isEditable());

        // Refused: the same decoder again, a camera, a decoder of another tree.
        const QList<QList<Node>> refused = {
            {kWall},
            {{8, 2, SourceTree, QStringLiteral("Gate IPC")}},
            {{9, 3, SourceTree, QStringLiteral("Other")}},
        };
        // After each refused drop, the record and the scene each still hold one window.
        for (const QList<Node> &nodes : refused) {
            drop(*m_scene, nodes, QPointF(300, 300));
            QCOMPARE(m_scheme->windows.size(), 1);
            QCOMPARE(m_scene->decoderItems().size(), 1);
        }
        // Removed from the wall, it can come back.
        QVERIFY(m_scene->removeDecoder(7));
        // A second removal finds nothing for id 7 and reports false.
        QVERIFY(!m_scene->removeDecoder(7));
        QVERIFY(m_scheme->windows.isEmpty());
        QVERIFY(drop(*m_scene, {kWall}, QPointF(10, 20)));
        QCOMPARE(m_scheme->windows[0]->rect, QRect(10, 20, 100, 80));
    }

    void moveAndResizeStayInsideTheWall_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("handle"); // -1 moves the item
        QTest::addColumn<QPointF>("by");
        QTest::addColumn<QRect>("after");

        // Moving by (50,20) turns the origin (100,100) into (150,120).
        QTest::newRow("move") << QRect(100, 100, 100, 80) << -1 << QPointF(50, 20)
                              << QRect(150, 120, 100, 80);
        // Going to x -30 would leave the wall. The whole move is refused rather than clamped to 0.
        QTest::newRow("move past the left edge")
            << QRect(0, 10, 100, 80) << -1 << QPointF(-30, 0) << QRect(0, 10, 100, 80);
        // The bottom would reach 920+80+40=1040, past 1000, so the rect is unchanged.
        QTest::newRow("move past the bottom")
            << QRect(500, 920, 100, 80) << -1 << QPointF(0, 40) << QRect(500, 920, 100, 80);
        // Handle 3 grows width 100+40=140 and height 80+20=100.
        QTest::newRow("grow bottom right")
            << QRect(100, 100, 100, 80) << 3 << QPointF(40, 20) << QRect(100, 100, 140, 100);
        // 100-68=32 and 80-48=32, the smallest size the row accepts.
        QTest::newRow("shrink to the least")
            << QRect(100, 100, 100, 80) << 3 << QPointF(-68, -48) << QRect(100, 100, 32, 32);
        // The outline keeps its last rectangle that was large enough.
        QTest::newRow("below the least")
            << QRect(100, 100, 100, 80) << 7 << QPointF(80, 0) << QRect(140, 100, 60, 80);
        // Handle 7 moves the top-left corner: 100-20=80 and 100-10=90, and the size becomes
        // 120x90.
        QTest::newRow("top left moves the corner")
            << QRect(100, 100, 100, 80) << 7 << QPointF(-20, -10) << QRect(80, 90, 120, 90);
        // The right edge would be 1890+150=2040. Past 2000, so the resize is refused.
        QTest::newRow("grow past the right edge")
            << QRect(1890, 100, 100, 80) << 2 << QPointF(50, 0) << QRect(1890, 100, 100, 80);
    }

    void moveAndResizeStayInsideTheWall()
    {
        QFETCH(QRect, start);
        QFETCH(int, handle);
        QFETCH(QPointF, by);
        QFETCH(QRect, after);
        CDecoderItem *item = placed(start);
        // A move presses at item point (50,40), the centre of each move row's 100x80 rect. A
        // resize presses at the centre of the handle.
        const QPointF from = handle < 0 ? item->mapToScene(QPointF(50, 40))
                                        : handleAt(item, handle)->sceneBoundingRect().center();
        // The two-step drag is what "below the least" relies on. Handle 7 passes x 140 (width 60),
        // then x 180 (width 20, under 32), and the outline keeps 140.
        dragWallItem(*m_scene, item, from, from + by);
        QCOMPARE(m_scheme->windows[0]->rect, after);
        QCOMPARE(item->pos(), QPointF(after.topLeft()));
        QCOMPARE(item->boundingRect().size(), QSizeF(after.size()));
        // After the release no outline remains.
        QVERIFY(!item->outline());
    }

    void outsideEditModeNothingMovesButClicksReport()
    {
        CDecoderItem *item = placed(QRect(100, 100, 100, 80));
        // placed switched edit mode on. Switching it off here means the drag must leave the rect
        // as it was.
        m_scene->setEditable(false);
        QSignalSpy right(m_scene.get(), &QTVWallScene::rightClicked);
        QSignalSpy twice(m_scene.get(), &QTVWallScene::doubleClicked);
        // (150,140) is the item's centre: 100+50 and 100+40.
        dragWallItem(*m_scene, item, QPointF(150, 140), QPointF(400, 400));
        QCOMPARE(m_scheme->windows[0]->rect, QRect(100, 100, 100, 80));
        mouse(*m_scene, item, QEvent::GraphicsSceneMousePress, QPointF(150, 140), Qt::RightButton);
        mouse(*m_scene, item, QEvent::GraphicsSceneMouseRelease, QPointF(150, 140), Qt::RightButton);
        mouse(*m_scene, item, QEvent::GraphicsSceneMouseDoubleClick, QPointF(150, 140));
        QCOMPARE(right.size(), 1);
        // The right click reports the decoder's id as its first argument.
        QCOMPARE(right[0][0].toLongLong(), 7LL);
        QCOMPARE(twice.size(), 1);
        // Handles show only on a selected item in edit mode.
        m_view->viewport()->update();
        // The item is still selected from placed, yet its handles hide once edit mode is off. A
        // repaint is needed, hence the update and the retry.
        QTRY_VERIFY(!handleAt(item, 3)->isVisible());
    }

    void coloursFollowTheConnectionState()
    {
        CDecoderItem *item = placed(QRect(100, 100, 100, 80));
        QCOMPARE(item->fillColor(), CDecoderItem::kOnlineColor);
        m_scene->onDeviceDisconnect(7);
        QCOMPARE(item->fillColor(), CDecoderItem::kOfflineColor);
        // No item has id 99. Nothing is checked for this call, and the next call brings 7 back
        // online.
        m_scene->onDeviceDisconnect(99); // not on the wall
        m_scene->onDeviceConnect(7);
        QCOMPARE(item->fillColor(), CDecoderItem::kOnlineColor);
    }

    void secondWindowOfADecoderStaysInTheRecord()
    {
        // Two windows for the same decoder, at x 100 and x 400.
        for (int i = 0; i < 2; ++i) {
            auto *wnd = new sPreProgramWnd;
            wnd->deviceId = 7;
            wnd->rect = QRect(100 + 300 * i, 100, 100, 80);
            m_scheme->windows << wnd;
        }
        m_scene->loadPreProgram(m_scheme.get());
        // Only one item is made, at the first window's position. The second window stays in the
        // record.
        QCOMPARE(m_scene->decoderItems().size(), 1);
        QCOMPARE(m_scene->decoderItem(7)->pos(), QPointF(100, 100));
        QCOMPARE(m_scheme->windows.size(), 2);
        // Clearing the scene drops its items but leaves the record's windows.
        m_scene->clear();
        QVERIFY(m_scene->decoderItems().isEmpty());
        QCOMPARE(m_scheme->windows.size(), 2);
    }

    // A window from the file spanning all of int: its item is measured without overflow.
    void windowsSpanningAllOfInt()
    {
        auto *wnd = new sPreProgramWnd;
        wnd->deviceId = 8;
        // Left is -2^31 and right is 2^31-1. The width, right-left+1, is 2^32, which no int holds.
        // The height is 2^31-1-0+1 = 2^31.
        wnd->rect.setCoords(-2147483647 - 1, 0, 2147483647, 2147483647);
        m_scheme->windows << wnd;
        m_scene->loadPreProgram(m_scheme.get());
        const CDecoderItem *item = m_scene->decoderItem(8);
        QVERIFY(item);
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 4294967296.0, 2147483648.0));
        // The item's position is the window's left and top.
        QCOMPARE(item->pos(), QPointF(-2147483648.0, 0));
    }
};

// Builds the application and runs each private slot, calling init before each test and cleanup
// after it.
QTEST_MAIN(TestVideoWall)
#include "tst_videowall.moc"
