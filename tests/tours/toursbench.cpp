// The decoder scheme file and the Tour Config page at scale: 200 schemes of 64 windows
// saved and loaded, and the tour list page built over 500 stored projects.
//
// Usage: toursbench [runs]   (default 5)
#include "app/pageregistry.h"
#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "tours/ctourconfigwidget.h"
#include "tours/cxmldecoderpreprogrammanager.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct Spread
{
    double min = 0, median = 0, max = 0;
};

Spread spread(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.first(), ms.at(ms.size() / 2), ms.last()};
}

void print(const char *what, const Spread &s)
{
    std::printf("%-48s min %8.1f ms  median %8.1f ms  max %8.1f ms\n", what, s.min, s.median, s.max);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QByteArray file = dir.filePath(QStringLiteral("DecoderXml.xml")).toLocal8Bit();

    // Scheme file.
    {
        CXmlDecoderPreProgramManager m;
        m.loadFromFile(file.constData());
        for (int s = 0; s < 200; ++s) {
            sPreProgram *scheme = m.addPreProgram(QStringLiteral("Scheme %1").arg(s));
            for (int w = 0; w < 64; ++w) {
                auto *wnd = new sPreProgramWnd;
                wnd->deviceId = w + 1;
                wnd->name = QStringLiteral("Decoder %1").arg(w);
                wnd->rect = QRect((w % 8) * 250, (w / 8) * 125, 200, 100);
                scheme->windows << wnd;
            }
        }
        QList<double> save, load;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            m.saveToFile();
            save << t.nsecsElapsed() / 1e6;
            CXmlDecoderPreProgramManager back;
            t.restart();
            back.loadFromFile(file.constData());
            load << t.nsecsElapsed() / 1e6;
            if (back.preProgramMap().size() != 200)
                return 1;
        }
        print("scheme file 200 x 64 windows: save", spread(save));
        print("scheme file 200 x 64 windows: load", spread(load));
    }

    // Tour Config page over 500 projects.
    CAppPaths::setProgramFolder(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("pyxsim"));
    qputenv("PYXSIM_DATA_DIR", dir.filePath(QStringLiteral("pyxsim")).toLocal8Bit());
    qputenv("PYXSIM_ADMIN_PASSWORD", "bench");
    CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QStringLiteral("bench"), 0, "");
    registerFunctionPages();
    for (int i = 0; i < 500; ++i) {
        PYX_ProjectInfo p;
        std::memset(&p, 0, sizeof p);
        std::snprintf(p.name, sizeof p.name, "Tour %d", i);
        p.stayTime = 20;
        p.windowCount = 4;
        p.panes[0].bound = 1;
        p.panes[0].deviceId = 1;
        PYX_Client_AppendTourProject(&p);
    }
    QList<double> build;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        auto *page = new CTourConfigWidget;
        page->resize(1280, 720);
        page->show();
        QCoreApplication::processEvents();
        build << t.nsecsElapsed() / 1e6;
        delete page;
    }
    print("Tour Config page over 500 projects: built and shown", spread(build));
    CGlobalLogic::UnInstance();
    return 0;
}
