// Tour Config and Decoder in ZUL's main window on a real X server, each through its main
// flow against the default fleet, with pictures of the window saved next to the test.
#include "toursfixture.h"

#include "app/pageregistry.h"
#include "bridge/itemroles.h"
#include "mainwindow/cdevicetreeport.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"
#include "mainwindow/csplitstripport.h"
#include "mainwindow/cvideoareaport.h"
#include "liveview/qsubwidget.h"
#include "tests/scopedlanguage.h"
#include "tests/xvfbserver.h"
#include "tours/cdeccofingpanel.h"
#include "tours/cdecoderdisplaybox.h"
#include "tours/cdecoderitem.h"
#include "tours/ctourconfigwidget.h"
#include "tours/ctournodewidget.h"
#include "widgets/cmyfiltertreeview.h"
#include "widgets/ctournodewnd.h"
#include "tours/ctourprojectconfig.h"
#include "tours/eresizefocus.h"
#include "tours/qtvwallscene.h"
#include "tours/spreprogram.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardItemModel>
#include <QToolButton>

#include <memory>

namespace {

// Builds one scene mouse event and delivers it straight to the item with sendEvent, so no
// hit-testing picks the receiver. The event carries both the scene position and the same point
// mapped into the item's own coordinates.
void sceneMouse(QGraphicsScene *scene, QGraphicsItem *item, QEvent::Type type, QPointF at)
{
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(at);
    e.setPos(item->mapFromScene(at));
    // Press and release name the left button as the one that changed; a move changes none.
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    // The left button counts as held during the press and the move, and as released once the
    // release arrives.
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    scene->sendEvent(item, &e);
}

// Press, one move, then release, all on the same item. The item sees the whole drag as a single
// jump from `from` to `to`.
void dragItem(QGraphicsScene *scene, QGraphicsItem *item, QPointF from, QPointF to)
{
    sceneMouse(scene, item, QEvent::GraphicsSceneMousePress, from);
    sceneMouse(scene, item, QEvent::GraphicsSceneMouseMove, to);
    sceneMouse(scene, item, QEvent::GraphicsSceneMouseRelease, to);
}

} // namespace

// Each case gets a fresh device store with four devices from init() and a fresh main window.
// newWindow() can rebuild the window in the middle of a case, which stands in for a restart of the
// program.
class TestToursXvfb : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    // Owned here so that newWindow() and cleanup() can destroy the window before the page manager
    // is dropped.
    std::unique_ptr<CZULMainWidget> window;
    // Device ids returned by addDevice in init(). Some cases remove devices and re-add them under
    // other names, so these ids change within those cases.
    long m_dvr = 0, m_ipc = 0, m_fisheye = 0, m_decoder = 0;

    // Selects the function in the main window, then asks the manager for the page it built; the
    // result is null if no page was built. The synchronous repaint makes paint-time values exist
    // before the caller checks them, such as the shortened captions.
    QWidget *openPage(int id)
    {
        window->onSelectedFuction(id);
        QWidget *page = CFuncWidgetManager::Instance()->builtPage(id);
        if (page)
            page->repaint();
        return page;
    }
    // The old window goes first, then the manager's instance, so the new window builds its pages
    // anew under the current language and font. If the exposure wait fails, the failure is
    // recorded and only this helper returns; the caller goes on.
    void newWindow(const QSize &size = QSize(1280, 760))
    {
        window.reset();
        CFuncWidgetManager::UnInstance();
        window = std::make_unique<CZULMainWidget>(nullptr, Qt::FramelessWindowHint, false);
        window->setGeometry(QRect(QPoint(0, 0), size));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), ZUL_TRY_TIMEOUT));
    }
    // Each case loads the device store again: the page's trees hold the one group once.
    static void verifyOneGroupRow(CDecCofingPanel *page)
    {
        // Both trees, the decoder tree and the camera tree, must list exactly one top row, and
        // that row's IdRole must be 0.
        for (QAbstractItemView *tree : {static_cast<QAbstractItemView *>(page->decoderTree()),
                                        static_cast<QAbstractItemView *>(page->cameraTree())}) {
            QCOMPARE(tree->model()->rowCount(), 1);
            QCOMPARE(tree->model()->index(0, 0).data(IdRole).toInt(), 0);
        }
    }
    // Saves a grab of the widget beside the test binary and returns the path. A failed save is not
    // checked here; callers that need the file load it into a QImage and verify that the image is
    // not null.
    static QString shoot(QWidget *w, const QString &name)
    {
        const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        // Pending layout and paint events run first, so the grab shows the widget's current state.
        QCoreApplication::processEvents();
        w->grab().save(file);
        qInfo("screenshot: %s", qPrintable(file));
        return file;
    }

private slots:
    // Runs once for the whole test. The library comes first, then the skin, then the page
    // registry; openPage() relies on that registry.
    void initTestCase()
    {
        f.initLibrary();
        applySkinStyle(qApp);
        registerFunctionPages();
    }
    void init()
    {
        // The devices are added only after resetState() and the load, so every case starts from
        // the same four devices.
        f.resetState();
        CGlobalLogic::Instance()->loadLocalDevices(); // the group rows of the trees
        // Without a saved scheme file, each case starts with no decoder scheme. This is what lets
        // decoderMainFlow show that its own save was read back.
        QFile::remove(CMainIni::userFolder(QStringLiteral("admin")) + QStringLiteral("/DecoderXml.xml"));
        m_dvr = addDevice("192.0.2.10", "Lobby DVR");
        m_ipc = addDevice("192.0.2.31", "Gate IPC");
        m_fisheye = addDevice("192.0.2.32", "Hall Fisheye");
        m_decoder = addDevice("192.0.2.50", "Wall Decoder");
        // Lets the additions settle before any window is built from the store.
        advance();
        newWindow();
    }
    void cleanup()
    {
        // Same order as in newWindow(): the window first, then the manager's instance.
        window.reset();
        CFuncWidgetManager::UnInstance();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // The project dialog in each language in the program's font: its buttons apart, and an
    // unbound pane named by its state.
    void tourDialogInEachLanguage_data()
    {
        // One row per language; `unbound` is the caption that language gives a pane with no
        // channel.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("unbound");
        QTest::newRow("English") << "English"
                                 << "Unbinding Channel";
        QTest::newRow("German") << "German"
                                << "Kein Kanal";
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << "未绑定通道";
    }

    // Each language row rebuilds the window after switching language and font, so every label in
    // the dialog is laid out in that language.
    void tourDialogInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, unbound);
        // The language stays in force for the whole case, because `translated` lives until the
        // function returns.
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        applyProgramFont();
        newWindow();
        auto *page = qobject_cast<CTourConfigWidget *>(openPage(FunctionTourConfig));
        QVERIFY(page);
        CTourProjectConfig *dialog = page->projectDialog();
        page->findChild<QToolButton *>(QStringLiteral("AddTourNodeButton"))->click();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
        // Binds channel 0 of the recorder, so the dialog holds one bound pane alongside unbound
        // ones.
        emit dialog->deviceTree()->realPlay(m_dvr, 0, 0, 0);
        shoot(dialog, QStringLiteral("tours_dialog_%1.png").arg(language));

        // The dialog's buttons, left to right, each whole and apart from the next.
        QList<QToolButton *> buttons;
        // Only buttons with this object name that are visible are measured. Exactly three must
        // remain, in left-to-right order.
        for (QToolButton *b : dialog->findChildren<QToolButton *>(QStringLiteral("CommonToolButton")))
            if (b->isVisible())
                buttons << b;
        std::sort(buttons.begin(), buttons.end(),
                  [](QToolButton *a, QToolButton *b) { return a->x() < b->x(); });
        QCOMPARE(buttons.size(), 3);
        for (int i = 0; i < buttons.size(); ++i) {
            QToolButton *b = buttons.at(i);
            // A width below the size hint would cut off the translated label.
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            QVERIFY2(dialog->rect().contains(b->geometry()), qPrintable(b->text()));
            // right() is x + width - 1, so a gap greater than 6 leaves at least 6 empty pixels.
            // For example, a button at x 10 and 80 wide ends at 89, so the next one must start at
            // 96 or later.
            if (i > 0)
                QVERIFY2(b->x() - buttons.at(i - 1)->geometry().right() > 6,
                         qPrintable(QStringLiteral("\"%1\" ends at %2, \"%3\" starts at %4")
                                        .arg(buttons.at(i - 1)->text())
                                        .arg(buttons.at(i - 1)->geometry().right())
                                        .arg(b->text())
                                        .arg(b->x())));
        }
        CVideoAreaPort *area = dialog->videoArea();
        // The pane with window number 1 is left unbound by the single realPlay above, so it shows
        // the language's unbound caption.
        QCOMPARE(area->wndText(area->GetWndHandleByNo(1)), unbound);
        dialog->close();
    }

    void tourConfigMainFlow()
    {
        // A saved view of the live page to take over.
        CGlobalLogic *logic = CGlobalLogic::Instance();
        // winId() gives each widget a native window that the play windows can draw into. The
        // widgets live until the end of the case.
        QWidget surfaces[2];
        for (int i = 0; i < 2; ++i)
            QVERIFY(logic->createPlayWindow(i, reinterpret_cast<void *>(surfaces[i].winId()), 0) > 0);
        // Both previews run before the view project is created, so the saved view has live
        // channels to record.
        QVERIFY(logic->startPreview(m_fisheye, 0, 0, 0) > 0);
        QVERIFY(logic->startPreview(m_dvr, 3, 1, 1) > 0);
        advance();
        // The 0 and 4 arguments go to the client call unexplained. A positive result is the id of
        // the view that doubleClickedView loads later.
        const int view = PYX_Client_CreateViewProject("Entrance", 0, 4);
        QVERIFY(view > 0);

        auto *page = qobject_cast<CTourConfigWidget *>(openPage(FunctionTourConfig));
        QVERIFY(page && page->isVisible());
        CTourProjectConfig *dialog = page->projectDialog();

        // Add: three channels, then a second project from the saved view.
        page->findChild<QToolButton *>(QStringLiteral("AddTourNodeButton"))->click();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
        emit dialog->deviceTree()->realPlay(m_dvr, 0, 0, 0);
        emit dialog->deviceTree()->realPlay(m_ipc, 0, 1, 0);
        emit dialog->deviceTree()->realPlay(m_dvr, 2, 0, 0);
        // The split changes after the three channels are bound, so the first project is saved in
        // the 6-split.
        emit dialog->splitStrip()->changeWindowMode(6);
        shoot(dialog, QStringLiteral("tours_dialog.png"));
        dialog->findChild<QLineEdit *>(QStringLiteral("TourNameEdit"))
            ->setText(QStringLiteral("Lobby round"));
        // Saves the first project and keeps the dialog open for the next one, so the count is
        // already 1 here.
        dialog->onContinue();
        QCOMPARE(PYX_Client_GetTourProjectsCount(), 1);
        // Fills the dialog from the saved view. onSave() then stores the second project and closes
        // the dialog.
        emit dialog->deviceTree()->doubleClickedView(view);
        dialog->findChild<QLineEdit *>(QStringLiteral("TourNameEdit"))->setText(QStringLiteral("Entrance"));
        dialog->onSave();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(page->findChildren<CTourNodeWidget *>().size(), 2);

        // Edit the first: nine windows.
        CTourNodeWidget *first = page->findChildren<CTourNodeWidget *>().first();
        const int firstId = first->projectId();
        // Clicking a tile's picture reopens the dialog on that project. onSave() then rewrites the
        // project with the 9-split set on the next line.
        first->picture()->click();
        emit dialog->splitStrip()->changeWindowMode(9);
        dialog->onSave();
        QCOMPARE(page->tile(firstId)->title(), QStringLiteral("Lobby round--Stay 45 S"));
        window->repaint();
        // Loading the saved file back shows that the grab was written.
        const QImage shot(shoot(window.get(), QStringLiteral("tours_list.png")));
        QVERIFY(!shot.isNull());

        // Remove the second.
        const int second = page->findChildren<CTourNodeWidget *>().last()->projectId();
        // After the tile closes, the page no longer finds a tile for that id, and only the edited
        // project remains in the client.
        page->tile(second)->onClose();
        QVERIFY(!page->tile(second));
        QCOMPARE(PYX_Client_GetTourProjectsCount(), 1);
    }

    void decoderMainFlow()
    {
        auto *page = qobject_cast<CDecCofingPanel *>(openPage(FunctionDecoder));
        QVERIFY(page && page->isVisible());
        // When the scheme-name input dialog shows, this clicks its OK button, so the offered name
        // is accepted. The literal "OK" works because this case runs in the default language.
        OnceShown name([](QWidget *w) { return named(w, "BoxDialog_CInputDialog"); },
                       [](QWidget *w) {
                           for (QToolButton *b : w->findChildren<QToolButton *>())
                               if (b->text() == QLatin1String("OK"))
                                   b->click();
                       });
        page->onNewScheme();
        // The input dialog has to appear exactly once for each new scheme.
        QCOMPARE(name.ran, 1);

        // Drop the decoder, move it and make it larger.
        QTVWallScene *wall = page->wallScene();
        {
            // The mime data comes from the decoder tree's own model, in the same form a real drag
            // from the tree would carry. The events only borrow it, and unique_ptr frees it.
            std::unique_ptr<QMimeData> mime(CModelManager::Instance()
                                                ->getModel(DecoderTree)
                                                ->mimeData({deviceNode(DecoderTree, m_decoder)}));
            // Drag-enter is sent before the drop, in the order a real drag delivers them.
            for (QEvent::Type t : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDrop}) {
                QGraphicsSceneDragDropEvent e(t);
                e.setScenePos(QPointF(300, 200));
                e.setMimeData(mime.get());
                e.setProposedAction(Qt::CopyAction);
                QCoreApplication::sendEvent(wall, &e);
            }
        }
        CDecoderItem *item = wall->decoderItem(m_decoder);
        QVERIFY(item);
        // The item is selected before the drag, and the lookup below waits for one of its handles
        // to become visible.
        item->setSelected(true);
        dragItem(wall, item, QPointF(350, 240), QPointF(550, 340));
        QCoreApplication::processEvents();
        page->repaint();
        EResizeFocus *corner = nullptr;
        // Polls until one of the item's handles is visible and has position 3. The grip point is
        // taken from that handle.
        QTRY_VERIFY((corner = [item] {
            for (EResizeFocus *h : item->handles())
                if (h->position() == 3 && h->isVisible())
                    return h;
            return static_cast<EResizeFocus *>(nullptr);
        }()));
        const QPointF grip = corner->sceneBoundingRect().center();
        // The drag is sent to the item itself, starting at the handle's centre, and the expected
        // rectangle below is checked after it.
        dragItem(wall, item, grip, grip + QPointF(500, 300));
        // The origin 500,300 equals the drop point 300,200 plus the 200,100 move made earlier.
        QCOMPARE(page->currentScheme()->windows[0]->rect, QRect(500, 300, 600, 380));
        // The save button is found by its untranslated text, which this default-language case
        // shows.
        for (QToolButton *b : page->findChildren<QToolButton *>())
            if (b->text() == QLatin1String("save") && b->isVisible())
                b->click();
        shoot(window.get(), QStringLiteral("decoder_wall.png"));

        // The next start shows the same scheme.
        newWindow();
        page = qobject_cast<CDecCofingPanel *>(openPage(FunctionDecoder));
        QVERIFY(page);
        QVERIFY(page->wallScene()->decoderItem(m_decoder));
        // Reloading for the new window must not add a second group row to either tree.
        verifyOneGroupRow(page);
        QCOMPARE(page->currentScheme()->windows[0]->rect, QRect(500, 300, 600, 380));

        // Display box: Gate IPC dropped on a digital output, which is then previewed.
        page->onShowDecoderDisplay(m_decoder);
        CDecoderDisplayBox *box = page->displayBox();
        QVERIFY(QTest::qWaitForWindowExposed(box, ZUL_TRY_TIMEOUT));
        // Looks up, through its native handle, the widget behind output window 5 of the display
        // box. The drag events are sent to that widget.
        QWidget *surface = QWidget::find(WId(box->videoArea()->GetWndHandle(5)));
        QVERIFY(surface);
        {
            std::unique_ptr<QMimeData> mime(
                CModelManager::Instance()->getModel(SourceTree)->mimeData({deviceNode(SourceTree, m_ipc)}));
            // Drag-enter is sent before the drop on the output window, as in a real drag.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(surface, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(surface, &drop);
        }
        QCOMPARE(box->videoArea()->wndText(box->videoArea()->GetWndHandle(5)),
                 QStringLiteral("192.0.2.31:1"));
        // The same 325 passed here is the key that getPlayStatus is polled with below.
        QVERIFY(logic()->startPreview(m_decoder, 5, 325, 0) > 0);
        advance();
        QTRY_VERIFY([] {
            int status = 0;
            return CGlobalLogic::Instance()->getPlayStatus(325, &status) == 1 && status == 1;
        }());
        // Ten more steps of advance(100) run before the picture is taken.
        for (int i = 0; i < 10; ++i)
            advance(100);
        box->repaint();
        const QImage shot(shoot(box, QStringLiteral("decoder_box.png")));
        QVERIFY(!shot.isNull());
    }

    // Devices named by their cloud ids, which differ at their end: the tour dialog's panes of a
    // 4-split and the decoder's tile on the wall show them whole or without their middle, and
    // the decoder's output window leaves the page's buttons free.
    void namesKeepTheirEnds_data()
    {
        // Two languages times two sizes gives four rows, named like "German 1280x720".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char *language : {"German", "SimpChinese"})
            for (const QSize size : {QSize(1280, 720), QSize(1080, 720)})
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << size;
    }

    void namesKeepTheirEnds()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        applyProgramFont();
        // The recorder and the decoder are re-added under names that share a long beginning and
        // differ only at the end.
        QVERIFY(logic()->removeDevice(m_dvr) > 0);
        QVERIFY(logic()->removeDevice(m_decoder) > 0);
        m_dvr = addDevice("192.0.2.10", "5A1D000000000010");
        m_decoder = addDevice("192.0.2.50", "5A1D000000000050");
        advance();
        newWindow(size);
        // Turns "German" at 1080x720 into "German_1080x720", which goes into every picture's name.
        const QString tag = QStringLiteral("%1_%2x%3").arg(language).arg(size.width()).arg(size.height());

        // Tour dialog: channels 1 to 4 in the four panes, each caption whole.
        auto *tours = qobject_cast<CTourConfigWidget *>(openPage(FunctionTourConfig));
        QVERIFY(tours);
        CTourProjectConfig *dialog = tours->projectDialog();
        tours->findChild<QToolButton *>(QStringLiteral("AddTourNodeButton"))->click();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
        for (int channel = 0; channel < 4; ++channel)
            emit dialog->deviceTree()->realPlay(m_dvr, channel, 0, 0);
        // Uses the word the current language gives the stream, so the expected caption follows the
        // translation. The next check keeps the comparison from resting on an empty word.
        const QString mainStream = QCoreApplication::translate("CTourProjectConfig", "Main Stream");
        QCOMPARE(mainStream.isEmpty(), false);
        int panes = 0;
        for (QSubWidget *pane : dialog->findChildren<QSubWidget *>()) {
            // Only visible panes holding one of the re-added names count, so unbound panes are
            // skipped.
            if (!pane->isVisible() || !pane->text().startsWith(QLatin1String("5A1D")))
                continue;
            ++panes;
            // paneIndex() is zero-based while the caption numbers from 1. Pane 0 should read
            // "5A1D000000000010 - 1 - " followed by the stream word.
            QCOMPARE(pane->text(),
                     QStringLiteral("5A1D000000000010 - %1 - ").arg(pane->paneIndex() + 1) + mainStream);
            // In this 4-split every caption must show whole and fit its pane, so no tooltip is
            // set.
            QCOMPARE(pane->shownText(), pane->text());
            QVERIFY2(QFontMetrics(pane->shownTextFont()).horizontalAdvance(pane->shownText()) < pane->width(),
                     qPrintable(QStringLiteral("%1 in %2 px").arg(pane->shownText()).arg(pane->width())));
            QVERIFY(pane->toolTip().isEmpty());
        }
        QCOMPARE(panes, 4);
        shoot(dialog, QStringLiteral("names_tour_dialog_%1.png").arg(tag));
        dialog->close();

        // Decoder wall: the tile keeps the name's both ends, and names it whole in its tooltip
        // when it leaves out the middle.
        auto *page = qobject_cast<CDecCofingPanel *>(openPage(FunctionDecoder));
        QVERIFY(page && page->isVisible());
        // The OK text is looked up through the translator, since this case runs in German or
        // Chinese.
        OnceShown name([](QWidget *w) { return named(w, "BoxDialog_CInputDialog"); },
                       [](QWidget *w) {
                           for (QToolButton *b : w->findChildren<QToolButton *>())
                               if (b->text() == QCoreApplication::translate("CInputDialog", "OK"))
                                   b->click();
                       });
        page->onNewScheme();
        QCOMPARE(name.ran, 1);
        QTVWallScene *wall = page->wallScene();
        {
            std::unique_ptr<QMimeData> mime(CModelManager::Instance()
                                                ->getModel(DecoderTree)
                                                ->mimeData({deviceNode(DecoderTree, m_decoder)}));
            for (QEvent::Type t : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDrop}) {
                QGraphicsSceneDragDropEvent e(t);
                e.setScenePos(QPointF(100, 100));
                e.setMimeData(mime.get());
                e.setProposedAction(Qt::CopyAction);
                QCoreApplication::sendEvent(wall, &e);
            }
        }
        CDecoderItem *item = wall->decoderItem(m_decoder);
        QVERIFY(item);
        // The tile keeps the device's full name; only the text it shows may be shortened.
        QCOMPARE(item->name(), QStringLiteral("5A1D000000000050"));
        auto *view = page->findChild<QGraphicsView *>();
        QVERIFY(view);
        // The tile is scrolled into view and the viewport repainted, because the shown name is
        // only set once the tile is painted; QTRY_VERIFY waits for that.
        view->ensureVisible(item);
        view->viewport()->repaint();
        QTRY_VERIFY(!item->shownName().isEmpty());
        const QString shown = item->shownName();
        // Whether shortened or not, the shown name must keep both the shared beginning and the
        // differing end.
        QVERIFY2(shown.startsWith(QLatin1String("5A1D")) && shown.endsWith(QLatin1String("50")),
                 qPrintable(shown));
        // The shown name is either whole or shortened; a shortened one must carry the mark checked
        // here and give the full name in its tooltip.
        QVERIFY2(shown == item->name() || (shown.contains(QChar(0x2026)) && item->toolTip() == item->name()),
                 qPrintable(shown));
        // Within the tile's inner rectangle (its handles' width inside its edges) as the view shows it.
        const int inner = view->mapFromScene(item->sceneBoundingRect()).boundingRect().width() - 2 * 6;
        QVERIFY2(QFontMetrics(item->shownNameFont()).horizontalAdvance(shown) <= inner,
                 qPrintable(QStringLiteral("%1 in %2 px").arg(shown).arg(inner)));
        verifyOneGroupRow(page);
        shoot(window.get(), QStringLiteral("names_decoder_wall_%1.png").arg(tag));

        // Its output window lies over the wall, clear of every button of the page.
        page->onShowDecoderDisplay(m_decoder);
        CDecoderDisplayBox *box = page->displayBox();
        QVERIFY(QTest::qWaitForWindowExposed(box, ZUL_TRY_TIMEOUT));
        // Frame geometry is in global coordinates, so each button's rectangle is mapped to global
        // coordinates before the two are compared.
        const QRect boxArea = box->frameGeometry();
        bool save = false;
        for (QToolButton *b : page->findChildren<QToolButton *>()) {
            // Only visible buttons in the main window itself count, so buttons inside the display
            // box are skipped.
            if (!b->isVisible() || b->window() != window.get())
                continue;
            // Makes sure the translated save button was among the buttons checked, so the overlap
            // test cannot pass over an empty set.
            save = save || b->text() == QCoreApplication::translate("CDecCofingPanel", "save");
            const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
            QVERIFY2(!boxArea.intersects(at), qPrintable(b->text()));
        }
        QVERIFY(save);
        // A grab of the screen, not of one widget, so the picture shows the display box together
        // with the main window.
        QVERIFY(QGuiApplication::primaryScreen()
                    ->grabWindow(0, 0, 0, size.width(), size.height())
                    .save(QCoreApplication::applicationDirPath()
                          + QStringLiteral("/names_decoder_box_%1.png").arg(tag)));
        box->close();
    }

    // Panes bound to the channels of a recorder and to two cameras, each named by its cloud
    // id (the ids differ at their end), in every split of the tour dialog: each pane shows
    // its channel (a camera its id's end) within its width, no two panes show the same
    // text, and one cut short names itself whole in its tooltip. Pictures of the 9- and
    // 16-split are saved as pane_captions_<language>_<size>_<split>.png.
    void paneCaptionsTellTheirChannelsApart_data()
    {
        // Three languages times two sizes gives six rows.
        QTest::addColumn<QString>("language");
        // Spelled out in each row rather than taken from the translator, so a wrong translation
        // shows up as a mismatch.
        QTest::addColumn<QString>("mainStream"); // as the language writes it
        QTest::addColumn<QSize>("size");
        const QList<QPair<const char *, QString>> languages{{"English", QStringLiteral("Main Stream")},
                                                            {"German", QStringLiteral("Hauptstream")},
                                                            {"SimpChinese", QStringLiteral("主码流")}};
        for (const auto &[language, mainStream] : languages)
            for (const QSize size : {QSize(1280, 720), QSize(1080, 720)})
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << mainStream << size;
    }

    void paneCaptionsTellTheirChannelsApart()
    {
        QFETCH(QString, language);
        QFETCH(QString, mainStream);
        QFETCH(QSize, size);
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        applyProgramFont();
        // All three devices are re-added under names that differ only at their end, which makes
        // shortening the captions risky.
        for (long *device : {&m_dvr, &m_ipc, &m_fisheye})
            QVERIFY(logic()->removeDevice(*device) > 0);
        m_dvr = addDevice("192.0.2.10", "5A1D000000000010");
        m_ipc = addDevice("192.0.2.31", "5A1D000000000031");
        m_fisheye = addDevice("192.0.2.32", "5A1D000000000032");
        advance();
        newWindow(size);
        auto *tours = qobject_cast<CTourConfigWidget *>(openPage(FunctionTourConfig));
        QVERIFY(tours);
        CTourProjectConfig *dialog = tours->projectDialog();
        tours->findChild<QToolButton *>(QStringLiteral("AddTourNodeButton"))->click();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
        // Channels 1 to 7 of the recorder, then the two cameras, in the 9-split's panes.
        emit dialog->splitStrip()->changeWindowMode(9);
        // With pane 0 active, the map below assumes the nine realPlay calls fill panes 0 to 8 in
        // order.
        dialog->videoArea()->SetActiveWnd(0);
        QMap<int, QString> ends; // pane, what must show of its caption
        for (int channel = 0; channel < 7; ++channel) {
            emit dialog->deviceTree()->realPlay(m_dvr, channel, 0, 0);
            // For a recorder pane, the channel number with its separators must stay visible. For
            // example, index 2 must still show " - 3 - ".
            ends.insert(channel, QStringLiteral(" - %1 - ").arg(channel + 1));
        }
        emit dialog->deviceTree()->realPlay(m_ipc, 0, 0, 0);
        // A camera pane only has to keep its id's last two digits.
        ends.insert(7, QStringLiteral("31"));
        emit dialog->deviceTree()->realPlay(m_fisheye, 0, 0, 0);
        ends.insert(8, QStringLiteral("32"));
        const QString tag = QStringLiteral("%1_%2x%3").arg(language).arg(size.width()).arg(size.height());
        // Each split is checked in turn on the same bound panes. In the 4-split only panes 0 to 3
        // are visible.
        for (const int split : {4, 9, 16, 36, 64}) {
            emit dialog->splitStrip()->changeWindowMode(split);
            QCoreApplication::processEvents();
            QStringList shown;
            for (QSubWidget *pane : dialog->findChildren<QSubWidget *>()) {
                const int index = pane->paneIndex();
                if (!pane->isVisible() || !ends.contains(index))
                    continue;
                // Index 7 gives "5A1D000000000031 - " plus the stream word, and index 3 gives
                // "5A1D000000000010 - 4 - " plus the word.
                const QString whole =
                    index < 7 ? QStringLiteral("5A1D000000000010%1").arg(ends.value(index)) + mainStream
                              : QStringLiteral("5A1D0000000000%1 - ").arg(ends.value(index)) + mainStream;
                QCOMPARE(pane->text(), whole);
                const QString text = pane->shownText();
                const QString where = QStringLiteral("%1-split, pane %2: \"%3\" in %4 px")
                                          .arg(split)
                                          .arg(index + 1)
                                          .arg(text)
                                          .arg(pane->width());
                QVERIFY2(text.contains(ends.value(index)), qPrintable(where));
                // The shown text has to fit with 8 px to spare inside its pane.
                QVERIFY2(QFontMetrics(pane->shownTextFont()).horizontalAdvance(text) <= pane->width() - 8,
                         qPrintable(where));
                // An uncut caption has no tooltip; a cut one carries the whole caption.
                QCOMPARE(pane->toolTip(), text == whole ? QString() : whole);
                // No two panes may show the same text, even when both are shortened.
                QVERIFY2(!shown.contains(text), qPrintable(where));
                shown << text;
            }
            // The count equals the number of bound panes that are visible. That is 4 in the
            // 4-split and 9 in every larger one.
            QCOMPARE(shown.size(), qMin(split, 9));
            if (split == 9 || split == 16)
                shoot(dialog, QStringLiteral("pane_captions_%1_%2.png").arg(tag).arg(split));
        }
        dialog->close();
    }

private:
    // Shorthand for the logic singleton, used by the cases that add, remove and preview devices.
    static CGlobalLogic *logic() { return CGlobalLogic::Instance(); }
};

int main(int argc, char *argv[])
{
    // Runs the whole test class on an X server started for the run.
    return runTestOnXvfb<TestToursXvfb>(argc, argv);
}

#include "tst_toursxvfb.moc"
