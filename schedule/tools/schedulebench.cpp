// Benchmark of the schedule pages (run by hand, not a test): the Record Settings page's
// Apply for "All" (256 window plans and the record settings) with the longest stall of
// the GUI thread meanwhile, and the processor share of the Record Plan console's run-state
// poll thread and of the GUI thread that takes its reports.
#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/corelog.h"
#include "platform/cdrivelist.h"
#include "pyxclient/tools/benchoutput.h"
#include "pyxclient/tools/benchtimes.h"
#include "schedule/ckalendowidget.h"
#include "schedule/crecordsettings.h"

#include <pyxclient/PYXSim.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// An Apply that has not ended by then is taken as ended.
constexpr int kApplyLimitMs = 60000;

} // namespace

int main(int argc, char **argv)
{
    filterOffscreenNoise();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietDebugByDefault();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir temp;
    CAppPaths::setProgramFolder(temp.path());
    QDir(temp.path()).mkpath(QStringLiteral("pyxsim"));
    QDir(temp.path()).mkpath(QStringLiteral("drive"));
    qputenv("PYXSIM_DATA_DIR", QDir(temp.filePath(QStringLiteral("pyxsim"))).absolutePath().toLocal8Bit());
    CDriveList::setTestDrives({temp.filePath(QStringLiteral("drive/"))});
    CGlobalLogic *logic = CGlobalLogic::Instance();
    PYXSim_SetTimeScale(0);
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1)
        std::fprintf(stderr, "no login; the page uses the default ranges\n");

    CRecordSettings page;
    page.show();
    page.findChild<QComboBox *>(QStringLiteral("comboBoxWindow"))->setCurrentIndex(0);
    QAbstractButton *apply = nullptr;
    for (QAbstractButton *b : page.findChildren<QAbstractButton *>())
        if (b->text() == QLatin1String("Apply"))
            apply = b;
    // The longest gap between two ticks of a 1 ms timer of the GUI thread.
    QElapsedTimer beat;
    qint64 longest = 0;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { longest = std::max(longest, beat.restart()); });
    qint64 total = 0, worst = 0;
    for (int i = 0; i < rounds; ++i) {
        longest = 0;
        QElapsedTimer wall;
        wall.start();
        beat.start();
        heartbeat.start();
        apply->click();
        runUntil([&page] { return page.isEnabled() && !page.isBusy(); }, kApplyLimitMs);
        heartbeat.stop();
        total += wall.elapsed();
        worst = std::max(worst, longest);
    }
    std::printf("Apply for \"All\" (256 plans and the settings): %.1f ms on average over %d, longest GUI "
                "stall %lld ms\n",
                double(total) / rounds, rounds, static_cast<long long>(worst));

    const int seconds = 10;
    CKalendoWidget console;
    console.show();
    runFor(500);
    const double poll0 = namedThreadSeconds("CMyThread");
    const double gui0 = threadSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    std::printf("Record Plan console idle for %d s: poll thread %.2f %% of one core, GUI thread %.2f %%\n",
                seconds, 100.0 * (namedThreadSeconds("CMyThread") - poll0) / elapsed,
                100.0 * (threadSeconds() - gui0) / elapsed);
    return 0;
}
