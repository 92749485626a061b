/*
 * Runs the map page's graphics area: it builds one CMapScene per map element, keyed by the map's
 * id, and shows one of them at a time. loadMaps and setMapScene build the scenes from the XML.
 * showScene and switchMapScene pick the scene that is shown and feed it to the thumbnail. m_centre
 * is the shared centre: the arrow buttons, mouse drags, resizes and thumbnail clicks all move it,
 * and each move goes through centreOn. Zooming always goes through the slider: the buttons and the
 * wheel set its value, and on_zoomChanged scales the view. Previews use one frame, opened at
 * m_menuPos, and m_alarmScenes records on which scene each running alarm was counted.
 */
#include "emap/cemapview.h"

#include "emap/ceditmapsources.h"
#include "emap/cmapdocument.h"
#include "emap/cmaplabelitem.h"
#include "emap/cmappicturechooser.h"
#include "emap/cmappreviewframe.h"
#include "emap/cmapscene.h"
#include "emap/cthumbnail.h"
#include "ui_contralpanel.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"
#include "emap/emaplog.h"

#include "core/widenumber.h"

#include "bridge/pyxvendor.h"

#include <QAction>
#include <QDebug>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTime>
#include <QToolButton>
#include <QWheelEvent>

#include <tinyxml.h>

#include <cmath>
#include <cstdio>

namespace {
// Each slider step scales the view by this factor, so the scale is kZoomFactor^(step -
// kStartStep): step 52 is 1.125² = 1.265625 times step 50.
constexpr double kZoomFactor = 1.125;
constexpr int kEditButtonWidth = 180;
constexpr int kEditButtonHeight = 25;
// The slider position at which the view is unscaled; it matches m_zoomStep's start value.
constexpr int kStartStep = 50;
// The arrow buttons move the centre by this many scene units, so the shift on screen grows with
// the zoom.
constexpr int kMoveStep = 50;
// An alarm with this status begins; any other status ends the alarm.
constexpr int kAlarmBegins = 1;
// An alarm of this type means every alarm of the id is gone.
constexpr int kAllAlarmsGone = -1;

// Half the picture's device-independent size, truncated: 1001×600 gives (500, 300). A null pointer
// gives (0, 0).
QPoint pictureCentre(const QPixmap *picture)
{
    if (!picture)
        return QPoint();
    const QSizeF own = picture->deviceIndependentSize();
    return QPoint(int(own.width() / 2), int(own.height() / 2));
}
} // namespace

CEMapView::CEMapView(bool editMode, QWidget *parent)
    : QGraphicsView(parent)
    , m_editMode(editMode)
    , m_editButton(new QToolButton(this))
    , m_panel(new QWidget(this))
    , m_panelUi(std::make_unique<Ui::ContralPanel>())
{
    m_editButton->setText(tr("Enter the edit mode"));
    m_editButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_editButton->setCheckable(true);
    m_editButton->setChecked(false);
    m_editButton->setObjectName(QStringLiteral("CommonToolButton"));
    // Wide enough for both of its captions.
    m_editButton->setFixedSize(
        captionWidth({m_editButton}, kEditButtonWidth, {tr("Enter the edit mode"), tr("Cancel the editor")}),
        kEditButtonHeight);
    // Pins the edit button to the bottom-left corner, 30 pixels above the bottom edge.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 30);
    layout->addWidget(m_editButton);
    layout->setAlignment(Qt::AlignBottom | Qt::AlignLeft);

    setMouseTracking(true);
    // Dragging pans the map, and mouseReleaseEvent then moves m_centre by the same drag.
    setDragMode(ScrollHandDrag);
    setAcceptDrops(true);
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    m_panelUi->setupUi(m_panel);
    m_panel->move(10, 10);
    m_panel->setObjectName(QStringLiteral("ContralPanel"));
    setObjectName(QStringLiteral("CEMapView"));
    m_thumbnail = new CThumbnail(this);

    // The range 1..100 matches the bounds that on_zoomChanged accepts. Any valueChanged fired here
    // is dropped there, because no picture is loaded yet.
    m_panelUi->slider->setRange(1, 100);
    m_panelUi->slider->setValue(kStartStep);

    connect(m_editButton, &QToolButton::clicked, this, &CEMapView::onEdit);
    connect(m_panelUi->up, &QToolButton::clicked, this, &CEMapView::on_moveCenterUp);
    connect(m_panelUi->right, &QToolButton::clicked, this, &CEMapView::on_moveCenterRight);
    connect(m_panelUi->down, &QToolButton::clicked, this, &CEMapView::on_moveCenterDown);
    connect(m_panelUi->left, &QToolButton::clicked, this, &CEMapView::on_moveCenterLeft);
    connect(m_panelUi->larger, &QToolButton::clicked, this, &CEMapView::on_zoomLarger);
    connect(m_panelUi->smaller, &QToolButton::clicked, this, &CEMapView::on_zoomSmaller);
    connect(m_panelUi->slider, &QSlider::valueChanged, this, &CEMapView::on_zoomChanged);
    // A click on the thumbnail recentres the view on the clicked point.
    connect(m_thumbnail, &CThumbnail::translateto, this, &CEMapView::translateto);
}

CEMapView::~CEMapView()
{
    // Preview frames are created without a parent, so they are closed and deleted here.
    onRightALLClose();
}

// ---------------------------------------------------------------------------
// Scenes

void CEMapView::connectScene(CMapScene *scene)
{
    // Forwarding only. setMapScene calls this just for a newly created scene, so a reloaded scene
    // never gets a second set of connections.
    connect(scene, qOverload<QString>(&CMapScene::itemClicked), this,
            qOverload<QString>(&CEMapView::itemClicked));
    connect(scene, qOverload<void *>(&CMapScene::itemClicked), this,
            qOverload<void *>(&CEMapView::itemClicked));
    connect(scene, qOverload<QString>(&CMapScene::itemDoubleClicked), this,
            qOverload<QString>(&CEMapView::itemDoubleClicked));
    connect(scene, qOverload<void *>(&CMapScene::itemDoubleClicked), this,
            qOverload<void *>(&CEMapView::itemDoubleClicked));
    connect(scene, qOverload<QString>(&CMapScene::itemRClicked), this,
            qOverload<QString>(&CEMapView::itemRClicked));
    connect(scene, qOverload<void *>(&CMapScene::itemRClicked), this,
            qOverload<void *>(&CEMapView::itemRClicked));
    connect(scene, &CMapScene::updateItems, m_thumbnail, &CThumbnail::updateItems);
    connect(scene, &CMapScene::itemChanged, this, &CEMapView::mapChanged);
    connect(scene, &CMapScene::itemRemove, this, &CEMapView::itemRemove);
    connect(scene, &CMapScene::itemDeviceInfo, this, &CEMapView::onItemDeviceInfo);
    connect(scene, &CMapScene::emitMouseDoubleEvent, this, &CEMapView::onMouseDoubleEvent);
}

void CEMapView::loadMaps(TiXmlElement *maps)
{
    // The pointers are cleared and the view is detached before the old scenes are deleted, so
    // nothing still points at a freed scene.
    const auto scenes = m_scenes;
    m_scenes.clear();
    m_alarmScenes.clear();
    m_currentScene = nullptr;
    m_currentPicture = nullptr;
    setScene(nullptr);
    qDeleteAll(scenes);
    m_thumbnail->setMapPixmap(QPixmap());
    m_maps = maps;
    if (!maps)
        return;
    // Starts at the first Map child and walks every following sibling element. Each scene is built
    // without being shown or linked into the document.
    for (TiXmlElement *map = maps->FirstChildElement("Map"); map; map = map->NextSiblingElement())
        setMapScene(map, false, false);
}

// Returns 0 for null input or success, and -1 for an element without an id. An id that is already
// known reuses its scene and reloads the picture and items into it.
int CEMapView::setMapScene(TiXmlElement *nodeInfo, bool bNew, bool bset)
{
    if (!nodeInfo)
        return 0;
    const TiXmlNode *parent = nodeInfo->Parent();
    // An element nested directly inside another Map element is a sub-map.
    const bool isSubMap = parent && parent->ToElement() && qstrcmp(parent->Value(), "Map") == 0;
    if (!nodeInfo->Attribute("id"))
        return -1;
    const QString id = CMapDocument::attribute(nodeInfo, "id");
    CMapScene *scene = m_scenes.value(id);
    const bool isNew = !scene;
    if (isNew)
        scene = new CMapScene(this, m_editMode, isSubMap);
    scene->setMapId(id);
    // m_currentPicture follows the last map loaded, even when bset leaves that scene unshown.
    m_currentPicture = scene->loadPicture(CMapDocument::attribute(nodeInfo, "image"));
    m_scenes.insert(id, scene);
    scene->loadItems(nodeInfo);
    if (bset) {
        setScene(scene);
        m_currentScene = scene;
    }
    if (m_currentPicture) {
        m_centre = pictureCentre(m_currentPicture);
        centreOn(m_centre);
        if (bset)
            feedThumbnail();
    }
    // With bNew the element joins the document under m_maps, which then holds it.
    if (bNew && m_maps)
        m_maps->LinkEndChild(nodeInfo);
    if (isNew)
        connectScene(scene);
    return 0;
}

void CEMapView::feedThumbnail()
{
    // The thumbnail gets a copy of the picture, plus the shown scene's items.
    m_thumbnail->setMapPixmap(m_currentPicture ? *m_currentPicture : QPixmap());
    if (m_currentScene) {
        auto items = m_currentScene->mapItems();
        m_thumbnail->updateItems(items);
    }
}

// Every move of the centre goes through here, so the view and the thumbnail's frame stay in step.
void CEMapView::centreOn(const QPoint &point)
{
    centerOn(point);
    m_thumbnail->translate(point.x(), point.y());
}

void CEMapView::showScene(CMapScene *scene, const QPointF &center)
{
    setScene(scene);
    m_currentScene = scene;
    m_currentPicture = scene->picture()->isNull() ? nullptr : scene->picture();
    // A null centre means the picture's centre. QPointF::isNull is true for (0, 0), so an explicit
    // origin also falls back to the picture's centre.
    m_centre = center.isNull() ? pictureCentre(m_currentPicture) : WideNumber::toPoint(center);
    centreOn(m_centre);
    feedThumbnail();
}

void CEMapView::showMap(const QString &id)
{
    CMapScene *scene = m_scenes.value(id);
    // An unknown id, or the map already shown, is ignored.
    if (!scene || scene == m_currentScene)
        return;
    // Previews close and edit mode ends before the scene changes, so the old scene leaves edit
    // mode. Ending edit mode emits saveRequested when a document is loaded.
    onRightALLClose();
    setEditMode(false);
    showScene(scene, QPointF());
}

bool CEMapView::switchMapScene(const QString &id, QPointF center)
{
    return switchMapScene(m_scenes.value(id), center);
}

bool CEMapView::switchMapScene(CMapScene *scene, QPointF center)
{
    if (!scene)
        return false;
    showScene(scene, center);
    return true;
}

bool CEMapView::switchMapScene(TiXmlElement *mapSource)
{
    if (!mapSource)
        return false;
    const QString id = CMapDocument::attribute(mapSource, "id");
    // An id that is already loaded reuses its scene instead of building a second one.
    if (CMapScene *known = m_scenes.value(id)) {
        showScene(known, QPointF());
        // Only an element that no document holds is ours to delete.
        if (!mapSource->Parent())
            delete mapSource;
    } else {
        // A new id is built, shown and linked into the document.
        setMapScene(mapSource, true, true);
    }
    if (m_currentScene)
        feedThumbnail();
    // True for any non-null element, whichever branch ran.
    return true;
}

void CEMapView::showNoMap()
{
    setScene(nullptr);
    m_currentScene = nullptr;
    m_currentPicture = nullptr;
    m_thumbnail->setMapPixmap(QPixmap());
}

void CEMapView::deleteScene(const QString &id)
{
    // The scene is taken out of m_scenes first. It then drops its element and picture, and
    // itemRemove goes out before the scene is freed.
    CMapScene *scene = m_scenes.take(id);
    if (!scene)
        return;
    scene->removeElementAndPicture();
    if (scene == m_currentScene)
        showNoMap();
    emit itemRemove(id);
    delete scene;
}

void CEMapView::removeMap(const QString &id)
{
    CMapScene *scene = m_scenes.value(id);
    if (!scene)
        return;
    // The ids from subMapIds are deleted first, then the map itself. Each child goes through
    // deleteScene, which does not visit that child's own sub-maps.
    for (const QString &child : scene->subMapIds())
        deleteScene(child);
    deleteScene(id);
}

void CEMapView::forgetMap(const QString &id)
{
    CMapScene *scene = m_scenes.value(id);
    if (!scene)
        return;
    // Recurses through forgetMap, so maps at every depth are dropped. Unlike deleteScene, it
    // touches no element or picture and sends no itemRemove.
    for (const QString &child : scene->subMapIds())
        forgetMap(child);
    m_scenes.remove(id);
    if (scene == m_currentScene)
        showNoMap();
    // Entries for this scene in m_alarmScenes become null through QPointer.
    delete scene;
}

void CEMapView::removeItemFromMaps(const QString &itemId)
{
    for (CMapScene *scene : std::as_const(m_scenes))
        scene->removeItem(itemId);
}

void CEMapView::updateItemInMaps(const QString &itemId, const QString &text)
{
    for (CMapScene *scene : std::as_const(m_scenes))
        scene->updateItem(itemId, text);
}

void CEMapView::centerOnPos(double x, double y)
{
    // The panel moves on from here.
    m_centre = WideNumber::toPoint(QPointF(x, y));
    centreOn(m_centre);
}

// ---------------------------------------------------------------------------
// Edit mode

void CEMapView::onEdit(bool)
{
    setEditMode(m_editButton->isChecked());
}

void CEMapView::setEditMode(bool on)
{
    // With no map shown, the button is forced back to unchecked and m_editMode keeps its value.
    if (!m_currentScene) {
        m_editButton->setChecked(false);
        m_editButton->setText(tr("Enter the edit mode"));
        return;
    }
    m_editMode = on;
    m_editButton->setChecked(on);
    m_editButton->setText(on ? tr("Cancel the editor") : tr("Enter the edit mode"));
    // Any call that turns edit mode off while a document is loaded emits saveRequested, even if
    // edit mode was already off.
    if (!on && m_maps)
        emit saveRequested();
    m_currentScene->setEditMode(on);
}

// ---------------------------------------------------------------------------
// Moving and zooming

void CEMapView::moveCentre(const QPoint &by)
{
    // Held at int's ends: a map's items may lie anywhere within int.
    m_centre = WideNumber::toPoint(QPointF(m_centre) + QPointF(by));
    centreOn(m_centre);
}

void CEMapView::on_moveCenterUp()
{
    // Up adds to y. Qt's y grows downward, so the view looks lower and the map slides up on
    // screen. The other arrows follow the same sign rule.
    moveCentre(QPoint(0, kMoveStep));
}

void CEMapView::on_moveCenterDown()
{
    moveCentre(QPoint(0, -kMoveStep));
}

void CEMapView::on_moveCenterLeft()
{
    moveCentre(QPoint(kMoveStep, 0));
}

void CEMapView::on_moveCenterRight()
{
    moveCentre(QPoint(-kMoveStep, 0));
}

void CEMapView::translateto(QPoint point)
{
    m_centre = point;
    centreOn(m_centre);
}

void CEMapView::on_zoomLarger()
{
    // Goes through the slider, so on_zoomChanged does the scaling. At 100, setValue(101) clamps to
    // 100, no valueChanged fires and nothing happens.
    m_panelUi->slider->setValue(int(m_zoomStep + 1));
}

void CEMapView::on_zoomSmaller()
{
    m_panelUi->slider->setValue(int(m_zoomStep - 1));
}

double CEMapView::thumbnailRatio(int viewWidth) const
{
    // Returns 1 when no picture is shown or the width is not positive.
    if (!m_currentPicture || viewWidth <= 0)
        return 1;
    // Picture width at the current zoom over view width: a picture 2000 wide at step 52 in a
    // 1000-pixel view gives 2000 × 1.265625 / 1000 = 2.53125.
    return m_currentPicture->deviceIndependentSize().width() * std::pow(kZoomFactor, m_zoomStep - kStartStep)
           / viewWidth;
}

void CEMapView::on_zoomChanged(int val)
{
    // An unchanged or out-of-range value changes nothing, and neither does any call while no
    // picture is shown.
    if (val == m_zoomStep || val < 1 || val > 100 || !m_currentPicture)
        return;
    // scale() multiplies the existing transform, so only the difference is applied: going from 50
    // to 52 scales by 1.265625, and going back from 52 to 50 scales by its inverse.
    const double f = std::pow(kZoomFactor, val - m_zoomStep);
    scale(f, f);
    m_zoomStep = val;
    m_thumbnail->scaled(thumbnailRatio(width()));
    m_thumbnail->translate(m_centre);
    emit zoomChanged(val);
}

void CEMapView::wheelEvent(QWheelEvent *event)
{
    const double delta = event->angleDelta().y();
    // angleDelta is in eighths of a degree, and one notch is 15 degrees. A forward notch of 120
    // gives 120/8/15 = 1, so the step drops by one and the map zooms out.
    m_panelUi->slider->setValue(int(m_zoomStep + (-delta / 8.0) / 15.0));
    // Accepted so that the base view does not scroll as well.
    event->accept();
}

void CEMapView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    const QSize size = event->size();
    // A zero width is skipped, to avoid dividing by it.
    if (size.width() > 0)
        m_thumbnail->setAspect(double(size.height()) / size.width());
    // Keeps the thumbnail in the bottom-right corner.
    m_thumbnail->move(size.width() - m_thumbnail->width(), size.height() - m_thumbnail->height());
    // A resize shifts the view, so it is recentred on m_centre.
    centerOn(m_centre);
    if (m_currentPicture && !m_currentPicture->isNull())
        m_thumbnail->scaled(thumbnailRatio(size.width()));
    m_thumbnail->translate(m_centre);
}

void CEMapView::mousePressEvent(QMouseEvent *event)
{
    // The press point in view coordinates, kept for the drag and as the position for a
    // double-click preview.
    m_pressPos = WideNumber::toPoint(event->position());
    QGraphicsView::mousePressEvent(event);
}

void CEMapView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    const QPoint release = WideNumber::toPoint(event->position());
    // Press and release may lie at int's opposite ends: the distance is taken in 64 bits.
    const QPointF moved(qint64(m_pressPos.x()) - release.x(), qint64(m_pressPos.y()) - release.y());
    // Dragging right from x 200 to x 300 gives -100 and moves the centre 100 to the left, as
    // ScrollHandDrag did with the picture. A click without motion leaves the centre where it was.
    m_centre = WideNumber::toPoint(QPointF(m_centre) + moved);
    m_thumbnail->translate(m_centre);
    // The empty area offers to add a map, as its text says.
    if (event->button() == Qt::RightButton && !(m_currentScene && m_currentScene->isSubMap())) {
        // The release point, in view coordinates, becomes the place where a sub-map added through
        // the menu goes.
        m_menuPos = release;
        openContextMenu();
    }
}

QString CEMapView::emptyText() const
{
    if (!m_scenes.isEmpty())
        return tr("Click a map in the list to show it, or right-click here and choose \"Add Map\" to add "
                  "a map picture.");
    return tr("No map yet. Right-click here and choose \"Add Map\" to add a map picture.");
}

void CEMapView::paintEvent(QPaintEvent *event)
{
    QGraphicsView::paintEvent(event);
    // Base painting runs first, and the hint is drawn only when no scene is set.
    if (QGraphicsView::scene())
        return;
    // Without a map the area says how to add one.
    QPainter painter(viewport());
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    // The text is 30% larger than the palette font and wraps inside a 40-pixel margin.
    painter.drawText(viewport()->rect().adjusted(40, 40, -40, -40), Qt::AlignCenter | Qt::TextWordWrap,
                     emptyText());
}

// ---------------------------------------------------------------------------
// Menu, preview

void CEMapView::openContextMenu()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MapMenu"));
    // Each action's data carries its MenuChoice for onMenuTriggered.
    menu.addAction(tr("Add Map"))->setData(MenuAddMap);
    // Video is opened from a map's cameras.
    if (!m_editMode && m_currentScene) {
        menu.addAction(tr("Preview"))->setData(MenuPreview);
        menu.addAction(tr("CloseVideo"))->setData(MenuCloseVideo);
    }
    connect(&menu, &QMenu::triggered, this, &CEMapView::onMenuTriggered);
    // Runs modally at the cursor, and the menu and its connection end when it closes.
    menu.exec(QCursor::pos());
}

void CEMapView::onMenuTriggered(QAction *pAction)
{
    switch (pAction->data().toInt()) {
    case MenuAddMap: onAddMap(); break;
    // Preview uses the id last reported by onItemDeviceInfo.
    case MenuPreview: onStartPreview(m_selectedId); break;
    case MenuCloseVideo: onPreviewClose(0); break;
    default: break;
    }
}

void CEMapView::onItemDeviceInfo(QString strID, QPoint)
{
    // Remembered for the Preview menu entry.
    m_selectedId = strID;
}

void CEMapView::onMouseDoubleEvent(QString strID, QPoint)
{
    if (m_editMode)
        return;
    m_selectedId = strID;
    // The frame opens at the last press, where the double-click happened.
    m_menuPos = m_pressPos;
    onStartPreview(strID);
}

bool CEMapView::GetDeviceIDAndChannelByString(QString strID, long &lDeviceID, int &nChannelNo)
{
    // "12_3" gives device 12 and channel 3, while "12_3_4" is refused. A non-numeric part still
    // returns true, with the 0 that toLong and toInt give on failure.
    const QStringList parts = strID.split(QLatin1Char('_'));
    if (parts.size() != 2)
        return false;
    lDeviceID = parts.at(0).toLong();
    nChannelNo = parts.at(1).toInt();
    return true;
}

QString CEMapView::GetCurSelectDeviceChannel()
{
    return m_selectedId;
}

void CEMapView::openPreview(long deviceId, int channel)
{
    // A single frame under key 0 is created on first use, without a parent, and reused for every
    // later preview.
    CMapPreviewFrame *frame = m_frames.value(0);
    if (!frame) {
        frame = new CMapPreviewFrame(nullptr, 0);
        m_frames.insert(0, frame);
    }
    // The menu position is a point of the view; the frame opens there on the screen.
    frame->playChannel(deviceId, viewport()->mapToGlobal(m_menuPos), 0, channel);
    frame->show();
}

void CEMapView::onStartPreview(QString strID)
{
    long device = 0;
    int channel = 0;
    // An id not of the form device_channel opens nothing.
    if (!GetDeviceIDAndChannelByString(strID, device, channel))
        return;
    openPreview(device, channel);
}

void CEMapView::onItemDeviceAlarmInfoStatus(QString id, bool)
{
    const CMapDocument::CameraId camera = CMapDocument::cameraId(id);
    openPreview(camera.device, camera.channel);
}

void CEMapView::onPreviewClose(int nWndID)
{
    // The frame is taken out of m_frames before it is closed and freed, so the map never holds a
    // deleted frame.
    CMapPreviewFrame *frame = m_frames.take(nWndID);
    if (!frame)
        return;
    frame->onClosed();
    delete frame;
}

void CEMapView::onRightALLClose()
{
    // The keys are copied first, because each onPreviewClose removes its own entry.
    const QList<int> numbers = m_frames.keys();
    for (int n : numbers)
        onPreviewClose(n);
}

// ---------------------------------------------------------------------------
// Adding maps and channels

void CEMapView::onAddMap()
{
    const QString file = CMapPictureChooser::choose(this);
    // An empty path means the chooser was cancelled.
    if (file.isEmpty())
        return;
    CEditMapSources dialog;
    // While it runs modally, the dialog reports the chosen path and name back through addMap.
    connect(&dialog, &CEditMapSources::addMap, this, &CEMapView::onMapAdded);
    dialog.setPicturePath(file);
    dialog.exec();
}

void CEMapView::onMapAdded(QString path, QString name)
{
    // On the map shown a sub-map at the menu's place; without one a map of its own.
    if (!m_currentScene) {
        emit addMap(QString(), path, name, QPoint(0, 0));
        return;
    }
    // The menu position is a point of the view, so it is mapped to scene coordinates for the
    // sub-map's place.
    emit addMap(m_currentScene->mapId(), path, name, WideNumber::toPoint(mapToScene(m_menuPos)));
}

void CEMapView::dragEnterEvent(QDragEnterEvent *event)
{
    QGraphicsView::dragEnterEvent(event);
}

bool CEMapView::addMapItem(TiXmlElement *element, const QPoint &at)
{
    // Placing map B on map A is refused when B's scene holds an item with A's id. dropChannel
    // deletes the element only when this returns false.
    if (!element || !element->Attribute("id") || !m_currentScene)
        return false;
    // A map is never placed on a map that it contains.
    if (CMapScene *named = m_scenes.value(CMapDocument::attribute(element, "id")))
        if (named->findItem(m_currentScene->mapId()))
            return false;
    if (!m_currentScene->addElementItem(element, at.x(), at.y()))
        return false;
    emit mapChanged();
    return true;
}

bool CEMapView::dropChannel(const QString &channelId, const QPoint &scenePoint)
{
    // A channel may appear on one map only, across every loaded scene.
    for (CMapScene *scene : std::as_const(m_scenes)) {
        if (scene->findItem(channelId)) {
            FancyMessageBox::showMessage(tr("Channel has been placed!"));
            return false;
        }
    }
    // A new Camera element with the channel as its id, type 1 and direction 0. It is deleted again
    // if the shown map refuses it.
    auto *element = new TiXmlElement("Camera");
    element->SetAttribute("id", channelId.toLocal8Bit().constData());
    element->SetAttribute("type", "1");
    element->SetAttribute("direction", "0");
    if (!addMapItem(element, scenePoint)) {
        delete element;
        return false;
    }
    // Sent only after the scene has accepted the item.
    emit addItem(m_currentScene->mapId(), channelId, scenePoint);
    return true;
}

void CEMapView::dropEvent(QDropEvent *event)
{
    // Outside edit mode a drop only shows a toast.
    if (!m_editMode) {
        FancyMessageBox::showMessage(tr("Not edit mode are not allowed to drag and drop the device"));
        return;
    }
    const QMimeData *data = event->mimeData();
    if (!data)
        return;
    // The drop point in scene coordinates, matching the placement that addMapItem uses.
    const QPoint at = WideNumber::toPoint(mapToScene(event->position().toPoint()));
    if (data->hasFormat(QStringLiteral("id")))
        dropChannel(QString::fromLocal8Bit(data->data(QStringLiteral("id"))), at);
    // Reported as ignored, so the drag source is told that no data was moved.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

// ---------------------------------------------------------------------------
// Alarms

int CEMapView::on_emapAlarm(QString sId, int nType, int Status, int nVendorType, bool bShowView)
{
    // A null id, or any alarm during editing, is ignored.
    if (sId.isNull() || m_editMode)
        return 0;
    if (nType == kAllAlarmsGone) {
        AllAlarmMiss(sId);
        return 0;
    }
    const bool begins = Status == kAlarmBegins;
    CMapScene *holder = nullptr;
    QGraphicsWidget *item = nullptr;
    if (!begins) {
        // An ending alarm finds its item where it began.
        if (CMapScene *began = m_alarmScenes.value(sId))
            if ((item = began->findItem(sId)))
                holder = began;
    }
    // Next, the shown map is searched.
    if (!item && m_currentScene && (item = m_currentScene->findItem(sId)))
        holder = m_currentScene;
    // Other maps are searched only when nothing is shown or the shown map has no running alarm. A
    // beginning alarm found there switches the view to that map, centred on the item. With one
    // alarm already on map A, a new alarm on map B finds nothing and returns -1.
    if (!item && (!m_currentScene || m_currentScene->alarmCount() < 1)) {
        for (CMapScene *scene : std::as_const(m_scenes)) {
            if ((item = scene->findItem(sId))) {
                holder = scene;
                if (begins)
                    switchMapScene(scene, item->pos());
                break;
            }
        }
    }
    auto *label = qobject_cast<CMapLabelItem *>(item);
    // -1 tells the caller that a beginning alarm's item was not found or is not a label.
    if (!label)
        return begins ? -1 : 0;
    if (begins) {
        label->start();
        qCDebug(lcEMap).noquote() << QTime::currentTime().toString(QStringLiteral("mm:ss")) << "Alarm accept";
        if (m_currentScene) {
            // Counted once per running alarm, on the map where it began.
            if (!m_alarmScenes.contains(sId)) {
                holder->setAlarmCount(holder->alarmCount() + 1);
                m_alarmScenes.insert(sId, holder);
            }
            // This is the view's own centerOn, so m_centre and the thumbnail stay where they were.
            centerOn(label->pos());
        }
        // A preview opens only when the view is visible, the caller asked for one, and the device
        // is the own vendor's.
        if (isVisible() && bShowView && PYXVendor::isOwnVendor(nVendorType)) {
            // The label's scene position is mapped to view coordinates, so the frame opens at the
            // camera.
            m_menuPos = WideNumber::toPoint(viewportTransform().map(label->pos()));
            onItemDeviceAlarmInfoStatus(sId, true);
        }
    } else {
        label->stop();
        qCDebug(lcEMap).noquote() << QTime::currentTime().toString(QStringLiteral("mm:ss")) << "Alarm miss";
        // The count drops once per id and never below zero. A repeated end finds no entry, and a
        // scene deleted since then gives a null pointer and is skipped.
        if (QPointer<CMapScene> began = m_alarmScenes.take(sId))
            began->setAlarmCount(qMax(0, began->alarmCount() - 1));
    }
    return 0;
}

void CEMapView::AllAlarmMiss(QString) {}

void CEMapView::onSetMapAlarmInfo(bool, int) {}
