// Shared set-up of the map page tests: the bridge and models over the simulated fleet,
// the administrator logged in, the live view's tree and pane grid handed to the page,
// pictures to add as maps and helpers that read map.xml.
#ifndef EMAPFIXTURE_H
#define EMAPFIXTURE_H

#include "tests/bridge/tst_modelsfixture.h"

#include "app/pageregistry.h"
#include "core/cmainini.h"
#include "emap/cemapview.h"
#include "emap/cemapwidget.h"
#include "emap/cmapdocument.h"
#include "emap/cmaplabelitem.h"
#include "emap/cmapscene.h"
#include "widgets/fancymessagebox.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QStandardItemModel>

#include <tinyxml.h>

#include <memory>

class EMapFixture : public ModelFixture
{
public:
    void setUp()
    {
        ModelFixture::setUp();
        QCOMPARE(bridge->userLogin(QStringLiteral("admin"), QStringLiteral("admin-pw"), 0, ""), 1);
        registerFunctionPages();
        FancyMessageBox::Instance()->clear();
        sources = std::make_unique<QTemporaryDir>();
    }

    void tearDown()
    {
        page.reset();
        sources.reset();
        ModelFixture::tearDown();
    }

    static QString userFolder() { return CMainIni::userFolder(QStringLiteral("admin")); }
    static QString mapFile() { return userFolder() + QStringLiteral("/map.xml"); }
    static QString pictureFolder() { return userFolder() + QStringLiteral("/maps"); }
    static QStringList pictures() { return QDir(pictureFolder()).entryList(QDir::Files, QDir::Name); }

    // A picture of that size outside the user's folder (the operator's file to add). A name
    // such as a refused map name "../../x" makes a file in the sources folder, not above it.
    QString picture(const QString &name, int width = 400, int height = 300)
    {
        return pictureIn(sources->path(), QString(name).replace(QLatin1Char('/'), QLatin1Char('_')), width,
                         height);
    }

    static QString pictureIn(const QString &folder, const QString &name, int width = 400, int height = 300)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 60));
        const QString path = folder + QLatin1Char('/') + name;
        // Made in its folder only: a test writes nothing outside its own folders.
        if (!QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'))) {
            QTest::qFail(qPrintable(QStringLiteral("a picture outside its folder: ") + path), __FILE__,
                         __LINE__);
            return path;
        }
        QDir().mkpath(folder);
        image.save(path);
        return path;
    }

    CEMapWidget *open()
    {
        page.reset();
        page = std::make_unique<CEMapWidget>();
        page->resize(1000, 700);
        return page.get();
    }

    CEMapView *view() const { return page->mapView(); }
    QStandardItemModel *mapList() const { return manager->getModel(MapList); }

    QStandardItem *row(const QString &text) const
    {
        const auto found = mapList()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Adds a top-level map from the map list (the add-map dialog's answer).
    void addMap(const QString &name, const QString &suffix = QStringLiteral("png"))
    {
        page->onMapAdded(picture(name + QStringLiteral("-source.") + suffix), name);
    }

    // Adds a sub-map to the map shown, as the view's menu does.
    void addSubMap(const QString &name, const QPoint &at, const QString &suffix = QStringLiteral("png"))
    {
        page->onMapAdded(view()->currentScene()->mapId(), picture(name + QStringLiteral("-source.") + suffix),
                         name, at);
    }

    void show(const QString &name)
    {
        QStandardItem *r = row(name);
        QVERIFY2(r, qPrintable(name));
        page->onViewItemLClicked(r->index());
    }

    // map.xml as stored: "root" names, NextMap id, and every Map/Camera as id@pos.
    struct Stored
    {
        bool ok = false;
        QString nextMap;
        QStringList maps;  // "id:name:image file name"
        QStringList items; // "mapId/elementName id@pos"
    };

    static void collect(const TiXmlElement *map, Stored &s)
    {
        const QString mapId = CMapDocument::attribute(map, "id");
        s.maps << QStringLiteral("%1:%2:%3")
                      .arg(mapId, CMapDocument::attribute(map, "name"),
                           QFileInfo(CMapDocument::attribute(map, "image")).fileName());
        for (const TiXmlElement *c = map->FirstChildElement(); c; c = c->NextSiblingElement()) {
            s.items << QStringLiteral("%1/%2 %3@%4")
                           .arg(mapId, QString::fromLatin1(c->Value()), CMapDocument::attribute(c, "id"),
                                CMapDocument::attribute(c, "pos"));
            if (qstrcmp(c->Value(), "Map") == 0)
                collect(c, s);
        }
    }

    static Stored stored()
    {
        Stored s;
        TiXmlDocument doc;
        if (!CMapDocument::load(doc, mapFile()) || !doc.RootElement())
            return s;
        s.ok = true;
        const TiXmlElement *root = doc.RootElement();
        s.nextMap = CMapDocument::attribute(root->FirstChildElement("NextMap"), "id");
        if (const TiXmlElement *maps = root->FirstChildElement("Maps"))
            for (const TiXmlElement *m = maps->FirstChildElement("Map"); m; m = m->NextSiblingElement("Map"))
                collect(m, s);
        return s;
    }

    static void writeMapFile(const QByteArray &content)
    {
        QDir().mkpath(userFolder());
        QFile f(mapFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    static QString toast() { return FancyMessageBox::Instance()->text(); }

    static CMapLabelItem *label(CMapScene *scene, const QString &id)
    {
        return scene ? qobject_cast<CMapLabelItem *>(scene->findItem(id)) : nullptr;
    }

    std::unique_ptr<QTemporaryDir> sources;
    std::unique_ptr<CEMapWidget> page;
};

#endif // EMAPFIXTURE_H
