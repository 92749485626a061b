/*
 * Edits the device's banned and trusted IPv4 lists, each a fixed array of kFilterSlots values in
 * which zero marks an empty slot. The combo box picks which list the table shows. showList copies
 * that list's non-zero entries into the model, and each add or delete rewrites the whole selected
 * list from the model through storeShownList.
 */
#include "devconfig/network/cnetipfiliter.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetipfiliter.h"
#include "widgets/fancymessagebox.h"

#include "bridge/pyxnetrecords.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QStandardItemModel>

namespace {

// Slots per list, and also the most rows the table accepts, as the limit message in onAddIPAddress
// says.
constexpr int kFilterSlots = 64;

// Record values are stored in the order this gives; host-order values, the kind QHostAddress
// takes, are converted here before they are stored.
quint32 networkOrder(quint32 host)
{
    return static_cast<quint32>(CConfigPageBase::toBigEndian(static_cast<int>(host)));
}

QString dotted(quint32 stored)
{
    // Applies the same conversion to a stored value to get back the host order that QHostAddress's
    // quint32 constructor takes.
    return QHostAddress(networkOrder(stored)).toString();
}

} // namespace

CNetIPFiliter::CNetIPFiliter(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetIPFiliter>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetIPFiliter"));
    ui->setupUi(this);
    initRecord(ConfigIpFilter, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    ui->comboBoxRestrictType->addItems({tr("Black list"), tr("White list")});
    m_ipModel = new QStandardItemModel(this);
    NetTable::setup(ui->tableViewIPAddressList, m_ipModel, {tr("No."), tr("IP")}, {40, 200});
    ui->toolButtonAddIPAddress->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    ui->toolButtonDeleteIPaddress->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    bind(&PYX_NetIPFiliterInfo::enable, ui->checkBoxEnableIPFiliter);
    connect(ui->toolButtonAddIPAddress, &QToolButton::clicked, this, &CNetIPFiliter::onAddIPAddress);
    connect(ui->toolButtonDeleteIPaddress, &QToolButton::clicked, this, &CNetIPFiliter::onDeleteIPAddress);
    connect(ui->checkBoxEnableIPFiliter, &QCheckBox::stateChanged, this, &CNetIPFiliter::onstateChanged);
    connect(ui->comboBoxRestrictType, &QComboBox::currentIndexChanged, this,
            &CNetIPFiliter::onCurrentChangedIndexRestrictType);
}

CNetIPFiliter::~CNetIPFiliter() = default;

quint32 *CNetIPFiliter::shownList() const
{
    // Index 0 selects bannedList and any other index selects trustList.
    return ui->comboBoxRestrictType->currentIndex() == 0 ? m_record->bannedList : m_record->trustList;
}

void CNetIPFiliter::showList(const quint32 *list)
{
    m_ipModel->removeRows(0, m_ipModel->rowCount());
    // A null list, passed when the combo box has no index, leaves the table empty. Zero slots are
    // skipped, so gaps in the array close up in the table.
    for (int i = 0; list && i < kFilterSlots; ++i) {
        if (!list[i])
            continue;
        auto *tick = NetTable::cell(QString());
        tick->setCheckable(true);
        tick->setCheckState(Qt::Unchecked);
        m_ipModel->appendRow({tick, NetTable::cell(dotted(list[i]))});
    }
}

void CNetIPFiliter::storeShownList()
{
    quint32 *list = shownList();
    for (int i = 0; i < kFilterSlots; ++i) {
        bool ok = false;
        // Rows map to slots in table order; slots past the last row, and rows whose text does not
        // parse, get 0. For example, three rows fill slots 0 to 2 and zero slots 3 to 63.
        const quint32 host = i < m_ipModel->rowCount() ? ipv4FromText(m_ipModel->item(i, 1)->text(), &ok) : 0;
        list[i] = ok ? networkOrder(host) : 0;
    }
}

void CNetIPFiliter::afterFill(bool)
{
    {
        // The blocker keeps this index change from reaching onCurrentChangedIndexRestrictType.
        // showList is called directly below instead, which also covers the case where the index
        // was already 0.
        const QSignalBlocker block(ui->comboBoxRestrictType);
        ui->comboBoxRestrictType->setCurrentIndex(0);
    }
    showList(m_record->bannedList);
    onstateChanged(ui->checkBoxEnableIPFiliter->checkState());
}

void CNetIPFiliter::onCurrentChangedIndexRestrictType(int index)
{
    showList(index == 0 ? m_record->bannedList : index == 1 ? m_record->trustList : nullptr);
}

void CNetIPFiliter::onAddIPAddress()
{
    bool ok = false;
    const quint32 host = ipv4FromText(ui->lineEditIPAddress->text(), &ok);
    if (!ok) {
        FancyMessageBox::showMessage(tr("Please input IpAdress"));
        return;
    }
    // The computer's own addresses, from its interfaces (no name look-up).
    for (const QHostAddress &own : QNetworkInterface::allAddresses()) {
        if (own.protocol() == QAbstractSocket::IPv4Protocol && own.toIPv4Address() == host) {
            FancyMessageBox::showMessage(tr("IP is HostIP!"));
            return;
        }
    }
    const quint32 stored = networkOrder(host);
    // An address is refused if either list already holds it, whichever list is shown.
    for (int i = 0; i < kFilterSlots; ++i) {
        if (m_record->bannedList[i] == stored) {
            FancyMessageBox::showMessage(tr("IP is existed in BannedList !"));
            return;
        }
        if (m_record->trustList[i] == stored) {
            FancyMessageBox::showMessage(tr("IP is existed in TrustList !"));
            return;
        }
    }
    if (m_ipModel->rowCount() >= kFilterSlots) {
        FancyMessageBox::showMessage(tr("The number of IP addresses cannot be more than 64"));
        return;
    }
    auto *tick = NetTable::cell(QString());
    tick->setCheckable(true);
    tick->setCheckState(Qt::Unchecked);
    m_ipModel->appendRow({tick, NetTable::cell(QHostAddress(host).toString())});
    // The new row reaches the record only here, written into whichever list the combo box selects.
    storeShownList();
}

void CNetIPFiliter::onDeleteIPAddress()
{
    bool any = false;
    // Walks from the last row down, so removing a row does not shift rows that are still to be
    // checked.
    for (int row = m_ipModel->rowCount() - 1; row >= 0; --row) {
        if (m_ipModel->item(row, 0)->checkState() == Qt::Checked) {
            m_ipModel->removeRow(row);
            any = true;
        }
    }
    if (!any) {
        FancyMessageBox::showMessage(tr("Please select one item!"));
        return;
    }
    storeShownList();
}

void CNetIPFiliter::onstateChanged(int state)
{
    // State 1, Qt::PartiallyChecked, leaves the widgets as they are.
    if (state == 1)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->comboBoxRestrictType, ui->lineEditIPAddress, ui->toolButtonAddIPAddress,
             ui->toolButtonDeleteIPaddress, ui->tableViewIPAddressList})
        w->setEnabled(state != 0);
}

namespace {

// Registers the tab under CNetworkConfig with 100, its marked title and Ability::IpFilter.
const CPageRegistry::Registration kNetIPFiliterTab(CPageRegistry::describeTab<CNetIPFiliter, CNetworkConfig>(
    100, QT_TRANSLATE_NOOP("CNetworkConfig", "IPFiliter"), Ability::IpFilter));

} // namespace
