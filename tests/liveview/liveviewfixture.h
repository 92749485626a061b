// Helpers of the pane-grid tests on the simulated fleet.
#ifndef LIVEVIEWFIXTURE_H
#define LIVEVIEWFIXTURE_H

#include "tests/bridge/tst_opsfixture.h"

#include <functional>

// Frames the library painted into a window since its stream started.
inline int framesPainted(int wnd)
{
    int made = 0, count = 0, calls = 0;
    PYXSim_WindowStats(wnd, &made, &count, &calls);
    return count;
}

// Lets simulated time pass in small steps until done holds.
inline bool runUntil(OpsFixture &fixture, const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs || !fixture.pass(40))
            return false;
    }
    return true;
}

#endif // LIVEVIEWFIXTURE_H
