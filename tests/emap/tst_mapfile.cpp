#include "emapfixture.h"

#include "core/csavecheck.h"
#include "emap/cemapteststeps.h"
#include "emap/cmappicturechooser.h"
#include "emap/cmappictures.h"
#include "platform/cregularfile.h"

#include "tests/mount.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <sys/stat.h>
#include <unistd.h>

// map.xml and the maps folder after each step of adding and removing maps, and the
// damaged files a user folder may hold: nothing outside the folder is touched and
// nothing stored is lost.
class TestMapFile : public QObject
{
    Q_OBJECT

    EMapFixture f;

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // The live view's device tree, handed to the page, reaches it by its signals: a click on
    // a map's row shows that map.
    void deviceTreeReachesThePage()
    {
        f.open();
        f.addMap(QStringLiteral("A"));
        f.addMap(QStringLiteral("B"));
        QCOMPARE(f.view()->currentScene()->mapId(), QStringLiteral("2"));
        auto *tree = f.page->findChild<QTreeView *>(QStringLiteral("EMapTree"));
        QVERIFY(tree);
        QVERIFY(QMetaObject::invokeMethod(tree, "leftClicked",
                                          Q_ARG(QModelIndex, f.row(QStringLiteral("A"))->index())));
        QCOMPARE(f.view()->currentScene()->mapId(), QStringLiteral("1"));
    }

    void newUserGetsFileFolderAndGrowingIds()
    {
        f.open();
        TiXmlDocument doc;
        QVERIFY(CMapDocument::load(doc, f.mapFile()));
        const TiXmlElement *root = doc.RootElement();
        QCOMPARE(QString::fromLatin1(root->Value()), QStringLiteral("MapInfo"));
        QVERIFY(root->FirstChildElement("Maps") && !root->FirstChildElement("Maps")->FirstChildElement());
        QCOMPARE(f.stored().nextMap, QStringLiteral("1"));
        QVERIFY(QFileInfo(f.pictureFolder()).isDir());
        QCOMPARE(f.mapList()->rowCount(), 0);
        QVERIFY(f.page->findChild<QCheckBox *>(QStringLiteral("checkBoxShowPriviewWhenAlarm"))->isChecked());

        // The map file is the user's data: saved owner-only, whatever the umask lets through.
        const mode_t umask = ::umask(022);
        f.addMap(QStringLiteral("A"));
        ::umask(umask);
        QCOMPARE(QFileInfo(f.mapFile()).permissions()
                     & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        f.addMap(QStringLiteral("B"));
        f.addMap(QStringLiteral("C"), QStringLiteral("jpg"));
        EMapFixture::Stored s = f.stored();
        QCOMPARE(s.maps, QStringList({"1:A:A.png", "2:B:B.png", "3:C:C.jpg"}));
        QCOMPARE(s.nextMap, QStringLiteral("4"));
        QCOMPARE(f.pictures(), QStringList({"A.png", "B.png", "C.jpg"}));
        // The new map is shown and its row selected.
        QCOMPARE(f.view()->currentScene()->mapId(), QStringLiteral("3"));

        // Removing B and adding D: ids are never reused.
        f.show(QStringLiteral("B"));
        f.page->onRemove();
        f.addMap(QStringLiteral("D"));
        s = f.stored();
        QCOMPARE(s.maps, QStringList({"1:A:A.png", "3:C:C.jpg", "4:D:D.png"}));
        QCOMPARE(s.nextMap, QStringLiteral("5"));
        QCOMPARE(f.pictures(), QStringList({"A.png", "C.jpg", "D.png"}));

        // A restart reads the same maps.
        f.open();
        QCOMPARE(f.mapList()->rowCount(), 3);
        QCOMPARE(f.view()->mapIds(), QStringList({"1", "3", "4"}));

        // A copied picture is the user's data: owner-only, though the operator's file is not.
        const QString open = f.picture(QStringLiteral("open.png"));
        QVERIFY(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));
        f.page->onMapAdded(open, QStringLiteral("Open"));
        QCOMPARE(QFileInfo(f.pictureFolder() + QStringLiteral("/Open.png")).permissions()
                     & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void refusedNamesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("subMap");
        QTest::addColumn<QString>("toast");
        const QString badName = QStringLiteral("FileName error, can not contain .[ ]%/\\*?<>|");
        QTest::newRow("top-level name used") << "Floor 1"
                                             << "png" << false << "Map name is exist!";
        QTest::newRow("sub-map picture exists") << "Room"
                                                << "png" << true << "File is Exist!";
        QTest::newRow("slash") << "a/b"
                               << "png" << false << badName;
        QTest::newRow("dot dot") << ".."
                                 << "png" << false << badName;
        QTest::newRow("parent path") << "../../x"
                                     << "png" << false << badName;
        QTest::newRow("dot") << "level.one"
                             << "png" << false << badName;
        QTest::newRow("control character") << "a\tb"
                                           << "png" << false << badName;
        QTest::newRow("wildcard") << "a*"
                                  << "png" << false << badName;
    }

    void refusedNamesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(bool, subMap);
        QFETCH(QString, toast);
        f.open();
        f.addMap(QStringLiteral("Floor 1"));
        f.addSubMap(QStringLiteral("Room"), QPoint(300, 40));
        f.show(QStringLiteral("Floor 1"));
        const EMapFixture::Stored before = f.stored();
        const QStringList picturesBefore = f.pictures();
        const QStringList outside = QDir(f.userFolder() + QStringLiteral("/..")).entryList(QDir::AllEntries);
        const int rows = f.mapList()->rowCount();
        FancyMessageBox::Instance()->clear();

        if (subMap)
            f.addSubMap(name, QPoint(10, 10), suffix);
        else
            f.addMap(name, suffix);

        QCOMPARE(f.toast(), toast);
        const EMapFixture::Stored after = f.stored();
        QCOMPARE(after.maps, before.maps);
        QCOMPARE(after.nextMap, before.nextMap);
        QCOMPARE(f.pictures(), picturesBefore);
        QCOMPARE(QDir(f.userFolder() + QStringLiteral("/..")).entryList(QDir::AllEntries), outside);
        QCOMPARE(f.mapList()->rowCount(), rows);
    }

    void addMapMessagesOutliveTheDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("maps"); // the maps folder: "folder", "read-only" or "link"
        QTest::addColumn<QString>("toast");
        QTest::newRow("name used") << "Floor 1"
                                   << "folder"
                                   << "Map name is exist!";
        QTest::newRow("name refused") << "a/b"
                                      << "folder"
                                      << "FileName error, can not contain .[ ]%/\\*?<>|";
        QTest::newRow("picture not copied") << "Lobby"
                                            << "read-only"
                                            << "/Lobby.png could not be saved: ";
        QTest::newRow("maps folder a link")
            << "Lobby"
            << "link"
            << " is a link.\nMap pictures are neither read nor saved through it: put a folder in its place.";
    }

    // Add Map run as the operator does: the picture chosen, the name typed, OK. The
    // dialog closes at once; the refusal stays on screen over the map page.
    void addMapMessagesOutliveTheDialog()
    {
        QFETCH(QString, name);
        QFETCH(QString, maps);
        QFETCH(QString, toast);
        f.open();
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get(), ZUL_TRY_TIMEOUT));
        f.addMap(QStringLiteral("Floor 1"));
        Mount mount;
        if (maps == QLatin1String("read-only"))
            MOUNT_OR_SKIP(mount.bind(f.pictureFolder()) && mount.remount(QStringLiteral("remount,bind,ro")));
        const QString elsewhere = f.sources->path() + QStringLiteral("/elsewhere");
        if (maps == QLatin1String("link")) {
            QVERIFY(QDir().rename(f.pictureFolder(), elsewhere));
            QVERIFY(QFile::link(elsewhere, f.pictureFolder()));
        }
        const QString picture = f.picture(QStringLiteral("new-source.png"));
        bool chosen = false;
        CMapPictureChooser::setAnswer([picture, &chosen] {
            chosen = true;
            return picture;
        });
        FancyMessageBox::Instance()->clear();
        QTimer::singleShot(0, [name] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QLineEdit *>(QStringLiteral("mapName"))->setText(name);
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QLatin1String("OK"))
                    button->click();
        });
        f.page->onAddMap();
        CMapPictureChooser::setAnswer({});
        const FancyMessageBox *shown = FancyMessageBox::Instance();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY2(shown->isVisible(), qPrintable(shown->text()));
        QVERIFY2(shown->text() == toast || shown->text().contains(toast), qPrintable(shown->text()));
        QVERIFY(f.page->frameGeometry().contains(shown->geometry().center()));
        QCOMPARE(f.stored().maps, QStringList({"1:Floor 1:Floor 1.png"}));
        // A link is told before a picture is chosen.
        QCOMPARE(chosen, maps != QLatin1String("link"));
        if (maps == QLatin1String("link"))
            QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList({"Floor 1.png"}));
    }

    void subMapsAndTheirPictures()
    {
        f.open();
        f.addMap(QStringLiteral("Floor 1"));
        // A sub-map with a name used by a sub-map but another extension is a new file.
        f.addSubMap(QStringLiteral("Room"), QPoint(300, 40));
        f.show(QStringLiteral("Floor 1"));
        f.addSubMap(QStringLiteral("Hall"), QPoint(-20, 60), QStringLiteral("jpg"));
        f.show(QStringLiteral("Floor 1"));
        f.addSubMap(QStringLiteral("Room"), QPoint(90, 90), QStringLiteral("bmp"));
        QCOMPARE(f.toast(), QString());
        f.addMap(QStringLiteral("Floor 2"));

        EMapFixture::Stored s = f.stored();
        QCOMPARE(s.items, QStringList({"1/Map 2@300:40", "1/Map 3@-20:60", "1/Map 4@90:90"}));
        QCOMPARE(f.pictures(),
                 QStringList({"Floor 1.png", "Floor 2.png", "Hall.jpg", "Room.bmp", "Room.png"}));
        // The parent map shows one hot spot per sub-map, at its place.
        CMapScene *floor = f.view()->scene(QStringLiteral("1"));
        QCOMPARE(floor->findItem(QStringLiteral("3"))->pos(), QPointF(-20, 60));
        QCOMPARE(floor->mapItems().size(), 3);

        // A sub-map removed by its item's close button takes its picture, element and
        // scene along.
        f.show(QStringLiteral("Floor 1"));
        floor->removeItem(QStringLiteral("4"));
        QVERIFY(!f.view()->scene(QStringLiteral("4")));
        QCOMPARE(f.stored().items, QStringList({"1/Map 2@300:40", "1/Map 3@-20:60"}));
        QVERIFY(!f.pictures().contains(QStringLiteral("Room.bmp")));
        QVERIFY(!f.row(QStringLiteral("Room")) || f.row(QStringLiteral("Room"))->data(MapIdRole) != "4");
        f.view()->updateItemInMaps(QStringLiteral("7_0"), QString());

        // Removing the top-level map removes its sub-maps and their pictures; the other
        // map stays.
        f.show(QStringLiteral("Floor 1"));
        f.page->onRemove();
        s = f.stored();
        QCOMPARE(s.maps, QStringList({"5:Floor 2:Floor 2.png"}));
        QCOMPARE(f.pictures(), QStringList({"Floor 2.png"}));
        QCOMPARE(f.mapList()->rowCount(), 1);
        QCOMPARE(f.view()->mapIds(), QStringList({"5"}));
        QCOMPARE(s.nextMap, QStringLiteral("6"));
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QStringList>("mapsAfterAdd");
        QTest::addColumn<QString>("nextAfterAdd");
        QTest::newRow("unparsable") << QByteArray("<MapInfo><Maps><Map id=\"1\"") << false << QStringList()
                                    << QString();
        QTest::newRow("empty") << QByteArray() << true << QStringList({"1:New:New.png"}) << "2";
        QTest::newRow("no root") << QByteArray("<?xml version=\"1.0\"?>") << true
                                 << QStringList({"1:New:New.png"}) << "2";
        QTest::newRow("no Maps") << QByteArray("<MapInfo><NextMap id=\"5\"/></MapInfo>") << true
                                 << QStringList({"5:New:New.png"}) << "6";
        QTest::newRow("no NextMap") << QByteArray(
            "<MapInfo><Maps><Map id=\"7\" pos=\"0:0\" name=\"Old\" image=\"\"><Map id=\"9\" name=\"In\"/>"
            "</Map></Maps></MapInfo>")
                                    << true << QStringList({"7:Old:", "9:In:", "10:New:New.png"}) << "11";
        QTest::newRow("NextMap behind the ids")
            << QByteArray("<MapInfo><Maps><Map id=\"4\" name=\"Old\"/></Maps><NextMap id=\"2\"/></MapInfo>")
            << true << QStringList({"4:Old:", "5:New:New.png"}) << "6";
        // Past the end of int the next id is the lowest one free.
        QTest::newRow("ids at the end of int")
            << QByteArray("<MapInfo><Maps><Map id=\"2147483647\" name=\"Top\"/><Map id=\"1\" name=\"One\"/>"
                          "</Maps><NextMap id=\"2147483647\"/></MapInfo>")
            << true << QStringList({"2147483647:Top:", "1:One:", "2:New:New.png"}) << "3";
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QFETCH(QStringList, mapsAfterAdd);
        QFETCH(QString, nextAfterAdd);
        f.writeMapFile(content);
        f.open();
        f.addMap(QStringLiteral("New"));
        if (!readable) {
            // Nothing shown, nothing written, no picture copied; the toast names the file.
            QCOMPARE(f.mapList()->rowCount(), 0);
            QVERIFY(f.view()->mapIds().isEmpty());
            QVERIFY2(f.toast().contains(QDir::toNativeSeparators(f.mapFile())), qPrintable(f.toast()));
            QFile file(f.mapFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
            QVERIFY(f.pictures().isEmpty());
            return;
        }
        const EMapFixture::Stored s = f.stored();
        QCOMPARE(s.maps, mapsAfterAdd);
        QCOMPARE(s.nextMap, nextAfterAdd);
        QVERIFY(f.row(QStringLiteral("New")));
    }

    void unwritableFolderIsTold_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("read-only user folder") << false;
        QTest::newRow("full user folder") << true;
    }

    // The user's folder read-only or full from the start: opening the page tells that
    // map.xml could not be saved, and a map added then is told as a failed save of its
    // picture with the reason (the name is a good one); nothing is shown that is not kept.
    void unwritableFolderIsTold()
    {
        QFETCH(bool, full);
        const QString folder = f.userFolder();
        QVERIFY(QDir().mkpath(folder));
        const QString picture = f.picture(QStringLiteral("Lobby-source.png"));
        Mount mount;
        MOUNT_OR_SKIP(full ? mount.tmpfs(folder, QStringLiteral("1m"))
                           : mount.bind(folder) && mount.remount(QStringLiteral("remount,bind,ro")));
        if (full)
            QVERIFY(Mount::fill(folder + QStringLiteral("/filler")));
        const QString notSaved = QStringLiteral(" could not be saved: ");
        f.open();
        const QString opened = f.toast();
        FancyMessageBox::Instance()->clear();
        f.page->onMapAdded(picture, QStringLiteral("Lobby"));
        const QString added = f.toast();
        const bool shown = f.row(QStringLiteral("Lobby")) || !f.view()->mapIds().isEmpty();
        f.page.reset();
        QVERIFY2(opened.startsWith(QDir::toNativeSeparators(f.mapFile()) + notSaved), qPrintable(opened));
        QVERIFY2(added.startsWith(QDir::toNativeSeparators(f.pictureFolder() + QStringLiteral("/Lobby.png"))
                                  + notSaved),
                 qPrintable(added));
        QVERIFY(!shown);
    }

    // The disk fills up to the last page, which the added map's picture takes: map.xml
    // cannot be written. The operator is told so, the map stays on screen, and the file
    // keeps the maps it held (it was once left empty, and every map was gone at the next
    // opening).
    void mapAddedOnAFullDiskIsTold()
    {
        const QString folder = f.userFolder();
        QVERIFY(QDir().mkpath(folder));
        Mount disk;
        MOUNT_OR_SKIP(disk.tmpfs(folder, QStringLiteral("1m")));
        f.open();
        f.page->onMapAdded(f.picture(QStringLiteral("A-source.png"), 40, 30), QStringLiteral("A"));
        const QString spare = folder + QStringLiteral("/spare");
        QVERIFY(CSaveCheck::writeFile(spare, QByteArray(100, 's')));
        QVERIFY(Mount::fill(folder + QStringLiteral("/filler")));
        QVERIFY(QFile::remove(spare));
        FancyMessageBox::Instance()->clear();
        f.page->onMapAdded(f.picture(QStringLiteral("B-source.png"), 40, 30), QStringLiteral("B"));
        QCOMPARE(f.pictures(), QStringList({"A.png", "B.png"}));
        QVERIFY2(f.toast().startsWith(QDir::toNativeSeparators(f.mapFile())
                                      + QStringLiteral(" could not be saved: ")),
                 qPrintable(f.toast()));
        QVERIFY(f.row(QStringLiteral("B")));
        QCOMPARE(f.stored().maps, QStringList({"1:A:A.png"}));
    }

    // Camera ids whose channel is the last int, or whose numbers pass int: the label and
    // the list row count the channel from 1 without overflow; a number beyond int is 0.
    void hostileCameraIds()
    {
        f.writeMapFile(
            "<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"Edge\" image=\"\">"
            "<Camera id=\"999991_2147483647\" pos=\"10:10\"/><Camera id=\"999992_99999999999\" "
            "pos=\"20:20\"/>"
            "<Camera id=\"99999999999_5\" pos=\"30:30\"/><Camera id=\"999993_-2147483648\" pos=\"40:40\"/>"
            "</Map></Maps><NextMap id=\"2\"/></MapInfo>");
        f.open();
        f.show(QStringLiteral("Edge"));
        CMapScene *scene = f.view()->currentScene();
        const QList<QPair<QString, QString>> expected = {
            {QStringLiteral("999991_2147483647"), QStringLiteral("2147483648")},
            {QStringLiteral("999992_99999999999"), QStringLiteral("1")},
            {QStringLiteral("99999999999_5"), QStringLiteral("1")},
            {QStringLiteral("999993_-2147483648"), QStringLiteral("-2147483647")}};
        for (const auto &[id, channel] : expected) {
            CMapLabelItem *label = f.label(scene, id);
            QVERIFY2(label, qPrintable(id));
            QCOMPARE(label->label(), QStringLiteral(":Channel") + channel);
            QVERIFY2(f.row(QLatin1Char(':') + channel), qPrintable(id));
        }
        QCOMPARE(CMapDocument::cameraId(QStringLiteral(" 12_34")).device, 12);
        QCOMPARE(CMapDocument::cameraId(QStringLiteral("12_34")).channel, 34);
        QCOMPARE(CMapDocument::cameraId(QStringLiteral("x_34")).channel, 0);
    }

    // Twenty maps naming one large picture hold it once, decoded at most 4096 pixels wide
    // and shown at its own size; past the overall bound a map gets a placeholder that
    // says why, and the rest of the page works.
    void picturesDecodedOnceWithinABound()
    {
        CMapPictures::releaseUnused();
        const int before = CMapPictures::heldCount();
        QByteArray maps;
        const QString large = f.pictureIn(f.pictureFolder(), QStringLiteral("large.png"), 5600, 5600);
        for (int i = 1; i <= 20; ++i)
            maps += QStringLiteral("<Map id=\"%1\" pos=\"0:0\" name=\"Same%1\" image=\"%2\"/>")
                        .arg(i)
                        .arg(large)
                        .toUtf8();
        for (int i = 21; i <= 25; ++i)
            maps += QStringLiteral("<Map id=\"%1\" pos=\"0:0\" name=\"Own%1\" image=\"%2\"/>")
                        .arg(i)
                        .arg(f.pictureIn(f.pictureFolder(), QStringLiteral("own%1.png").arg(i), 4096, 4096))
                        .toUtf8();
        f.writeMapFile("<MapInfo><Maps>" + maps + "</Maps><NextMap id=\"26\"/></MapInfo>");
        f.open();
        // The large picture and three of 4096 x 4096 fill the 256 MB; two get placeholders.
        QCOMPARE(CMapPictures::heldCount() - before, 4);
        QVERIFY(CMapPictures::heldBytes() <= CMapPictures::kMaxBytes);
        CMapScene *first = f.view()->scene(QStringLiteral("1"));
        QVERIFY(first);
        QCOMPARE(first->picture()->width(), 4096);
        QCOMPARE(first->sceneRect(), QRectF(-500, -500, 6600, 6600));
        QVERIFY(first->pictureRefusal().isEmpty());
        QCOMPARE(f.view()->scene(QStringLiteral("20"))->picture()->cacheKey(), first->picture()->cacheKey());
        QVERIFY(f.view()->scene(QStringLiteral("23"))->pictureRefusal().isEmpty());
        for (const char *id : {"24", "25"}) {
            CMapScene *refused = f.view()->scene(QLatin1String(id));
            QVERIFY(refused->pictureRefusal().contains(QStringLiteral("256 MB")));
            QCOMPARE(refused->sceneRect(), QRectF(-500, -500, 5096, 5096));
            QVERIFY(refused->picture()->width() <= 640);
        }
        f.show(QStringLiteral("Own25"));
        QCOMPARE(f.view()->currentScene(), f.view()->scene(QStringLiteral("25")));
        // Closing the page lets the pictures go.
        f.page.reset();
        CMapPictures::releaseUnused();
        QCOMPARE(CMapPictures::heldCount(), before);
    }

    // A map shows the picture of its stored file name from the user's maps folder, wherever
    // the stored path points: a backup from another program folder or user shows its
    // pictures, and a foreign map.xml opens nothing outside the folder. A link in the
    // folder is not followed.
    void picturesComeFromTheUsersFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("width"); // 0: no picture
        const QString outside = QStringLiteral("@outside/");
        QTest::newRow("this folder") << "@maps/Floor.png" << 400;
        QTest::newRow("another program folder") << "/opt/zul-old/data/users/admin/maps/Floor.png" << 400;
        QTest::newRow("another user's picture") << "@bob/Floor.png" << 400;
        QTest::newRow("a picture outside, none here") << outside + "Yard.png" << 0;
        QTest::newRow("a link here to outside") << "@maps/Link.png" << 0;
        QTest::newRow("out of the folder, the path under its text") << "@maps/@up/Yard.png" << 0;
        QTest::newRow("the folder above") << "@maps/.." << 0;
        QTest::newRow("no file name") << "@maps/" << 0;
        QTest::newRow("a system file") << "/etc/passwd" << 0;
    }

    void picturesComeFromTheUsersFolder()
    {
        QFETCH(QString, stored);
        QFETCH(int, width);
        const QString bob = CMainIni::userFolder(QStringLiteral("bob")) + QStringLiteral("/maps");
        f.pictureIn(f.pictureFolder(), QStringLiteral("Floor.png"), 400, 300);
        f.pictureIn(bob, QStringLiteral("Floor.png"), 50, 50);
        const QString yard = f.picture(QStringLiteral("Yard.png"), 60, 60);
        QVERIFY(QFile::link(yard, f.pictureFolder() + QStringLiteral("/Link.png")));
        stored.replace(QStringLiteral("@up"), QDir(f.pictureFolder()).relativeFilePath(f.sources->path()))
            .replace(QStringLiteral("@maps"), f.pictureFolder())
            .replace(QStringLiteral("@bob"), bob)
            .replace(QStringLiteral("@outside"), f.sources->path());
        f.writeMapFile(QStringLiteral("<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"M\" image=\"%1\"/>"
                                      "</Maps><NextMap id=\"2\"/></MapInfo>")
                           .arg(stored)
                           .toUtf8());
        f.open();
        CMapScene *scene = f.view()->scene(QStringLiteral("1"));
        QVERIFY(scene);
        QCOMPARE(scene->picture()->isNull() ? 0 : int(scene->picture()->deviceIndependentSize().width()),
                 width);
        // The stored form stays as it was.
        QCOMPARE(f.stored().maps, QStringList(QStringLiteral("1:M:%1").arg(QFileInfo(stored).fileName())));
        QDir(CMainIni::userFolder(QStringLiteral("bob"))).removeRecursively();
    }

    // The lookup's own rules: the last part of a stored path names a file of the folder,
    // also where the path begins with the folder's text and leaves it; "." and ".." name
    // none.
    void storedPathsNameOneFileOfTheFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("in the folder") << "@maps/Floor.png"
                                       << "Floor.png";
        QTest::newRow("out of the folder, the path under its text") << "@maps/../../x.png"
                                                                    << "x.png";
        QTest::newRow("the folder above") << "@maps/.." << QString();
        QTest::newRow("the folder itself") << "@maps/." << QString();
        QTest::newRow("above a picture") << "@maps/Floor.png/.." << QString();
        QTest::newRow("beside a picture") << "@maps/Floor.png/." << QString();
        QTest::newRow("no name") << "@maps/" << QString();
        QTest::newRow("nothing stored") << QString() << QString();
        QTest::newRow("a name alone") << "Floor.png"
                                      << "Floor.png";
        QTest::newRow("dots leading a name") << "@maps/..Floor.png"
                                             << "..Floor.png";
        QTest::newRow("three dots") << "@maps/..."
                                    << "...";
    }

    void storedPathsNameOneFileOfTheFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        f.open();
        stored.replace(QStringLiteral("@maps"), CMapDocument::pictureFolder());
        QCOMPARE(CMapDocument::pictureName(stored), name);
    }

    // A link in the place of the user's maps folder (to a folder of the operator's, 0755):
    // the page tells the operator at its opening and at each Add Map, and changes nothing
    // there: no mode set, no picture read, written or removed through it.
    void aLinkInPlaceOfTheFolderChangesNothing()
    {
        const QString elsewhere = f.sources->path() + QStringLiteral("/elsewhere");
        f.pictureIn(elsewhere, QStringLiteral("Floor.png"), 400, 300);
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::ExeOther;
        const QFile::Permissions modeBits = open | QFile::WriteGroup | QFile::WriteOther;
        QVERIFY(QFile::setPermissions(elsewhere, open));
        QVERIFY(QDir().mkpath(f.userFolder()));
        QVERIFY(QFile::link(elsewhere, f.pictureFolder()));
        f.writeMapFile(QStringLiteral("<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"Floor\" image=\"%1\"/>"
                                      "</Maps><NextMap id=\"2\"/></MapInfo>")
                           .arg(f.pictureFolder() + QStringLiteral("/Floor.png"))
                           .toUtf8());
        const auto entries = [&elsewhere] {
            return QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                             | QDir::NoDotAndDotDot);
        };
        const QStringList before = entries();
        const QString told =
            QStringLiteral("The map folder %1 is a link.\nMap pictures are neither read nor saved "
                           "through it: put a folder in its place.")
                .arg(QDir::toNativeSeparators(f.pictureFolder()));

        f.open();
        QCOMPARE(f.toast(), told);
        QVERIFY(f.view()->scene(QStringLiteral("1"))->picture()->isNull());
        FancyMessageBox::Instance()->clear();
        f.addMap(QStringLiteral("New"));
        QCOMPARE(f.toast(), told);
        FancyMessageBox::Instance()->clear();
        f.show(QStringLiteral("Floor"));
        f.addSubMap(QStringLiteral("Room"), QPoint(10, 10));
        QCOMPARE(f.toast(), told);
        QCOMPARE(f.stored().maps, QStringList({"1:Floor:Floor.png"}));
        f.show(QStringLiteral("Floor"));
        f.page->onRemove();
        QVERIFY(f.stored().maps.isEmpty());

        QCOMPARE(entries(), before);
        QCOMPARE(QFileInfo(elsewhere).permissions() & modeBits, open);
        QVERIFY(QFileInfo(f.pictureFolder()).isSymLink());
    }

    void usersFilesThroughALinkAreLeftAlone_data()
    {
        QTest::addColumn<QString>("linked"); // the user's entry put in place of a copy outside
        QTest::addColumn<bool>("hard");
        QTest::addColumn<QString>("warning"); // the line naming it, "" for none
        QTest::addColumn<QString>("told");    // the toast at the opening and at Add Map
        const QString readFailed = QStringLiteral("The map file %1 cannot be read!");
        const QString linkedFolder =
            QStringLiteral("The map folder %1 is a link.\nMap pictures are neither read "
                           "nor saved through it: put a folder in its place.");
        QTest::newRow("user folder a link") << "" << false << "" << linkedFolder;
        QTest::newRow("map.xml a link") << "map.xml" << false << "a symbolic link" << readFailed;
        QTest::newRow("map.xml a hard link") << "map.xml" << true << "a hard link" << readFailed;
    }

    // The user folder, or its map.xml, a link to a copy outside (a file of the operator's,
    // 0644, in a folder 0755): the page tells the operator, and the copy keeps its content
    // and mode whatever the page is asked to add.
    void usersFilesThroughALinkAreLeftAlone()
    {
        QFETCH(QString, linked);
        QFETCH(bool, hard);
        QFETCH(QString, warning);
        QFETCH(QString, told);
        const QString outside = f.sources->path() + QStringLiteral("/outside");
        f.writeMapFile(
            QStringLiteral("<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"Floor\" image=\"Floor.png\"/>"
                           "</Maps><NextMap id=\"2\"/></MapInfo>")
                .toUtf8());
        f.pictureIn(f.pictureFolder(), QStringLiteral("Floor.png"));
        QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), f.userFolder(), outside})
                == 0);
        const QString entry = linked.isEmpty() ? f.userFolder() : f.userFolder() + QLatin1Char('/') + linked;
        const QString copy = linked.isEmpty() ? outside : outside + QLatin1Char('/') + linked;
        const QStringList everything = QStringList{outside} + [&] {
            QStringList found;
            QDirIterator it(outside, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
            return found;
        }();
        for (const QString &path : everything)
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0755 : 0644), 0);
        const auto state = [&] {
            QStringList lines;
            for (const QString &path : everything) {
                struct stat st
                {
                };
                QFile file(path);
                const bool read = !QFileInfo(path).isFile() || file.open(QIODevice::ReadOnly);
                lines << QStringLiteral("%1 %2 %3 %4")
                             .arg(path)
                             .arg(::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0, 0,
                                  8)
                             .arg(QString::number(read ? qHash(file.isOpen() ? file.readAll() : QByteArray())
                                                       : 0))
                             .arg(QDir(path)
                                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                      .join(','));
            }
            return lines;
        };
        const QStringList before = state();
        if (linked.isEmpty())
            QVERIFY(QDir(entry).removeRecursively());
        else
            QVERIFY(QFile::remove(entry));
        if (hard)
            QCOMPARE(::link(QFile::encodeName(copy).constData(), QFile::encodeName(entry).constData()), 0);
        else
            QVERIFY(QFile::link(copy, entry));
        told = told.arg(QDir::toNativeSeparators(linked.isEmpty() ? entry : f.mapFile()));
        if (!warning.isEmpty())
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("not a regular file, not read: %1 (%2)").arg(entry, warning)));

        f.open();
        if (linked.isEmpty())
            QCOMPARE(f.toast(), told);
        FancyMessageBox::Instance()->clear();
        f.addMap(QStringLiteral("New"));
        QCOMPARE(f.toast(), told);
        f.page->onMapChanged();
        f.page.reset();

        QCOMPARE(state(), before);
        struct stat st
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(entry).constData(), &st), 0);
        QVERIFY(hard ? S_ISREG(st.st_mode) && st.st_nlink == 2 : S_ISLNK(st.st_mode));
    }

    // The picture, or the folder, swapped for a link between the opener's look at the name
    // and its opening: the picture is opened once, never through a link, in the folder
    // that was opened, so the picture outside is never read.
    void aPictureSwappedBeforeItsOpeningIsNotRead_data()
    {
        QTest::addColumn<bool>("folder"); // the folder swapped, else the picture
        QTest::addColumn<int>("width");   // 0: no picture
        QTest::newRow("the picture") << false << 0;
        QTest::newRow("the folder") << true << 400;
    }

    void aPictureSwappedBeforeItsOpeningIsNotRead()
    {
        QFETCH(bool, folder);
        QFETCH(int, width);
        const QString floor = f.pictureIn(f.pictureFolder(), QStringLiteral("Floor.png"), 400, 300);
        const QString elsewhere = f.sources->path() + QStringLiteral("/elsewhere");
        const QString outside = f.pictureIn(elsewhere, QStringLiteral("Floor.png"), 60, 60);
        f.writeMapFile(QStringLiteral("<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"M\" image=\"%1\"/>"
                                      "</Maps><NextMap id=\"2\"/></MapInfo>")
                           .arg(floor)
                           .toUtf8());
        int swaps = 0;
        CRegularFile::setBetweenLookAndOpen([&](const QString &path) {
            if (!path.endsWith(QLatin1String("/Floor.png")) || swaps++ > 0)
                return;
            if (folder) {
                QVERIFY(QDir().rename(f.pictureFolder(), f.pictureFolder() + QStringLiteral(".real")));
                QVERIFY(QFile::link(elsewhere, f.pictureFolder()));
            } else {
                QVERIFY(QFile::remove(floor));
                QVERIFY(QFile::link(outside, floor));
            }
        });
        f.open();
        CRegularFile::setBetweenLookAndOpen({});
        QCOMPARE(swaps, 1);
        const QPixmap *shown = f.view()->scene(QStringLiteral("1"))->picture();
        QCOMPARE(shown->isNull() ? 0 : int(shown->deviceIndependentSize().width()), width);
    }

    // The folder swapped for a link while Add Map copies the picture (between the opening
    // of the folder and of the copy): the copy lands in the folder that was opened.
    void aPictureAddedWhileTheFolderIsSwappedStaysInside()
    {
        f.open();
        const QString source = f.picture(QStringLiteral("New-source.png"));
        const QString elsewhere = f.sources->path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        const QString real = f.pictureFolder() + QStringLiteral(".real");
        int swaps = 0;
        CRegularFile::setBetweenLookAndOpen([&](const QString &path) {
            if (path != source || swaps++ > 0)
                return;
            QVERIFY(QDir().rename(f.pictureFolder(), real));
            QVERIFY(QFile::link(elsewhere, f.pictureFolder()));
        });
        f.page->onMapAdded(source, QStringLiteral("New"));
        CRegularFile::setBetweenLookAndOpen({});
        QCOMPARE(swaps, 1);
        QVERIFY(
            QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(QDir(real).entryList(QDir::Files), QStringList({"New.png"}));
    }

    // Removing a map whose stored path points elsewhere deletes the picture of that name
    // in the user's folder, and never what lies outside or what a link there points to.
    void removedMapTakesOnlyItsOwnPicture()
    {
        const QString bob = CMainIni::userFolder(QStringLiteral("bob")) + QStringLiteral("/maps");
        const QString bobs = f.pictureIn(bob, QStringLiteral("Floor.png"));
        f.pictureIn(f.pictureFolder(), QStringLiteral("Floor.png"));
        f.writeMapFile(QStringLiteral("<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"Floor\" image=\"%1\"/>"
                                      "</Maps><NextMap id=\"2\"/></MapInfo>")
                           .arg(bobs)
                           .toUtf8());
        f.open();
        f.show(QStringLiteral("Floor"));
        f.page->onRemove();
        QVERIFY(f.stored().maps.isEmpty());
        QVERIFY(f.pictures().isEmpty());
        QVERIFY(QFile::exists(bobs));
        QDir(CMainIni::userFolder(QStringLiteral("bob"))).removeRecursively();
    }

    void pictureOutsideTheFolderStays()
    {
        const QString outside = f.picture(QStringLiteral("outside.png"));
        const QString linked = f.pictureFolder() + QStringLiteral("/link.png");
        QDir().mkpath(f.pictureFolder());
        QVERIFY(QFile::link(outside, linked));
        f.writeMapFile(QStringLiteral("<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"Out\" image=\"%1\">"
                                      "<Map id=\"2\" pos=\"5:5\" name=\"Sub\" image=\"%2\"/></Map>"
                                      "</Maps><NextMap id=\"3\"/></MapInfo>")
                           .arg(outside, linked)
                           .toUtf8());
        f.open();
        f.show(QStringLiteral("Out"));
        f.page->onRemove();
        QVERIFY(f.stored().maps.isEmpty());
        QVERIFY(QFile::exists(outside));
    }

    void positionsSurviveAReload()
    {
        f.open();
        f.addMap(QStringLiteral("Yard"));
        f.view()->setEditMode(true);
        const long dvr = f.addDevice("192.0.2.11", "Hybrid DVR");
        QVERIFY(f.connectDevice(dvr));
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get(), ZUL_TRY_TIMEOUT));
        // As the channel tree's drag delivers it: the drag data of the channel row, dropped
        // on the view.
        QCOMPARE(CEMapTestSteps::run(f.page.get(), QStringLiteral("drop 0 -40 25 Hybrid DVR")),
                 QStringLiteral("emap dropped %1_0").arg(dvr));
        QVERIFY(f.view()->currentScene()->findItem(QStringLiteral("%1_0").arg(dvr)));
        QVERIFY(f.view()->dropChannel(QStringLiteral("%1_3").arg(dvr), QPoint(140, 85)));
        // A second placement of a channel is refused, on any map.
        QVERIFY(!f.view()->dropChannel(QStringLiteral("%1_3").arg(dvr), QPoint(10, 10)));
        QCOMPARE(f.toast(), QStringLiteral("Channel has been placed!"));
        f.view()->setEditMode(false);
        QCOMPARE(f.stored().items, QStringList({QStringLiteral("1/Camera %1_0@-40:25").arg(dvr),
                                                QStringLiteral("1/Camera %1_3@140:85").arg(dvr)}));
        f.open();
        f.show(QStringLiteral("Yard"));
        QCOMPARE(f.view()->currentScene()->findItem(QStringLiteral("%1_0").arg(dvr))->pos(),
                 QPointF(-40, 25));
        QCOMPARE(f.row(QStringLiteral("Yard"))->rowCount(), 2);
    }
};

QTEST_MAIN(TestMapFile)
#include "tst_mapfile.moc"
