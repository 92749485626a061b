/*
 * Builds the Device tab of the log page and carries its requests through the CGlobalLogic bridge,
 * whose signals bring back entries, page-button states and configuration replies. A search records
 * the form's criteria in m_searched. The previous and next buttons follow the library's last
 * report only while the form still equals those criteria, and each page request reads the form
 * again. Selecting a device reads its ability block into m_ability to decide whether Set shows,
 * and Set reads the storage record into m_storageRecord before opening the CLogStorage dialog.
 * m_openConfigId and m_openSaveDevice let the view act once, and only on its own pending reply.
 */
#include "logs/cloginfodevice.h"

#include "bridge/cgloballogic.h"
#include "bridge/crequestblocks.h"
#include "logs/clogstorage.h"
#include "logs/devicelogtext.h"
#include "logs/logwidgets.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

namespace {

// Header text of each column, in the order onDeviceLogInfoSearch builds a row's cells; the texts
// are marked for translation in the CLogInfoDevice context, the same context handed to
// setupLogTable.
const LogColumn kDeviceColumns[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "No."), 48},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Time"), 150},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "User Name"), 100},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Type"), 150},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Remark"), 300},
};

// Page requests to the library.
constexpr int kNewSearch = 0;
constexpr int kPreviousPage = 1;
constexpr int kNextPage = 2;

} // namespace

// The two reply buffers come from CRequestBlocks::allocate and are given back only by the
// destructor, and only when no read into them is pending.
CLogInfoDevice::CLogInfoDevice(QWidget *parent)
    : QWidget(parent)
    , m_beginEdit(new QDateTimeEdit(this))
    , m_endEdit(new QDateTimeEdit(this))
    , m_typeBox(new QComboBox(this))
    , m_deviceBox(new QComboBox(this))
    , m_searchButton(makeLogButton(tr("Search"), QSize(100, 40), "CommonToolButton", this))
    , m_clearButton(makeLogButton(tr("Clear"), QSize(100, 40), "CommonToolButton", this))
    , m_setButton(makeLogButton(tr("Set"), QSize(100, 40), "CommonToolButton", this))
    , m_previousButton(makeLogButton(tr("Previous Page"), QSize(100, 35), "EnableToolButton", this))
    , m_nextButton(makeLogButton(tr("Next Page"), QSize(100, 35), "EnableToolButton", this))
    , m_table(new QTableView(this))
    , m_model(new QStandardItemModel(m_table))
    , m_storage(nullptr)
    , m_ability(CRequestBlocks::allocate(AbilitySize))
    , m_storageRecord(CRequestBlocks::allocate(CLogStorage::RecordSize))
{
    // Row 0 holds the time span and row 1 the type and device boxes; the three buttons span both
    // rows in columns 4 to 6, with a filler in column 7, and the table and the centred page-button
    // row span all eight columns.
    auto *grid = new QGridLayout(this);
    auto *beginLabel = new QLabel(tr("Begin Time:"), this);
    beginLabel->setFixedWidth(120);
    grid->addWidget(beginLabel, 0, 0);
    grid->addWidget(m_beginEdit, 0, 1);
    grid->addWidget(new QLabel(tr("End Time:"), this), 0, 2);
    grid->addWidget(m_endEdit, 0, 3);
    grid->addWidget(m_searchButton, 0, 4, 2, 1);
    grid->addWidget(m_clearButton, 0, 5, 2, 1);
    grid->addWidget(m_setButton, 0, 6, 2, 1);
    grid->addWidget(expandingFiller(this), 0, 7, 2, 1);
    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    grid->addWidget(m_typeBox, 1, 1);
    grid->addWidget(new QLabel(tr("Device Name:"), this), 1, 2);
    grid->addWidget(m_deviceBox, 1, 3);
    grid->addWidget(m_table, 2, 0, 1, 8);
    auto *pageRow = new QHBoxLayout;
    pageRow->addWidget(expandingFiller(this));
    pageRow->addWidget(m_previousButton);
    pageRow->addWidget(m_nextButton);
    pageRow->addWidget(expandingFiller(this));
    grid->addLayout(pageRow, 3, 0, 1, 8);

    m_beginEdit->setFixedWidth(220);
    m_endEdit->setFixedWidth(220);
    setupTimeSpan(m_beginEdit, m_endEdit);
    m_typeBox->setFixedWidth(220);
    m_deviceBox->setFixedWidth(220);
    // Index 0 is "All" and index n is log type n, so the type box's current index is passed to the
    // library as the type code; for example, index 3 requests type 3.
    m_typeBox->addItem(tr("All"));
    for (int type = 1; type <= DeviceLogTypes; ++type)
        m_typeBox->addItem(deviceLogTypeText(type));
    // Set stays hidden until an ability reply for the selected device shows log storage support,
    // and the page buttons stay off until a search reports its page state.
    m_setButton->hide();
    m_previousButton->setEnabled(false);
    m_nextButton->setEnabled(false);

    setupLogTable(m_table, m_model, "CLogInfoDevice", kDeviceColumns, int(std::size(kDeviceColumns)));

    m_typeBox->setObjectName(QStringLiteral("comboBoxType"));
    m_deviceBox->setObjectName(QStringLiteral("comboBoxDevice"));
    m_table->setObjectName(QStringLiteral("tableViewLog"));
    // One line a row: a remark never breaks onto a second line the row cannot show.
    m_table->setWordWrap(false);

    // Parented to the table, so the dialog is deleted along with the view.
    m_storage = new CLogStorage(m_table);

    CGlobalLogic *bridge = CGlobalLogic::Instance();
    connect(m_previousButton, &QToolButton::clicked, this, &CLogInfoDevice::onSearchPreviousLogInfo);
    connect(m_nextButton, &QToolButton::clicked, this, &CLogInfoDevice::onSearchNextLogInfo);
    connect(m_searchButton, &QToolButton::clicked, this, &CLogInfoDevice::onSearchDeviceLogInfo);
    connect(m_clearButton, &QToolButton::clicked, this, &CLogInfoDevice::onClearDevLog);
    connect(m_setButton, &QToolButton::clicked, this, &CLogInfoDevice::onGetDevLogConfig);
    connect(bridge, &CGlobalLogic::deviceLogInfoSearch, this, &CLogInfoDevice::onDeviceLogInfoSearch);
    connect(bridge, &CGlobalLogic::emitLoginfoDeviceBtnState, this, &CLogInfoDevice::onSetBtnState);
    connect(m_deviceBox, &QComboBox::currentIndexChanged, this, &CLogInfoDevice::onCurrenIndexDeviceName);
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, &CLogInfoDevice::onCurrenIndexType);
    connect(m_endEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoDevice::onDateTimeChangedEnd);
    connect(m_beginEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoDevice::onDateTimeChangedBegin);
    connect(bridge, &CGlobalLogic::deviceConfigUpdated, this, &CLogInfoDevice::onDeviceConfigUpdate);
    connect(bridge, &CGlobalLogic::deviceConfigSaved, this, &CLogInfoDevice::onDeviceConfigSaved);
    // A save from the storage dialog is this view's own until its outcome arrives.
    connect(m_storage, &CLogStorage::accepted, this, [this] { m_openSaveDevice = m_storage->deviceId(); });
}

// A buffer that still has unanswered reads is left allocated, because the library may still write
// into it.
CLogInfoDevice::~CLogInfoDevice()
{
    if (m_abilityReads == 0)
        CRequestBlocks::release(m_ability);
    if (m_storageReads == 0)
        CRequestBlocks::release(m_storageRecord);
}

void CLogInfoDevice::parseDeviceLogInfo(int logType, int code, const QString &info)
{
    const DeviceLogText text = deviceLogText(logType, code, info);
    m_typeText = text.type;
    m_detailText = text.detail;
    m_remarkText = text.remark;
}

CLogInfoDevice::Criteria CLogInfoDevice::currentCriteria() const
{
    return Criteria{m_beginEdit->dateTime(), m_endEdit->dateTime(), m_typeBox->currentIndex(),
                    m_deviceBox->currentIndex()};
}

void CLogInfoDevice::applyCriteria(const Criteria &criteria)
{
    // Example: after a search for type 2 the user picks type 3, and both buttons go off; picking
    // type 2 again restores the state last reported for that search, because m_hasPrevious and
    // m_hasNext were kept.
    if (criteria == m_searched) {
        m_previousButton->setEnabled(m_hasPrevious);
        m_nextButton->setEnabled(m_hasNext);
    } else {
        m_previousButton->setEnabled(false);
        m_nextButton->setEnabled(false);
    }
}

// Records the state as well as showing it, so applyCriteria can restore it once the form returns
// to the searched criteria.
void CLogInfoDevice::setPageButtons(bool previous, bool next)
{
    m_hasPrevious = previous;
    m_hasNext = next;
    m_previousButton->setEnabled(previous);
    m_nextButton->setEnabled(next);
}

void CLogInfoDevice::clearRows()
{
    m_model->removeRows(0, m_model->rowCount());
}

void CLogInfoDevice::onSearchDeviceLogInfo()
{
    const Criteria criteria = currentCriteria();
    // Equal times are refused as well as a reversed span.
    if (criteria.begin >= criteria.end) {
        FancyMessageBox::showMessage(tr("Begin time more than end time"));
        return;
    }
    clearRows();
    // The criteria are recorded before the device check, so a search refused for want of devices
    // still makes the current form the searched one.
    m_searched = criteria;
    if (m_deviceBox->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    // The identifier kept in the item's UserRole data is what the storage read uses; the query
    // itself names the device by its text.
    m_deviceId = m_deviceBox->currentData(Qt::UserRole).toInt();
    CGlobalLogic::Instance()->queryDeviceLogInfo(m_deviceBox->currentText(), 0, criteria.type, criteria.begin,
                                                 criteria.end, kNewSearch);
}

void CLogInfoDevice::requestPage(int page)
{
    // Both buttons and their remembered state go off until onSetBtnState reports the new page, so
    // no second page request can be clicked in the meantime.
    clearRows();
    setPageButtons(false, false);
    if (m_deviceBox->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    // Reading the form gives the searched criteria, because the page buttons are enabled only
    // while applyCriteria finds the form equal to m_searched.
    CGlobalLogic::Instance()->queryDeviceLogInfo(m_deviceBox->currentText(), 0, m_typeBox->currentIndex(),
                                                 m_beginEdit->dateTime(), m_endEdit->dateTime(), page);
}

void CLogInfoDevice::onSearchPreviousLogInfo()
{
    requestPage(kPreviousPage);
}

void CLogInfoDevice::onSearchNextLogInfo()
{
    requestPage(kNextPage);
}

void CLogInfoDevice::onDeviceLogInfoSearch(const PYX_LogInfo &entry, int flag)
{
    // A zero flag is reported as an empty result; any other call carries one entry to append.
    if (flag == 0) {
        FancyMessageBox::showMessage(tr("No logs"));
        return;
    }
    // strnlen is bounded by each array's size, so a field that fills its array without a
    // terminating zero is still read within it.
    parseDeviceLogInfo(
        entry.subType, entry.state,
        QString::fromLocal8Bit(entry.info, static_cast<int>(strnlen(entry.info, sizeof entry.info))));
    const QDateTime time(QDate(entry.year, entry.month, entry.day),
                         QTime(entry.hour, entry.minute, entry.second));
    // The No. column counts rows of the current page: clearRows empties the model before each
    // request, so each page numbers from 1.
    const QList<QStandardItem *> row = {
        centredCell(QString::number(m_model->rowCount() + 1)),
        centredCell(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))),
        centredCell(
            QString::fromLocal8Bit(entry.user, static_cast<int>(strnlen(entry.user, sizeof entry.user)))),
        centredCell(m_typeText),
        centredCell(m_remarkText),
    };
    m_model->appendRow(row);
}

void CLogInfoDevice::onSetBtnState(long, int hasPrevious, int hasNext)
{
    // The page is whole: its texts get their room.
    fitColumns();
    setPageButtons(hasPrevious != 0, hasNext != 0);
}

void CLogInfoDevice::onCurrenIndexType(int index)
{
    // The value the signal reports is written over the form's reading before the comparison, so
    // the comparison uses that value.
    Criteria criteria = currentCriteria();
    criteria.type = index;
    applyCriteria(criteria);
}

void CLogInfoDevice::onDateTimeChangedBegin(const QDateTime &dateTime)
{
    Criteria criteria = currentCriteria();
    criteria.begin = dateTime;
    applyCriteria(criteria);
}

void CLogInfoDevice::onDateTimeChangedEnd(const QDateTime &dateTime)
{
    Criteria criteria = currentCriteria();
    criteria.end = dateTime;
    applyCriteria(criteria);
}

void CLogInfoDevice::onCurrenIndexDeviceName(int index)
{
    Criteria criteria = currentCriteria();
    criteria.device = index;
    applyCriteria(criteria);
    // While the log page refills the list the selection stays; the refill's end
    // selects the device again.
    if (!m_tracking)
        return;
    // m_deviceId follows the selection only while tracking, so the identifier kept through a
    // refill is the one onUpdateDevicesInfo looks for afterwards.
    m_deviceId = m_deviceBox->itemData(index, Qt::UserRole).toInt();
    // A hidden view or an empty box asks for nothing; otherwise the ability read decides whether
    // Set shows for the newly selected device.
    if (isVisible() && m_deviceBox->count() > 0)
        onGetDevLogFunction();
}

void CLogInfoDevice::onUpdateDevicesInfo(int phase)
{
    // Phase 0 arrives before the list is cleared, so the index changes caused by clearing and
    // refilling leave m_deviceId as it was.
    if (phase == 0) {
        m_tracking = false;
        return;
    }
    m_tracking = true;
    // Example: device 7 was selected at index 2 and now sits at index 0, so index 0 is selected;
    // if device 7 is gone, the first device is selected (none in an empty list) and its rows are
    // cleared.
    const int found = m_deviceBox->findData(int(m_deviceId), Qt::UserRole);
    if (found >= 0) {
        m_deviceBox->setCurrentIndex(found);
    } else {
        m_deviceBox->setCurrentIndex(m_deviceBox->count() > 0 ? 0 : -1);
        clearRows();
    }
    // setCurrentIndex emits currentIndexChanged only when the index actually changes, so this call
    // also covers a selection that kept its index.
    if (isVisible())
        onGetDevLogFunction();
}

void CLogInfoDevice::onGetDevLogFunction()
{
    // With no current item, currentData gives an invalid variant and toInt gives 0, so the check
    // below stops the read.
    m_deviceId = m_deviceBox->currentData(Qt::UserRole).toInt();
    if (m_deviceId <= 0)
        return;
    m_setButton->hide();
    // Zeroed first, so bytes left from an earlier reply cannot decide the Set button.
    std::memset(m_ability, 0, AbilitySize);
    // Setting the open id replaces any other open read, so a storage reply arriving after this one
    // is ignored.
    m_openConfigId = AbilityConfigId;
    // Only a positive return counts as a read the library will answer into m_ability; the count
    // keeps the destructor from releasing the buffer until the reply comes.
    if (CGlobalLogic::Instance()->getDeviceConfig(m_deviceId, -1, AbilityConfigId, m_ability, AbilitySize, -1)
        > 0)
        ++m_abilityReads;
}

void CLogInfoDevice::onGetDevLogConfig()
{
    if (m_deviceId <= 0)
        return;
    std::memset(m_storageRecord, 0, CLogStorage::RecordSize);
    m_openConfigId = CLogStorage::ConfigId;
    if (CGlobalLogic::Instance()->getDeviceConfig(m_deviceId, -1, CLogStorage::ConfigId, m_storageRecord,
                                                  CLogStorage::RecordSize, -1)
        > 0)
        ++m_storageReads;
}

void CLogInfoDevice::onDeviceConfigUpdate(long deviceId, int, int configId, const char *data, int length,
                                          int result)
{
    // The counts drop for every reply into these buffers, before any filtering, so a reply the
    // view then ignores still ends its pending read; qMax stops a reply with no counted request
    // from taking a count below zero.
    if (data == m_ability)
        m_abilityReads = qMax(0, m_abilityReads - 1);
    else if (data == m_storageRecord)
        m_storageReads = qMax(0, m_storageReads - 1);
    // Only the answer to this view's own open request counts.
    if (!isVisible() || configId != m_openConfigId || deviceId != m_deviceId)
        return;
    // Matching the buffer as well as the configuration id keeps a reply for the same id into
    // another caller's buffer from being used.
    if (configId == AbilityConfigId && data == m_ability) {
        // Clearing the open id makes a repeated reply fail the check above.
        m_openConfigId = -1;
        // Only a complete block of AbilitySize bytes with a positive result decides Set, by its
        // LogStorageAbilityByte; a short or failed reply leaves Set hidden, as onGetDevLogFunction
        // left it.
        if (length == AbilitySize && result > 0)
            m_setButton->setVisible(m_ability[LogStorageAbilityByte] != 0);
    } else if (configId == CLogStorage::ConfigId && data == m_storageRecord) {
        m_openConfigId = -1;
        if (length == CLogStorage::RecordSize && result > 0) {
            // exec runs the dialog modally; its accepted signal records the device in
            // m_openSaveDevice for onDeviceConfigSaved.
            m_storage->setLogStorageInfo(deviceId, m_storageRecord);
            m_storage->exec();
        }
    }
}

void CLogInfoDevice::onDeviceConfigSaved(long deviceId, int, int configId, int result)
{
    // Only a storage save for the device whose dialog this view accepted is reported, and clearing
    // m_openSaveDevice reports it once.
    if (!isVisible() || configId != CLogStorage::ConfigId || deviceId != m_openSaveDevice)
        return;
    m_openSaveDevice = -1;
    // A failed save shows the library's result after the text, for example "Save Fail nRet=-3".
    if (result > 0)
        FancyMessageBox::showMessage(tr("Save Success !"));
    else
        FancyMessageBox::showMessage(QStringLiteral("%1 nRet=%2").arg(tr("Save Fail")).arg(result));
}

void CLogInfoDevice::onClearDevLog()
{
    // The rows are emptied before the device check, so a click with no devices still clears the
    // table.
    clearRows();
    if (m_deviceBox->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    CGlobalLogic::Instance()->clearDevLog(m_deviceBox->currentText());
}

void CLogInfoDevice::resizeEvent(QResizeEvent *)
{
    // Each resize fits the columns to the new table width, as onSetBtnState does for a newly
    // filled page.
    fitColumns();
}

void CLogInfoDevice::fitColumns()
{
    // The time, user and type as wide as they need, the remark the rest.
    static const QList<int> kShares = {-1, 0, 0, 0, 1};
    fitColumnsToView(m_table, kShares);
}
