/*
 * Drives the plate camera's panel and the lighting page through an operator's steps on the
 * simulated devices. Each step is checked by the bridge signal it waits for and by the toast,
 * label or record it leaves, and pictures are saved along the way. Flow prints one line per step
 * and counts failures; its wait and settle pump the event loop so replies reach the widgets first.
 * Dialogs opened by a button are handled by onDialog, whose timer finds the dialog inside its own
 * loop, acts on it and rejects it if still open. runFlows runs the plate flow, then the lighting
 * flow, and returns the failure count.
 */
#include "app/tools/platecomponents.h"

#include "bridge/cgloballogic.h"
#include "lighting/cballastchannelsetwidget.h"
#include "lighting/cballastconfigwidget.h"
#include "lighting/cballastsetwidget.h"
#include "plate/clabelplatearea.h"
#include "plate/clprblacklistopertionwidget.h"
#include "plate/clprledscreenlabel.h"
#include "plate/clprledshowwidget.h"
#include "plate/clprrealplayconfigwidget.h"
#include "plate/lprrecords.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <pyxclient/PYXSim.h>

#include <cstring>
#include <functional>

namespace {

constexpr int kPlateWnd = 0;
constexpr int kWaitMs = 8000;

// Shared by both flows: a failure counter and the folder that receives the pictures.
class Flow
{
public:
    explicit Flow(const QString &folder)
        : m_folder(folder)
    {
    }

    // Only failed steps print why; each one adds one to failures.
    void step(const char *name, bool ok, const QString &why = QString())
    {
        QTextStream out(stdout);
        if (ok) {
            out << "flow " << name << " ok\n";
        } else {
            out << "flow " << name << " FAILED: " << why << '\n';
            ++failures;
        }
        out.flush();
    }

    // Settles first so pending layout and paint events are handled before the grab. The picture
    // goes to flow_<name>.png in the folder.
    void shot(QWidget *w, const char *name)
    {
        settle();
        w->grab().save(QDir(m_folder).filePath(QStringLiteral("flow_%1.png").arg(QLatin1String(name))));
    }

    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    // Waits for spy's next signal and lets the GUI thread take it in.
    static bool wait(QSignalSpy &spy, int count = 1)
    {
        QElapsedTimer timer;
        timer.start();
        // count is the spy's total since it was made, not new arrivals, so a spy already at count
        // returns at once. It settles even after the 8 s timeout.
        while (spy.count() < count && timer.elapsed() < kWaitMs)
            spy.wait(50);
        settle();
        return spy.count() >= count;
    }

    // The text currently held by the message box, which the steps read as the last result message.
    static QString toast() { return FancyMessageBox::Instance()->text(); }

    int failures = 0;

private:
    QString m_folder;
};

// Like a plain add, but the spy exists before addDevice and the wait is capped at kWaitMs. The id
// is returned even if the device never connects.
long addFleetDevice(const char *address, const char *name)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    QSignalSpy added(bridge, &CGlobalLogic::deviceConnected);
    const long id = bridge->addDevice(0, 0, QLatin1String(address), 34567, QString(), QStringLiteral("admin"),
                                      QString(), QLatin1String(name), 0, 0, 0, 0);
    QElapsedTimer timer;
    timer.start();
    PYX_DeviceInfo info;
    while (timer.elapsed() < kWaitMs && (bridge->getDeviceInfo(id, &info) <= 0 || info.connState != 1))
        added.wait(50);
    return id;
}

// Runs act on the next visible dialog of that object name, from inside its loop.
void onDialog(const QString &name, std::function<void(QDialog *)> act)
{
    // The timer has no parent and fires every 20 ms, including inside a dialog's nested loop. It
    // keeps polling until a matching visible dialog appears, then stops and deletes itself.
    auto *timer = new QTimer;
    // The timer is the connection's context, so the lambda goes away with the timer.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            if (!dialog || dialog->objectName() != name || !dialog->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            act(dialog);
            // Rejecting a dialog that act left open ends its loop, so the click that opened it can
            // return.
            if (dialog->isVisible())
                dialog->reject();
            return;
        }
    });
    timer->start(20);
}

template <typename T>
T *formChild(QWidget *parent, const char *name)
{
    // Matches the formName property or the object name, and returns the first match in
    // findChildren order, or nullptr if none matches.
    for (T *w : parent->findChildren<T *>())
        if (w->property("formName").toString() == QLatin1String(name)
            || w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// The events are sent, not posted, so the label has handled the whole drag (hover, press, move
// with the left button held, release) by the time dragLabel returns.
void dragLabel(QWidget *label, const QPoint &from, const QPoint &to)
{
    const auto send = [label](QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, label->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

using Reply = void (CGlobalLogic::*)(long, int, int, int);

// The pane and the panel; the pane's preview ends before the pane goes, so the library
// never draws into a window that is gone.
class PanelHost : public QWidget
{
public:
    ~PanelHost() override
    {
        CGlobalLogic::Instance()->stopPreviewByWnd(kPlateWnd);
        PYXSim_Flush(5000);
    }
};

// Shows one Plate Config tab, waits for its read, presses Apply and waits for the write.
bool tabReadsAndWrites(QTabWidget *tabs, int index, Reply read, Reply written, QString *why)
{
    // Both spies are made before the action that causes their signal. A write counts only if its
    // fourth argument is above 0.
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    QSignalSpy got(bridge, read);
    tabs->setCurrentIndex(index);
    if (!Flow::wait(got)) {
        *why = QStringLiteral("no read of tab %1").arg(index);
        return false;
    }
    QSignalSpy set(bridge, written);
    tabs->widget(index)->findChild<QToolButton *>(QStringLiteral("toolButtonApply"))->click();
    if (!Flow::wait(set) || set.at(0).at(3).toInt() <= 0) {
        *why = QStringLiteral("no write of tab %1").arg(index);
        return false;
    }
    return true;
}

void runPlateFlow(Flow &flow, long cam, const QString &folder)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    QWidget *host = PlateComponents::makePlatePanel(cam);
    host->show();
    auto *panel = host->findChild<CLPRRealPlayConfigWidget *>();
    QSignalSpy mode(bridge, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRRecognizeMode);
    Flow::wait(mode);
    // The panel must be bound to the previewed camera once the recognize-mode read has arrived.
    flow.step("panel-follows-pane", panel->deviceId() == cam,
              QStringLiteral("bound to %1").arg(panel->deviceId()));

    QSignalSpy plate(bridge, &CGlobalLogic::showPlatePicture);
    panel->findChild<QToolButton *>(QStringLiteral("toolButtonRecognize"))->click();
    Flow::wait(plate);
    QAbstractItemModel *rows = panel->findChild<QTableView *>(QStringLiteral("tableViewLPRInfo"))->model();
    // One recognize press must add exactly one row to the table.
    flow.step("recognition-row", rows->rowCount() == 1, QStringLiteral("%1 rows").arg(rows->rowCount()));

    QSignalSpy gate(bridge, &CGlobalLogic::updateSetDeviceConfigByFunction_LPROpenGateConfig);
    panel->findChild<QToolButton *>(QStringLiteral("toolButtonOpenGate"))->click();
    Flow::wait(gate);
    flow.step("open-gate", Flow::toast() == QLatin1String("Open Gate Config Success"), Flow::toast());

    panel->findChild<QLineEdit *>(QStringLiteral("lineEditData"))->setText(QStringLiteral("12"));
    QSignalSpy led(bridge, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig);
    panel->findChild<QToolButton *>(QStringLiteral("toolButtonSave"))->click();
    Flow::wait(led);
    flow.step("led-save", Flow::toast() == QLatin1String("Set Led Show Config Success"), Flow::toast());
    flow.shot(host, "plate_panel");

    // Plate Config: every tab reads and writes; the LED previews scroll.
    bool configSeen = false;
    // configSeen is tested right after the button click below, so the step fails with "no dialog"
    // unless the handler ran within that click.
    onDialog(QStringLiteral("BoxDialog_CLprConfigDialog"), [&flow, &configSeen, &folder](QDialog *dialog) {
        configSeen = true;
        auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidgetLPRConfig"));
        QString why;
        const struct
        {
            Reply read;
            Reply written;
        } exchanges[] = {
            {&CGlobalLogic::updateGetDeviceConfigByFunction_LPREntryExitSetConfig,
             &CGlobalLogic::updateSetDeviceConfigByFunction_LPREntryExitSetConfig},
            {&CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig,
             &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAutoControlGateConfig},
            {&CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedSetConfig,
             &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedSetConfig},
            {&CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteListMode,
             &CGlobalLogic::updateSetDeviceConfigByFunction_LPRBlackWhiteListMode},
        };
        bool ok = true;
        // The dialog opens on its first tab, which has read already: start on another.
        tabs->setCurrentIndex(1);
        Flow::settle();
        // ok stops the loop at the first failing tab, so why holds only that tab's reason. Tab 2
        // must also show exactly two scrolling previews.
        for (int i = 0; i < 4 && ok; ++i) {
            if (i == 1)
                tabs->setCurrentIndex(0);
            ok = tabReadsAndWrites(tabs, i, exchanges[i].read, exchanges[i].written, &why);
            if (i == 0)
                flow.shot(dialog, "plate_config");
            if (i == 2) {
                const QList<CLprLedScreenLabel *> previews =
                    tabs->widget(2)->findChildren<CLprLedScreenLabel *>();
                ok = ok && previews.size() == 2 && previews.at(0)->isScrolling()
                     && previews.at(1)->isScrolling();
                flow.shot(dialog, "plate_config_led");
            }
        }
        // Import and export: a list file goes to the camera.
        const QString list = QDir(folder).filePath(QStringLiteral("whitelist.csv"));
        QFile file(list);
        if (file.open(QIODevice::WriteOnly))
            file.write("Plate,BeginDate,EndDate\nSIM-1234,2026-01-01,2026-12-31\n");
        file.close();
        tabs->setCurrentIndex(4);
        tabs->widget(4)->findChild<QLineEdit *>(QStringLiteral("lineEditImportPathWhite"))->setText(list);
        QSignalSpy imported(CGlobalLogic::Instance(),
                            &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig);
        tabs->widget(4)->findChild<QToolButton *>(QStringLiteral("toolButtonImportWhite"))->click();
        Flow::wait(imported);
        ok = ok && Flow::toast() == QLatin1String("Import White ListSuccess");
        flow.shot(dialog, "plate_config_lists");
        // When no tab failed, the step's reason is the toast text.
        flow.step("plate-config-tabs", ok, why.isEmpty() ? Flow::toast() : why);
    });
    panel->findChild<QToolButton *>(QStringLiteral("toolButtonLedConfig"))->click();
    if (!configSeen)
        flow.step("plate-config-tabs", false, QStringLiteral("no dialog"));

    // Set Area: the snapshot opens the area dialog; a dragged area is saved and read back.
    bool areaSeen = false;
    int savedAreaX = -1;
    // Waits for the area read, drags from the area's left edge at mid-height 40 px to the right,
    // and records the new left edge in camera units. For example, an edge at 200 on a label 800
    // wide gives 200 * kScale / 800.
    onDialog(QStringLiteral("CLPRPlateAreaSetDialog"), [&flow, &areaSeen, &savedAreaX](QDialog *dialog) {
        areaSeen = true;
        QSignalSpy read(CGlobalLogic::Instance(),
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig);
        Flow::wait(read);
        auto *label = dialog->findChild<CLabelPlateArea *>(QStringLiteral("labelPicture"));
        // The y coordinate is halfway between the area's top and the left end of the line, a point
        // on the left edge.
        const QPoint left(label->areaTopLeft().x(), (label->areaTopLeft().y() + label->lineLeft().y()) / 2);
        dragLabel(label, left, left + QPoint(40, 0));
        savedAreaX = label->areaTopLeft().x() * CLabelPlateArea::kScale / label->width();
        flow.shot(dialog, "plate_area");
        QSignalSpy saved(CGlobalLogic::Instance(),
                         &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig);
        dialog->findChild<QToolButton *>(QStringLiteral("toolButtonOK"))->click();
        Flow::wait(saved);
    });
    {
        // The camera starts with an area the operator then drags.
        LPRAreaSetConfig area{};
        area.areaX = 1024;
        area.areaY = 1024;
        area.areaWidth = 6144;
        area.areaHeight = 6144;
        area.lineX1 = 1024;
        area.lineX2 = 7168;
        area.lineY1 = area.lineY2 = 6144;
        area.maxPlateWidth = 160;
        area.minPlateWidth = 100;
        QByteArray buffer(kLprAreaBufferSize, '\0');
        // The struct goes at kLprAreaOffset in a zeroed buffer of kLprAreaBufferSize bytes. It is
        // stored and awaited before Set Area is pressed, so the dialog reads this area.
        std::memcpy(buffer.data() + kLprAreaOffset, &area, sizeof area);
        QSignalSpy stored(bridge, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig);
        bridge->setDeviceConfigByFunction(cam, 0, LPRFunction_AreaSet, buffer.data(), 0, 0, nullptr);
        Flow::wait(stored);
    }
    QSignalSpy picture(bridge, &CGlobalLogic::capturePictureByPlateFunction);
    // The press first waits for the snapshot. The dialog itself is handled by the onDialog call
    // above.
    panel->findChild<QToolButton *>(QStringLiteral("toolButtonSetArea"))->click();
    Flow::wait(picture);
    QByteArray buffer(kLprAreaBufferSize, '\0');
    QSignalSpy back(bridge, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig);
    // The area is read back from the camera so the stored left edge can be compared with the
    // dragged one, within 13 units.
    bridge->getDeviceConfigByFunction(cam, 0, LPRFunction_AreaSet, buffer.data(), 0, 0, nullptr);
    Flow::wait(back);
    LPRAreaSetConfig stored;
    std::memcpy(&stored, buffer.constData() + kLprAreaOffset, sizeof stored);
    flow.step(
        "plate-area", areaSeen && savedAreaX > 0 && qAbs(stored.areaX - savedAreaX) <= 13,
        QStringLiteral("seen %1, dragged %2, stored %3").arg(areaSeen).arg(savedAreaX).arg(stored.areaX));
    // Deleting the host runs PanelHost's destructor, which ends the preview.
    host->hide();
    delete host;
}

// Waits for the next configuration read (id 308) answered after the spy's first from
// signals.
bool waitConfigRead(QSignalSpy &spy, int from)
{
    // Unlike Flow::wait, it looks only at entries from index from onward and accepts only a
    // LightingControl read. It gives up after kWaitMs.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        for (int i = from; i < spy.count(); ++i)
            if (spy.at(i).at(2).toInt() == PYXConfig::LightingControl) {
                Flow::settle();
                return true;
            }
        if (timer.elapsed() > kWaitMs)
            return false;
        spy.wait(50);
    }
}

void runLightingFlow(Flow &flow, long controller)
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    // makeLighting builds a CBallastConfigWidget, so this cast matches it.
    auto *page = static_cast<CBallastConfigWidget *>(PlateComponents::makeLighting());
    page->show();
    CBallastSetWidget *device = page->devicePage();
    QSignalSpy read(bridge, &CGlobalLogic::deviceConfigUpdated);
    page->onBindDeviceChannel(controller, -1);
    Flow::wait(read);
    // Bound means the device page reports the controller and its version label no longer reads
    // V1.0.
    flow.step("lighting-bind",
              device->boundDevice() == controller
                  && formChild<QLabel>(device, "label_Version")->text() != QLatin1String("V1.0"),
              formChild<QLabel>(device, "label_Version")->text());

    CBallastChannelSetWidget *first = device->channelPage(0);
    QSignalSpy preset(bridge, &CGlobalLogic::deviceConfigSaved);
    // The read count is taken before the click, so only reads after the preset count as its
    // refresh.
    int reads = int(read.count());
    formChild<QToolButton>(first, "btnB")->click();
    Flow::wait(preset);
    waitConfigRead(read, reads); // the ballast's refresh
    flow.step("lighting-preset",
              Flow::toast() == QLatin1String("Save Success !") && first->ballast().power > 0, Flow::toast());

    QSignalSpy off(bridge, &CGlobalLogic::deviceConfigSaved);
    reads = int(read.count());
    formChild<QToolButton>(first, "btnOpen")->click();
    Flow::wait(off);
    waitConfigRead(read, reads);
    // Power must be 0 both on the channel widget and in the device page's record for channel 0.
    flow.step("lighting-off", first->ballast().power == 0 && device->configRecord().cfg[0].power == 0,
              QStringLiteral("power %1").arg(first->ballast().power));

    bool dialogSeen = false;
    // The handler renames the channel and presses BtnSet. The title label is then checked against
    // the new name.
    onDialog(QStringLiteral("cLightControlDialog"), [&flow, &dialogSeen](QDialog *dialog) {
        dialogSeen = true;
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_CName"))
            ->setText(QStringLiteral("Hall lights"));
        flow.shot(dialog, "light_control");
        dialog->findChild<QToolButton *>(QStringLiteral("BtnSet"))->click();
    });
    QSignalSpy dialogSaved(bridge, &CGlobalLogic::deviceConfigSaved);
    formChild<QToolButton>(first, "btnSet")->click();
    Flow::wait(dialogSaved);
    // Here the count is taken after the save signal, so the refresh read must arrive after it.
    reads = int(read.count());
    waitConfigRead(read, reads);
    flow.step("lighting-dialog",
              dialogSeen && formChild<QLabel>(first, "label_title")->text() == QLatin1String("Hall lights")
                  && first->ballast().power == 0,
              QStringLiteral("dialog %1, title %2, power %3")
                  .arg(dialogSeen)
                  .arg(formChild<QLabel>(first, "label_title")->text())
                  .arg(first->ballast().power));

    // The status thread reads the sensors while the page is shown.
    QSignalSpy sensors(bridge, &CGlobalLogic::deviceConfigUpdated);
    QElapsedTimer timer;
    timer.start();
    bool refreshed = false;
    // Waits up to 24 s for a sensor reply whose sixth argument is above 0. Every pass rescans all
    // the entries caught so far.
    while (!refreshed && timer.elapsed() < 3 * kWaitMs) {
        sensors.wait(100);
        for (const QList<QVariant> &args : sensors)
            refreshed =
                refreshed || (args.at(2).toInt() == PYXConfig::LightingSensors && args.at(5).toInt() > 0);
    }
    Flow::settle();
    // The temperature label must have changed from " NC" once a sensor reply has been shown.
    flow.step("lighting-sensors",
              refreshed && formChild<QLabel>(device, "label_temp1")->text() != QLatin1String(" NC"),
              formChild<QLabel>(device, "label_temp1")->text());
    flow.shot(page, "lighting");
    page->hide();
    delete page;
}

} // namespace

namespace PlateComponents {

long addPlateCam()
{
    return addFleetDevice("192.0.2.40", "Plate Cam");
}

long addLightController()
{
    return addFleetDevice("192.0.2.60", "Light Controller");
}

QWidget *makePlatePanel(long cam)
{
    // The pane is a native window so winId gives the library a handle to draw into. Play window 0
    // is reused, so any earlier preview on it is stopped first. The preview is started and awaited
    // (up to 8 s) before the panel is told its play window. The caller owns the returned host.
    auto *host = new PanelHost;
    host->setObjectName(QStringLiteral("MainWindow"));
    host->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(host);
    auto *pane = new QWidget(host);
    pane->setMinimumSize(480, 360);
    pane->setAttribute(Qt::WA_NativeWindow);
    layout->addWidget(pane, 1);
    auto *panel = new CLPRRealPlayConfigWidget(host);
    layout->addWidget(panel);
    host->resize(860, 560);
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    bridge->stopPreviewByWnd(kPlateWnd); // an earlier host's preview
    QObject::connect(bridge, &CGlobalLogic::showPlatePicture, panel, &CLPRRealPlayConfigWidget::addLPRInfo);
    bridge->createPlayWindow(kPlateWnd, reinterpret_cast<void *>(pane->winId()), 0);
    QSignalSpy opened(bridge, &CGlobalLogic::showVideoRsp);
    bridge->startPreview(cam, 0, kPlateWnd, 1);
    Flow::wait(opened);
    panel->setPlayWnd(kPlateWnd);
    return host;
}

QWidget *makeLedShow(long cam)
{
    // The caller owns the page, which is bound to channel 0 of the camera.
    auto *page = new CLPRLedShowWidget;
    page->setDeviceChannel(cam, 0);
    return page;
}

QWidget *makeListOperations(long cam)
{
    // The caller owns the widget, which is bound to channel 0 of the camera.
    auto *widget = new CLPRBlackListOpertionWidget;
    widget->setDeviceChannel(cam, 0);
    return widget;
}

QWidget *makeLighting()
{
    auto *page = new CBallastConfigWidget;
    page->resize(1100, 760);
    return page;
}

int runFlows(const QString &folder, long cam, long controller)
{
    // The plate flow runs first, then the lighting flow. The result counts the failed steps of
    // both.
    Flow flow(folder);
    runPlateFlow(flow, cam, folder);
    runLightingFlow(flow, controller);
    return flow.failures;
}

} // namespace PlateComponents
