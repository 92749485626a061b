/*
 * Drives the zul program on an Xvfb display with scripted steps, then checks its run log, the
 * stored map.xml and the screenshots it saved. Each test prepares a program folder, writes
 * config.ini and the plan pictures, and hands a script to run, which starts one process and
 * returns its log lines. storedCameras walks map.xml so positions can be compared between two runs
 * of the same folder. verifyPicture rejects blank screenshots by counting sampled colours. The X
 * server is started once in initTestCase and stopped in cleanupTestCase, so every run of every
 * test draws on that one display.
 */
#include "tests/mainwindow/zulprogram.h"
#include "tests/xvfbserver.h"

#include "emap/cmapdocument.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSettings>

#include <tinyxml.h>

// The map page in the zul program on a real X server (Xvfb), for a new user: a map from a
// PNG, a sub-map from the view's menu, two channels dropped in edit mode and one moved;
// after a restart the same maps, cameras and places, a double-click previews a camera and
// an alarm of the simulated recorder makes it blink and opens the preview. Screenshots are
// saved next to the test program.
class TestEMapXvfb : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;

    // The screenshot path is in the test executable's folder, not the zul program's folder; for
    // example, shot("emap_edit.png") gives "<test program folder>/emap_edit.png".
    QString shot(const QString &name) const
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    }

    // Starts one zul process with the whole script and blocks until it ends. It returns the run
    // log's lines, whose last line is "exit 0" after a clean end. On any other end it only warns
    // with the output and the log, so the caller's own checks decide whether the test fails.
    QStringList run(ZulProgram &p, const QStringList &script)
    {
        // The script steps are joined with ';', so {"toasts", "open 47"} becomes "toasts;open 47".
        // A step must therefore not contain ';' itself.
        QProcessEnvironment env =
            p.environment(QStringLiteral("admin:prog-pw"), script.join(QLatin1Char(';')));
        // The test itself is guiless, but the child needs a real platform, so it is pointed at xcb
        // and the Xvfb display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        // The old log is removed so the lines read after this run come from this run alone.
        // Without it, a second run could show the first run's "exit 0".
        QFile::remove(p.runLog());
        QProcess zul;
        zul.setProcessEnvironment(env);
        // Merging the channels lets readAll in the warning show stdout and stderr together, cut to
        // the last 4000 bytes.
        zul.setProcessChannelMode(QProcess::MergedChannels);
        zul.start(p.path(), {});
        ZulProgram::waitToEnd(zul);
        const QStringList lines = p.logLines();
        // value() with index -1 returns an empty string, so an empty log counts as a bad end
        // rather than reading out of range.
        if (zul.exitCode() != 0 || lines.value(lines.size() - 1) != QLatin1String("exit 0"))
            qWarning("%s\n%s", zul.readAll().right(4000).constData(),
                     qPrintable(lines.join(QLatin1Char('\n'))));
        return lines;
    }

    // A floor plan: walls and rooms in a few colours.
    static void drawPlan(const QString &file, const QColor &floor)
    {
        // The 900x600 picture gets several colours and straight edges, so the map in a screenshot
        // shows more than a flat fill.
        QImage plan(900, 600, QImage::Format_RGB32);
        plan.fill(floor);
        QPainter painter(&plan);
        painter.setPen(QPen(QColor(60, 60, 70), 8));
        painter.drawRect(20, 20, 860, 560);
        painter.drawLine(20, 300, 500, 300);
        painter.drawLine(500, 20, 500, 580);
        painter.setPen(QPen(QColor(120, 150, 200), 3));
        // Nine thin lines are drawn, at x = 540, 580, … 860.
        for (int x = 540; x < 880; x += 40)
            painter.drawLine(x, 340, x, 560);
        painter.fillRect(60, 340, 180, 120, QColor(200, 190, 150));
        painter.end();
        // A failed QVERIFY only returns from this helper; the calling test goes on but is already
        // marked failed.
        QVERIFY(plan.save(file));
    }

    static void verifyPicture(const QString &file)
    {
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QSet<QRgb> colours;
        // Every 7th pixel is sampled in both directions; for a 900x600 image that is 129 × 86
        // points. More than 20 distinct colours are required, so an empty or single-colour window
        // fails.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 20, qPrintable(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

    // Cameras in the stored file: "mapId/id@pos".
    static QStringList storedCameras(const QString &file, QStringList *maps)
    {
        // If the file fails to load, the result is an empty list and maps is left untouched.
        QStringList cameras;
        TiXmlDocument doc;
        if (!CMapDocument::load(doc, file) || !doc.RootElement())
            return cameras;
        // A std::function is used so the lambda can call itself for sub-maps. Each map adds
        // "id:name" to maps before its children, so a sub-map follows its parent. Any other child
        // counts as a camera of the map directly holding it, for example "1/5_0@150:120". A
        // sub-map itself is never listed as a camera.
        std::function<void(const TiXmlElement *)> walk = [&](const TiXmlElement *map) {
            *maps << CMapDocument::attribute(map, "id") + QLatin1Char(':')
                         + CMapDocument::attribute(map, "name");
            for (const TiXmlElement *c = map->FirstChildElement(); c; c = c->NextSiblingElement()) {
                if (qstrcmp(c->Value(), "Map") == 0)
                    walk(c);
                else
                    cameras << QStringLiteral("%1/%2@%3")
                                   .arg(CMapDocument::attribute(map, "id"), CMapDocument::attribute(c, "id"),
                                        CMapDocument::attribute(c, "pos"));
            }
        };
        // A file without Maps gives a null start, and the loop runs zero times.
        const TiXmlElement *all = doc.RootElement()->FirstChildElement("Maps");
        for (const TiXmlElement *m = all ? all->FirstChildElement("Map") : nullptr; m;
             m = m->NextSiblingElement("Map"))
            walk(m);
        return cameras;
    }

private slots:
    void initTestCase()
    {
        ZUL_REQUIRE_XVFB();
        QVERIFY(m_xvfb.start());
    }

    void cleanupTestCase() { m_xvfb.stop(); }

    // Two runs share one program folder, so the second run starts from the maps and cameras the
    // first one stored.
    void mapsCamerasPreviewAndAlarm()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        {
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
            ini.setValue(QStringLiteral("AlarmGlobal/MotionDetect"), true);
        }
        const QString floorPlan = p.folder(QStringLiteral("floor plan.png"));
        const QString roomPlan = p.folder(QStringLiteral("room.png"));
        drawPlan(floorPlan, QColor(235, 232, 220));
        drawPlan(roomPlan, QColor(215, 230, 215));
        const QStringList pictures = {"emap_edit.png", "emap_restart.png", "emap_preview.png",
                                      "emap_alarm.png"};
        for (const QString &picture : pictures)
            QFile::remove(shot(picture));

        // Floor 1 is added from the floor plan. Server Room is added as its sub-map at 700,120. In
        // edit mode channel 0 is dropped once and channel 1 twice. The file check below expects
        // channel 1 only once, at its first place, so the repeated drop neither adds nor moves it.
        const QStringList first = run(p, {QStringLiteral("toasts"),
                                          QStringLiteral("adddevice 192.0.2.10 Lobby DVR"),
                                          QStringLiteral("waitonline Lobby DVR"),
                                          QStringLiteral("open 47"),
                                          QStringLiteral("shown 47"),
                                          QStringLiteral("emap picture ") + floorPlan,
                                          QStringLiteral("emap add"),
                                          QStringLiteral("wait mapName"),
                                          QStringLiteral("type mapName=Floor 1"),
                                          QStringLiteral("click OK"),
                                          QStringLiteral("emap show Floor 1"),
                                          QStringLiteral("emap picture ") + roomPlan,
                                          QStringLiteral("emap addsub 700 120"),
                                          QStringLiteral("wait mapName"),
                                          QStringLiteral("type mapName=Server Room"),
                                          QStringLiteral("click OK"),
                                          QStringLiteral("emap show Floor 1"),
                                          QStringLiteral("emap edit 1"),
                                          QStringLiteral("emap drop 0 150 120 Lobby DVR"),
                                          QStringLiteral("emap drop 1 400 420 Lobby DVR"),
                                          QStringLiteral("emap drop 1 300 300 Lobby DVR"),
                                          QStringLiteral("emap state"),
                                          QStringLiteral("shot ") + shot(pictures[0]),
                                          QStringLiteral("emap edit 0"),
                                          QStringLiteral("close")});
        const QString firstLog = first.join(QLatin1Char('|'));
        QCOMPARE(first.value(first.size() - 1), QStringLiteral("exit 0"));
        QVERIFY2(first.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(firstLog));
        QVERIFY2(first.contains(QStringLiteral("page 47 shown")), qPrintable(firstLog));
        QString device;
        // The last "device <id>" line wins; section(' ', 1) takes the id, and the cameras are then
        // named "<id>_<channel>".
        for (const QString &line : first)
            if (line.startsWith(QLatin1String("device ")))
                device = line.section(QLatin1Char(' '), 1);
        QVERIFY2(device.toInt() > 0, qPrintable(firstLog));
        const QString cam0 = device + QStringLiteral("_0");
        const QString cam1 = device + QStringLiteral("_1");
        QVERIFY2(first.contains(QStringLiteral("emap dropped ") + cam1), qPrintable(firstLog));
        QVERIFY2(first.contains(QStringLiteral("toast Channel has been placed!")), qPrintable(firstLog));

        // Move one camera: a run of its own, so the file is checked in between.
        QStringList maps;
        const QString mapFile = p.folder(QStringLiteral("data/users/admin/map.xml"));
        // Both cameras sit on map 1 at their drop points, in drop order. Server Room appears only
        // in maps, because the walk doesn't list sub-maps as cameras.
        QCOMPARE(storedCameras(mapFile, &maps), QStringList({QStringLiteral("1/%1@150:120").arg(cam0),
                                                             QStringLiteral("1/%1@400:420").arg(cam1)}));
        QCOMPARE(maps, QStringList({"1:Floor 1", "2:Server Room"}));
        // Each added picture is stored in the user's maps folder under its map name, keeping its
        // suffix.
        QVERIFY(QFile::exists(p.folder(QStringLiteral("data/users/admin/maps/Floor 1.png"))));
        QVERIFY(QFile::exists(p.folder(QStringLiteral("data/users/admin/maps/Server Room.png"))));

        // The second run tries a duplicate map name, moves channel 1, previews channel 0 by
        // double-click, then raises and ends an alarm on channel 1 while Server Room is shown.
        const QStringList second = run(
            p, {QStringLiteral("toasts"), QStringLiteral("waitonline Lobby DVR"), QStringLiteral("open 47"),
                // A refused Add Map closes its dialog; the refusal stays on the screen.
                QStringLiteral("emap picture ") + roomPlan, QStringLiteral("emap add"),
                QStringLiteral("wait mapName"), QStringLiteral("type mapName=Floor 1"),
                QStringLiteral("click OK"), QStringLiteral("waittoast Map name is exist!"),
                QStringLiteral("emap show Floor 1"), QStringLiteral("emap edit 1"),
                QStringLiteral("emap move %1 520 380").arg(cam1), QStringLiteral("emap edit 0"),
                QStringLiteral("emap state"), QStringLiteral("shot ") + shot(pictures[1]),
                QStringLiteral("emap dclick ") + cam0, QStringLiteral("emap waitpreview"),
                QStringLiteral("screen ") + shot(pictures[2]), QStringLiteral("emap show Server Room"),
                QStringLiteral("raisealarm 1 2 0 Lobby DVR"), QStringLiteral("emap waitblink ") + cam1,
                QStringLiteral("emap waitpreview"), QStringLiteral("screen ") + shot(pictures[3]),
                QStringLiteral("raisealarm 1 2 1 Lobby DVR"), QStringLiteral("close")});
        const QString secondLog = second.join(QLatin1Char('|'));
        QCOMPARE(second.value(second.size() - 1), QStringLiteral("exit 0"));
        QVERIFY2(second.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(secondLog));
        QVERIFY2(second.contains(QStringLiteral("emap moved %1 to 520:380").arg(cam1)),
                 qPrintable(secondLog));
        // Only the first state line is checked. "item 2 at 700:120" is the Server Room sub-map
        // placed in the first run, so its place survived the restart.
        const QString state = second.filter(QStringLiteral("emap state ")).value(0);
        for (const QString &part :
             {QStringLiteral("map 1 Floor 1"), QStringLiteral("map 2 Server Room"),
              QStringLiteral("item 2 at 700:120"), QStringLiteral("item %1 at 150:120").arg(cam0),
              QStringLiteral("item %1 at 520:380").arg(cam1)})
            QVERIFY2(state.contains(part), qPrintable(part + QLatin1String(" in ") + secondLog));
        QVERIFY2(second.contains(QStringLiteral("emap preview ") + cam0), qPrintable(secondLog));
        // The alarm brings Floor 1 forward (Server Room has no alarm) and opens the camera.
        QVERIFY2(second.contains(QStringLiteral("emap blinking %1 on 1").arg(cam1)), qPrintable(secondLog));
        QVERIFY2(second.contains(QStringLiteral("emap preview ") + cam1), qPrintable(secondLog));

        maps.clear();
        // Only channel 1's position changed, so the move in edit mode was written to the file.
        QCOMPARE(storedCameras(mapFile, &maps), QStringList({QStringLiteral("1/%1@150:120").arg(cam0),
                                                             QStringLiteral("1/%1@520:380").arg(cam1)}));
        for (const QString &picture : pictures)
            verifyPicture(shot(picture));
    }

    // The user's maps folder a link to a folder of the operator's: the map page tells so in
    // the operator's language when it opens and when Add Map is tried, and leaves that
    // folder as it was. The screen is saved as emap_link_<language>.png.
    void linkedMapsFolderIsTold_data()
    {
        // Each expected text holds %1, which is replaced further down with the path of the linked
        // maps folder.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("German") << "German"
                                << "Der Kartenordner %1 ist ein Link.\nKartenbilder werden darüber weder "
                                   "gelesen noch gespeichert: Legen Sie an seiner Stelle einen Ordner an.";
        QTest::newRow("SimpChinese")
            << "SimpChinese"
            << "地图文件夹 %1 是一个链接。\n不会通过它读取或保存地图图片：请在该位置建立一个文件夹。";
    }

    void linkedMapsFolderIsTold()
    {
        QFETCH(QString, language);
        QFETCH(QString, told);
        ZulProgram p;
        QVERIFY(p.prepare());
        {
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
            ini.setValue(QStringLiteral("Local/language"), language);
        }
        const QString elsewhere = p.folder(QStringLiteral("elsewhere"));
        const QString maps = p.folder(QStringLiteral("data/users/admin/maps"));
        const QString plan = p.folder(QStringLiteral("plan.png"));
        drawPlan(plan, QColor(235, 232, 220));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir().mkpath(QFileInfo(maps).path()));
        // The target gets no group or other write bits. The check at the end compares under a mask
        // that includes those bits, so any added or dropped bit fails.
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(elsewhere, open));
        // The parent folder is made first, since the link is created at the maps path itself. The
        // link points to the empty folder elsewhere.
        QVERIFY(QFile::link(elsewhere, maps));
        // The message must name the link's own path, not the folder it points to.
        told = told.arg(maps);
        const QString picture = shot(QStringLiteral("emap_link_%1.png").arg(language));
        QFile::remove(picture);

        // Another text between the two, so the second is logged as a toast of its own.
        const QStringList lines =
            run(p, {QStringLiteral("toasts"), QStringLiteral("open 47"), QStringLiteral("shown 47"),
                    QStringLiteral("waittoast ") + told, QStringLiteral("screen ") + picture,
                    QStringLiteral("say 1 between"), QStringLiteral("hush"),
                    QStringLiteral("emap picture ") + plan, QStringLiteral("emap add"),
                    QStringLiteral("waittoast ") + told, QStringLiteral("close")});
        // The text contains '\n', so the log holds it over two lines.
        const QString log = lines.join(QLatin1Char('|'));
        QCOMPARE(lines.value(lines.size() - 1), QStringLiteral("exit 0"));
        QVERIFY2(lines.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(log));
        // The run log holds each line of the text on a line of its own.
        const QString logged = QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        QVERIFY2(logged.count(QStringLiteral("\ntoast ") + told + QLatin1Char('\n')) == 2, qPrintable(log));
        // Nothing at all may be written through the link, not even hidden entries.
        QVERIFY(
            QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(QFileInfo(elsewhere).permissions() & (open | QFile::WriteGroup | QFile::WriteOther), open);
        verifyPicture(picture);
    }
};

// The test process runs without a GUI; only the zul child uses the X display.
QTEST_GUILESS_MAIN(TestEMapXvfb)
#include "tst_emapxvfb.moc"
