/*
 * Runs the map page. It reads the user's map.xml into a TinyXML document and mirrors its Map
 * elements and their children as rows of the shared map-list model. It hands the same elements to
 * the CEMapView and writes the document back after each change the view reports. m_document owns
 * the elements that m_maps and the view's scenes point into, so the view is told to drop its maps
 * with loadMaps(nullptr) before the document is reset or destroyed. The current selection lives in
 * the persistent indexes m_currentMapRow and m_currentItemRow, which other slots read to decide
 * where a new row goes and what to remove. Device updates and alarms from CGlobalLogic are matched
 * to map items by the "device_channel" id that channelId builds.
 */
#include "emap/cemapwidget.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "bridge/itemroles.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "core/skin.h"
#include "emap/cemapparts.h"
#include "emap/cemapview.h"
#include "emap/ceditmapsources.h"
#include "emap/cmapdocument.h"
#include "emap/cmapfolder.h"
#include "emap/cmaplabelitem.h"
#include "emap/cmappicturechooser.h"
#include "emap/cmappreviewframe.h"
#include "emap/cmapscene.h"
#include "emap/emaplog.h"
#include "emap/mymimedata.h"
#include "platform/cprivatefolder.h"
#include "ui_cemapwidget.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QDropEvent>
#include <QGraphicsWidget>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <tinyxml.h>

#include <cstring>

namespace {
// Tree modes. The trees here are made in mode 0, and onChannelDraged starts a drag only for mode 0
// or mode 9.
constexpr int kDeviceTreeMode = 0;
constexpr int kScheduleTreeMode = 9;
// The alarm subType whose beginning is reported with state 1; every other subType begins with
// state 0.
constexpr int kAlarmExternalInput = 1;
// How many channel ids onDeviceRemoved clears for a device whose connState is 0 or less, whatever
// its listed channel counts are.
constexpr int kMaxOfflineChannels = 64;

const char kMapKind[] = "Map";
const char kCameraKind[] = "Camera";

// Reads a fixed-size char field up to its first NUL or at most size bytes. A field that fills its
// buffer with no terminator is still read within bounds.
QString fieldText(const char *field, int size)
{
    return QString::fromLocal8Bit(field, int(qstrnlen(field, size)));
}

// Builds the item id of a camera on a map. For example, device 12 channel 3 gives "12_3";
// CMapDocument::cameraId splits it back.
QString channelId(long device, int channel)
{
    return QStringLiteral("%1_%2").arg(device).arg(channel);
}
} // namespace

CEMapWidget::CEMapWidget(QWidget *parent)
    : CDropWidget(parent)
    , m_ui(std::make_unique<Ui::CEMapWidget>())
{
    setObjectName(QStringLiteral("MainWidget_CEMapWidget"));
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("MainWidget_CEMapWidget"));

    // The channel tree shows the shared PlainTree model. channelDragData later reads the node of
    // m_channelRow from that same model.
    m_channelTree = CEMapParts::makeTree(m_ui->tabWidget, kDeviceTreeMode);
    m_channelTree->setObjectName(QStringLiteral("EMapChannelTree"));
    m_channelTree->header()->hide();
    m_channelTree->setModel(CModelManager::Instance()->getModel(PlainTree));
    m_channelTree->expandAll();
    m_mapTree = CEMapParts::makeTree(m_ui->tabWidget, kDeviceTreeMode);
    m_mapTree->setObjectName(QStringLiteral("EMapTree"));
    m_mapTree->header()->hide();
    m_mapTree->setModel(mapModel());
    m_ui->tabWidget->addTab(m_mapTree, tr("Maps"));
    m_ui->tabWidget->addTab(m_channelTree, tr("All Channels"));
    m_ui->tabWidget->setFixedWidth(240);

    // The two actions are owned by the widget and are added to a fresh context menu on each right
    // click.
    m_removeAction = new QAction(tr("Remove"), this);
    m_addAction = new QAction(tr("Add Map"), this);
    connect(m_removeAction, &QAction::triggered, this, &CEMapWidget::onRemove);
    connect(m_addAction, &QAction::triggered, this, &CEMapWidget::onAddMap);

    m_view = new CEMapView(false, this);
    m_ui->gridLayout->addWidget(m_view, 0, 1, 2, 1);

    // The device tree's signals, by name (the tree comes from the live view); a plain tree,
    // made where the program set no tree maker, has none of them.
    const struct
    {
        QTreeView *tree;
        const char *signal;
        const char *slot;
    } treeLinks[] = {
        {m_mapTree, SIGNAL(leftClicked(QModelIndex)), SLOT(onViewItemLClicked(QModelIndex))},
        {m_mapTree, SIGNAL(rightClicked(QModelIndex)), SLOT(onViewItemRClicked(QModelIndex))},
        {m_mapTree, SIGNAL(triggerBackContext()), SLOT(onTriggerTreeBackContex())},
        {m_channelTree, SIGNAL(dragStart(long, int, int)), SLOT(onChannelDraged(long, int, int))},
        {m_channelTree, SIGNAL(leftClicked(QModelIndex)), SLOT(onChannelItemLClicked(QModelIndex))},
        {m_channelTree, SIGNAL(rightClicked(QModelIndex)), SLOT(onChannelItemLClicked(QModelIndex))},
    };
    // link.signal + 1 skips the code digit that the SIGNAL macro puts before the signature, so
    // indexOfSignal gets the bare signature. A tree that lacks the signal is not connected, so
    // connect never reports a missing signal.
    for (const auto &link : treeLinks) {
        if (link.tree->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(link.signal + 1)) >= 0)
            connect(link.tree, link.signal, this, link.slot);
    }
    // A double click in the view selects the matching list row. Removals, additions and changes
    // reported by the view all end in a save of the document.
    connect(m_view, qOverload<QString>(&CEMapView::itemDoubleClicked), this,
            &CEMapWidget::onViewItemDoubleClicked);
    connect(m_view, &CEMapView::itemRemove, this, &CEMapWidget::onItemRemove);
    connect(m_view, &CEMapView::addMap, this,
            qOverload<QString, QString, QString, QPoint>(&CEMapWidget::onMapAdded));
    connect(m_view, &CEMapView::addItem, this, &CEMapWidget::onItemAdded);
    connect(m_view, &CEMapView::mapChanged, this, &CEMapWidget::onMapChanged);
    connect(m_view, &CEMapView::saveRequested, this, &CEMapWidget::onMapChanged);
    connect(this, &CEMapWidget::sig_mapAlarmPreSet, m_view, &CEMapView::onSetMapAlarmInfo);

    // The struct is zeroed before the query, so fieldText only reads bytes that were set.
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getLoginedUser(&user);
    const QString folder = CMainIni::userFolder(fieldText(user.name, sizeof user.name));
    const QString pictures = folder + QStringLiteral("/maps");
    // The maps folder is opened with Make::Private before the document loads. The same object is
    // then checked by tellLinkedFolder, so a link in its place is reported once at start.
    const CMapFolder maps(pictures, CMapFolder::Make::Private);
    // The picture folder must be set before any map is added, because onMapAdded reads it back
    // through CMapDocument::pictureFolder.
    CMapDocument::setPictureFolder(pictures);
    onUpdateMap(folder + QStringLiteral("/map.xml"));
    m_mapTree->expandAll();
    tellLinkedFolder(maps);

    // Alarms, device renames and device removals from the global logic keep the labels and
    // placements in step.
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::alarmInfo, this, &CEMapWidget::onEmapAlarm);
    connect(logic, &CGlobalLogic::updateDeviceInfo, this, &CEMapWidget::onUpdateDeviceInfo);
    connect(logic, &CGlobalLogic::deviceRemoved, this, &CEMapWidget::onDeviceRemoved);

    m_ui->checkBoxShowPriviewWhenAlarm->setChecked(true);
}

CEMapWidget::~CEMapWidget()
{
    // The scenes hold elements of the document: they go first.
    m_view->loadMaps(nullptr);
}

QStandardItemModel *CEMapWidget::mapModel() const
{
    return CModelManager::Instance()->getModel(MapList);
}

// Returns the item's index, or an invalid index for a null item.
QModelIndex CEMapWidget::rowOf(const QStandardItem *item) const
{
    return item ? item->index() : QModelIndex();
}

// ---------------------------------------------------------------------------
// The file

void CEMapWidget::onUpdateMap(QString path)
{
    loadMapFile(path);
}

// The order matters. The view drops its scenes first, then the model rows and the persistent
// selections go, and only then the document whose elements the scenes and m_maps point into.
void CEMapWidget::clearMapData()
{
    m_view->loadMaps(nullptr);
    mapModel()->clear();
    m_currentMapRow = QModelIndex();
    m_currentItemRow = QModelIndex();
    m_maps = nullptr;
    m_document.reset();
}

void CEMapWidget::loadMapFile(const QString &path)
{
    // The shown map and the view centre are captured before clearing, so the same map can be shown
    // again at the same spot after the reload.
    const QString shown = m_view->currentScene() ? m_view->currentScene()->mapId() : QString();
    const QPoint centre = m_view->centerPoint();
    clearMapData();
    m_path = path;
    auto fresh = std::make_unique<TiXmlDocument>();
    const QFileInfo file(path);
    // The file is the user's own, reached through the user folder opened as itself: a link
    // in the place of either, or a second name of a file outside, is neither read nor
    // written (nor replaced).
    const CMapFolder folder(file.path());
    // refused is empty when the folder opened and unlikeOwnFile gave no reason for the file. When
    // the folder did not open, the reason is the one CPrivateFolder gives for a link or for a
    // missing folder.
    const QString refused = folder.isOpen()
                                ? folder.unlikeOwnFile(file.fileName())
                                : CPrivateFolder::reason(folder.isLink() ? CPrivateFolder::Result::Link
                                                                         : CPrivateFolder::Result::Missing);
    if (!refused.isEmpty()) {
        // When the folder failed, its own path is logged; otherwise the file's path is logged.
        qCWarning(lcEMap).noquote() << QStringLiteral("not a regular file, not read: %1 (%2)")
                                           .arg(folder.isOpen() ? path : folder.path(), refused);
        // m_loadFailed stops saveDocument and onMapAdded from writing over a refused file. The
        // document stays empty, as clearMapData left it.
        m_loadFailed = true;
        return;
    }
    // An empty file is a missing one: a new document takes its place. Anything but a
    // regular file is left alone and refused by the reader.
    if (folder.missingOrEmpty(file.fileName())) {
        CMapDocument::makeNew(*fresh);
        // The maps are kept in memory meanwhile; each later save tries again.
        CSaveCheck saves;
        // The CSaveCheck in scope supplies the message for a failure that save records through
        // CSaveCheck::fail. The fresh document is used even when this first save fails.
        if (!CMapDocument::save(*fresh, path))
            FancyMessageBox::showMessage(saves.message());
    } else if (!CMapDocument::load(*fresh, folder.inside(file.fileName()))) {
        m_loadFailed = true;
        return;
    }
    // The document is installed and the list rebuilt only after a successful read or a newly made
    // document.
    m_loadFailed = false;
    m_document = std::move(fresh);
    buildMapTree();
    // Only a map that was shown before the reload is switched to again, at the old centre.
    if (!shown.isEmpty())
        m_view->switchMapScene(shown, centre);
}

void CEMapWidget::buildMapTree()
{
    // m_maps is the root's "Maps" child, or null when there is no document or no root. The cast
    // drops const because the view and later additions edit these elements.
    const TiXmlElement *root = m_document ? m_document->RootElement() : nullptr;
    m_maps = root ? const_cast<TiXmlElement *>(root)->FirstChildElement("Maps") : nullptr;
    m_view->loadMaps(m_maps);
    mapModel()->clear();
    m_currentMapRow = QModelIndex();
    m_currentItemRow = QModelIndex();
    if (!m_maps)
        return;
    // The loop starts at the first Map, but NextSiblingElement() without a name then visits every
    // later sibling element of any name. Each element with an id becomes a top row; elements
    // without an id are skipped, here and in addChildRows.
    for (TiXmlElement *map = m_maps->FirstChildElement("Map"); map; map = map->NextSiblingElement()) {
        if (!map->Attribute("id"))
            continue;
        QStandardItem *row = makeRow(map, true);
        mapModel()->appendRow(row);
        addChildRows(map, row);
    }
}

// Builds a camera row label as "name:channel", counting channels from 1. For example, device 12
// channel 0 named Gate gives "Gate:1". When the device info is not found, the name part stays
// empty and the label reads ":1". The channel is widened to qint64 before adding 1, so the sum
// cannot overflow an int.
QString CEMapWidget::cameraRowText(const QString &itemId) const
{
    const CMapDocument::CameraId camera = CMapDocument::cameraId(itemId);
    PYX_DeviceInfo info;
    QString name;
    if (CGlobalLogic::Instance()->getDeviceInfo(camera.device, &info) > 0)
        name = fieldText(info.name, sizeof info.name);
    return QStringLiteral("%1:%2").arg(name).arg(qint64(camera.channel) + 1);
}

// Builds one unparented row from an element, with the id and kind in roles. Positions are stored
// only for rows below a map. Map rows show the map name, cameras show the device label and Device
// rows show their id. Any other kind shows its id and is editable unless it is AlarmDev.
QStandardItem *CEMapWidget::makeRow(const TiXmlElement *element, bool topLevel) const
{
    const QString id = CMapDocument::attribute(element, "id");
    const QString kind = QString::fromLatin1(element->Value());
    const QPoint pos = CMapDocument::position(element);
    auto *row = new QStandardItem;
    row->setEditable(false);
    row->setData(id, MapIdRole);
    row->setData(kind, MapKindRole);
    if (!topLevel) {
        row->setData(pos.x(), MapPosXRole);
        row->setData(pos.y(), MapPosYRole);
    }
    if (kind == QLatin1String(kMapKind)) {
        const QString name = CMapDocument::attribute(element, "name");
        row->setText(name);
        if (!topLevel)
            row->setData(name, SubMapNameRole);
        row->setIcon(QIcon(skinPath() + QStringLiteral("/icons/map.png")));
    } else if (kind == QLatin1String(kCameraKind)) {
        row->setText(cameraRowText(id));
        row->setIcon(QIcon(skinPath() + QStringLiteral("/icons/IPC_Connected.png")));
    } else if (kind == QLatin1String("Device")) {
        row->setText(id);
        row->setIcon(QIcon(skinPath() + QStringLiteral("/icons/DVR_Connected.png")));
    } else {
        row->setText(id);
        row->setEditable(kind != QLatin1String("AlarmDev"));
    }
    return row;
}

// Recurses only into Map children. Cameras and other items stay leaves, and each sub-map carries
// its own children.
void CEMapWidget::addChildRows(TiXmlElement *element, QStandardItem *row)
{
    for (TiXmlElement *child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (!child->Attribute("id"))
            continue;
        QStandardItem *childRow = makeRow(child, false);
        row->appendRow(childRow);
        if (qstrcmp(child->Value(), kMapKind) == 0)
            addChildRows(child, childRow);
    }
}

bool CEMapWidget::saveDocument()
{
    // Nothing overwrites a file that could not be read.
    if (!m_document || m_loadFailed || m_path.isEmpty())
        return false;
    // On a failed write, the CSaveCheck in scope gives the message shown to the operator.
    CSaveCheck saves;
    if (CMapDocument::save(*m_document, m_path))
        return true;
    // The change stays in the maps shown and is written with the next one.
    FancyMessageBox::showMessage(saves.message());
    return false;
}

void CEMapWidget::onMapChanged()
{
    saveDocument();
}

// ---------------------------------------------------------------------------
// The map list

void CEMapWidget::selectRow(const QModelIndex &index)
{
    // As the device tree's selectIndex: the row becomes current and counts as clicked.
    m_mapTree->setCurrentIndex(index);
    onViewItemLClicked(index);
}

// Any click records the row as the current item for onRemove. A Map row shows that map and becomes
// the current map row. Any other row shows its parent's map and centres on the position stored in
// the row's roles, without changing m_currentMapRow.
void CEMapWidget::onViewItemLClicked(QModelIndex index)
{
    m_currentItemRow = index;
    if (!index.isValid())
        return;
    if (index.data(MapKindRole).toString() == QLatin1String(kMapKind)) {
        m_view->showMap(index.data(MapIdRole).toString());
        m_currentMapRow = index;
        return;
    }
    m_view->showMap(index.parent().data(MapIdRole).toString());
    m_view->centerOnPos(index.data(MapPosXRole).toDouble(), index.data(MapPosYRole).toDouble());
}

void CEMapWidget::onChannelItemLClicked(QModelIndex index)
{
    // Only remembers the row; channelDragData reads it when a drag starts.
    m_channelRow = index;
}

void CEMapWidget::onViewItemRClicked(QModelIndex item)
{
    // The row is treated as left-clicked first, so the Remove action acts on it.
    onViewItemLClicked(item);
    QMenu menu(this);
    menu.addAction(m_removeAction);
    menu.exec(QCursor::pos());
}

void CEMapWidget::onTriggerTreeBackContex()
{
    // A right click on empty tree space offers only Add Map.
    QMenu menu(this);
    menu.addAction(m_addAction);
    menu.exec(QCursor::pos());
}

// The view shows the map whether or not a row matches. The search covers top rows and their direct
// children, and selects the first row whose id matches.
void CEMapWidget::onViewItemDoubleClicked(QString id)
{
    m_view->showMap(id);
    QStandardItemModel *model = mapModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem *top = model->item(i);
        if (top->data(MapIdRole).toString() == id) {
            selectRow(top->index());
            return;
        }
        for (int j = 0; j < top->rowCount(); ++j) {
            if (top->child(j)->data(MapIdRole).toString() == id) {
                selectRow(top->child(j)->index());
                return;
            }
        }
    }
}

// Walks depth-first. Each child is compared, and a child that does not match has its subtree
// searched before the next sibling is tried. A match is removed, and the walk at that level ends.
void CEMapWidget::removeRowById(QStandardItem *parent, const QString &id)
{
    for (int i = 0; i < parent->rowCount(); ++i) {
        QStandardItem *child = parent->child(i);
        if (child->data(MapIdRole).toString() == id) {
            parent->removeRow(i);
            return;
        }
        removeRowById(child, id);
    }
}

void CEMapWidget::onItemRemove(QString id)
{
    // The view has already dropped the item, so only the list row goes; then the document is
    // saved.
    removeRowById(mapModel()->invisibleRootItem(), id);
    saveDocument();
}

void CEMapWidget::onRemove()
{
    // A top-level row is a whole map. A deeper row is removed from every map by its id, and the
    // current item moves to the parent first because the row is about to go.
    if (m_currentItemRow.isValid()) {
        const QString id = m_currentItemRow.data(MapIdRole).toString();
        if (!m_currentItemRow.parent().isValid()) {
            m_view->removeMap(id);
        } else {
            m_currentItemRow = m_currentItemRow.parent();
            m_view->removeItemFromMaps(id);
        }
    }
    // The file is reloaded even when nothing was selected, so the list and scenes are rebuilt from
    // what is on disk.
    onUpdateMap(m_path);
}

// ---------------------------------------------------------------------------
// Adding maps and cameras

bool CEMapWidget::tellLinkedFolder(const CMapFolder &maps)
{
    // Returns false when the folder is not a link, so callers carry on. Otherwise it warns with
    // the link's path and returns true.
    if (!maps.isLink())
        return false;
    FancyMessageBox::showMessage(
        tr("The map folder %1 is a link.\nMap pictures are neither read nor saved through it: put a folder "
           "in its place.")
            .arg(QDir::toNativeSeparators(maps.linkPath())));
    return true;
}

void CEMapWidget::onAddMap()
{
    // The folder is checked before the chooser opens, so the operator does not pick a picture that
    // could not be copied in.
    if (tellLinkedFolder(CMapFolder(CMapDocument::pictureFolder())))
        return;
    const QString file = CMapPictureChooser::choose(this);
    if (file.isEmpty())
        return;
    CEditMapSources dialog;
    // The dialog is modal and local. Its addMap signal arrives while exec runs and goes to the
    // two-argument onMapAdded, which adds a top-level map at (0,0).
    connect(&dialog, &CEditMapSources::addMap, this, qOverload<QString, QString>(&CEMapWidget::onMapAdded));
    dialog.setPicturePath(file);
    dialog.exec();
}

void CEMapWidget::onMapAdded(QString path, QString name)
{
    onMapAdded(QString(), path, name, QPoint(0, 0));
}

// Adds a map below parentId, or at top level when parentId is empty. All checks run before
// anything changes. After a successful picture copy, the element, the scenes, the next id, the
// file and the list row follow in that order.
void CEMapWidget::onMapAdded(QString parentId, QString path, QString name, QPoint position)
{
    const CMapFolder pictures(CMapDocument::pictureFolder());
    if (tellLinkedFolder(pictures))
        return;
    if (!m_document || m_loadFailed) {
        FancyMessageBox::showMessage(
            tr("The map file %1 cannot be read!").arg(QDir::toNativeSeparators(m_path)));
        return;
    }
    // repair makes sure a root with Maps and NextMap children exists, so root, m_maps and next are
    // non-null below.
    CMapDocument::repair(*m_document);
    TiXmlElement *root = m_document->RootElement();
    m_maps = root->FirstChildElement("Maps");
    // Names are compared as local 8-bit bytes, the encoding they are stored in, and only against
    // top-level maps.
    const QByteArray nameBytes = name.toLocal8Bit();
    for (const TiXmlElement *map = m_maps->FirstChildElement("Map"); map;
         map = map->NextSiblingElement("Map")) {
        const char *existing = map->Attribute("name");
        if (existing && nameBytes == existing) {
            FancyMessageBox::showMessage(tr("Map name is exist!"));
            return;
        }
    }
    // One message serves both a refused name and a source picture that cannot be read.
    const QString copyFailed = tr("FileName error, can not contain .[ ]%/\\*?<>|");
    if (!CMapDocument::isValidMapName(name)) {
        FancyMessageBox::showMessage(copyFailed);
        return;
    }
    TiXmlElement *parent = nullptr;
    // A parent must be a top-level map. When no top-level map has that id, nothing is added.
    if (!parentId.isEmpty()) {
        for (TiXmlElement *map = m_maps->FirstChildElement("Map"); map && !parent;
             map = map->NextSiblingElement("Map"))
            if (CMapDocument::attribute(map, "id") == parentId)
                parent = map;
        if (!parent)
            return;
    }
    const QString suffix = QFileInfo(path).suffix();
    // The picture is stored under the map name plus the source's suffix. For example, name Floor1
    // with source plan.png gives Floor1.png; a source with no suffix keeps the bare name.
    const QString fileName = name + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    // target is the path written into the element's image attribute, and the one named in a failed
    // save.
    const QString target = pictures.shownPath(fileName);
    if (pictures.holds(fileName)) {
        FancyMessageBox::showMessage(tr("File is Exist!"));
        return;
    }
    // The picture is the user's data like map.xml: owner-only, whatever the source's mode.
    if (!pictures.copyIn(path, fileName)) {
        // The name was checked: a picture that can be read but was not written is a failed
        // save, told with its reason.
        const QFileInfo source(path);
        if (!source.isFile() || !source.isReadable()) {
            FancyMessageBox::showMessage(copyFailed);
            return;
        }
        // A picture folder that could not be made is named by its own folder's reason.
        CSaveCheck saves;
        CSaveCheck::fail(target, CSaveCheck::reasonFor(pictures.isOpen() ? target : pictures.path()));
        FancyMessageBox::showMessage(saves.message());
        return;
    }

    // NextMap holds the id for this map. After the map is linked, mapIdAfter counts the new id as
    // held and moves NextMap past it.
    TiXmlElement *next = root->FirstChildElement("NextMap");
    const QString newId = CMapDocument::attribute(next, "id");
    auto *map = new TiXmlElement("Map");
    map->SetAttribute("id", newId.toLocal8Bit().constData());
    map->SetAttribute("pos", CMapDocument::positionText(position).toLocal8Bit().constData());
    map->SetAttribute("name", nameBytes.constData());
    map->SetAttribute("image", target.toLocal8Bit().constData());
    // With a parent, the new element is linked first and the parent's scene is rebuilt, then the
    // new map's own scene is made. A top-level map gets its scene before it is linked under Maps.
    if (parent) {
        parent->LinkEndChild(map);
        m_view->setMapScene(parent, false, false);
        m_view->setMapScene(map, false, true);
    } else {
        m_view->setMapScene(map, false, true);
        m_maps->LinkEndChild(map);
    }
    // Example: with ids 1, 2 and 5 held and newId 2, the next id becomes 3.
    next->SetAttribute("id", CMapDocument::mapIdAfter(root, newId.toInt()));
    // A failed save is shown to the operator, but the map stays in memory and still gets its row.
    saveDocument();

    auto *row = new QStandardItem(name);
    row->setEditable(false);
    row->setData(newId, MapIdRole);
    row->setData(QString::fromLatin1(kMapKind), MapKindRole);
    row->setIcon(QIcon(skinPath() + QStringLiteral("/icons/map.png")));
    // A sub-map row goes under m_currentMapRow. If that row is gone, the new row is deleted and
    // nothing is selected, while the document keeps the map.
    if (!parentId.isEmpty()) {
        QStandardItem *under = mapModel()->itemFromIndex(m_currentMapRow);
        if (!under) {
            delete row;
            return;
        }
        under->appendRow(row);
    } else {
        mapModel()->appendRow(row);
    }
    // Selecting the new row shows its map.
    selectRow(row->index());
}

// Makes the top row of the view's current map the current map row and selects it. Returns false
// when no scene is shown or when no top row has that map's id, for example for a sub-map.
bool CEMapWidget::selectCurrentMapRow()
{
    if (!m_view->currentScene())
        return false;
    const QString shown = m_view->currentScene()->mapId();
    QStandardItemModel *model = mapModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->item(i)->data(MapIdRole).toString() == shown) {
            m_currentMapRow = model->item(i)->index();
            selectRow(m_currentMapRow);
            return true;
        }
    }
    return false;
}

void CEMapWidget::onItemAdded(QString, QString itemId, QPoint position)
{
    // The current scene's row is tried first. When it is not found, the previous m_currentMapRow
    // is used if it is still valid.
    const bool found = selectCurrentMapRow();
    if (!m_currentMapRow.isValid() && !found)
        return;
    QStandardItem *under = mapModel()->itemFromIndex(m_currentMapRow);
    if (!under)
        return;
    // Built like makeRow's camera rows, but with the position the view reported.
    auto *row = new QStandardItem(cameraRowText(itemId));
    row->setEditable(false);
    row->setData(itemId, MapIdRole);
    row->setData(position.x(), MapPosXRole);
    row->setData(position.y(), MapPosYRole);
    row->setData(QString::fromLatin1(kCameraKind), MapKindRole);
    row->setIcon(QIcon(skinPath() + QStringLiteral("/icons/IPC_Connected.png")));
    under->appendRow(row);
}

// ---------------------------------------------------------------------------
// Channel drags

MyMimeData *CEMapWidget::channelDragData() const
{
    // The caller receives a new object; onChannelDraged hands it to QDrag, which takes ownership.
    if (!m_channelRow.isValid())
        return nullptr;
    QStandardItemModel *tree = CModelManager::Instance()->getModel(PlainTree);
    const QStandardItem *node = tree->itemFromIndex(m_channelRow);
    if (!node)
        return nullptr;
    const int type = node->data(NodeTypeRole).toInt();
    long device = 0;
    int channel = 0;
    // A channel node keeps its device id in ConnectedRole and its channel in IdRole, so device 7
    // channel 2 gives "7_2". An IPC device node drags as its channel 0. Any other node gives no
    // drag.
    if (type == ChannelNodeType) {
        device = node->data(ConnectedRole).toLongLong();
        channel = node->data(IdRole).toInt();
    } else if (type == DeviceNodeType && node->data(IpcRole).toInt() == 1) {
        device = node->data(IdRole).toLongLong();
    } else {
        return nullptr;
    }
    auto *data = new MyMimeData;
    data->setData(QStringLiteral("id"), channelId(device, channel).toLocal8Bit());
    return data;
}

void CEMapWidget::onChannelDraged(long, int, int treeMode)
{
    // Only the two tree modes start a drag. The device and channel arguments are unused, because
    // the data comes from m_channelRow.
    if (treeMode != kDeviceTreeMode && treeMode != kScheduleTreeMode)
        return;
    // m_dragging stays true through the nested event loop that exec runs; onEmapAlarm ignores
    // alarms meanwhile.
    m_dragging = true;
    if (MyMimeData *data = channelDragData()) {
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
    }
    m_dragging = false;
}

// ---------------------------------------------------------------------------
// Devices and alarms

void CEMapWidget::onEmapAlarm(PYX_LogInfo entry)
{
    if (m_dragging)
        return;
    PYX_DeviceInfo info;
    // Alarms for devices whose info lookup fails are ignored. info.vendor is passed on to the
    // view.
    if (CGlobalLogic::Instance()->getDeviceInfo(entry.deviceId, &info) < 0)
        return;
    // External inputs begin with state 1, every other alarm kind with state 0.
    const bool begins = entry.subType == kAlarmExternalInput ? entry.state == 1 : entry.state == 0;
    m_view->on_emapAlarm(channelId(entry.deviceId, entry.channel), entry.subType, begins ? 1 : 0, info.vendor,
                         m_ui->checkBoxShowPriviewWhenAlarm->isChecked());
}

// Relabels every row directly under a top-level map whose id is "deviceId_k" for k below the
// device's channel count, and updates the matching labels in the view.
void CEMapWidget::onUpdateDeviceInfo(PYX_DeviceInfo device)
{
    const int channels = device.analogCount + device.digitalCount;
    const QString name = fieldText(device.name, sizeof device.name);
    QStandardItemModel *model = mapModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem *top = model->item(i);
        for (int j = 0; j < top->rowCount(); ++j) {
            QStandardItem *child = top->child(j);
            const QString id = child->data(MapIdRole).toString();
            // Every channel number is tried for each row. For example, device 5 with 2 analog and
            // 2 digital channels matches ids 5_0 to 5_3 and labels them name:1 to name:4.
            for (int k = 0; k < channels; ++k) {
                if (id == channelId(device.deviceId, k)) {
                    const QString text = QStringLiteral("%1:%2").arg(name).arg(k + 1);
                    child->setText(text);
                    m_view->updateItemInMaps(id, text);
                }
            }
        }
    }
}

void CEMapWidget::onDeviceRemoved(PYX_DeviceInfo device)
{
    // The current item is cleared because the reload below rebuilds every row.
    m_currentItemRow = QModelIndex();
    const int channels = device.analogCount + device.digitalCount;
    // Clears channel ids up to the larger of the channel count and, when connState is 0 or less,
    // kMaxOfflineChannels. For example, 4 channels while offline clear 0 to 63, and 80 channels
    // while online clear 0 to 79.
    for (int i = 0; i < channels || (device.connState <= 0 && i < kMaxOfflineChannels); ++i)
        m_view->removeItemFromMaps(channelId(device.deviceId, i));
    // The reload rebuilds the list and scenes from the file.
    onUpdateMap(m_path);
}
