/*
 * Builds the time line from a CTimeAxle scale laid over column 1 of a QTreeWidget, where each row
 * holds a CTimePanelItem painting through that same axle. The panel filters the mouse events of
 * the axle and every row: drags pan the axle, the wheel zooms it, and a short press and release on
 * a row emits currentTimeChanged. Row calls go by index, and invalid indexes are ignored except in
 * clear.
 */
#include "playback/ctimepanel.h"

#include "core/skin.h"
#include "playback/ctimeaxle.h"
#include "playback/ctimepanelitem.h"
#include "playback/playbackrecords.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cstdlib>

CTimePanel::CTimePanel(QWidget *parent)
    : QFrame(parent)
{
    // Filtering the axle too lets drags and wheel turns over the scale move it; its clicks emit
    // nothing because it is not a row.
    m_axle = new CTimeAxle(this);
    m_axle->installEventFilter(this);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TimeLinePanel"));
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setIndentation(0);
    m_tree->setHeaderHidden(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnCount(2);
    m_tree->setColumnWidth(0, kNameColumnWidth);
    m_tree->setTextElideMode(Qt::ElideMiddle);
    m_tree->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_tree->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));

    // Starts with four rows, "(1)" to "(4)", with row 0 selected; the connect comes after, so this
    // first selection emits no currentRowChanged.
    addRows(4);
    setCurrentRow(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { onCurrentChuanged(item); });
}

void CTimePanel::addRow(const QString &name)
{
    // The new row's index is the current count, so the third row added gets n = 2 and the text
    // "(3)".
    const int n = static_cast<int>(m_rowWidgets.size());
    const QString text = name.isNull() ? tr("(%1)").arg(n + 1) : name;
    auto *item = new QTreeWidgetItem(m_tree);
    item->setTextAlignment(0, Qt::AlignCenter);
    item->setText(0, text);
    auto *row = new CTimePanelItem(m_axle, n);
    row->setObjectName(text);
    // Mouse tracking lets hover moves reach the filter with no button held.
    row->setMouseTracking(true);
    row->installEventFilter(this);
    m_tree->setItemWidget(item, 1, row);
    m_rowWidgets.append(row);
    // The base name is kept apart from the item text so setRowText always appends to it afresh.
    m_rowNames.append(text);
}

void CTimePanel::addRows(int count)
{
    for (int i = 0; i < count; ++i)
        addRow();
}

void CTimePanel::addRows(const QStringList &names)
{
    for (const QString &name : names)
        addRow(name);
}

int CTimePanel::rowCount() const
{
    return static_cast<int>(m_rowWidgets.size());
}

CTimePanelItem *CTimePanel::rowWidget(int row) const
{
    return validRow(row) ? m_rowWidgets.at(row) : nullptr;
}

void CTimePanel::setRowText(int row, const QString &text)
{
    QTreeWidgetItem *item = m_tree->topLevelItem(row);
    if (row < 0 || row >= m_rowNames.size() || !item)
        return;
    // An empty text restores the base name; otherwise "(2)" and "Gate" show as "(2) Gate".
    item->setText(0, text.isEmpty() ? m_rowNames.at(row) : tr("%1 %2").arg(m_rowNames.at(row), text));
}

void CTimePanel::setDate(const QDate &date)
{
    m_axle->setDate(date);
}

int CTimePanel::currentRow() const
{
    return m_tree->currentItem() ? m_tree->indexOfTopLevelItem(m_tree->currentItem()) : -1;
}

void CTimePanel::setNameColumnWidth(int width)
{
    m_tree->setColumnWidth(0, width);
}

void CTimePanel::clear(int row)
{
    // A valid index clears only that row's spans, highlights and cursor and keeps its text; any
    // other index, the default -1 included, clears every row, resets its text and repaints it.
    if (validRow(row)) {
        m_rowWidgets.at(row)->clear();
        return;
    }
    for (int r = 0; r < m_rowWidgets.size(); ++r) {
        setRowText(r, QString());
        m_rowWidgets.at(r)->clear();
        m_rowWidgets.at(r)->update();
    }
}

void CTimePanel::addTime(int row, const QDateTime &begin, const QDateTime &end, const QColor &colour)
{
    if (!validRow(row))
        return;
    m_rowWidgets.at(row)->addTime(begin, end, colour);
    m_rowWidgets.at(row)->update();
}

void CTimePanel::clearHighlight(int row)
{
    if (validRow(row))
        m_rowWidgets.at(row)->clearHighlight();
}

void CTimePanel::addHighlight(int row, const QDateTime &begin, const QDateTime &end)
{
    if (validRow(row))
        m_rowWidgets.at(row)->addHighlight(begin, end);
}

void CTimePanel::setCurrentTime(int row, const QDateTime &time)
{
    if (validRow(row))
        m_rowWidgets.at(row)->setCurrentTime(time);
}

void CTimePanel::setCurrentRow(int row)
{
    if (QTreeWidgetItem *item = m_tree->topLevelItem(row))
        m_tree->setCurrentItem(item);
}

void CTimePanel::onCurrentChuanged(QTreeWidgetItem *item)
{
    emit currentRowChanged(item ? m_tree->indexOfTopLevelItem(item) : -1);
}

bool CTimePanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // The position is in the coordinates of the watched widget, and the axle and the rows both
        // start at the name column's edge.
        m_mousePos = e->position().toPoint();
        // The steps are summed with sign, so moving 3 px right then 2 px left nets 1 and still
        // counts as a click.
        const int dx = m_mousePos.x() - m_lastPos.x();
        m_dragDistance += dx;
        m_lastPos = m_mousePos;
        // Only the left button held alone pans; other moves just refresh the hover time.
        if (e->buttons() == Qt::LeftButton)
            m_axle->pan(dx);
        m_hoverText = m_axle->xToTime(m_mousePos.x()).toString(QStringLiteral("hh:mm:ss"));
        update();
        return false;
    }
    case QEvent::MouseButtonPress:
        m_lastPos = static_cast<QMouseEvent *>(event)->position().toPoint();
        m_dragDistance = 0;
        return false;
    case QEvent::MouseButtonRelease:
        // Less than 5 px of net movement is a click, reported for the row it happened on at the
        // last move's x.
        if (std::abs(m_dragDistance) < 5) {
            if (auto *row = qobject_cast<CTimePanelItem *>(watched))
                emit currentTimeChanged(row->row(), m_axle->xToTime(m_mousePos.x()));
        }
        return false;
    case QEvent::Wheel: {
        // Forward turns zoom out; anything else, a purely horizontal turn included, zooms in.
        const int d = static_cast<QWheelEvent *>(event)->angleDelta().y() / 8;
        if (d > 0)
            m_axle->zoomOut();
        else
            m_axle->zoomIn();
        m_hoverText = m_axle->xToTime(m_mousePos.x()).toString(QStringLiteral("hh:mm:ss"));
        update();
        // Every row follows the scale.
        for (CTimePanelItem *row : m_rowWidgets)
            row->update();
        // The event is consumed so the wheel does not also scroll the tree.
        return true;
    }
    default: return QFrame::eventFilter(watched, event);
    }
}

void CTimePanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int nameWidth = m_tree->columnWidth(0);
    // The axle covers only the timeline column so that its x matches the rows'; the tree fills the
    // space below the strip.
    m_axle->setGeometry(nameWidth, 0, width() - nameWidth, kScaleHeight);
    m_tree->setGeometry(0, kScaleHeight, width(), height() - kScaleHeight);
}

void CTimePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(1, 1, width(), 16), skinColor(PlaybackRecords::PlayBackTimeBackRole));
    painter.setPen(skinColor(PlaybackRecords::TitleTextRole));
    painter.drawLine(0, kScaleHeight, width(), kScaleHeight);
    painter.setPen(QPen(Qt::white, 1, Qt::DashDotLine));
    if (m_hovering) {
        painter.drawText(m_mousePos.x() + 127, kScaleHeight, m_hoverText);
        // Adding the name column width moves the row x to panel coordinates, and the guide runs
        // down through all rows.
        const int x = m_mousePos.x() + m_tree->columnWidth(0);
        painter.drawLine(x, kScaleHeight, x, height());
    }
}

void CTimePanel::enterEvent(QEnterEvent *event)
{
    QFrame::enterEvent(event);
    m_hovering = true;
}

void CTimePanel::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    m_hovering = false;
    update();
}
