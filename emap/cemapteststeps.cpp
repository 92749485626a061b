/*
 * Drives the e-map page from scripted test steps. registerSteps adds a single "emap" step to the
 * test-step runner; each call finds the built map page, and run splits the argument into a step
 * name and the rest. The matching row's handler then acts on the page and its view through posted
 * actions, synthetic mouse or drag events and the page's models. The handler's string decides the
 * outcome: null asks for the step to run again later, empty finishes silently, and any other text
 * finishes and is logged.
 */
#include "emap/cemapteststeps.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "bridge/itemroles.h"
#include "emap/cemapview.h"
#include "emap/cemapwidget.h"
#include "emap/cmapdocument.h"
#include "emap/cmaplabelitem.h"
#include "emap/cmappicturechooser.h"
#include "emap/cmappreviewframe.h"
#include "emap/cmapscene.h"
#include "emap/mymimedata.h"
#include "core/widenumber.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/cteststeps.h"
#include "mainwindow/functionid.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGraphicsWidget>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// An item's label lies up and to the right of its anchor point.
const QPoint kMapStepOnLabel(6, -8);

// Walks the bridge's device list from the first record and returns the id of the first device
// whose name, read within its fixed field, equals name exactly; returns 0 when none does.
long mapStepDevice(const QString &name)
{
    PYX_DeviceInfo device;
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    for (int more = bridge->getFirstDevice(&device, 1); more != 0; more = bridge->getNextDevice(&device, 1))
        if (QString::fromLocal8Bit(device.name, int(qstrnlen(device.name, sizeof device.name))) == name)
            return device.deviceId;
    return 0;
}

void mapStepMouse(QWidget *to, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                  Qt::MouseButtons held)
{
    // The global position is derived from the target widget, so handlers reading either position
    // get the same spot.
    QMouseEvent event(type, QPointF(at), QPointF(to->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
}

// A scene point as a point of the view, moved by, held within int (an item may lie
// anywhere).
QPoint mapStepAt(const CEMapView *view, const QPointF &scenePoint, const QPoint &by = QPoint())
{
    // Maps through the view's current zoom and scroll and then offsets; with no zoom or scroll,
    // scene (100, 50) moved by (6, -8) gives (106, 42).
    return WideNumber::toPoint(view->viewportTransform().map(scenePoint) + QPointF(by));
}

QGraphicsWidget *mapStepItem(CEMapView *view, const QString &id)
{
    // Null when no map is shown or the shown map has no item with that id.
    return view->currentScene() ? view->currentScene()->findItem(id) : nullptr;
}

// Empty but not null: the step counts as finished and nothing is logged.
const QString kMapStepDone(QLatin1String(""));

} // namespace

// A map step parsed once: "<step> <rest>", rest also as words.
struct CEMapTestSteps::Call
{
    // The built map page the step runs on.
    CEMapWidget *page;
    // The page's map view, taken from its m_view.
    CEMapView *view;
    // The whole argument, step name included.
    QString step;
    // Everything after the first space; for "drop 2 10 20 Front Door" this is "2 10 20 Front
    // Door".
    QString rest;
    // The rest split at spaces with empty words dropped, so doubled spaces do not shift the
    // arguments.
    QStringList args;
};

struct CEMapTestSteps::Row
{
    QString step;
    // One line of the help text that usage() joins.
    QString usage;
    // The line to log (empty: none), or null to be run again later.
    std::function<QString(const Call &)> handler;
};

// The rows' handlers reach into the page, so they are made in a member.
const std::vector<CEMapTestSteps::Row> &CEMapTestSteps::rows()
{
    // Built once on first use; run takes the first row whose name matches, and usage lists the
    // rows in this order.
    static const std::vector<Row> steps = {
        {QStringLiteral("picture"),
         QStringLiteral("emap picture FILE: the next picture file dialog answers FILE"),
         [](const Call &c) {
             const QString path = c.rest;
             // The whole rest is taken as the path, so a path containing spaces stays intact.
             CMapPictureChooser::setAnswer([path] { return path; });
             return kMapStepDone;
         }},
        {QStringLiteral("add"), QStringLiteral("emap add: adds a top map as the page's add action does"),
         [](const Call &c) {
             // Runs from the event loop after this step has returned, so the step finishes before
             // the add flow starts.
             QTimer::singleShot(0, c.page, &CEMapWidget::onAddMap);
             return kMapStepDone;
         }},
        {QStringLiteral("addsub"),
         QStringLiteral("emap addsub X Y: adds a map under the shown one at that scene point"),
         [](const Call &c) {
             // Sets the view's menu position to the viewport point of scene (X, Y) before the
             // posted add runs; a missing number reads as 0.
             c.view->setMenuPosition(
                 mapStepAt(c.view, QPointF(c.args.value(0).toInt(), c.args.value(1).toInt())));
             QTimer::singleShot(0, c.view, &CEMapView::onAddMap);
             return kMapStepDone;
         }},
        {QStringLiteral("show"),
         QStringLiteral("emap show NAME: shows that map; logs \"emap shown ID\" or \"emap no map NAME\""),
         [](const Call &c) {
             // Exact name match anywhere in the tree; when names repeat, the first match found is
             // shown.
             const QList<QStandardItem *> rows =
                 c.page->mapModel()->findItems(c.rest, Qt::MatchExactly | Qt::MatchRecursive);
             if (rows.isEmpty())
                 return QStringLiteral("emap no map %1").arg(c.rest);
             c.page->selectRow(rows.first()->index());
             // Logs "-" when selecting the row left no scene shown.
             return QStringLiteral("emap shown %1")
                 .arg(c.view->currentScene() ? c.view->currentScene()->mapId() : "-");
         }},
        {QStringLiteral("edit"),
         QStringLiteral("emap edit 0|1: leaves or enters the edit mode; logs \"emap edit 0|1\""),
         [](const Call &c) {
             // The toggle is clicked only when its checked state differs from the wanted one, so
             // repeating "edit 1" keeps edit mode on; any rest other than "1" asks for off.
             if (auto *button = c.view->findChild<QAbstractButton *>(QStringLiteral("CommonToolButton"));
                 button && button->isChecked() != (c.rest == QLatin1String("1")))
                 button->click();
             return QStringLiteral("emap edit %1").arg(c.view->editMode() ? 1 : 0);
         }},
        {QStringLiteral("drop"),
         QStringLiteral(
             "emap drop CHANNEL X Y DEVICE: drags that channel of the device onto the map at that scene "
             "point; logs \"emap dropped ID\""),
         [](const Call &c) {
             // The device name is everything after the fourth space, so names with spaces work:
             // "drop 2 10 20 Front Door" gives "Front Door".
             const long device = mapStepDevice(c.step.section(QLatin1Char(' '), 4));
             const int channel = c.args.value(0).toInt();
             const QStandardItem *node = CModelManager::Instance()->findDeviceItem(PlainTree, device);
             // Null retries the step later, for example while the device is not yet in the tree.
             if (!node)
                 return QString();
             // The device node itself is used when no child carries the channel's id; when ids
             // repeat, the last match wins.
             const QStandardItem *pick = node;
             for (int i = 0; i < node->rowCount(); ++i)
                 if (node->child(i)->data(IdRole).toInt() == channel)
                     pick = node->child(i);
             // The page builds its drag data from this row, as if the user had pressed on it.
             c.page->m_channelRow = pick->index();
             std::unique_ptr<MyMimeData> data(c.page->channelDragData());
             if (!data)
                 return QStringLiteral("emap no drag");
             QWidget *viewport = c.view->viewport();
             const QPoint at = mapStepAt(c.view, QPointF(c.args.value(1).toInt(), c.args.value(2).toInt()));
             // As a drag delivers it: the view takes the drag on entering, then the drop.
             QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(viewport, &enter);
             QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(viewport, &move);
             QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(viewport, &drop);
             // Logs the id that the drag data carried.
             return QStringLiteral("emap dropped %1")
                 .arg(QString::fromLatin1(data->data(QStringLiteral("id"))));
         }},
        {QStringLiteral("move"),
         QStringLiteral(
             "emap move ID X Y: drags that item to that scene point; logs \"emap moved ID to X,Y\""),
         [](const Call &c) {
             QGraphicsWidget *item = mapStepItem(c.view, c.args.value(0));
             if (!item)
                 return QStringLiteral("emap no item %1").arg(c.args.value(0));
             QWidget *viewport = c.view->viewport();
             // Press and release land just beside the anchor, on the label, so that the item is
             // the thing hit.
             const QPoint from = mapStepAt(c.view, item->pos(), kMapStepOnLabel);
             const QPoint to = mapStepAt(c.view, QPointF(c.args.value(1).toInt(), c.args.value(2).toInt()),
                                         kMapStepOnLabel);
             mapStepMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
             // The button is held through a move to the midpoint and a move to the target, and the
             // release comes at the target.
             mapStepMouse(viewport, QEvent::MouseMove, WideNumber::toPoint((QPointF(from) + QPointF(to)) / 2),
                          Qt::NoButton, Qt::LeftButton);
             mapStepMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
             mapStepMouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
             // Logs the item's position read after the release, not the requested point.
             return QStringLiteral("emap moved %1 to %2")
                 .arg(c.args.value(0), CMapDocument::positionText(WideNumber::toPoint(item->pos())));
         }},
        {QStringLiteral("dclick"), QStringLiteral("emap dclick ID: double-clicks that item"),
         [](const Call &c) {
             QGraphicsWidget *item = mapStepItem(c.view, c.rest);
             if (!item)
                 return QStringLiteral("emap no item %1").arg(c.rest);
             QWidget *viewport = c.view->viewport();
             const QPoint at = mapStepAt(c.view, item->pos(), kMapStepOnLabel);
             // Press, release, double-click, release: the order in which a real double click
             // arrives.
             mapStepMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
             mapStepMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
             mapStepMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
             mapStepMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
             return kMapStepDone;
         }},
        {QStringLiteral("waitpreview"),
         QStringLiteral(
             "emap waitpreview: waits for the preview frame; logs \"emap preview DEVICE_CHANNEL\""),
         [](const Call &c) {
             CMapPreviewFrame *frame = c.view->previewFrame();
             // Returning null keeps the step waiting until the frame exists and is visible.
             if (!frame || !frame->isVisible())
                 return QString();
             return QStringLiteral("emap preview %1_%2").arg(frame->deviceId()).arg(frame->channel());
         }},
        {QStringLiteral("waitblink"),
         QStringLiteral("emap waitblink ID: waits until that item blinks; logs \"emap blinking ID on MAP\""),
         [](const Call &c) {
             // Any loaded map's item counts, but the MAP logged is the map currently shown.
             for (const QString &id : c.view->mapIds()) {
                 if (auto *label = qobject_cast<CMapLabelItem *>(c.view->scene(id)->findItem(c.rest));
                     label && label->isBlinking())
                     return QStringLiteral("emap blinking %1 on %2")
                         .arg(c.rest, c.view->currentScene()->mapId());
             }
             return QString();
         }},
        {QStringLiteral("state"),
         QStringLiteral("emap state: logs \"emap state map ID NAME, item ID at X,Y, ...\""),
         [](const Call &c) {
             // Each map adds one "map" entry followed by one entry for each of its items, with the
             // item's position.
             QStringList out;
             for (const QString &id : c.view->mapIds()) {
                 CMapScene *scene = c.view->scene(id);
                 out << QStringLiteral("map %1 %2")
                            .arg(id, CMapDocument::attribute(scene->mapElement(), "name"));
                 const auto items = scene->mapItems();
                 for (auto it = items.cbegin(); it != items.cend(); ++it)
                     out << QStringLiteral("item %1 at %2")
                                .arg(it.key(),
                                     CMapDocument::positionText(WideNumber::toPoint(it.value()->pos())));
             }
             return QStringLiteral("emap state ") + out.join(QStringLiteral(", "));
         }},
    };

    return steps;
}

QString CEMapTestSteps::run(CEMapWidget *page, const QString &step)
{
    // Null while the page is not built, so the runner tries again later.
    if (!page)
        return QString();
    const QString rest = step.section(QLatin1Char(' '), 1);
    const Call call{page, page->m_view, step, rest, rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)};
    const QString name = step.section(QLatin1Char(' '), 0, 0);
    // Linear search of the rows by the step's first word.
    for (const Row &row : rows()) {
        if (row.step == name)
            return row.handler(call);
    }
    // An unknown name finishes the step with a logged message instead of waiting.
    return QStringLiteral("emap unknown %1").arg(step);
}

QString CEMapTestSteps::usage()
{
    // The help text lists one row per line, in table order.
    QStringList lines;
    for (const Row &row : rows())
        lines << row.usage;
    return lines.join(QLatin1Char('\n'));
}

void CEMapTestSteps::registerSteps()
{
    // A single runner step named "emap" carries every map step, with their joined usage as its
    // help.
    CTestSteps::add({{QStringLiteral("emap"), usage(), [](const TestStepCall &c) {
                          // The map page's steps wait until the page exists.
                          auto *page = qobject_cast<CEMapWidget *>(
                              CFuncWidgetManager::Instance()->builtPage(FunctionMap));
                          const QString result = run(page, c.argument);
                          // Returning false tells the runner the step is not done yet; true
                          // finishes it.
                          if (result.isNull())
                              return false;
                          if (!result.isEmpty())
                              c.log(result);
                          return true;
                      }}});
}
