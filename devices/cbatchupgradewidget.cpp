/*
 * Drives a batch firmware upgrade over the shared upgrade list model. Browse fills the path field.
 * Upgrade collects the ids of checked rows, copies them into a fixed buffer, disables itself and
 * asks the library to start. Progress reports update the progress and result cells of each
 * device's row, and a report with device id -1 ends the batch and enables Upgrade again. The four
 * select boxes share m_selectGuard, so a box changed from code does not run its own handler.
 */
#include "devices/cbatchupgradewidget.h"

#include "ui_cbatchupgradewidget.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/chooserfolder.h"
#include "devices/devicehelpers.h"
#include "widgets/captionfit.h"
#include "widgets/citemprocessbardelegate.h"
#include "widgets/cloadingwidget.h"
#include "widgets/fancymessagebox.h"
#include "devices/deviceslog.h"

#include <QDebug>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <iterator>

namespace {

// Columns this page reads or writes: the check column also carries the device id under IdRole, and
// the progress column is drawn by the progress-bar delegate.
enum UpgradeColumn
{
    UcCheck = 0,
    UcProgress = 5,
    UcResult = 6
};

// Row texts by upgrade state: 0 failed, 1 success, 2 start, 3 downloading, 4 sending, 5 upgrading.
const char *const kStateTexts[] = {
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Upgrade Failed"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Upgrade Success"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Start Upgrade"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Downloading"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "SendData"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Upgrading"),
};
constexpr int kFailed = 0;
constexpr int kSucceeded = 1;

// The list model comes from CModelManager; this page adds no rows and only reads and updates the
// rows already in it.
QStandardItemModel *upgradeModel()
{
    return CModelManager::Instance()->getModel(UpgradeList);
}

// Returns the cell at row and column, creating it centred and read-only when the model has none
// yet, so progress and result writes never reach a null item.
QStandardItem *cell(QStandardItemModel *model, int row, int column)
{
    QStandardItem *item = model->item(row, column);
    if (!item) {
        item = new QStandardItem;
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(false);
        model->setItem(row, column, item);
    }
    return item;
}

} // namespace

// The id buffer is sized once to MaxDevices zeros and reused by every start.
CBatchUpgradeWidget::CBatchUpgradeWidget(QWidget *parent)
    : CDropWidget(parent)
    , m_ui(std::make_unique<Ui::CBatchUpgradeWidget>())
    , m_idBuffer(MaxDevices, 0)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("MainWidget_CBatchUpgradeWidget"));
    m_ui->toolButtonBroswe->setObjectName(QStringLiteral("CommonToolButton"));
    m_ui->toolButtonUpgrade->setObjectName(QStringLiteral("CommonToolButton"));
    m_ui->lineEditUpgradeFilePath->setEnabled(false);
    for (QWidget *w :
         {static_cast<QWidget *>(m_ui->checkBoxSelectAllIPC),
          static_cast<QWidget *>(m_ui->checkBoxSelectAllDVR),
          static_cast<QWidget *>(m_ui->checkBoxSelectAllNVR), static_cast<QWidget *>(m_ui->label_2)})
        w->hide();

    QTableView *table = m_ui->tableViewDeviceUpgrade;
    table->setModel(upgradeModel());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setItemDelegateForColumn(UcProgress, new CItemProcessbarDelegate(this));
    table->horizontalHeader()->setStretchLastSection(true);
    // One line a row: a cell never breaks onto a second line the row cannot show.
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    // Initial widths of the seven columns; resizeEvent refits them to the view.
    const int widths[] = {30, 200, 150, 100, 100, 250, 150};
    for (int c = 0; c < 7; ++c)
        table->setColumnWidth(c, widths[c]);

    connect(m_ui->toolButtonBroswe, &QToolButton::clicked, this,
            &CBatchUpgradeWidget::onBtnUpgradeFileBroswe);
    connect(m_ui->toolButtonUpgrade, &QToolButton::clicked, this, &CBatchUpgradeWidget::onBtnUpgrade);
    connect(m_ui->checkBoxSelectAll, &QCheckBox::stateChanged, this,
            &CBatchUpgradeWidget::onSelectAllChanged);
    connect(m_ui->checkBoxSelectAllIPC, &QCheckBox::stateChanged, this,
            &CBatchUpgradeWidget::onSelectAllIPCChanged);
    connect(m_ui->checkBoxSelectAllDVR, &QCheckBox::stateChanged, this,
            &CBatchUpgradeWidget::onSelectAllDVRChanged);
    connect(m_ui->checkBoxSelectAllNVR, &QCheckBox::stateChanged, this,
            &CBatchUpgradeWidget::onSelectAllNVRChanged);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::updateDeviceBatchUpgradeProgress, this,
            &CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress);
}

CBatchUpgradeWidget::~CBatchUpgradeWidget() = default;

void CBatchUpgradeWidget::onBtnUpgradeFileBroswe()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Upgrade File"), chooserStartFolder(m_ui->lineEditUpgradeFilePath->text()),
        QStringLiteral("*.zip *.bin"));
    if (path.isEmpty())
        return;
    // Paths longer than MaxPathLength characters are refused, and the previous path is kept.
    if (path.size() > MaxPathLength) {
        FancyMessageBox::showMessage(tr("The upgrade file path is too long!"));
        return;
    }
    m_ui->lineEditUpgradeFilePath->setText(path);
}

void CBatchUpgradeWidget::onBtnUpgrade()
{
    const QString path = m_ui->lineEditUpgradeFilePath->text();
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select one upgrade file"));
        return;
    }
    m_deviceIds.clear();
    QStandardItemModel *model = upgradeModel();
    // Rows without a check item are skipped; ids are gathered in row order and kept for
    // lastDeviceIds.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row, UcCheck);
        if (item && item->checkState() == Qt::Checked)
            m_deviceIds.append(item->data(IdRole).toInt());
    }
    if (m_deviceIds.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select one device"));
        return;
    }
    // The buffer is zeroed before copying, so slots past count hold 0; at most MaxDevices ids are
    // sent, so with 1500 checked rows only the first 1024 go.
    std::fill(m_idBuffer.begin(), m_idBuffer.end(), 0);
    const int count = qMin<int>(MaxDevices, m_deviceIds.size());
    for (int i = 0; i < count; ++i)
        m_idBuffer[static_cast<std::size_t>(i)] = m_deviceIds.at(i);
    const QByteArray localPath = path.toLocal8Bit();
    // The button is disabled before the call and stays disabled until the end-of-batch report, id
    // -1, enables it again.
    m_ui->toolButtonUpgrade->setEnabled(false);
    const int result = CGlobalLogic::Instance()->startDeviceBatchUpgrade(
        localPath.constData(), static_cast<int>(path.size()), m_idBuffer.data(), count);
    if (result <= 0) {
        // Refused: no progress and no end of batch will come.
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        m_ui->toolButtonUpgrade->setEnabled(true);
    }
}

void CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress(long deviceId, long value, int kind, int percent,
                                                             int state, int code)
{
    // Device id -1 marks the end of the whole batch: only the button is restored, and no row
    // changes.
    if (deviceId == -1) {
        qCDebug(lcDevices) << "CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress  " << deviceId << value
                           << kind << percent << state << code;
        m_ui->toolButtonUpgrade->setEnabled(true);
        return;
    }
    const QStandardItem *first = CModelManager::Instance()->findDeviceItem(UpgradeList, deviceId);
    // Reports for devices not in the upgrade list are dropped.
    if (!first)
        return;
    PYX_DeviceInfo device;
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    // A state outside the text table is ignored, so kStateTexts[state] below stays in range.
    if (state < 0 || state >= static_cast<int>(std::size(kStateTexts)))
        return;

    QStandardItemModel *model = upgradeModel();
    const int row = first->row();
    QStandardItem *progress = cell(model, row, UcProgress);
    progress->setData(tr(kStateTexts[state]), Qt::EditRole);
    // The delegate reads Qt::UserRole: a failure stores the delegate's FailedProgress marker, any
    // other state stores percent times ten, so 45 percent stores 450.
    progress->setData(state == kFailed ? CItemProcessbarDelegate::FailedProgress : percent * 10,
                      Qt::UserRole);
    // The result column gets the library's error text on failure and is cleared on success; the
    // intermediate states leave it as it was.
    if (state == kFailed)
        cell(model, row, UcResult)->setData(CGlobalLogic::upgradeErrorText(code), Qt::EditRole);
    else if (state == kSucceeded)
        cell(model, row, UcResult)->setData(QString(), Qt::EditRole);
    // Only the two final states show a toast naming the device's address.
    if (state == kFailed || state == kSucceeded)
        FancyMessageBox::showMessage(
            CLoadingWidget::upgradeResultText(state, devicehelpers::fieldText(device.address)));
}

void CBatchUpgradeWidget::onSelectAllChanged(int state)
{
    // The guard is false while code changes the boxes, so a stateChanged raised by such a change
    // returns here at once.
    if (!m_selectGuard)
        return;
    m_selectGuard = false;
    // Checking select-all clears the per-type boxes; unchecking it leaves them as they are and
    // unchecks every row.
    if (state == Qt::Checked) {
        m_ui->checkBoxSelectAllIPC->setChecked(false);
        m_ui->checkBoxSelectAllDVR->setChecked(false);
        m_ui->checkBoxSelectAllNVR->setChecked(false);
    }
    QStandardItemModel *model = upgradeModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (QStandardItem *item = model->item(row, UcCheck))
            item->setCheckState(state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    }
    m_selectGuard = true;
}

void CBatchUpgradeWidget::uncheckOthers(QObject *keep)
{
    // Example: checking the IPC box unchecks select-all, whose handler sees the guard false and
    // returns, so the rows keep their check states.
    m_selectGuard = false;
    for (QCheckBox *box : {m_ui->checkBoxSelectAll, m_ui->checkBoxSelectAllIPC, m_ui->checkBoxSelectAllDVR,
                           m_ui->checkBoxSelectAllNVR}) {
        if (box != keep)
            box->setChecked(false);
    }
    m_selectGuard = true;
}

void CBatchUpgradeWidget::onSelectAllIPCChanged(int state)
{
    // Only a check made outside the guard runs this; unchecking a type box does nothing.
    if (m_selectGuard && state == Qt::Checked)
        uncheckOthers(m_ui->checkBoxSelectAllIPC);
}

void CBatchUpgradeWidget::onSelectAllDVRChanged(int state)
{
    if (m_selectGuard && state == Qt::Checked)
        uncheckOthers(m_ui->checkBoxSelectAllDVR);
}

void CBatchUpgradeWidget::onSelectAllNVRChanged(int state)
{
    if (m_selectGuard && state == Qt::Checked)
        uncheckOthers(m_ui->checkBoxSelectAllNVR);
}

void CBatchUpgradeWidget::showEvent(QShowEvent *) {}

void CBatchUpgradeWidget::resizeEvent(QResizeEvent *)
{
    // Without a sideways scroll: the group and the progress whole, the name, status, type and
    // result sharing the rest, each at least its heading.
    static const QList<int> kShares = {-1, 4, 3, 2, 0, 0, 3};
    fitColumnsToView(m_ui->tableViewDeviceUpgrade, kShares);
}
