#include "calarminfowidget.h"

#include "bridge/cmodelmanager.h"
#include "bridge/itemroles.h"
#include "core/cmainini.h"
#include "widgets/captionfit.h"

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

#include <iterator>

namespace {

enum AlarmColumn
{
    ColumnNumber = 0,
    ColumnStatus = 1,
};

// Column widths before the first resize.
constexpr int kStartWidths[] = {40, 300, 180, 180, 180, 180};
constexpr int kNumberWidth = 40;
constexpr int kWidthReserve = 110;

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
    for (int c = 0; c < int(std::size(kStartWidths)); ++c)
        m_table->setColumnWidth(c, kStartWidths[c]);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    layout->addWidget(m_table, 1, 0, 1, 6);

    connect(manager, &CModelManager::updateUnprocessedAlarmNum, this, &CAlarmInfoWidget::onUpdateAlarmNum);
    connect(m_counter, &QToolButton::clicked, this, &CAlarmInfoWidget::onProcessAllInfo);
    connect(clear, &QToolButton::clicked, manager, &CModelManager::onClearList);
    connect(m_table, &QTableView::doubleClicked, this, &CAlarmInfoWidget::onItemDoubleClicked);
    connect(logNumber, &QComboBox::currentIndexChanged, this, &CAlarmInfoWidget::onLogsNumChanged);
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

void CAlarmInfoWidget::resizeEvent(QResizeEvent *)
{
    const int w = width() - kWidthReserve;
    m_table->setColumnWidth(ColumnNumber,
                            headingWidth(m_table->horizontalHeader(), ColumnNumber, kNumberWidth));
    m_table->setColumnWidth(ColumnStatus, (2 * w) / 6);
    for (int c = ColumnStatus + 1; c < int(std::size(kStartWidths)); ++c)
        m_table->setColumnWidth(c, w / 6);
}
