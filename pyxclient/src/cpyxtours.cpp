/*
 * Runs a tour that shows each tour project in turn on one 64-window page and then starts again
 * from the first. start checks the page and queues the first show; each show fills the windows and
 * schedules the next project once its stay time is over. A generation counter, raised by both
 * start and clear, makes any callback left from an earlier run return without acting.
 */
#include "cpyxtours.h"

#include "cpyxlibrary.h"
#include "cpyxmedia.h"
#include "cpyxprojects.h"
#include "cpyxwindows.h"

namespace {
constexpr int kMinStaySeconds = 1;
} // namespace

CPyxTours::CPyxTours(CPyxLibrary &lib)
    : m_lib(lib)
{
}

void CPyxTours::clear()
{
    ++m_generation;
    m_running = false;
}

int CPyxTours::start(int firstWnd)
{
    // Only page starts are accepted (0, 64, 128 or 192); a value such as 10 is refused.
    if (firstWnd != 0 && firstWnd != 64 && firstWnd != 128 && firstWnd != 192)
        return PYXResult::InvalidParam;
    const auto &tours = m_lib.projects().tours;
    if (tours.isEmpty())
        return PYXResult::InvalidParam;
    ++m_generation;
    m_running = true;
    m_firstWnd = firstWnd;
    const int first = tours.firstKey();
    const uint64_t generation = m_generation;
    m_lib.after("StartTour", 0, [this, first, generation] {
        PyxGuard g(m_lib.mutex());
        show(first, generation);
    });
    return 1;
}

int CPyxTours::stop()
{
    if (!m_running)
        return 0;
    clear();
    return 1;
}

void CPyxTours::show(int projectId, uint64_t generation)
{
    // This is where stale callbacks stop: after a restart moves the generation from 5 to 6,
    // pending calls carrying 5 return here.
    if (!m_running || generation != m_generation)
        return;
    const auto &tours = m_lib.projects().tours;
    if (tours.isEmpty()) {
        m_running = false;
        return;
    }
    // The project, or the next one when it was removed meanwhile.
    auto it = tours.lowerBound(projectId);
    if (it == tours.end())
        it = tours.begin();
    const PYX_ProjectInfo project = *it;
    // The pane count is kept between 1 and the page's 64 windows; panes from count onward, and
    // unbound panes, stop only if they show live video.
    const int count = qBound(1, int(project.windowCount), 64);
    m_lib.post(PYXEvent::TourPaneCount, 0, 0, count);
    for (int i = 0; i < 64; ++i) {
        const int wnd = m_firstWnd + i;
        const PYX_ProjectSlot &slot = project.panes[i];
        if (i < count && slot.bound)
            m_lib.media().startPreview(slot.deviceId, wnd, slot.channel, slot.stream == 0 ? 0 : 1);
        else if (m_lib.windows().window(wnd).content == PyxContent::Live)
            m_lib.media().stopWindow(wnd);
    }
    auto next = it;
    ++next;
    const int nextId = next == tours.end() ? tours.firstKey() : next.key();
    // A stay time of 0 still waits 1000 ms; a stay time of 15 becomes 15000 ms.
    const int64_t stay = int64_t(qMax(kMinStaySeconds, int(project.stayTime))) * 1000;
    // Stay times are the operator's, like recorded times: never scaled.
    m_lib.clock().schedule(stay, [this, nextId, generation] {
        PyxGuard g(m_lib.mutex());
        show(nextId, generation);
    });
}
