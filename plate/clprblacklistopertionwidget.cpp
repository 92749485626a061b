/*
 * Searches a device channel's white or black list by plate text or by a date range. The seek-mode
 * combo decides which inputs are visible. Seek fills a zeroed query record, which query() still
 * returns afterwards, clears the results table and sends the request with a code that combines the
 * list and the search operation. The table has plate, begin and end columns, cannot be edited and
 * selects whole rows.
 */
#include "plate/clprblacklistopertionwidget.h"

#include "ui_clprblacklistopertionwidget.h"

#include "bridge/cgloballogic.h"
#include "core/cdatetimeformat.h"
#include "core/fixedtext.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QDate>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cstring>

namespace {
// Smallest width for the plate and begin-time columns; the end-time column stretches to fill the
// rest of the table.
constexpr int kColumnWidth = 100;
} // namespace

CLPRBlackListOpertionWidget::CLPRBlackListOpertionWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CLPRBlackListOpertionWidget)
    , m_model(new QStandardItemModel(0, 3, this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLPRBlackListOpertionWidget"));
    setAttribute(Qt::WA_StyledBackground); // the skin's page background, wherever a host puts it
    m_model->setHorizontalHeaderLabels({tr("Plate"), tr("Begin Time"), tr("End Time")});
    QTableView *table = ui->tableViewShow;
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    // At least 100 px, wider where a language's heading needs it.
    for (int column = 0; column < 2; ++column)
        table->setColumnWidth(column, headingWidth(table->horizontalHeader(), column, kColumnWidth));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    ui->comboBoxBlackWhiteList->addItem(tr("White List"));
    ui->comboBoxBlackWhiteList->addItem(tr("Black List"));
    ui->comboBoxSeekMode->addItem(tr("Plate"));
    ui->comboBoxSeekMode->addItem(tr("Date"));
    for (QDateEdit *edit : {ui->dateEditBegin, ui->dateEditEnd})
        edit->setDisplayFormat(
            CDateTimeFormat::format(CDateTimeFormat::language(), CDateTimeFormat::Part::Date));
    // By default the date range runs from today to tomorrow.
    ui->dateEditBegin->setDate(QDate::currentDate());
    ui->dateEditEnd->setDate(QDate::currentDate().addDays(1));
    using W = CLPRBlackListOpertionWidget;
    connect(ui->comboBoxBlackWhiteList, &QComboBox::currentIndexChanged, this,
            &W::onStateChangedBlackWhiteList);
    connect(ui->comboBoxSeekMode, &QComboBox::currentIndexChanged, this, &W::onStateChangedSeekMode);
    connect(ui->toolButtonSeek, &QToolButton::clicked, this, &W::onBtnSeek);
    connect(ui->toolButtonAdd, &QToolButton::clicked, this, &W::onBtnAdd);
    connect(ui->toolButtonUpdate, &QToolButton::clicked, this, &W::onBtnUpdate);
    connect(ui->toolButtonDelete, &QToolButton::clicked, this, &W::onBtnDelete);
    ui->comboBoxBlackWhiteList->setCurrentIndex(0);
    ui->comboBoxSeekMode->setCurrentIndex(0);
    // After its items are added, the combo already sits at index 0, so setCurrentIndex(0) emits no
    // signal; this call sets the first visibility and label for a plate search.
    onStateChangedSeekMode(0);
}

CLPRBlackListOpertionWidget::~CLPRBlackListOpertionWidget()
{
    delete ui;
}

void CLPRBlackListOpertionWidget::onStateChangedBlackWhiteList(int) {}

void CLPRBlackListOpertionWidget::onStateChangedSeekMode(int index)
{
    // Any index other than plate (0) and date (1), such as -1 when the combo is empty, changes
    // nothing.
    if (index != 0 && index != 1)
        return;
    ui->lineEditPlate->setVisible(index == 0);
    ui->dateEditBegin->setVisible(index == 1);
    ui->dateEditEnd->setVisible(index == 1);
    // The single label names whichever input is visible.
    ui->labelPlate->setText(index == 0 ? tr("Plate") : tr("Date"));
}

void CLPRBlackListOpertionWidget::onBtnSeek()
{
    // Created on the first search and kept afterwards, so query() can return the last search's
    // record.
    if (!m_query)
        m_query = std::make_unique<LPRBlackWhiteListQuery>();
    // Zeroing on each search stops a plate from an earlier plate search from surviving into a date
    // search, and the reverse.
    std::memset(m_query.get(), 0, sizeof(LPRBlackWhiteListQuery));
    if (ui->comboBoxSeekMode->currentIndex() != 0) {
        // The request always uses this fixed date form, whatever display format the date edits
        // show.
        const QString format = QStringLiteral("yyyy-MM-dd");
        FixedText::write(m_query->beginDate, int(sizeof m_query->beginDate),
                         ui->dateEditBegin->date().toString(format));
        FixedText::write(m_query->endDate, int(sizeof m_query->endDate),
                         ui->dateEditEnd->date().toString(format));
    } else {
        // A plate longer than the field is cut after its last whole character.
        FixedText::write(m_query->plate, int(sizeof m_query->plate), ui->lineEditPlate->text());
        // An empty text leaves the first byte zero. The search stops before the table is cleared,
        // so the earlier results stay on screen.
        if (m_query->plate[0] == 0) {
            FancyMessageBox::showMessage(tr("Empty Plate Code"));
            return;
        }
    }
    // Rows from the previous search are removed before the new request goes out.
    m_model->removeRows(0, m_model->rowCount());
    // The list combo's index (white first, black second) is passed as the list and combined with
    // the search operation into one code.
    const int code = lprListCode(ui->comboBoxBlackWhiteList->currentIndex(), LPRListOperation_Search);
    // The query record and its size go with the request, and no path is given for a search.
    CGlobalLogic::Instance()->getDeviceConfigByFunction(m_bind.deviceId(), m_bind.channel(),
                                                        LPRFunction_BlackWhiteImportExport, m_query.get(),
                                                        code, kLprListQuerySize, "");
}

void CLPRBlackListOpertionWidget::onBtnAdd() {}

void CLPRBlackListOpertionWidget::onBtnDelete() {}

void CLPRBlackListOpertionWidget::onBtnUpdate() {}
