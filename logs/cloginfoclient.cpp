/*
 * A page for searching the client's own operation log. Two time edits, a log-type box and an
 * operation box form the filter, and Search, Previous Page and Next Page ask the log manager for
 * one page of entries. The manager answers through signals: each entry arrives by itself and is
 * appended as a table row, and a separate count result enables the page buttons. Each query clears
 * the table first and records its direction, so a failure can tell a fresh search from paging.
 * Changing any filter hides the backup row.
 */
#include "logs/cloginfoclient.h"

#include "bridge/cgloballogic.h"
#include "bridge/csqllogmanager.h"
#include "logs/logwidgets.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

namespace {

// The operations the Type column names, by operation code; `listed` ones are offered
// by the operation box, in this order.
struct Operation
{
    int code;
    const char *text;
    bool listed;
};

// Codes 3 and 4 have no entry, so their Type cell stays empty. The last three entries are named in
// the Type column but cannot be picked as a filter.
const Operation kOperations[] = {
    {0, QT_TRANSLATE_NOOP("CLogInfoClient", "All"), true},
    {1, QT_TRANSLATE_NOOP("CLogInfoClient", "Login"), true},
    {2, QT_TRANSLATE_NOOP("CLogInfoClient", "Logout"), true},
    {5, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Preview"), true},
    {6, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Preview"), true},
    {7, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Record"), true},
    {8, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Record"), true},
    {9, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Playback"), true},
    {10, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Playback"), true},
    {11, QT_TRANSLATE_NOOP("CLogInfoClient", "Download Record"), true},
    {12, QT_TRANSLATE_NOOP("CLogInfoClient", "Open Sound"), true},
    {13, QT_TRANSLATE_NOOP("CLogInfoClient", "Close Sound"), true},
    {14, QT_TRANSLATE_NOOP("CLogInfoClient", "Start Talk"), true},
    {15, QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Talk"), true},
    {16, QT_TRANSLATE_NOOP("CLogInfoClient", "PTZ Control"), true},
    {17, QT_TRANSLATE_NOOP("CLogInfoClient", "Change Video Color"), true},
    {18, QT_TRANSLATE_NOOP("CLogInfoClient", "Save View"), true},
    {19, QT_TRANSLATE_NOOP("CLogInfoClient", "Remove View"), true},
    {20, QT_TRANSLATE_NOOP("CLogInfoClient", "Call View"), true},
    {21, QT_TRANSLATE_NOOP("CLogInfoClient", "Save Tour Node"), false},
    {22, QT_TRANSLATE_NOOP("CLogInfoClient", "Remove Tour Node"), false},
    {23, QT_TRANSLATE_NOOP("CLogInfoClient", "Call Tour"), false},
};

// Each entry is a header text and a starting width, in the order of ColumnIndex below;
// setupLogTable builds the header from them.
const LogColumn kColumns[] = {
    {QT_TRANSLATE_NOOP("CLogInfoClient", "No."), 48},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Time"), 150},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "User Name"), 100},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Type"), 150},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Device"), 150},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Channel"), 150},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Remark"), 100},
};

enum ColumnIndex
{
    ColNumber,
    ColTime,
    ColUser,
    ColType,
    ColDevice,
    ColChannel,
    ColRemark,
};

// This is the index of the Operation Log entry in the type box; the backup file name depends on
// it.
constexpr int kOperationKind = 0;

// Fixed-size character fields need not end in a zero byte. strnlen stops at the field size, so a
// 32-byte name filled to the end gives 32 characters instead of reading past the field. The bytes
// are decoded with the local 8-bit codec.
QString fieldText(const char *field, std::size_t size)
{
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, size)));
}

// A centred cell that carries the editable flag (the table allows no editing).
QStandardItem *cell(const QString &text)
{
    QStandardItem *item = centredCell(text);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

} // namespace

CLogInfoClient::CLogInfoClient(QWidget *parent)
    : QWidget(parent)
    , m_beginEdit(new QDateTimeEdit(this))
    , m_endEdit(new QDateTimeEdit(this))
    , m_typeBox(new QComboBox(this))
    , m_subTypeBox(new QComboBox(this))
    , m_searchButton(makeLogButton(tr("Search"), QSize(100, 40), "CommonToolButton", this))
    , m_previousButton(makeLogButton(tr("Previous Page"), QSize(100, 35), "EnableToolButton", this))
    , m_nextButton(makeLogButton(tr("Next Page"), QSize(100, 35), "EnableToolButton", this))
    , m_backupButton(makeLogButton(tr("Backup"), QSize(100, 30), "CommonToolButton", this))
    , m_backupFiller(new QWidget(this))
    , m_table(new QTableView(this))
    , m_model(new QStandardItemModel(this))
{
    auto *grid = new QGridLayout(this);

    auto *beginLabel = new QLabel(tr("BeginTime:"), this);
    beginLabel->setFixedWidth(120);
    grid->addWidget(beginLabel, 0, 0);
    // The begin edit spans columns 1 and 2, which puts it above both type boxes.
    grid->addWidget(m_beginEdit, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("EndTime:"), this), 0, 3);
    grid->addWidget(m_endEdit, 0, 4);
    m_beginEdit->setFixedWidth(220);
    m_endEdit->setFixedWidth(220);
    m_endEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    grid->addWidget(m_typeBox, 1, 1);
    grid->addWidget(m_subTypeBox, 1, 2);
    m_typeBox->setFixedWidth(130);
    m_subTypeBox->setFixedWidth(165);

    // Search spans both filter rows. The filler in column 6 takes the spare width, so the filters
    // stay at the left.
    grid->addWidget(m_searchButton, 0, 5, 2, 1);
    grid->addWidget(expandingFiller(this), 0, 6, 2, 1);

    auto *backupRow = new QHBoxLayout;
    backupRow->addWidget(m_backupButton);
    backupRow->addWidget(m_backupFiller);
    grid->addLayout(backupRow, 2, 0, 1, 7);
    m_backupButton->hide();
    m_backupFiller->hide();

    grid->addWidget(m_table, 3, 0, 1, 7);

    auto *pageRow = new QHBoxLayout;
    pageRow->addWidget(expandingFiller(this));
    pageRow->addWidget(m_previousButton);
    pageRow->addWidget(m_nextButton);
    pageRow->addWidget(expandingFiller(this));
    grid->addLayout(pageRow, 4, 0, 1, 7);
    // Paging stays off until the manager's count result reports a page before or after this one.
    m_previousButton->setEnabled(false);
    m_nextButton->setEnabled(false);

    setupTimeSpan(m_beginEdit, m_endEdit);
    setupLogTable(m_table, m_model, "CLogInfoClient", kColumns, int(std::size(kColumns)));

    CSqlLogManager *log = CSqlLogManager::Instance();
    // These connections must exist before the type box gets its first item, or the operation box
    // would never be filled.
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, &CLogInfoClient::onChangeTypeItem);
    connect(m_subTypeBox, &QComboBox::currentIndexChanged, this, &CLogInfoClient::onChangeSubTypeItem);
    connect(log, &CSqlLogManager::queryLogInfoResult, this, &CLogInfoClient::onQueryLogInfoResult);
    connect(m_searchButton, &QToolButton::clicked, this, &CLogInfoClient::onSearchLogInfo);
    connect(m_previousButton, &QToolButton::clicked, this, &CLogInfoClient::onSearchPreviousLogInfo);
    connect(m_nextButton, &QToolButton::clicked, this, &CLogInfoClient::onSearchNextLogInfo);
    connect(log, &CSqlLogManager::getQueryLogInfoNumResult, this,
            &CLogInfoClient::ongetQueryLogInfoNumResult);
    connect(log, &CSqlLogManager::queryLogInfoFailed, this, &CLogInfoClient::onQueryLogInfoFailed);
    connect(m_backupButton, &QToolButton::clicked, this, &CLogInfoClient::onBtnBackup);
    connect(log, &CSqlLogManager::emitCreateExcel, this, &CLogInfoClient::onCreateExcel);
    connect(log, &CSqlLogManager::emitCloseExcel, this, &CLogInfoClient::onCloseExcel);
    connect(log, &CSqlLogManager::emitGetBackupLogInfo, this, &CLogInfoClient::onGetBackupLogInfo);
    connect(m_beginEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoClient::onBeginDateTimeChanged);
    connect(m_endEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoClient::onEndDateTimeChanged);

    // The first item becomes current and builds the operation list.
    m_typeBox->addItem(tr("Operation Log"), QVariant());
    m_typeBox->setCurrentIndex(0);

    m_typeBox->setObjectName(QStringLiteral("comboBoxType"));
    m_subTypeBox->setObjectName(QStringLiteral("comboBoxSubType"));
    m_table->setObjectName(QStringLiteral("tableViewLog"));
}

QString CLogInfoClient::operationText(int code)
{
    // Zero ("All") and negative codes give an empty text, and so does any code missing from the
    // table.
    if (code <= 0)
        return QString();
    for (const Operation &op : kOperations) {
        if (op.code == code)
            return tr(op.text);
    }
    return QString();
}

void CLogInfoClient::hideBackup()
{
    m_backupButton->hide();
    m_backupFiller->hide();
}

void CLogInfoClient::onChangeTypeItem(int)
{
    hideBackup();
    // The box is refilled for each log type. Each item's data is its operation code, which
    // queryPage passes on as the sub-type.
    m_subTypeBox->clear();
    for (const Operation &op : kOperations) {
        if (op.listed)
            m_subTypeBox->addItem(tr(op.text), op.code);
    }
}

void CLogInfoClient::onChangeSubTypeItem(int)
{
    hideBackup();
}

void CLogInfoClient::onBeginDateTimeChanged(const QDateTime &)
{
    hideBackup();
}

void CLogInfoClient::onEndDateTimeChanged(const QDateTime &)
{
    hideBackup();
}

void CLogInfoClient::onClearLogInfo()
{
    m_model->removeRows(0, m_model->rowCount());
}

void CLogInfoClient::queryPage(int direction)
{
    onClearLogInfo();
    PYX_UserInfo user;
    // The struct is zeroed first, so the name field is terminated even if the call leaves it
    // untouched.
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getLoginedUser(&user);
    // Every row of the page shows this name: the user logged in now, not a name taken from each
    // entry.
    m_pageUser = fieldText(user.name, sizeof user.name);
    // 0 is a new search, 1 the previous page and 2 the next page. It is kept so that
    // onQueryLogInfoFailed knows whether a page was being turned.
    m_direction = direction;
    CSqlLogManager::Instance()->queryLogInfo(PageSize, m_beginEdit->dateTime(), m_endEdit->dateTime(),
                                             m_typeBox->currentIndex(),
                                             m_subTypeBox->currentData(Qt::UserRole).toInt(), -1, direction);
}

void CLogInfoClient::onSearchLogInfo()
{
    // Equal times are rejected too. Paging reuses the edits without this check.
    if (m_beginEdit->dateTime() >= m_endEdit->dateTime()) {
        FancyMessageBox::showMessage(tr("Begin time more than end time"));
        return;
    }
    queryPage(0);
}

void CLogInfoClient::onSearchPreviousLogInfo()
{
    queryPage(1);
}

void CLogInfoClient::onSearchNextLogInfo()
{
    queryPage(2);
}

void CLogInfoClient::ongetQueryLogInfoNumResult(int page, int count, int, int)
{
    if (count == 0)
        FancyMessageBox::showMessage(tr("No logs"));
    // When more entries exist, the count covers one row beyond a page. With a page size of 50, a
    // count of 51 enables Next, and a count of 50 or fewer disables it. Previous is off on page 0.
    m_previousButton->setEnabled(page > 0);
    m_nextButton->setEnabled(count == PageSize + 1);
}

void CLogInfoClient::onQueryLogInfoFailed(int, const QString &error)
{
    FancyMessageBox::showMessage(tr("The client log cannot be searched (%1).").arg(error));
    // The page shown before stays where it was for the page buttons; a new search has none.
    if (m_direction == 0) {
        m_previousButton->setEnabled(false);
        m_nextButton->setEnabled(false);
    }
}

void CLogInfoClient::onQueryLogInfoResult(const PYX_LogInfo &entry)
{
    // This is called once per entry. Numbering restarts on each page because queryPage clears the
    // model first.
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    m_model->setItem(row, ColNumber, cell(QString::number(row + 1)));
    const QDateTime time(QDate(entry.year, entry.month, entry.day),
                         QTime(entry.hour, entry.minute, entry.second));
    // A date or time out of range makes the QDateTime invalid, and its text is then empty.
    m_model->setItem(row, ColTime, cell(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    m_model->setItem(row, ColUser, cell(m_pageUser));
    m_model->setItem(row, ColType, cell(operationText(entry.subType)));

    // The Device cell stays unset for entries without a device id, and the Channel cell for a
    // negative channel. A failed lookup shows the error text in place of the name. Channels are
    // shown counting from 1.
    if (entry.deviceId > 0) {
        PYX_DeviceInfo device{};
        const int result = CGlobalLogic::Instance()->getDeviceInfo(entry.deviceId, &device);
        m_model->setItem(
            row, ColDevice,
            cell(result > 0 ? fieldText(device.name, sizeof device.name) : CGlobalLogic::errorText(result)));
    }
    if (entry.channel >= 0)
        m_model->setItem(row, ColChannel, cell(QString::number(entry.channel + 1)));

    const QString info = fieldText(entry.info, sizeof entry.info);
    QString remark = info;
    // "Main" is tested first, so info mentioning both streams reads as the main stream. Any other
    // info is shown as it is.
    if (info.contains(QLatin1String("Main")))
        remark = QStringLiteral("%1%2").arg(tr("Stream Type:"), tr("Main Stream"));
    else if (info.contains(QLatin1String("Sub")))
        remark = QStringLiteral("%1%2").arg(tr("Stream Type:"), tr("Sub Stream"));
    m_model->setItem(row, ColRemark, cell(remark));
    // Columns are refit after each row so that the new cell widths are taken into account.
    fitColumns();
}

void CLogInfoClient::resizeEvent(QResizeEvent *)
{
    fitColumns();
}

void CLogInfoClient::fitColumns()
{
    // The time, type and channel as wide as they need; the user, device and remark share the
    // rest.
    static const QList<int> kShares = {-1, 0, 1, 0, 2, 0, 2};
    fitColumnsToView(m_table, kShares);
}

void CLogInfoClient::onBtnBackup()
{
    // The suggested file name carries the log kind and the current time to the second, and ends in
    // .xls.
    const QString kind = m_typeBox->currentIndex() == kOperationKind ? tr("Operation") : tr("Alarm");
    const QString name = tr("Client Log") + QLatin1Char('(') + kind + QStringLiteral(")-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"))
                         + QStringLiteral(".xls");
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), name, tr("Excel File (*.xls)"));
    // A cancelled dialog returns an empty path, and nothing is started.
    if (path.isEmpty())
        return;
    // The filter is the same as the search's, but without a page size or direction.
    CSqlLogManager::Instance()->backupLogInfo(m_beginEdit->dateTime(), m_endEdit->dateTime(),
                                              m_typeBox->currentIndex(),
                                              m_subTypeBox->currentData(Qt::UserRole).toInt(), -1);
}

// The backup writes no file; its button is never offered.
void CLogInfoClient::onGetBackupLogInfo(const PYX_LogInfo &, int) {}

// This and onCloseExcel are connected to the manager's spreadsheet signals in the constructor;
// both do nothing.
void CLogInfoClient::onCreateExcel() {}

void CLogInfoClient::onCloseExcel() {}
