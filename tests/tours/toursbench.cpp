// The decoder scheme file and the Tour Config page at scale: 200 schemes of 64 windows
// saved and loaded, the tour list page built over 500 stored projects, and the decoder
// page shown over 30,000 used schemes.
//
// Usage: toursbench [runs]   (default 5)
#include "app/pageregistry.h"
#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/corelog.h"
#include "pyxclient/tools/benchoutput.h"
#include "tours/cdeccofingpanel.h"
#include "tours/ctourconfigwidget.h"
#include "tours/cxmldecoderpreprogrammanager.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Fastest, middle and slowest of one set of timed runs, in milliseconds.
struct Spread
{
    double min = 0, median = 0, max = 0;
};

// Takes the list by value, so sorting does not touch the caller's list. The median is the element
// at size / 2 after the sort: with 5 runs it is the third fastest, with 4 runs index 2, the upper
// of the two middle ones. first() and last() need at least one element, which holds because runs
// is never below 1.
Spread spread(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.first(), ms.at(ms.size() / 2), ms.last()};
}

void print(const char *what, const Spread &s)
{
    // The label is left-aligned in 48 columns, so the three figures of every section stand in the
    // same columns.
    std::printf("%-48s min %8.1f ms  median %8.1f ms  max %8.1f ms\n", what, s.min, s.median, s.max);
}

} // namespace

int main(int argc, char **argv)
{
    filterOffscreenNoise();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietDebugByDefault();
    // A count below 1, or text that atoi reads as 0, becomes 1, so each list gets at least one
    // time; "0" or "x" gives a single run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    // Holds the scheme file, then serves as the program folder and the simulated library's data
    // folder; it is removed when main returns, early returns included.
    QTemporaryDir dir;
    const QByteArray file = dir.filePath(QStringLiteral("DecoderXml.xml")).toLocal8Bit();

    // Scheme file.
    {
        CXmlDecoderPreProgramManager m;
        // The file does not exist yet. The later saveToFile() takes no path, and the check that
        // the reloaded copy holds 200 schemes depends on it writing to this file.
        m.loadFromFile(file.constData());
        for (int s = 0; s < 200; ++s) {
            sPreProgram *scheme = m.addPreProgram(QStringLiteral("Scheme %1").arg(s));
            for (int w = 0; w < 64; ++w) {
                // The 64 windows lie on an 8 x 8 grid of 250 x 125 cells, each 200 x 100: w = 10
                // sits at (10 % 8 * 250, 10 / 8 * 125) = (500, 125).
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
            // nsecsElapsed() / 1e6 keeps fractions of a millisecond, which elapsed() would drop.
            save << t.nsecsElapsed() / 1e6;
            // A fresh manager each run, so every load starts empty instead of adding to schemes
            // already read.
            CXmlDecoderPreProgramManager back;
            t.restart();
            back.loadFromFile(file.constData());
            load << t.nsecsElapsed() / 1e6;
            // A load that lost or doubled schemes ends the benchmark with status 1 before this
            // section prints anything.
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
    // The login below uses the same password, so it is set before the login.
    qputenv("PYXSIM_ADMIN_PASSWORD", "bench");
    CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QStringLiteral("bench"), 0, "");
    registerFunctionPages();
    for (int i = 0; i < 500; ++i) {
        PYX_ProjectInfo p;
        // Zeroed first so that every field not set below is 0 and the name buffer starts clear;
        // snprintf cuts a long name to the field's size.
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
        // One round of events lets the show and its queued work run inside the timed span. The
        // page is deleted before the next run, so each run builds from nothing.
        QCoreApplication::processEvents();
        build << t.nsecsElapsed() / 1e6;
        delete page;
    }
    print("Tour Config page over 500 projects: built and shown", spread(build));

    // Decoder page over a scheme file of 30,000 schemes, every one marked used.
    {
        // The decoder page reads DecoderXml.xml from the logged-in admin's user folder, so the
        // file is written there.
        const QString folder = CMainIni::userFolder(QStringLiteral("admin"));
        QDir().mkpath(folder);
        QFile xml(folder + QStringLiteral("/DecoderXml.xml"));
        if (!xml.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        xml.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PPRPROGRAM>\n");
        // Ids run from 1 to 30000, and each scheme's single window names one of 50 devices through
        // i % 50 + 1: scheme 49 gets device 50 and scheme 50 gets device 1.
        for (int i = 1; i <= 30000; ++i)
            xml.write(QStringLiteral("<PROGRAM id=\"%1\" name=\"Scheme %1\" used=\"1\"><WND devID=\"%2\" "
                                     "name=\"Decoder\" left=\"10\" top=\"10\" right=\"400\" bottom=\"300\"/>"
                                     "</PROGRAM>\n")
                          .arg(i)
                          .arg(i % 50 + 1)
                          .toUtf8());
        // The global index is one past the last scheme id.
        xml.write("<GLOBAL index=\"30001\"/>\n</PPRPROGRAM>\n");
        xml.close();
        QList<double> decoder;
        for (int r = 0; r < runs; ++r) {
            // The file is copied before each run and the copy is put back afterwards, so every run
            // starts from the same 30,000 used schemes, whatever showing the page wrote.
            QFile::copy(xml.fileName(), xml.fileName() + QStringLiteral(".orig"));
            QElapsedTimer t;
            t.start();
            auto *page = new CDecCofingPanel;
            page->resize(1280, 720);
            page->show();
            QCoreApplication::processEvents();
            decoder << t.nsecsElapsed() / 1e6;
            delete page;
            QFile::remove(xml.fileName());
            QFile::rename(xml.fileName() + QStringLiteral(".orig"), xml.fileName());
        }
        print("Decoder page over 30,000 used schemes: shown", spread(decoder));
    }
    // The global logic is torn down while the application object still lives.
    CGlobalLogic::UnInstance();
    return 0;
}
