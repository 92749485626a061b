#include "freezetablewidget.h"

#include <QHeaderView>
#include <QScrollBar>

FreezeTableWidget::FreezeTableWidget(QWidget *parent)
    : QTableView(parent)
{
}

void FreezeTableWidget::setFreezeModel(QAbstractItemModel *model, bool linked)
{
    setModel(model);

    if (!m_frozenView)
        m_frozenView = new QTableView(this);
    m_frozenView->setModel(model);

    m_frozenView->setFocusPolicy(Qt::NoFocus);
    m_frozenView->verticalHeader()->hide();
    m_frozenView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozenView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_frozenView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_frozenView->setObjectName(QStringLiteral("TableFrozen"));
    m_frozenView->setSelectionModel(selectionModel());

    viewport()->stackUnder(m_frozenView);

    const int columns = model ? model->columnCount() : 0;
    for (int col = 1; col < columns; ++col)
        m_frozenView->setColumnHidden(col, true);
    m_frozenView->setColumnWidth(0, columnWidth(0));

    m_frozenView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozenView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozenView->show();

    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    updateFrozenTableGeometry();

    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    m_frozenView->setVerticalScrollMode(ScrollPerPixel);

    if (!linked)
        return;

    // A later call links again; drop the links of the previous model first.
    for (const QMetaObject::Connection &c : std::as_const(m_links))
        disconnect(c);
    m_links.clear();

    m_links << connect(horizontalHeader(), &QHeaderView::sectionResized, this,
                       &FreezeTableWidget::updateSectionWidth);
    m_links << connect(verticalHeader(), &QHeaderView::sectionResized, this,
                       &FreezeTableWidget::updateSectionHeight);
    m_links << connect(m_frozenView->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                       &QAbstractSlider::setValue);
    m_links << connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozenView->verticalScrollBar(),
                       &QAbstractSlider::setValue);
    // A header click sorts the shared model through the frozen view.
    m_links << connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_frozenView->sortByColumn(column, horizontalHeader()->sortIndicatorOrder());
    });
    if (model)
        m_links << connect(model, &QAbstractItemModel::rowsInserted, this,
                           &FreezeTableWidget::updateRowHeight);
}

void FreezeTableWidget::updateFrozenTableGeometry()
{
    if (!m_frozenView)
        return;
    m_frozenView->move(0, 0);
    if (QAbstractItemModel *m = model()) {
        const int rows = m->rowCount();
        for (int row = 0; row < rows; ++row)
            m_frozenView->setRowHeight(row, rowHeight(row));
    }
    m_frozenView->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                              viewport()->height() + horizontalHeader()->height());
}

void FreezeTableWidget::updateSectionWidth(int logicalIndex, int, int newSize)
{
    if (!m_frozenView || logicalIndex != 0)
        return;
    m_frozenView->setColumnWidth(0, newSize);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::updateSectionHeight(int logicalIndex, int, int newSize)
{
    if (m_frozenView)
        m_frozenView->setRowHeight(logicalIndex, newSize);
}

void FreezeTableWidget::updateRowHeight(const QModelIndex &, int, int)
{
    updateFrozenTableGeometry();
}

void FreezeTableWidget::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // Column 0 is always visible.
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}

QModelIndex FreezeTableWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (m_frozenView && cursorAction == MoveLeft && current.column() > 0) {
        const int frozenWidth = m_frozenView->columnWidth(0);
        const int left = visualRect(current).topLeft().x();
        if (left < frozenWidth)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozenWidth);
    }
    return current;
}
