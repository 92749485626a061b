#include "calarminfowidget.h"

#include "bridge/cmodelmanager.h"
#include "bridge/itemroles.h"
#include "core/cmainini.h"
#include "widgets/captionfit.h"
#include "widgets/ccutcelltips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSizePolicy>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

enum AlarmColumn
{
    ColumnNumber = 0,
    ColumnStatus = 1,
};

// Column widths before the first resize.
constexpr int kStartWidths[] = {40, 300, 180, 180, 180, 180};
constexpr int kColumns = int(std::size(kStartWidths));
constexpr int kNumberWidth = 40;
constexpr int kWidthReserve = 110;

// Takes up to excess pixels from the columns wider than their floor, always from the one
// with the most to spare, down to the next one's spare: the columns give way evenly. Returns
// what could not be taken.
int takeRoom(QList<int> &widths, const QList<int> &floors, int excess)
{
    while (excess > 0) {
        int most = -1;
        int next = 0; // the second largest spare
        for (int c = 0; c < widths.size(); ++c) {
            const int spare = widths[c] - floors[c];
            if (spare <= 0)
                continue;
            if (most < 0 || spare > widths[most] - floors[most]) {
                if (most >= 0)
                    next = widths[most] - floors[most];
                most = c;
            } else {
                next = std::max(next, spare);
            }
        }
        if (most < 0)
            break;
        const int taken = std::min(excess, std::max(1, widths[most] - floors[most] - next));
        widths[most] -= taken;
        excess -= taken;
    }
    return excess;
}

// Items of the hidden log-number choice: text and item data.
constexpr int kLogNumbers[][2] = {{3, 1}, {6, 2}, {9, 3}};

} // namespace

CAlarmInfoWidget::CAlarmInfoWidget(QWidget *parent)
    : CDropWidget(parent)
    , m_table(new QTableView(this))
    , m_counter(new QToolButton(this))
    , m_maxAlarmInfoNum(CMainIni::getSystemMaxAlarmInfoNum())
{
    setObjectName(QStringLiteral("MainWidget_CAlarmInfoWidget"));
    CModelManager *manager = CModelManager::Instance();
    QStandardItemModel *model = manager->getModel(AlarmList);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(35, 30, 35, 30);

    layout->addWidget(new QLabel(tr("Untreated") + QLatin1Char('/') + tr("All"), this), 0, 0);

    const int rows = model ? model->rowCount() : 0;
    m_counter->setObjectName(QStringLiteral("CommonToolButton"));
    m_counter->setText(QStringLiteral("%1/%1").arg(rows));
    layout->addWidget(m_counter, 0, 1);

    auto *clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("CommonToolButton"));
    clear->setText(tr("Clear List"));
    layout->addWidget(clear, 0, 2);

    auto *filler = new QWidget(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(filler, 0, 3);

    auto *logLabel = new QLabel(tr("Log Number"), this);
    logLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(logLabel, 0, 4);
    logLabel->hide();

    auto *logNumber = new QComboBox(this);
    logNumber->clear();
    for (const auto &item : kLogNumbers)
        logNumber->addItem(QStringLiteral("%1").arg(item[0]), item[1]);
    logNumber->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    logNumber->setCurrentIndex(CMainIni::getAlarmGlobalLogsNumType());
    layout->addWidget(logNumber, 0, 5);
    logNumber->hide();

    m_table->setObjectName(QStringLiteral("tableViewAlarmInfo"));
    m_table->setModel(model);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < kColumns; ++c)
        m_table->setColumnWidth(c, kStartWidths[c]);
    // The columns follow the table's width; a cell still too narrow (a narrow window) names
    // its whole text in a tooltip.
    m_table->viewport()->installEventFilter(this);
    CCutCellTips::install(m_table);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    layout->addWidget(m_table, 1, 0, 1, 6);

    connect(manager, &CModelManager::updateUnprocessedAlarmNum, this, &CAlarmInfoWidget::onUpdateAlarmNum);
    connect(m_counter, &QToolButton::clicked, this, &CAlarmInfoWidget::onProcessAllInfo);
    connect(clear, &QToolButton::clicked, manager, &CModelManager::onClearList);
    connect(m_table, &QTableView::doubleClicked, this, &CAlarmInfoWidget::onItemDoubleClicked);
    connect(logNumber, &QComboBox::currentIndexChanged, this, &CAlarmInfoWidget::onLogsNumChanged);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { measureRows(first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CAlarmInfoWidget::remeasure);
        connect(model, &QAbstractItemModel::modelReset, this, &CAlarmInfoWidget::remeasure);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &CAlarmInfoWidget::remeasure);
    }
    remeasure();
}

void CAlarmInfoWidget::setMaxAlarmInfoNum(int count)
{
    m_maxAlarmInfoNum = count;
}

void CAlarmInfoWidget::onUpdateAlarmNum(int total, int unprocessed)
{
    m_counter->setText(QStringLiteral("%1/%2").arg(unprocessed).arg(total));
}

void CAlarmInfoWidget::onProcessAllInfo()
{
    CModelManager::Instance()->onProcessSatusChanged(-1, true);
}

void CAlarmInfoWidget::onItemDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != ColumnStatus)
        return;
    const bool processed = index.data(TagRole).toBool();
    CModelManager::Instance()->onProcessSatusChanged(index.row(), !processed);
}

void CAlarmInfoWidget::onLogsNumChanged(int index)
{
    if (index != -1)
        CMainIni::setAlarmGlobalLogsNumType(index);
}

void CAlarmInfoWidget::measureRows(int first, int last)
{
    const QAbstractItemModel *model = m_table->model();
    // A cell shows in its column less the grid line.
    const int grid = m_table->showGrid() ? 1 : 0;
    bool grown = false;
    for (int row = first; row <= last; ++row) {
        for (int c = 0; c < kColumns; ++c) {
            const int need = m_table->sizeHintForIndex(model->index(row, c)).width() + grid;
            if (need > m_needs[c]) {
                m_needs[c] = need;
                grown = true;
            }
        }
    }
    if (grown)
        fitColumns();
}

void CAlarmInfoWidget::remeasure()
{
    m_needs = QList<int>(kColumns, 0);
    for (int c = 0; c < kColumns; ++c)
        m_needs[c] = headingWidth(m_table->horizontalHeader(), c, c == ColumnNumber ? kNumberWidth : 0);
    const QAbstractItemModel *model = m_table->model();
    if (model && model->rowCount() > 0)
        measureRows(0, model->rowCount() - 1);
    fitColumns();
}

// The shares of the page's width (the number, the status twice the rest) as long as every
// heading and cell fits in its own and the table shows them without scrolling sideways; a
// column that needs more takes it from the columns with room to spare, and only when none is
// left do the widest columns give way, their cells shortened.
void CAlarmInfoWidget::fitColumns()
{
    const int w = std::max(0, width() - kWidthReserve);
    QList<int> shares(kColumns, w / 6);
    shares[ColumnNumber] = kNumberWidth;
    shares[ColumnStatus] = (2 * w) / 6;
    QList<int> widths(kColumns, 0);
    int total = 0;
    int wanted = 0;
    for (int c = 0; c < kColumns; ++c) {
        widths[c] = std::max(shares[c], m_needs.value(c));
        total += shares[c];
        wanted += widths[c];
    }
    const int excess = takeRoom(widths, m_needs, wanted - std::min(total, m_table->viewport()->width()));
    QList<int> least(kColumns, 0);
    least[ColumnNumber] = m_needs.value(ColumnNumber);
    takeRoom(widths, least, excess);
    for (int c = 0; c < kColumns; ++c)
        m_table->setColumnWidth(c, widths[c]);
}

void CAlarmInfoWidget::resizeEvent(QResizeEvent *)
{
    fitColumns();
}

void CAlarmInfoWidget::showEvent(QShowEvent *event)
{
    CDropWidget::showEvent(event);
    if (!m_measuredShown) {
        m_measuredShown = true;
        remeasure();
    }
}

bool CAlarmInfoWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitColumns(); // a vertical scroll bar came or went
    return CDropWidget::eventFilter(watched, event);
}
