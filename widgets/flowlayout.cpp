/*
 * Arranges items left to right and wraps to a new row when the next item would pass the right
 * edge. doLayout does both the measuring for heightForWidth (testOnly) and the placing for
 * setGeometry, giving each item exactly its size hint. Spacing comes from the explicit value when
 * it is not negative. Otherwise it comes from the parent widget's style or the parent layout's
 * spacing, and failing those from each item's style. The layout owns its items and deletes them
 * when destroyed.
 */
#include "widgets/flowlayout.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null past the end, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::horizontalSpacing() const
{
    // A negative spacing asks for one derived from the parent.
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // Out-of-range indexes give null, as QLayout callers expect when iterating.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Runs a test layout in a rectangle of zero height, so only the width drives wrapping.
    return doLayout(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Takes the widest and tallest minimum of any item. The top margin is added on all four sides.
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const int margin = contentsMargins().top();
    return size + QSize(2 * margin, 2 * margin);
}

const QStyle *FlowLayout::itemStyle(const QLayoutItem *item) const
{
    // Spacers and nested layouts have no widget; they use the parent's style.
    if (const QWidget *w = item->widget())
        return w->style();
    if (const QWidget *p = parentWidget())
        return p->style();
    return QApplication::style();
}

int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    // Example: content right edge 99, three 40x20 items, spacing 6. The first goes at x 0, the
    // second at 46 (86 ≤ 99), and the third wraps to x 0, y 26. The returned height is 46 with
    // zero margins.
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        int spaceX = horizontalSpacing();
        // -1 means neither an explicit value nor the parent supplied a spacing.
        if (spaceX == -1)
            spaceX = itemStyle(item)->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                    Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1)
            spaceY = itemStyle(item)->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                    Qt::Vertical);

        int nextX = x + hint.width() + spaceX;
        // The first item of a row stays, however wide it is.
        if (nextX - spaceX > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // The height is measured from the rectangle's top and includes the top margin, carried in y,
    // plus the bottom margin.
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    // Returns the parent widget's style metric, or the parent layout's spacing; with no parent,
    // -1.
    QObject *parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto *pw = static_cast<QWidget *>(parentObject);
        return pw->style()->pixelMetric(pm, nullptr, pw);
    }
    return static_cast<QLayout *>(parentObject)->spacing();
}
