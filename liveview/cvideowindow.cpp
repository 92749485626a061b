/*
 * Lays out an ordered list of panes in a grid. The add, insert, take and remove calls edit the
 * list, and SetShowWndNum picks how many leading panes are shown. updateLayout rebuilds the grid
 * from cellsFor() and hides every pane past that count. A count change does nothing visible until
 * updateLayout is called. changeShowMode switches between the grid and one enlarged pane by
 * visibility alone.
 */
#include "liveview/cvideowindow.h"

#include "liveview/cvideowidget.h"
#include "liveview/videowndtypes.h"

#include <QGridLayout>

#include <cmath>

namespace {

// The shaped layouts: count and the cell of each pane in list order.
struct LayoutShape
{
    int count;
    QList<CVideoWindow::Cell> cells;
};

// Cells for count panes side by side in one row from column first: rowOf(2, 0, 3) gives (2,0),
// (2,1), (2,2).
QList<CVideoWindow::Cell> rowOf(int row, int first, int count)
{
    QList<CVideoWindow::Cell> out;
    for (int c = 0; c < count; ++c)
        out.append({row, first + c, 1, 1});
    return out;
}

const QList<LayoutShape> &shapes()
{
    static const QList<LayoutShape> table = [] {
        QList<LayoutShape> t;
        // Five panes: the first spans all four columns of row 1, under four singles in row 0.
        t.append({5, QList<CVideoWindow::Cell>{{1, 0, 1, 4}} + rowOf(0, 0, 4)});
        // Six: a 2x2 pane top left, two singles down column 2 and three across row 2.
        t.append({6, QList<CVideoWindow::Cell>{{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}} + rowOf(2, 0, 3)});
        t.append({8, QList<CVideoWindow::Cell>{{0, 0, 3, 3}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}}
                         + rowOf(3, 0, 4)});
        // Thirteen: a 2x2 centre pane ringed by twelve singles of a 4x4 grid.
        t.append({13, QList<CVideoWindow::Cell>{{1, 1, 2, 2}} + rowOf(0, 0, 4)
                          + QList<CVideoWindow::Cell>{{1, 0, 1, 1}, {1, 3, 1, 1}, {2, 0, 1, 1}, {2, 3, 1, 1}}
                          + rowOf(3, 0, 4)});
        // Twenty: two 3x3 panes side by side above three rows of six singles.
        t.append({20, QList<CVideoWindow::Cell>{{0, 0, 3, 3}, {0, 3, 3, 3}} + rowOf(3, 0, 6) + rowOf(4, 0, 6)
                          + rowOf(5, 0, 6)});
        return t;
    }();
    return table;
}

} // namespace

QList<CVideoWindow::Cell> CVideoWindow::cellsFor(int n)
{
    for (const LayoutShape &s : shapes())
        if (s.count == n)
            return s.cells;
    QList<Cell> out;
    if (n <= 0)
        return out;
    // Other counts fill rows of floor(sqrt(n)) columns: 7 gives 2 columns over rows 0 to 3, with
    // pane 6 alone at (3,0).
    const int columns = static_cast<int>(std::sqrt(static_cast<double>(n)));
    for (int i = 0; i < n; ++i)
        out.append({i / columns, i % columns, 1, 1});
    return out;
}

CVideoWindow::CVideoWindow(QWidget *parent)
    : QFrame(parent)
{
}

int CVideoWindow::addPane(CVideoWidget *pane)
{
    if (m_panes.contains(pane))
        return -1;
    m_panes.append(pane);
    return m_panes.size() - 2;
}

int CVideoWindow::takeFirstPanes(int count, CVideoWidget **first)
{
    if (count < 1 || m_panes.isEmpty())
        return 0;
    // The first pane is reported before removal; removed panes are neither hidden nor deleted.
    if (first)
        *first = m_panes.first();
    int removed = 0;
    while (removed < count && !m_panes.isEmpty()) {
        m_panes.removeFirst();
        ++removed;
    }
    return removed;
}

bool CVideoWindow::removePane(CVideoWidget *pane)
{
    return m_panes.removeOne(pane);
}

bool CVideoWindow::insertPane(int index, CVideoWidget *pane)
{
    // An index equal to the size appends; a pane already in the list is refused.
    if (index < 0 || index > m_panes.size() || m_panes.contains(pane))
        return false;
    m_panes.insert(index, pane);
    return true;
}

int CVideoWindow::removeLastPanes(int n)
{
    int removed = 0;
    while (removed < n && !m_panes.isEmpty()) {
        // Panes taken from the end are hidden but not deleted.
        if (CVideoWidget *p = m_panes.takeLast())
            p->hide();
        ++removed;
    }
    return removed;
}

void *CVideoWindow::paneHandle(int index) const
{
    // Panes past the shown count give no handle even when present.
    if (index < 0 || index >= m_shownCount || index >= m_panes.size() || !m_panes.at(index))
        return nullptr;
    return m_panes.at(index)->handle();
}

CVideoWidget *CVideoWindow::paneAt(int index) const
{
    // Negative indexes count from the end, -1 being the last; any index still out of range gives
    // null.
    if (index < 0)
        index += m_panes.size();
    return m_panes.value(index);
}

void CVideoWindow::SetShowWndNum(int n)
{
    // Capped at the pane count; only the count and mode change here, and the grid stays as it was.
    n = qMin(n, static_cast<int>(m_panes.size()));
    if (n == m_shownCount)
        return;
    m_shownCount = n;
    m_displayMode = n == 1 ? SHOW_MODE_SINGLE : SHOW_MODE_GRID;
}

void CVideoWindow::updateLayout()
{
    relayout(true);
}

void CVideoWindow::relayout(bool attach)
{
    const bool wasVisible = isVisible();
    if (wasVisible)
        hide();
    // Deleting the old layout leaves its widgets alive; they are re-added below.
    delete m_layout;
    m_layout = new QGridLayout;
    // With attach false the grid is filled but not installed on the frame.
    if (attach)
        setLayout(m_layout);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    const int n = m_shownCount;
    const QList<Cell> cells = cellsFor(n);
    for (int i = 0; i < n && i < m_panes.size(); ++i) {
        CVideoWidget *pane = m_panes.at(i);
        if (!pane)
            continue;
        // cellsFor(n) returns exactly n cells, so every index below n has one.
        const Cell &c = cells.at(i);
        m_layout->addWidget(pane, c.row, c.column, c.rowSpan, c.columnSpan);
    }
    for (int i = 0; i < m_panes.size(); ++i)
        if (CVideoWidget *pane = m_panes.at(i))
            pane->setVisible(i < n);
    if (wasVisible)
        show();
}

void CVideoWindow::changeShowMode(void *wnd)
{
    hide();
    // Grid mode keeps only the pane whose handle matches wnd. Enlarged mode shows the first max(1,
    // shown count) panes again. Single mode only hides and reshows the frame.
    if (m_displayMode == SHOW_MODE_GRID) {
        for (CVideoWidget *pane : std::as_const(m_panes))
            if (pane)
                pane->setVisible(pane->handle() == wnd);
        m_displayMode = SHOW_MODE_ENLARGED;
    } else if (m_displayMode == SHOW_MODE_ENLARGED) {
        int shown = 0;
        for (CVideoWidget *pane : std::as_const(m_panes)) {
            if (shown >= qMax(1, m_shownCount))
                break;
            if (pane)
                pane->show();
            ++shown;
        }
        m_displayMode = SHOW_MODE_GRID;
    }
    show();
}
