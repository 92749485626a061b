/*
 * Qt Test cases that drive the map page through an EMapFixture. They cover zoom steps, panning,
 * the thumbnail's rectangle and dots, a map whose coordinates lie at int's limits, the add-map
 * flow from the empty area, the picture chooser's start folder and icons, and the add-map dialog's
 * input checks. init sets up and opens the fixture and waits for the page to be exposed before
 * each test, and cleanup tears it down, so each test starts from a newly opened page. Widgets are
 * found by object name, and input arrives as real Qt events or as direct emissions of the
 * thumbnail's translateto signal.
 */
#include "emapfixture.h"
#include "tests/skinfiles.h"

#include "emap/ceditmapsources.h"
#include "emap/cemapteststeps.h"
#include "emap/cmappicturechooser.h"
#include "emap/cmappreviewframe.h"
#include "emap/cthumbnail.h"
#include "emap/mymimedata.h"

#include <QFileDialog>
#include <QScopeGuard>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsWidget>
#include <QScreen>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <limits>

// Zoom, pan and thumbnail geometry, the scene's margin around the picture, and the
// add-map dialog's checks.
class TestMapGeometry : public QObject
{
    Q_OBJECT

    EMapFixture f;

    // Returns nullptr if the view has no slider named "slider"; the tests use the result
    // unchecked.
    QSlider *slider() const { return f.view()->findChild<QSlider *>(QStringLiteral("slider")); }
    QToolButton *panel(const char *name) const
    {
        // Names used below are "up", "down", "left", "right", "larger" and "smaller".
        return f.view()->findChild<QToolButton *>(QString::fromLatin1(name));
    }

    void wheel(int delta)
    {
        // Aims a vertical wheel event at the viewport's middle. sendEvent delivers it
        // synchronously, so the zoom step can be read right after the call.
        QWidget *viewport = f.view()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        // The angle delta carries the amount, with 120 as one notch as in the zoomSteps rows; the
        // pixel delta is empty and the direction is not inverted.
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &event);
    }

private slots:
    void init()
    {
        // The page is shown and exposed before any test runs, so the viewport has a real size when
        // wheel() and the grabs use it.
        f.setUp();
        f.open();
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get(), ZUL_TRY_TIMEOUT));
    }
    void cleanup() { f.tearDown(); }

    void thumbnailGeometry_data()
    {
        // Each row gives a picture size, a zoom and a centre to translate to, and then the
        // expected rectangle size, offset and the scene point reported by a click in the
        // thumbnail's middle.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QSize>("rectangle");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QPoint>("clickMiddle");
        // Every row expects a click at the middle to report the picture's centre (1000,750 or
        // 1000,500), whatever the zoom and centre. In "wide picture", centre 0,0 puts the
        // rectangle partly outside, so the offset goes negative (-25,-18 for a 50x37 rectangle).
        QTest::newRow("zoom 2") << QSize(2000, 1500) << 2.0 << QPoint(1000, 750) << QSize(100, 75)
                                << QPoint(50, 38) << QPoint(1000, 750);
        // At zoom 0.5 the rectangle covers the whole 200x150 thumbnail and has no offset.
        QTest::newRow("whole map") << QSize(2000, 1500) << 0.5 << QPoint(1000, 750) << QSize(200, 150)
                                   << QPoint(0, 0) << QPoint(1000, 750);
        QTest::newRow("wide picture") << QSize(2000, 1000) << 4.0 << QPoint(0, 0) << QSize(50, 37)
                                      << QPoint(-25, -18) << QPoint(1000, 500);
    }

    void thumbnailGeometry()
    {
        QFETCH(QSize, picture);
        QFETCH(double, zoom);
        QFETCH(QPoint, centre);
        QFETCH(QSize, rectangle);
        QFETCH(QPoint, offset);
        QFETCH(QPoint, clickMiddle);
        QWidget host;
        CThumbnail thumb(&host);
        QPixmap map(picture);
        map.fill(Qt::darkGreen);
        thumb.setMapPixmap(map);
        thumb.scaled(zoom);
        thumb.translate(centre);
        QCOMPARE(thumb.corners().at(2), QPoint(rectangle.width(), rectangle.height()));
        QCOMPARE(thumb.offset(), offset);
        // Clicking the thumbnail's only tool button opens it to 201x151. The click at 100,75 below
        // then lands in its middle.
        thumb.findChild<QToolButton *>()->click();
        QCOMPARE(thumb.size(), QSize(201, 151));
        QSignalSpy chosen(&thumb, &CThumbnail::translateto);
        QTest::mouseClick(&thumb, Qt::LeftButton, {}, QPoint(100, 75));
        QCOMPARE(chosen.value(0).value(0).toPoint(), clickMiddle);
        // A null picture collapses it again.
        thumb.setMapPixmap(QPixmap());
        // With a null picture the thumbnail shrinks to 15x15, and a later zoom of 3 leaves the
        // ratio at 1.0.
        QCOMPARE(thumb.size(), QSize(15, 15));
        thumb.scaled(3);
        QCOMPARE(thumb.zoomRatio(), 1.0);
    }

    // Items far outside a small picture: the dots are held at int's ends, not wrapped.
    void thumbnailDotsOfFarItems()
    {
        QWidget host;
        CThumbnail thumb(&host);
        QPixmap map(QSize(1, 1));
        map.fill(Qt::darkGreen);
        thumb.setMapPixmap(map);
        QGraphicsWidget far;
        // At the thumbnail's scale of 200 per scene unit (a 1x1 picture, so "near" at x 1 becomes
        // dot x 200), these coordinates overflow int. The expected dots are held at INT_MAX and
        // INT_MIN.
        far.setPos(2147483647.0, -2147483647.0);
        QGraphicsWidget near;
        near.setPos(1, 0);
        QMap<QString, QGraphicsWidget *> items{{QStringLiteral("far"), &far},
                                               {QStringLiteral("near"), &near}};
        thumb.updateItems(items);
        QCOMPARE(thumb.dots(), QList<QPoint>({QPoint(2147483647, -2147483647 - 1), QPoint(200, 0)}));
        // There is nothing to compare here; translating to int's ends only has to finish.
        thumb.translate(2147483647, 2147483647);
    }

    // A map whose items, sub-map and own place lie at int's ends: shown, zoomed through
    // every step with the thumbnail open and drawn, moved past the ends by the panel and
    // the thumbnail, an alarm on a far camera opening its preview, and a camera dragged
    // past int's end. Centres and stored places are held at int's ends, the preview stays
    // on the screen.
    void mapAtIntsEnds()
    {
        // Three values on each axis give nine cameras, 7_0 to 7_8, with x in the outer loop. 7_4
        // is therefore the camera at 2147483647:2147483647.
        const QByteArray ends[] = {"-2147483648", "2147483647", "0"};
        QByteArray items;
        int channel = 0;
        for (const QByteArray &x : ends)
            for (const QByteArray &y : ends)
                items +=
                    "<Camera id=\"7_" + QByteArray::number(channel++) + "\" pos=\"" + x + ':' + y + "\"/>";
        const QByteArray picture =
            f.pictureIn(f.pictureFolder(), QStringLiteral("edge.png"), 40, 30).toUtf8();
        const QByteArray subMap =
            "<Map id=\"2\" pos=\"2147483647:-2147483648\" name=\"Far\" image=\"" + picture + "\"/>";
        f.writeMapFile("<MapInfo><Maps><Map id=\"1\" pos=\"-2147483648:2147483647\" name=\"Edge\" image=\""
                       + picture + "\">" + items + subMap + "</Map></Maps><NextMap id=\"3\"/></MapInfo>");
        f.open();
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get(), ZUL_TRY_TIMEOUT));
        f.show(QStringLiteral("Edge"));
        CMapScene *scene = f.view()->currentScene();
        QVERIFY(scene);
        // The ten items are the nine cameras plus the sub-map.
        QCOMPARE(scene->mapItems().size(), 10);
        CThumbnail *thumb = f.view()->thumbnail();
        // The thumbnail is opened first, so it is drawn at every zoom step.
        thumb->findChild<QToolButton *>()->click();
        // Runs steps 1, 10, 19 and so on up to 100: eleven steps, including both ends of the
        // slider.
        for (int step = 1; step <= 100; step += 9) {
            slider()->setValue(step);
            QVERIFY(!thumb->grab().isNull());
            QVERIFY(!f.view()->grab().isNull());
        }
        constexpr int kMax = std::numeric_limits<int>::max();
        constexpr int kMin = std::numeric_limits<int>::min();
        // Each move sets a start centre, presses a panel button and gives the expected centre.
        // Panel steps of 50 are held at int's ends, while the last row shows that "down" still
        // subtracts 50 from y at the top end.
        const struct
        {
            QPoint from;
            const char *button;
            QPoint centre;
        } moves[] = {{{kMax, kMax}, "up", {kMax, kMax}},
                     {{kMax, kMax}, "left", {kMax, kMax}},
                     {{kMin, kMin}, "down", {kMin, kMin}},
                     {{kMin, kMin}, "right", {kMin, kMin}},
                     {{kMin, kMax}, "down", {kMin, kMax - 50}}};
        for (const auto &m : moves) {
            // Sets the centre the same way a click in the thumbnail would.
            emit thumb->translateto(m.from);
            panel(m.button)->click();
            QCOMPARE(f.view()->centerPoint(), m.centre);
            QVERIFY(!thumb->grab().isNull());
        }

        // An alarm brings the far camera forward and opens its preview on the screen.
        const QString far = QStringLiteral("7_4");
        QCOMPARE(scene->findItem(far)->pos(), QPointF(kMax, kMax));
        // Although the camera lies at int's far end, the preview frame this alarm opens must fit
        // inside its screen's available area.
        f.view()->on_emapAlarm(far, 2, 1, 0, true);
        CMapPreviewFrame *frame = f.view()->previewFrame();
        QVERIFY(frame);
        QVERIFY(frame->screen()->availableGeometry().contains(frame->geometry()));
        f.view()->on_emapAlarm(far, 2, 0);

        // Dragged past int's end, the camera is stored at int's end.
        f.view()->setEditMode(true);
        // Builds scene mouse events carrying only a scene position and button state, and delivers
        // them synchronously to the scene.
        auto mouse = [scene](QEvent::Type type, const QPointF &at, Qt::MouseButtons held) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(at);
            event.setButton(Qt::LeftButton);
            event.setButtons(held);
            QCoreApplication::sendEvent(scene, &event);
        };
        // Presses at a fixed offset from the camera's position so that the press lands on the
        // item.
        const QPointF grip = scene->findItem(far)->pos() + QPointF(6, -8);
        mouse(QEvent::GraphicsSceneMousePress, grip, Qt::LeftButton);
        mouse(QEvent::GraphicsSceneMouseMove, grip + QPointF(5000, 5000), Qt::LeftButton);
        mouse(QEvent::GraphicsSceneMouseRelease, grip + QPointF(5000, 5000), Qt::NoButton);
        // In the scene the item may pass int's range (kMax + 5000 as a double), but its stored pos
        // attribute is held at 2147483647.
        QCOMPARE(scene->findItem(far)->pos(), QPointF(kMax + 5000.0, kMax + 5000.0));
        QCOMPARE(CMapDocument::attribute(f.label(scene, far)->element(), "pos"),
                 QStringLiteral("2147483647:2147483647"));
        // Zoomed in, the camera dragged through the view to int's other end: press and
        // release lie at int's opposite ends, and the centre moves by the whole distance,
        // held at int's end.
        QVERIFY(f.view()->zoomStep() > 50);
        emit thumb->translateto(QPoint(0, 0));
        // The move asks for int's minimum, yet the reply reports the camera still at int's
        // maximum. The view centre, started at 0,0, ends held at kMax,kMax.
        QCOMPARE(CEMapTestSteps::run(f.page.get(), QStringLiteral("move 7_4 -2147483648 -2147483648")),
                 QStringLiteral("emap moved 7_4 to 2147483647:2147483647"));
        QCOMPARE(f.view()->centerPoint(), QPoint(kMax, kMax));
        f.view()->setEditMode(false);
        // Stored item records take the form map id, "/Camera ", id, "@" and then x:y.
        QVERIFY(f.stored().items.contains(QStringLiteral("1/Camera 7_4@2147483647:2147483647")));

        // The sub-map's own place also lies at int's ends, and its thumbnail must still draw.
        f.show(QStringLiteral("Far"));
        QVERIFY(!thumb->grab().isNull());
    }

    // The empty map area says to right-click there and choose "Add Map": the menu opens
    // there with that choice, and the map chosen through it is a map of its own, shown.
    // With maps but none shown, the area says to choose one.
    void emptyAreaAddsMap()
    {
        QVERIFY(!f.view()->currentScene());
        QVERIFY(f.view()->emptyText().startsWith(QStringLiteral("No map yet. Right-click here")));
        const QString picture = f.picture(QStringLiteral("hall-source.png"));
        CMapPictureChooser::setAnswer([picture] { return picture; });
        QStringList offered;
        bool named = false;
        // Answers the menu, then the add-map dialog, from inside their loops.
        QTimer answer;
        // The right-click's menu and the dialog it opens each run their own event loop, which
        // blocks the test. This timer, polling every 10 ms, answers them from inside those loops.
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                // The menu's actions are recorded once; later ticks while it is still open do
                // nothing.
                if (!offered.isEmpty())
                    return;
                for (const QAction *a : menu->actions())
                    offered << a->text();
                menu->setActiveAction(menu->actions().value(0));
                // Chosen outside this timer, which answers the dialog the choice opens.
                QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
                return;
            }
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<CEditMapSources *>(w); dialog && dialog->isVisible()) {
                    // Stopped before OK is clicked, so no later tick reaches the dialog again.
                    answer.stop();
                    dialog->findChild<QLineEdit *>(QStringLiteral("mapName"))
                        ->setText(QStringLiteral("Hall"));
                    for (QPushButton *b : dialog->findChildren<QPushButton *>())
                        if (b->text() == QLatin1String("OK") && (named = true))
                            b->click();
                }
            }
        });
        answer.start(10);
        QWidget *area = f.view()->viewport();
        // The checks below run once this click returns, after the menu and the dialog have been
        // answered.
        QTest::mouseClick(area, Qt::RightButton, {}, area->rect().center());
        CMapPictureChooser::setAnswer(nullptr);
        QCOMPARE(offered, QStringList{QStringLiteral("Add Map")});
        QVERIFY(named);
        QVERIFY(f.view()->currentScene());
        QCOMPARE(f.view()->currentScene()->mapId(), QStringLiteral("1"));
        QVERIFY(f.row(QStringLiteral("Hall")) && !f.row(QStringLiteral("Hall"))->parent());
        // The new map is stored under its given name with a .png picture, not the source's file
        // name, and it has no items.
        QCOMPARE(f.stored().maps, QStringList{QStringLiteral("1:Hall:Hall.png")});
        QCOMPARE(f.stored().items, QStringList());

        // Reopened with a map present but none shown, the area shows the other hint.
        f.open();
        QVERIFY(!f.view()->currentScene());
        QVERIFY(f.view()->emptyText().startsWith(QStringLiteral("Click a map in the list")));
    }

    void zoomSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("step");
        // Buttons move one step and are held at 1 and 100. Wheel forward lowers the step and wheel
        // back raises it. A forward half notch (60) still moves a step, while a back half notch
        // does not.
        QTest::newRow("larger") << 50 << "larger" << 51;
        QTest::newRow("smaller") << 50 << "smaller" << 49;
        QTest::newRow("larger at 100") << 100 << "larger" << 100;
        QTest::newRow("smaller at 1") << 1 << "smaller" << 1;
        QTest::newRow("wheel forward") << 50 << "wheel 120" << 49;
        QTest::newRow("wheel back") << 50 << "wheel -120" << 51;
        QTest::newRow("half notch forward") << 50 << "wheel 60" << 49;
        QTest::newRow("half notch back") << 50 << "wheel -60" << 50;
        QTest::newRow("wheel back at 100") << 100 << "wheel -120" << 100;
        QTest::newRow("wheel forward at 1") << 1 << "wheel 120" << 1;
    }

    void zoomSteps()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, step);
        f.addMap(QStringLiteral("Plan"));
        slider()->setValue(start);
        QCOMPARE(f.view()->zoomStep(), double(start));
        const double before = f.view()->transform().m11();
        if (action == QLatin1String("larger") || action == QLatin1String("smaller"))
            panel(action.toLatin1().constData())->click();
        else
            wheel(action.section(QLatin1Char(' '), 1).toInt());
        QCOMPARE(f.view()->zoomStep(), double(step));
        // Each step multiplies the view's scale by 1.125. For example, 50 to 51 gives before ×
        // 1.125, and the held rows expect a factor of 1.
        QVERIFY(qFuzzyCompare(f.view()->transform().m11(), before * std::pow(1.125, step - start)));
    }

    void zoomWaitsForAPicture()
    {
        // No map: the slider moves alone and the step stays.
        slider()->setValue(60);
        // Without a map the slider moves but the view keeps step 50 at scale 1.
        QCOMPARE(f.view()->zoomStep(), 50.0);
        QCOMPARE(f.view()->transform().m11(), 1.0);
        f.addMap(QStringLiteral("Plan"), QStringLiteral("png"));
        slider()->setValue(52);
        // Two steps above 50 give 1.125² = 1.265625, and step 50 gives scale 1 again.
        QVERIFY(qFuzzyCompare(f.view()->transform().m11(), 1.265625));
        slider()->setValue(50);
        QVERIFY(qFuzzyCompare(f.view()->transform().m11(), 1.0));
    }

    void panelMovesTheCentreAndItemsKeepTheirSize()
    {
        f.page->onMapAdded(f.picture(QStringLiteral("big.png"), 1600, 1200), QStringLiteral("Big"));
        CMapScene *scene = f.view()->currentScene();
        // The scene rect is the 1600x1200 picture with a 500 margin on every side: origin
        // -500,-500, size 2600x2200.
        QCOMPARE(scene->sceneRect(), QRectF(-500, -500, 2600, 2200));
        QCOMPARE(f.view()->centerPoint(), QPoint(800, 600));
        const struct
        {
            const char *button;
            QPoint centre;
        } moves[] = {{"up", {800, 650}}, {"left", {850, 650}}, {"down", {850, 600}}, {"right", {800, 600}}};
        for (const auto &m : moves) {
            panel(m.button)->click();
            QCOMPARE(f.view()->centerPoint(), m.centre);
        }
        // The thumbnail chooses the centre.
        emit f.view()->thumbnail()->translateto(QPoint(300, 200));
        QCOMPARE(f.view()->centerPoint(), QPoint(300, 200));

        f.view()->setEditMode(true);
        QVERIFY(f.view()->dropChannel(QStringLiteral("7_0"), QPoint(300, 200)));
        QGraphicsWidget *item = scene->findItem(QStringLiteral("7_0"));
        // Gives the item's bounding rect size in viewport pixels.
        auto onScreen = [&] {
            return item->deviceTransform(f.view()->viewportTransform()).mapRect(item->boundingRect()).size();
        };
        const QSizeF before = onScreen();
        slider()->setValue(60);
        // Step 60 is ten steps up, so the scale is 1.125¹⁰ ≈ 3.25. The camera's on-screen size
        // must still not change.
        QVERIFY(f.view()->transform().m11() > 3);
        QCOMPARE(onScreen(), before);
    }

    // The chooser opens in the user's pictures folder (home without one) and its tool
    // buttons, under the skin's style sheet, give their icons the whole 16 x 16.
    void pictureChooserFolderAndIcons()
    {
        QVERIFY(copySkinFiles());
        loadSkin();
        applySkinStyle(qApp);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // Points HOME and the config folder at a temporary directory, so the start folder comes
        // from a known home. The scope guard restores both values and clears the style sheet even
        // when a check returns early.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
            qApp->setStyleSheet(QString());
        });
        // Canonical paths are compared because the temporary path may reach the same folder
        // through links.
        const QString canonicalHome = QFileInfo(home.path()).canonicalFilePath();
        // Without a Pictures folder the chooser starts in home; once one exists, it starts there.
        QCOMPARE(QFileInfo(CMapPictureChooser::startFolder()).canonicalFilePath(), canonicalHome);
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        QCOMPARE(QFileInfo(CMapPictureChooser::startFolder()).canonicalFilePath(),
                 canonicalHome + QStringLiteral("/Pictures"));

        const std::unique_ptr<QFileDialog> dialog = CMapPictureChooser::makeDialog(f.page.get());
        QCOMPARE(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(),
                 canonicalHome + QStringLiteral("/Pictures"));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), ZUL_TRY_TIMEOUT));
        // Each visible icon is replaced by a solid red 16x16. The bounding box of the red pixels
        // in the grab must be at least 16 each way, so the style sheet does not shrink the icon.
        QPixmap red(16, 16);
        red.fill(Qt::red);
        int checked = 0;
        for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
            if (!button->isVisible() || button->icon().isNull())
                continue;
            QIcon plain(red);
            plain.addPixmap(red, QIcon::Disabled); // back and forward start disabled
            button->setIcon(plain);
            const QImage image = button->grab().toImage();
            QRect drawn;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == QColor(Qt::red).rgb())
                        drawn |= QRect(x, y, 1, 1);
            QVERIFY2(drawn.width() >= 16 && drawn.height() >= 16,
                     qPrintable(QStringLiteral("%1: icon %2x%3 in %4x%5")
                                    .arg(button->objectName())
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(button->width())
                                    .arg(button->height())));
            ++checked;
        }
        // At least four visible tool buttons with icons must have been measured.
        QVERIFY(checked >= 4);
    }

    void addMapDialogChecks()
    {
        CEditMapSources dialog;
        QSignalSpy added(&dialog, &CEditMapSources::addMap);
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("mapName"));
        QPushButton *okButton = nullptr;
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == QLatin1String("OK"))
                okButton = b;
        QVERIFY(okButton);
        okButton->click();
        // An empty picture path is reported before an empty name, and neither emits addMap.
        QCOMPARE(f.toast(), QStringLiteral("The path of picture is empty!"));
        dialog.setPicturePath(f.picture(QStringLiteral("p.png")));
        okButton->click();
        QCOMPARE(f.toast(), QStringLiteral("The name of picture is empty!"));
        QCOMPARE(added.size(), 0);
        // Seventeen characters are typed but only the first sixteen are kept.
        QTest::keyClicks(name, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        QCOMPARE(name->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        okButton->click();
        QCOMPARE(added.size(), 1);
        // addMap's second argument carries the name.
        QCOMPARE(added.at(0).at(1).toString(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        MyMimeData empty;
        // A default-built MyMimeData still reports the "id" format but has no text.
        QVERIFY(empty.hasFormat(QStringLiteral("id")));
        QVERIFY(!empty.hasText());
    }
};

// Builds main for the test class. The moc include is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_MAIN(TestMapGeometry)
#include "tst_mapgeometry.moc"
