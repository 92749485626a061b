// Shows the components that no window of ZUL opens (alarm, face, plate camera and
// lighting controller), on the simulated fleet.
//   zul_components                      one tab per component
//   zul_components --screenshots <dir>  saves <dir>/<component>.png for each and exits
//   ... --flows                         then runs the plate and lighting flows
//                                       (flow_*.png, one "flow <step> ok" line a step)

#include "alarms/caifaceleftinfowidget.h"
#include "alarms/caifacerightinfowidget.h"
#include "alarms/caifacetipwidget.h"
#include "alarms/calarmlinknodewidget.h"
#include "alarms/calarmsetwidget.h"
#include "alarms/clinkprojectconfig.h"
#include "alarms/faceattributes.h"
#include "app/pageregistry.h"
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/capppaths.h"
#include "core/corelog.h"
#include "core/skin.h"
#include "app/tools/platecomponents.h"
#include "platform/cterminationsignals.h"
#include "widgets/fancymessagebox.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPixmap>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

constexpr char kFleetDevice[] = "Lobby DVR";

// A frame of the library's face hook, kept alive while the widgets read it.
struct FaceFrame
{
    std::vector<PYX_AIFaceInfo_CV_Face> faces = std::vector<PYX_AIFaceInfo_CV_Face>(kMaxFrameFaces);
    std::vector<unsigned char> picture = std::vector<unsigned char>(size_t(640) * 360 * 3);
    int count = 0;
};

FaceFrame renderFrame(unsigned seed, int faces)
{
    FaceFrame frame;
    frame.count = PYXSim_RenderFaceFrame(kFleetDevice, 0, seed, faces, 640, 360, frame.picture.data(),
                                         int(frame.picture.size()), frame.faces.data(), kMaxFrameFaces);
    return frame;
}

// A component inside the program's page background.
QWidget *framed(QWidget *component, const QSize &size)
{
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("MainWindow"));
    frame->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(frame);
    layout->addWidget(component);
    frame->resize(size);
    return frame;
}

// The link project dialog with a few panes numbered and a device channel shown.
QWidget *makeLinkProject(long deviceId)
{
    auto *dialog = new CLinkProjectConfig;
    dialog->loadProject(-1);
    dialog->onUpdateVideoNum(QStringLiteral("3"), 0);
    dialog->onUpdateVideoNum(QStringLiteral("12"), 2);
    dialog->onBindChannel(deviceId, 1, 0, 0);
    return dialog;
}

// A row of project tiles, as an owner lists its projects.
QWidget *makeProjectTiles()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    int index = 0;
    for (int panes : {1, 4, 6, 8, 9, 16}) {
        auto *tile = new CAlarmLinkNodeWidget(row);
        tile->setFixedSize(150, 135);
        AlarmLinkSetInfo project;
        project.wndNum = panes;
        tile->setProjectInfo(index++, project);
        layout->addWidget(tile);
    }
    return framed(row, QSize(1000, 180));
}

// The face lists side by side, fed with frames from the library; the saver thread
// hands them on, so the event loop runs until the list shows them.
QWidget *makeFaceLists()
{
    auto *lists = new QWidget;
    auto *layout = new QHBoxLayout(lists);
    auto *left = new CAiFaceLeftInfoWidget(lists);
    auto *right = new CAiFaceRightInfoWidget(lists);
    layout->addWidget(left, 2);
    layout->addWidget(right, 1);
    QWidget *host = framed(lists, QSize(700, 480));
    host->show();
    for (unsigned seed : {11u, 12u}) {
        const FaceFrame frame = renderFrame(seed, 4);
        QSignalSpy handled(right, &CAiFaceRightInfoWidget::frameHandled);
        if (frame.count > 0
            && right->setFaceFrame(frame.count, frame.faces.data(), frame.picture.data(), 640, 360, 1))
            handled.wait(5000);
    }
    return host;
}

QWidget *makeFaceTip()
{
    const FaceFrame frame = renderFrame(21, 1);
    auto *tip = new CAIFaceTipWidget(0, 0);
    if (frame.count > 0) {
        const PYX_AIFaceInfo_CV_Face &f = frame.faces[0];
        tip->setFaceInfo(f.attribute1, f.gender, f.attribute2, f.attribute3, f.age, 0, 0, nullptr);
    }
    return tip;
}

struct Component
{
    const char *name;
    std::function<QWidget *()> make;
};

int saveScreenshots(const QString &folder, const QList<Component> &components)
{
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "zul_components: cannot create " << folder << '\n';
        return 1;
    }
    int failures = 0;
    for (const Component &c : components) {
        QWidget *w = c.make();
        w->show();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        const QString file = QDir(folder).filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        if (!w->grab().save(file)) {
            QTextStream(stderr) << "zul_components: cannot write " << file << '\n';
            ++failures;
        }
        w->hide();
        delete w;
    }
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // A store of its own: the host never touches the program's fleet store.
    QTemporaryDir store;
    qputenv("PYXSIM_DATA_DIR", store.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Quiet as the program is, and ended by Ctrl+C as it is: through the normal end.
    quietDebugByDefault();
    const CTerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &CTerminationSignals::terminationRequested, &app,
                     [] { QCoreApplication::quit(); });
    CAppPaths::setProgramFolder(QCoreApplication::applicationDirPath());
    loadSkin();
    applySkinStyle(&app);
    registerFunctionPages(); // the live view's parts that the link dialogs embed

    FancyMessageBox::Instance();
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    CModelManager::Instance();
    bridge->userLogin(QStringLiteral("admin"), QString(), 0, "");
    const long lobby =
        bridge->addDevice(0, 0, QStringLiteral("192.0.2.10"), 34567, QString(), QStringLiteral("admin"),
                          QString(), QString::fromLatin1(kFleetDevice), 0, 0, 0, 0);
    const long plateCam = PlateComponents::addPlateCam();
    const long lights = PlateComponents::addLightController();

    const QList<Component> components = {
        {"link_project", [lobby] { return makeLinkProject(lobby); }},
        {"link_project_tiles", &makeProjectTiles},
        {"linkage_tabs", [] { return framed(new CALarmSetWidget, QSize(1000, 640)); }},
        {"face_lists", &makeFaceLists},
        {"face_tip", &makeFaceTip},
        {"plate_panel", [plateCam] { return PlateComponents::makePlatePanel(plateCam); }},
        {"led_show", [plateCam] { return PlateComponents::makeLedShow(plateCam); }},
        {"list_operations", [plateCam] { return PlateComponents::makeListOperations(plateCam); }},
        {"lighting", &PlateComponents::makeLighting},
    };

    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--screenshots")));
    int result = 0;
    if (at >= 0) {
        if (at + 1 >= args.size()) {
            QTextStream(stderr) << "usage: zul_components [--screenshots <dir> [--flows]]\n";
            return 2;
        }
        result = saveScreenshots(args.at(at + 1), components);
        if (args.contains(QStringLiteral("--flows"))
            && PlateComponents::runFlows(args.at(at + 1), plateCam, lights) > 0)
            result = 1;
    } else {
        QTabWidget tabs;
        tabs.setWindowTitle(QStringLiteral("ZUL components"));
        for (const Component &c : components) {
            QWidget *w = c.make();
            // A dialog shows inside its tab, as every other component does.
            if (w->isWindow())
                w->setWindowFlags(Qt::Widget);
            tabs.addTab(w, QString::fromLatin1(c.name));
        }
        tabs.resize(1100, 700);
        tabs.show();
        result = app.exec();
    }
    CModelManager::UnInstance();
    CGlobalLogic::UnInstance();
    return result;
}
