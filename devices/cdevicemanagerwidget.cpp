#include "devices/cdevicemanagerwidget.h"

#include "ui_devicemanagerwidget.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "devices/caddgroupdlg.h"
#include "devices/cchoicegroupdlg.h"
#include "devices/cdeviceeditdlg.h"
#include "devices/citemcbgroupdelegate.h"
#include "devices/citemdevicenamedelegate.h"
#include "devices/citemmodifyipdelegate.h"
#include "devices/cshowdimencode.h"
#include "devices/devicehelpers.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/csearchdevicethread.h"
#include "widgets/captionfit.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QStandardItemModel>

#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Columns of the search results before the vendor column.
enum SearchColumn
{
    ScCheck = 0,
    ScName = 1,
    ScAddress = 3,
    ScVendor = 4
};
constexpr int kAddedNameColumn = 1;
// A heading of the added table on one line, kept beside the one shown (perhaps on two).
constexpr int kOneLineHeadingRole = Qt::UserRole;

// The logged-in user's name and account type.
PYX_UserInfo loggedInUser()
{
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getLoginedUser(&user);
    return user;
}

QString userSettingsPath()
{
    return CMainIni::userConfigFilePath(devicehelpers::fieldText(loggedInUser().name));
}

// Walks the rows of a model whose column-0 item is checked. The visitor returns true
// when it removed the row, so that the row that moved up is looked at next.
template <typename Visitor>
void forEachCheckedRow(QStandardItemModel *model, Visitor visit)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *item = model->item(row, 0);
        if (item && item->checkState() == Qt::Checked && visit(row, item))
            --row;
    }
}

void setAllChecked(QStandardItemModel *model, int state)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (QStandardItem *item = model->item(row, 0))
            item->setCheckState(static_cast<Qt::CheckState>(state));
    }
}

int checkedRows(QStandardItemModel *model)
{
    int n = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row, 0);
        n += item && item->checkState() == Qt::Checked ? 1 : 0;
    }
    return n;
}

} // namespace

QStandardItemModel *CDeviceManagerWidget::searchModel()
{
    return CModelManager::Instance()->getModel(SearchList);
}

QStandardItemModel *CDeviceManagerWidget::addedModel()
{
    return CModelManager::Instance()->getModel(DeviceList);
}

int CDeviceManagerWidget::searchSeconds()
{
    return CMainIni::getLocalSearchDeviceTime();
}

CDeviceManagerWidget::CDeviceManagerWidget(QWidget *parent)
    : CDropWidget(parent)
    , m_ui(std::make_unique<Ui::DeviceManagerWidget>())
{
    // 1. Base, name, form.
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("MainWidget_CDeviceManagerWidget"));
    setAcceptDrops(true);

    // 2. Button groups and dialogs.
    m_editGroup = new QButtonGroup(this);
    m_modifyIPGroup = new QButtonGroup(this);
    m_dimenCodeGroup = new QButtonGroup(this);
    m_refreshGroup = new QButtonGroup(this);
    m_diskGroup = new QButtonGroup(this);
    m_recordGroup = new QButtonGroup(this);
    for (QButtonGroup *g :
         {m_editGroup, m_modifyIPGroup, m_dimenCodeGroup, m_refreshGroup, m_diskGroup, m_recordGroup})
        g->setExclusive(false);
    m_choiceGroupDlg = new CChoiceGroupdlg(this);
    connect(m_choiceGroupDlg, &CChoiceGroupdlg::choiceGroupInfo, this,
            &CDeviceManagerWidget::onUpdataGroupInfo);
    m_editDlg = new CDeviceEditDlg(this);
    devicehelpers::centreOnDesktop(m_editDlg);
    m_dimenCodeDlg = new CShowDimenCode(this);
    devicehelpers::centreOnDesktop(m_dimenCodeDlg);

    // 3.
    m_ui->RefreshBtn->hide();
    connect(CGlobalLogic::Instance(), &CGlobalLogic::searchDeviceEnded, this,
            &CDeviceManagerWidget::onSearchDeviceEnded);

    // 4. and 5. Tables; a cloud login adds no groups.
    const int cap = CGlobalLogic::Instance()->getVendorCap();
    m_vendorColumn = cap != 0 && cap != 1;
    setUpSearchTable();
    setUpAddedTable();
    m_accountType = loggedInUser().loginType;
    if (m_accountType == 1)
        m_ui->AddGroupBtn->hide();

    // 6. Row widgets of the devices already added.
    for (int row = 0; row < addedModel()->rowCount(); ++row)
        addRowWidgets(row, true);

    // 7. Buttons and model connections.
    m_ui->checkBoxShowAddedDevices->hide();
    for (QPushButton *b : {m_ui->ReSearchBtn, m_ui->pushButtonipv6Search, m_ui->AddBtn, m_ui->RefreshBtn,
                           m_ui->AddManualBtn, m_ui->AddGroupBtn, m_ui->RemoveBtn})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    connect(m_ui->ReSearchBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onSearchDevice);
    connect(m_ui->pushButtonipv6Search, &QPushButton::clicked, this, &CDeviceManagerWidget::onIPV6Search);
    connect(m_ui->AddBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddSearchedDevice);
    connect(m_ui->AddManualBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddManual);
    connect(m_ui->AddGroupBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddGroup);
    connect(m_ui->RemoveBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onRemoveDevice);
    connect(m_editGroup, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onDeviceInfo);
    connect(m_modifyIPGroup, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onModifyIP);
    connect(m_dimenCodeGroup, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onShowDimenCode);
    connect(m_refreshGroup, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onRefreshDeviceStatusInfo);
    connect(addedModel(), &QStandardItemModel::rowsInserted, this, &CDeviceManagerWidget::onDeviceRowAdded);
    // A new or changed address gets its room.
    connect(addedModel(), &QStandardItemModel::rowsInserted, this, &CDeviceManagerWidget::fitAddedColumns);
    connect(addedModel(), &QStandardItemModel::dataChanged, this, &CDeviceManagerWidget::fitAddedColumns);

    // 8. Delegates.
    m_groupDelegate = new CItemCBGroupDelegate(this);
    m_modifyIPDelegate = new CItemModifyIPDelegate(this);
    m_nameDelegate = new CItemDeviceNameDelegate(this);
    m_ui->searchedDevices->setItemDelegateForColumn(m_vendorColumn ? ScVendor + 1 : ScVendor,
                                                    m_groupDelegate);
    m_ui->searchedDevices->setItemDelegateForColumn(ScAddress, m_modifyIPDelegate);
    m_ui->ExistingDevices->setItemDelegateForColumn(kAddedNameColumn, m_nameDelegate);

    // 9. The stored automatic address change, read before its box reaches the library.
    const CIniFile settings(userSettingsPath());
    m_ui->checkBoxAutoModIP->setChecked(settings.boolValue(QStringLiteral("System/automodifyip"), false));

    // 10. The rest.
    connect(m_modifyIPDelegate, &CItemModifyIPDelegate::ipSaved, this, &CDeviceManagerWidget::onIPSaved);
    connect(m_nameDelegate, &CItemDeviceNameDelegate::closeEditor, this,
            &CDeviceManagerWidget::onCloseEditDeviceName);
    connect(m_ui->checkBoxAutoModIP, &QCheckBox::stateChanged, this,
            &CDeviceManagerWidget::onEnableAutoModDeviceIP);
    // A change made elsewhere (the first-start wizard) shows in the box without being stored again.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::autoModifyIPChanged, m_ui->checkBoxAutoModIP,
            [box = m_ui->checkBoxAutoModIP](bool on) {
                const QSignalBlocker quiet(box);
                box->setChecked(on);
            });
    connect(m_ui->checkBoxShowAddedDevices, &QCheckBox::stateChanged, this,
            &CDeviceManagerWidget::onEnableSearchShowAddedDevices);
    CSearchDeviceThread *search = CFuncWidgetManager::Instance()->searchDeviceThread();
    connect(search, &CSearchDeviceThread::searchStateChanged, m_ui->ReSearchBtn, &QWidget::setDisabled);
    connect(search, &CSearchDeviceThread::searchStateChanged, m_ui->searchedDevices, &QWidget::setDisabled);
    connect(m_ui->searchedDevices, &QAbstractItemView::clicked, this,
            &CDeviceManagerWidget::onClickedsearchedDevicesTable);
    connect(m_ui->ExistingDevices, &QAbstractItemView::clicked, this,
            &CDeviceManagerWidget::onClickedExistingDevicesTable);
    CModelManager *models = CModelManager::Instance();
    connect(models, &CModelManager::removeDevice, this, &CDeviceManagerWidget::onRemoveDeviceGroupBtn);
    connect(models, &CModelManager::updateOemDeviceStatusInfo, this,
            &CDeviceManagerWidget::onUpdateOemDeviceStatusInfo);
    connect(models, &CModelManager::updateAllDevicesNum, this, &CDeviceManagerWidget::onUpdateAllDevicesNum);
    // A device that refuses its login: the operator is told where to enter it.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::updateDeviceStatus, this, [](long deviceId, int status) {
        if (status != PYXResult::InvalidPassword && status != PYXResult::UserNotExist)
            return;
        PYX_DeviceInfo device;
        if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) <= 0)
            return;
        FancyMessageBox::showMessage(
            tr("%1: %2. Enter its user name and password with the Edit button of its row.")
                .arg(QString::fromLocal8Bit(device.name, int(qstrnlen(device.name, sizeof device.name))),
                     CGlobalLogic::errorText(status)));
    });
}

// A search in flight is not waited for: the thread is the page factory's, whose end
// waits for it once the library has been told to end the search (the exit destroys this
// page with the main window, before that).
CDeviceManagerWidget::~CDeviceManagerWidget() = default;

QCheckBox *CDeviceManagerWidget::addCornerBox(QWidget *table, const QMargins &margins, const QPoint &at)
{
    auto *corner = new CItemOperationWidget(table);
    corner->setFixedSize(25, 25);
    corner->setContentsMargins(margins);
    auto *box = new QCheckBox(corner);
    box->setFixedSize(20, 20);
    box->setToolTip(tr("Select All"));
    corner->addWidget(box);
    corner->move(at);
    corner->show();
    return box;
}

void CDeviceManagerWidget::setUpSearchTable()
{
    CLoadingTableView *table = m_ui->searchedDevices;
    table->setObjectName(QStringLiteral("SearchedDeviceTable"));
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    table->setFreezeModel(searchModel(), true);
    // A double click opens the group and address editors.
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    const int widths[] = {25, 95, 124, 124};
    for (int c = 0; c < 4; ++c)
        table->setColumnWidth(c, widths[c]);
    if (m_vendorColumn)
        table->setColumnWidth(ScVendor, 80);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setTextElideMode(Qt::ElideMiddle);
    m_selectAllSearched = addCornerBox(table, QMargins(3, 5, 5, 5), QPoint(2, 2));
    connect(m_selectAllSearched, &QCheckBox::stateChanged, this,
            &CDeviceManagerWidget::onSelectAllSearchDevices);
}

void CDeviceManagerWidget::setUpAddedTable()
{
    CLoadingTableView *table = m_ui->ExistingDevices;
    table->setMouseTracking(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setFreezeModel(addedModel(), true);
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    // The sorted heading shows its arrow: it gets the room for it.
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &CDeviceManagerWidget::fitAddedColumns);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    const int widths[] = {22, 95, 130, 130, 260};
    for (int c = 0; c < 5; ++c)
        table->setColumnWidth(c, widths[c]);
    for (int c = 5; c <= 10; ++c)
        table->setColumnWidth(c, 100);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Names, cloud ids and versions differ at their end: a cell too narrow loses its middle,
    // on one line. Addresses always get their room (fitAddedColumns).
    table->setTextElideMode(Qt::ElideMiddle);
    table->setWordWrap(false);
    table->setObjectName(QStringLiteral("AddedDeviceTable"));
    m_selectAllAdded = addCornerBox(table, QMargins(4, 5, 5, 5), QPoint(0, 0));
    connect(m_selectAllAdded, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onSelectAllExistDevices);
}

int CDeviceManagerWidget::searchColumnCount() const
{
    return m_vendorColumn ? 5 : 4;
}

// ---------------------------------------------------------------- search and add

void CDeviceManagerWidget::onSearchDevice()
{
    m_searchAsked = true;
    CFuncWidgetManager::Instance()->startSearchDevice(searchSeconds() * 1000, 0);
}

void CDeviceManagerWidget::onIPV6Search()
{
    m_searchAsked = true;
    CFuncWidgetManager::Instance()->startSearchDevice(searchSeconds() * 1000, 1);
}

void CDeviceManagerWidget::onAddSearchedDevice()
{
    QStandardItemModel *model = searchModel();
    if (checkedRows(model) == 0) {
        FancyMessageBox::showMessage(tr("Please select one item in the above!"));
        return;
    }
    m_choiceGroupDlg->loadGroups();
    if (m_choiceGroupDlg->exec() != 1)
        return;

    forEachCheckedRow(model, [this, model](int row, QStandardItem *item) {
        const QString name = model->item(row, ScName) ? model->item(row, ScName)->text() : QString();
        const QString address = item->data(AddressRole).toString();
        const bool ipv6 = address.indexOf(QLatin1Char(':'), 1) > 0;
        const int result = CGlobalLogic::Instance()->addDevice(
            m_groupId, ipv6 ? 5 : -1, address, item->data(PortRole).toInt(), item->data(NameRole).toString(),
            item->data(UserNameRole).toString(), item->data(PasswordRole).toString(), name,
            item->data(VendorRole).toInt(), 1, ipv6 ? 0 : 2, 1);
        if (result > 0) {
            model->removeRow(row);
            CModelManager::Instance()->addDeviceCount(SearchedDeviceCounter, -1);
            return true;
        }
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return false;
    });
    m_selectAllSearched->setChecked(false);
}

void CDeviceManagerWidget::onAddManual()
{
    m_editDlg->setDeviceId(-1);
    m_editDlg->exec();
}

void CDeviceManagerWidget::onAddGroup()
{
    CAddGroupDlg dialog;
    dialog.exec();
}

void CDeviceManagerWidget::onRemoveDevice()
{
    QStandardItemModel *model = addedModel();
    if (checkedRows(model) == 0) {
        FancyMessageBox::showMessage(tr("Please select a device."));
        return;
    }
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                              tr("Are you sure to remove the devices?"), tr("Yes"), tr("No"), QString(), 0,
                              -1, false)
        != 0)
        return;

    forEachCheckedRow(model, [this, model](int row, QStandardItem *item) {
        const long id = static_cast<long>(item->data(IdRole).toLongLong());
        if (CGlobalLogic::Instance()->removeDevice(id) < 0) {
            FancyMessageBox::showMessage(tr("remove device failed, please try again"));
            return false;
        }
        onRemoveDeviceGroupBtn(id);
        // A row still in place was not removed: pass over it so the walk ends.
        return row >= model->rowCount() || model->item(row, 0) != item;
    });
    m_selectAllAdded->setChecked(false);
}

void CDeviceManagerWidget::onUpdataGroupInfo(long groupId)
{
    m_groupId = groupId;
}

void CDeviceManagerWidget::onSelectAllSearchDevices(int state)
{
    setAllChecked(searchModel(), state);
}

void CDeviceManagerWidget::onSelectAllExistDevices(int state)
{
    setAllChecked(addedModel(), state);
}

void CDeviceManagerWidget::onClickedsearchedDevicesTable(const QModelIndex &index)
{
    if (index.isValid())
        m_ui->searchedDevices->setCurrentIndex(index);
}

void CDeviceManagerWidget::onClickedExistingDevicesTable(const QModelIndex &index)
{
    if (index.isValid())
        m_ui->ExistingDevices->setCurrentIndex(index);
}

void CDeviceManagerWidget::onIPSaved(int row, const QString &ip, int port, const QString &mask,
                                     const QString &gateway)
{
    QStandardItemModel *model = searchModel();
    if (row < 0 || row >= model->rowCount())
        return;
    QStandardItem *first = model->item(row, ScCheck);
    QStandardItem *name = model->item(row, ScName);
    QStandardItem *address = model->item(row, ScAddress);
    if (!first || !address)
        return;
    const QString old = first->data(AddressRole).toString();
    if (old != ip && name && name->text() == old)
        name->setText(ip);
    address->setData(ip, AddressRole);
    address->setData(port, PortRole);
    address->setData(mask, MaskRole);
    address->setData(gateway, GatewayRole);
    address->setText(QStringLiteral("%1:%2").arg(ip).arg(port));
    first->setData(ip, AddressRole);
    first->setData(port, PortRole);
}

void CDeviceManagerWidget::onEnableAutoModDeviceIP(int state)
{
    CSaveCheck saves;
    CGlobalLogic::Instance()->storeAutoModifyIP(devicehelpers::fieldText(loggedInUser().name), state != 0);
    if (!saves.ok())
        FancyMessageBox::showMessage(saves.message());
}

void CDeviceManagerWidget::onEnableSearchShowAddedDevices(int state)
{
    CFuncWidgetManager::Instance()->searchDeviceThread()->setShowAdded(state != 0);
}

void CDeviceManagerWidget::onSearchDeviceEnded()
{
    // An empty list after a search the operator asked for: every device found is added.
    if (!std::exchange(m_searchAsked, false))
        return;
    const QStandardItemModel *model = searchModel();
    if (model && model->rowCount() == 0)
        FancyMessageBox::showMessage(tr("The search found no device that is not added yet."));
}

void CDeviceManagerWidget::onUpdateAllDevicesNum()
{
    m_ui->labelOnlineDevicesNum->setText(QStringLiteral("%1").arg(CModelManager::searchedDeviceCount));
    m_ui->labelAllDevicesNum->setText(QStringLiteral("%1").arg(CModelManager::addedDeviceCount));
    m_ui->labelOnlineNum->setText(QStringLiteral("%1").arg(CModelManager::onlineDeviceCount));
}

void CDeviceManagerWidget::showEvent(QShowEvent *)
{
    onUpdateAllDevicesNum();
}

void CDeviceManagerWidget::resizeEvent(QResizeEvent *)
{
    CLoadingTableView *search = m_ui->searchedDevices;
    const int n = searchColumnCount();
    const int w = (search->width() - 25) / n;
    for (int c = 1; c < n; ++c)
        search->setColumnWidth(c, w);
    search->setColumnWidth(n, w - 20);

    fitAddedColumns();
}

void CDeviceManagerWidget::fitAddedColumns()
{
    // Every operation button in view without a sideways scroll: the address, version, group,
    // connection status, status icons, connection count and operations get the room they
    // need. The name reads whole where the rest leaves room for it (a first start names
    // devices by their serial numbers) and the cloud id, mostly that serial again, takes what
    // is left; else the two share the rest and lose their middle (their tooltips name them
    // whole). The headings stand on one line where the table has the room, else on two.
    // Where even the name and cloud id at their headings leave a long group too little, the
    // group shares the room with them too and loses its middle (its tooltip names it whole):
    // the operation buttons never go out of view.
    static const QList<int> kWholeName = {-1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    static const QList<int> kSharedName = {-1, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    static const QList<int> kSharedGroup = {-1, 4, 3, 0, 0, 8, 0, 0, 0, 0, 0};
    // The model, shared by every page made, keeps each heading on one line beside the shown
    // one; a heading without a break is new (another language) and replaces it.
    QStandardItemModel *model = addedModel();
    const int columns = model->columnCount();
    QStringList headings;
    for (int c = 0; c < columns; ++c) {
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        if (!heading.contains(QLatin1Char('\n')))
            model->setHeaderData(c, Qt::Horizontal, heading, kOneLineHeadingRole);
        headings << model->headerData(c, Qt::Horizontal, kOneLineHeadingRole).toString();
    }
    const struct
    {
        const QList<int> &shares;
        bool twoLines;
    } tries[] = {{kWholeName, false}, {kWholeName, true}, {kSharedName, true}, {kSharedGroup, true}};
    for (const auto &t : tries) {
        for (int c = 0; c < columns; ++c) {
            const QString heading = t.twoLines ? twoLineCaption(headings.at(c)) : headings.at(c);
            if (model->headerData(c, Qt::Horizontal).toString() != heading)
                model->setHeaderData(c, Qt::Horizontal, heading);
        }
        if (fitColumnsToView(m_ui->ExistingDevices, t.shares))
            break;
    }
    // The frozen check box column's own header (under its frame) ends where the table's does,
    // so that its rows stay beside the table's.
    if (QTableView *frozen = m_ui->ExistingDevices->frozenView()) {
        frozen->horizontalHeader()->setFixedHeight(
            m_ui->ExistingDevices->horizontalHeader()->sizeHint().height() - frozen->frameWidth());
        m_ui->ExistingDevices->updateFrozenTableGeometry();
    }
}
