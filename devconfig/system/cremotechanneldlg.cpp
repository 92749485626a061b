/*
 * Edits one remote channel's network entry: protocol, address or serial ID, port, user, password,
 * stream and device type. setNetConfig stores the entry, or an empty one for a new index, and asks
 * the screen for the device's remote-channel abilities. onUpdateDeviceCofnig then rebuilds the
 * combo lists from that reply and fills the widgets from the entry. Searches use either a counted
 * list held in m_found or an older fixed layout held in m_oldMap, chosen by m_counted. A clicked
 * row fills the address fields and can be handed to CRemoteNetSetDlg to change a found device's
 * IP, with onUpdateModifyDeviceIP reporting the result. onbtnOK checks the widgets and writes them
 * back into m_config, which getNetConfig copies out.
 */
#include "devconfig/system/cremotechanneldlg.h"

#include "bridge/cgloballogic.h"
#include "core/cmainini.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/cremotenetsetdlg.h"
#include "devconfig/system/remotefields.h"
#include "ui_cremotechanneldlg.h"
#include "widgets/fancymessagebox.h"
#include "widgets/captionfit.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// Protocol values of the remote configuration.
enum Protocol
{
    // These values are stored as the protocol combo's item data and in m_config.protocol.
    ProtocolNetip = 0,
    ProtocolOnvif = 1,
    ProtocolMac = 2,
    ProtocolNat = 3,
};

// Search codes of the counted search, by the search protocol's item data.
constexpr int kSearchNetip = 129;
// The NETIP item of the search combo carries 0 as its data, and onbtnSearch turns it into
// kSearchNetip. The other three codes are sent unchanged.
constexpr int kSearchOnvif = 65534;
constexpr int kSearchMac = 65535;
constexpr int kSearchAll = 65536;

// Device kinds of a found device.
enum FoundKind
{
    // Compared with words[5] of a found device's record.
    KindNetip = 0,
    KindOnvif = 1,
    KindMac = 2,
    // Treated like KindOnvif, but only in the counted branch of onClickedRow.
    KindOnvifToo = 128,
};

// Recorders that speak only their own TCP protocol to their cameras.
const char *const kTcpOnlyModels[] = {"R07", "R08", "R09", "R10"};

template <size_t N>
QByteArray field(const char (&text)[N])
{
    // strnlen stops at N, so an array filled to its end without a terminator yields all N bytes.
    return QByteArray(text, static_cast<int>(strnlen(text, N)));
}

template <size_t N>
void setField(char (&slot)[N], const QString &text)
{
    // The slot's full size is passed so copyText has the limit; the text is encoded with the local
    // 8-bit encoding.
    remotefields::copyText(slot, static_cast<int>(N), text.toLocal8Bit());
}

// The older layout's key: the address word read as a little-endian signed integer.
int32_t addressKey(const PYX_DigRemoteDeviceNet &net)
{
    // memcpy reads the four bytes in host order without breaking aliasing rules. The key fixes the
    // row order of the older search and decides which records collapse into one row.
    int32_t key = 0;
    std::memcpy(&key, &net.ipv4, 4);
    return key;
}

// The reason text comes from the numeric result passed in.
QString searchFailedText(int result)
{
    //: The search for devices failed; %1 is the reason.
    return QCoreApplication::translate("CRemoteChannelDlg", "Search Device failed! %1")
        .arg(CGlobalLogic::errorText(result));
}

} // namespace

// Each request buffer is allocated once and reused, which lets onUpdateSearchDevice recognise a
// reply by comparing its pointer with m_oldRequest.
CRemoteChannelDlg::CRemoteChannelDlg(QWidget *parent, int)
    : CBoxDialog(QStringLiteral("CRemoteChannelDlg"), parent)
    , ui(std::make_unique<Ui::CRemoteChannelDlg>())
    , m_remoteRequest(std::make_unique<PYX_DigRemoteChannelConfig>())
    , m_searchRequest(std::make_unique<PYX_DigRemoteSearchList>())
    , m_oldRequest(std::make_unique<PYX_DigRemoteSearchListOld>())
    , m_found(std::make_unique<PYX_DigRemoteSearchList>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Remote Channel Config"));
    // With the close button hidden, the dialog ends through OK or Cancel, and both clear the
    // table.
    closeButton()->hide();
    resize(586, 687);
    ui->lineEditPassword->setEchoMode(QLineEdit::Password);
    // The serial-ID edit stays hidden until onProtocolChanged selects NAT.
    ui->lineEditOtherAddress->hide();

    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels(
        {tr("No."), tr("Device Name"), tr("MAC"), tr("IP Address"), tr("PortNum")});
    m_netSet = new CRemoteNetSetDlg(this);

    QTableView *table = ui->tableViewDevice;
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSortIndicatorShown(true);
    int column = 0;
    // The MAC column fits a whole address.
    for (int width : {50, 100, 130, 100, 100}) {
        table->setColumnWidth(column, headingWidth(table->horizontalHeader(), column, width));
        ++column;
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(true);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    connect(table, &QAbstractItemView::clicked, this, &CRemoteChannelDlg::onClickedRow);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnCancel);
    connect(ui->toolButtonOk, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnOK);
    connect(ui->toolButtonNetCommonConfig, &QToolButton::clicked, this,
            &CRemoteChannelDlg::onbtnSetNetConfig);
    connect(ui->toolButtonSearch, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSearch);
    // Disables the table while a search is pending and enables it again when false is emitted.
    connect(this, &CRemoteChannelDlg::searchStateChanged, table, &QWidget::setDisabled);
    connect(ui->comboBoxProtocol, &QComboBox::currentIndexChanged, this,
            &CRemoteChannelDlg::onProtocolChanged);
    for (QToolButton *b :
         {ui->toolButtonOk, ui->toolButtonCancel, ui->toolButtonNetCommonConfig, ui->toolButtonSearch})
        b->setObjectName(QStringLiteral("NormalControlButton"));
}

CRemoteChannelDlg::~CRemoteChannelDlg() = default;

// Resets the selection and search state for a new run. With an entry, m_newIndex is -1, so the
// reply handler keeps the entry's name. Without one, index names the new entry; for example, index
// 2 yields "chConfig3".
void CRemoteChannelDlg::setNetConfig(const PYX_DigitalNetConfig *config, int index, int, long loginId,
                                     int channel)
{
    m_loginId = loginId;
    m_channel = channel;
    if (config) {
        m_config = *config;
        // A NAT configuration goes through the default port; the page's record keeps its
        // own until the dialog is accepted.
        if (m_config.protocol == ProtocolNat)
            m_config.port = CMainIni::getDefaultDeviceInfoDefaultPort().toInt();
        m_newIndex = -1;
    } else {
        m_config = PYX_DigitalNetConfig{};
        ui->lineEditIPAddress->setText(QString());
        m_newIndex = index;
    }
    m_counted = false;
    m_selectedRow = -1;
    m_previousRow = -1;
    // A search of an earlier run that never answered does not block this one.
    m_searching = false;
    // The widgets are filled later, by onUpdateDeviceCofnig, from the answer to this request.
    if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
        screen->askDeviceConfigOf(m_loginId, -1, ConfigRemoteChannel, m_remoteRequest.get(),
                                  static_cast<int>(sizeof(PYX_DigRemoteChannelConfig)));
}

// out must hold sizeof(PYX_DigitalNetConfig) bytes. The raw bytes are copied, password included.
char *CRemoteChannelDlg::getNetConfig(char *out) const
{
    std::memcpy(out, &m_config, sizeof(m_config));
    return out;
}

int CRemoteChannelDlg::protocolValue(int index) const
{
    // Index -1 (an empty combo) reads as 0, i.e. NETIP. The TCP item's string data "TCP" also
    // converts to 0.
    return index < 0 ? 0 : ui->comboBoxProtocol->itemData(index).toInt();
}

void CRemoteChannelDlg::selectProtocol(int value)
{
    // When no item carries the value, the current selection is left as it is, for example NAT on a
    // device that offers no NAT item.
    const int row = ui->comboBoxProtocol->findData(value);
    if (row >= 0)
        ui->comboBoxProtocol->setCurrentIndex(row);
}

void CRemoteChannelDlg::setSearchWidgetsVisible(bool visible)
{
    // Hidden for NAT, which is addressed by serial ID and has no search.
    for (QWidget *w :
         {static_cast<QWidget *>(ui->labelPortNum), static_cast<QWidget *>(ui->lineEditPortNum),
          static_cast<QWidget *>(ui->labelProtocol1), static_cast<QWidget *>(ui->comboBoxProtocol1),
          static_cast<QWidget *>(ui->toolButtonSearch), static_cast<QWidget *>(ui->tableViewDevice)})
        w->setVisible(visible);
}

// Rebuilds every list from the device's reply and only then applies m_config. Because the lists
// are rebuilt here, this must run before the entry's protocol, type and stream can be selected.
void CRemoteChannelDlg::onUpdateDeviceCofnig(long, int, int, char *data, int)
{
    // The reply is the request's own buffer, complete (the screen checks its length).
    std::memcpy(&m_remote, data ? static_cast<const void *>(data) : m_remoteRequest.get(), sizeof(m_remote));
    // Widgets locked for a type-3 configuration of an earlier run are usable again.
    for (QWidget *w :
         {static_cast<QWidget *>(ui->toolButtonSearch), static_cast<QWidget *>(ui->comboBoxDevType),
          static_cast<QWidget *>(ui->lineEditRemoteChannel),
          static_cast<QWidget *>(ui->toolButtonNetCommonConfig),
          static_cast<QWidget *>(ui->comboBoxProtocol)})
        w->setEnabled(true);
    ui->lineEditIPAddress->setEnabled(true);

    ui->comboBoxDevType->clear();
    ui->comboBoxDevType->addItems({tr("IPC"), tr("DVR"), tr("HVR")});

    // Signals are blocked during the clear, so onProtocolChanged does not run against an empty
    // list.
    ui->comboBoxProtocol->blockSignals(true);
    ui->comboBoxProtocol->clear();
    ui->comboBoxProtocol->blockSignals(false);
    const QByteArray ident = field(m_remote.ident);
    // Matching is by substring, so an ident that contains "R08" anywhere counts as TCP-only.
    const bool tcpOnly = std::any_of(std::begin(kTcpOnlyModels), std::end(kTcpOnlyModels),
                                     [&](const char *model) { return ident.contains(model); });
    if (tcpOnly) {
        ui->comboBoxProtocol->addItem(tr("TCP"), QStringLiteral("TCP"));
        ui->comboBoxProtocol->setEnabled(false);
    } else {
        ui->comboBoxProtocol->addItem(tr("NETIP"), int(ProtocolNetip));
        ui->comboBoxProtocol->addItem(tr("ONVIF"), int(ProtocolOnvif));
        // When protocolsEnabled is zero, the list stays locked unless a MAC or NAT item is added
        // below, which enables it again.
        ui->comboBoxProtocol->setEnabled(m_remote.protocolsEnabled != 0);
        if (m_remote.macProtocol) {
            ui->comboBoxProtocol->addItem(tr("MAC"), int(ProtocolMac));
            ui->comboBoxProtocol->setEnabled(true);
        }
        if (m_remote.natProtocol) {
            ui->comboBoxProtocol->addItem(tr("NAT"), int(ProtocolNat));
            ui->comboBoxProtocol->setEnabled(true);
        }
    }
    // Adding the first item has already selected index 0, so setCurrentIndex may emit nothing. The
    // direct call makes sure the address widgets match the first protocol.
    ui->comboBoxProtocol->setCurrentIndex(0);
    onProtocolChanged(0);

    ui->comboBoxStream->clear();
    ui->comboBoxStream->addItems({tr("MainStream"), tr("ExtStream")});
    ui->lineEditRemoteChannel->setText(QStringLiteral("1"));
    if (m_newIndex >= 0)
        ui->lineEditCfgName->setText(QStringLiteral("chConfig%1").arg(m_newIndex + 1));
    ui->lineEditUserName->setText(QStringLiteral("admin"));
    ui->lineEditPortNum->setText(CMainIni::getDefaultDeviceInfoDefaultPort());
    // Chooses the search layout used by onbtnSearch, onUpdateSearchDevice, onClickedRow and
    // oldRecordAt.
    m_counted = m_remote.countedLayout != 0;

    ui->comboBoxProtocol1->clear();
    // Data 0 is turned into kSearchNetip when the search is sent.
    ui->comboBoxProtocol1->addItem(tr("NETIP"), 0);
    ui->comboBoxProtocol1->addItem(tr("ONVIF"), kSearchOnvif);
    ui->comboBoxProtocol1->setEnabled(m_remote.protocolsEnabled != 0);
    if (m_remote.macProtocol) {
        ui->comboBoxProtocol1->addItem(tr("MAC"), kSearchMac);
        ui->comboBoxProtocol1->setEnabled(true);
    }
    ui->comboBoxProtocol1->addItem(tr("All"), kSearchAll);
    ui->comboBoxProtocol1->setCurrentIndex(0);

    // The button is enabled only after a row is clicked; its visibility follows the device's
    // reply.
    ui->toolButtonNetCommonConfig->setEnabled(false);
    ui->toolButtonNetCommonConfig->setVisible(m_remote.netConfigButton != 0);
    ui->lineEditIPAddress->setText(QString());
    ui->lineEditPassword->setText(CMainIni::getDefaultDeviceInfoDefaultPwd());
    ui->labelStream->setHidden(m_remote.hideStream != 0);
    ui->comboBoxStream->setHidden(m_remote.hideStream != 0);

    // An empty address means a new entry, so the defaults set above stay.
    if (field(m_config.address).isEmpty())
        return;
    // An existing configuration.
    ui->lineEditCfgName->setText(remotefields::fieldText(m_config.name));
    ui->lineEditUserName->setText(remotefields::fieldText(m_config.user));
    ui->lineEditPassword->setText(remotefields::fieldText(m_config.password));
    ui->lineEditIPAddress->setText(remotefields::fieldText(m_config.address));
    ui->lineEditPortNum->setText(QString::number(m_config.port));
    // The channel is stored zero-based and shown one-based; a stored 0 shows "1". Widening to
    // qint64 keeps the +1 from overflowing.
    ui->lineEditRemoteChannel->setText(QString::number(qint64(m_config.remoteChannel) + 1));
    // An out-of-range stored value selects -1 (nothing), and onbtnOK then keeps the stored value.
    ui->comboBoxDevType->setCurrentIndex(
        m_config.deviceType < ui->comboBoxDevType->count() ? m_config.deviceType : -1);
    ui->comboBoxStream->setCurrentIndex(m_config.stream < ui->comboBoxStream->count() ? m_config.stream : -1);
    // The explicit hide covers a device whose list has no NAT item, where selectProtocol changes
    // nothing.
    if (m_config.protocol == ProtocolNat) {
        selectProtocol(ProtocolNat);
        setSearchWidgetsVisible(false);
    } else {
        // Every item is checked and the last match wins. A stored 0 can also match the TCP item.
        for (int i = 0; i < ui->comboBoxProtocol->count(); ++i) {
            if (protocolValue(i) == m_config.protocol)
                ui->comboBoxProtocol->setCurrentIndex(i);
        }
    }
    ui->toolButtonNetCommonConfig->setEnabled(false);
    // A stored type of 3 lies beyond the three list items. It locks the widgets that would change
    // the device or its address until the next reply enables them at the top.
    if (m_config.deviceType == 3) {
        for (QWidget *w :
             {static_cast<QWidget *>(ui->toolButtonSearch), static_cast<QWidget *>(ui->comboBoxDevType),
              static_cast<QWidget *>(ui->lineEditRemoteChannel),
              static_cast<QWidget *>(ui->toolButtonNetCommonConfig),
              static_cast<QWidget *>(ui->comboBoxProtocol)})
            w->setEnabled(false);
        ui->lineEditIPAddress->setEnabled(false);
    }
}

void CRemoteChannelDlg::onUpdateDigRemoteChannelConfig(long, int, int) {}

// NAT swaps the address edit for the serial-ID edit and hides the search widgets. For other
// protocols, only a selected older-layout row of the MAC kind refills the address: NETIP shows its
// IP and MAC shows its MAC. ONVIF leaves the text unchanged.
void CRemoteChannelDlg::onProtocolChanged(int index)
{
    const int v = protocolValue(index);
    const bool nat = v == ProtocolNat;
    ui->lineEditOtherAddress->setVisible(nat);
    ui->lineEditIPAddress->setVisible(!nat);
    ui->labelIPAddress->setText(nat ? tr("SeriesID") : tr("IPAddress"));
    setSearchWidgetsVisible(!nat);
    if (nat)
        return;
    // oldRecordAt returns null in counted mode, so counted rows are refilled only by onClickedRow.
    const PYX_DigRemoteDeviceNet *net = oldRecordAt(m_selectedRow);
    if (!net || net->words[5] != KindMac)
        return;
    if (v == ProtocolNetip) {
        ui->lineEditIPAddress->setText(remotefields::text(&net->ipv4));
    } else if (v == ProtocolMac) {
        ui->lineEditIPAddress->setText(remotefields::fieldText(net->mac));
        ui->labelIPAddress->setText(tr("MACAddress"));
    }
}

void CRemoteChannelDlg::clearFound()
{
    // Removes the table rows only; m_found and m_oldMap keep their records.
    m_model->removeRows(0, m_model->rowCount());
}

void CRemoteChannelDlg::onbtnSearch()
{
    // m_searching blocks a second request until a reply arrives. It is set only when the request
    // was accepted.
    if (m_searching)
        return;
    int result = 0;
    CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this);
    if (m_counted) {
        int code = 0;
        switch (ui->comboBoxProtocol1->currentData().toInt()) {
        case 0: code = kSearchNetip; break;
        case kSearchOnvif: code = kSearchOnvif; break;
        case kSearchMac: code = kSearchMac; break;
        case kSearchAll: code = kSearchAll; break;
        // An unknown item returns before the table is disabled, so nothing stays locked.
        default: return;
        }
        emit searchStateChanged(true);
        clearFound();
        *m_searchRequest = PYX_DigRemoteSearchList{};
        if (screen)
            result = screen->askDeviceConfigOf(m_loginId, -1, ConfigRemoteSearch, m_searchRequest.get(),
                                               static_cast<int>(sizeof(PYX_DigRemoteSearchList)), code);
    } else {
        emit searchStateChanged(true);
        clearFound();
        *m_oldRequest = PYX_DigRemoteSearchListOld{};
        // Asked on channel -1 like the counted search, so the screen passes the reply on.
        if (screen)
            result = screen->askDeviceConfigOf(m_loginId, -1, ConfigRemoteSearch, m_oldRequest.get(),
                                               static_cast<int>(sizeof(PYX_DigRemoteSearchListOld)));
    }
    // A positive result means the request went out, and the table stays disabled until
    // onUpdateSearchDevice. Any other result unlocks it at once.
    if (result > 0) {
        m_searching = true;
        return;
    }
    emit searchStateChanged(false);
    FancyMessageBox::showMessage(searchFailedText(result));
}

void CRemoteChannelDlg::appendRow(const QString &name, const QString &mac, const QString &address, int port)
{
    // The row number is taken before the append; the third row shows "3".
    m_model->appendRow({remotefields::centredItem(QString::number(m_model->rowCount() + 1)),
                        remotefields::centredItem(name), remotefields::centredItem(mac),
                        remotefields::centredItem(address),
                        remotefields::centredItem(QString::number(port))});
}

void CRemoteChannelDlg::onUpdateSearchDevice(long, int, int, char *data, int result, int length)
{
    // Cleared before the result is checked, so every reply, failed ones included, unlocks the
    // search.
    m_searching = false;
    emit searchStateChanged(false);
    if (result <= 0 || !data) {
        FancyMessageBox::showMessage(searchFailedText(result));
        return;
    }
    // A length of -1 marks the older layout.
    if (length == -1) {
        // The older layout: only this dialog's own request buffer is known to hold 500 records.
        if (data != reinterpret_cast<char *>(m_oldRequest.get()))
            return;
        // Keyed by address, so records sharing an address word collapse to the last one, and rows
        // come out in ascending key order.
        m_oldMap.clear();
        for (const PYX_DigRemoteDeviceNet &net : m_oldRequest->devices)
            m_oldMap[addressKey(net)] = net;
        for (const auto &[key, net] : m_oldMap)
            appendRow(remotefields::fieldText(net.name), remotefields::fieldText(net.mac),
                      remotefields::text(&net.ipv4), net.words[1]);
        return;
    }
    *m_found = PYX_DigRemoteSearchList{};
    // At most the struct's size is copied; any part a short reply leaves out stays zero from the
    // reset above.
    std::memcpy(
        m_found.get(), data,
        static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof(PYX_DigRemoteSearchList)))));
    // The count is held to 0 to 256, so a reported 300 lists 256 rows.
    m_found->count = std::clamp(m_found->count, 0, 256);
    for (int j = 0; j < m_found->count; ++j) {
        const PYX_DigRemoteSearchDevice &d = m_found->devices[j];
        appendRow(remotefields::fieldText(d.name), remotefields::fieldText(d.mac),
                  remotefields::text(&d.ipv4), d.words[1]);
    }
}

const PYX_DigRemoteDeviceNet *CRemoteChannelDlg::oldRecordAt(int row) const
{
    // Rows were appended in map order, so the nth map entry is the nth row. The walk takes linear
    // time in row.
    if (m_counted || row < 0 || row >= static_cast<int>(m_oldMap.size()))
        return nullptr;
    return &std::next(m_oldMap.begin(), row)->second;
}

bool CRemoteChannelDlg::countedEntryAt(int row, PYX_DigRemoteDeviceNet *out) const
{
    // Only m_found is read. The name and MAC are cut to fit and forced to end in a terminator.
    if (row < 0 || row >= m_found->count)
        return false;
    // fillDeviceNet: the found device as a network record.
    const PYX_DigRemoteSearchDevice &d = m_found->devices[row];
    *out = PYX_DigRemoteDeviceNet{};
    std::memcpy(out->name, d.name, sizeof(out->name));
    out->name[sizeof(out->name) - 1] = '\0';
    out->ipv4 = d.ipv4;
    out->mask = d.mask;
    out->gateway = d.gateway;
    std::memcpy(out->words, d.words, sizeof(out->words));
    out->flag = d.flag;
    std::memcpy(out->mac, d.mac, sizeof(out->mac));
    out->mac[sizeof(out->mac) - 1] = '\0';
    return true;
}

void CRemoteChannelDlg::onClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The earlier row is kept so that onbtnSetNetConfig can tell a repeated click on the same row
    // apart.
    m_previousRow = m_selectedRow;
    m_selectedRow = index.row();
    if (!m_counted) {
        const PYX_DigRemoteDeviceNet *net = oldRecordAt(m_selectedRow);
        if (!net)
            return;
        ui->lineEditIPAddress->setText(remotefields::text(&net->ipv4));
        ui->lineEditPortNum->setText(QString::number(net->words[1]));
        // Kinds other than NETIP, MAC and ONVIF leave the button as it was.
        if (net->words[5] == KindNetip || net->words[5] == KindMac)
            ui->toolButtonNetCommonConfig->setEnabled(true);
        else if (net->words[5] == KindOnvif)
            ui->toolButtonNetCommonConfig->setEnabled(false);
        return;
    }
    if (m_selectedRow >= m_found->count)
        return;
    const PYX_DigRemoteSearchDevice &d = m_found->devices[m_selectedRow];
    ui->lineEditIPAddress->setText(remotefields::text(&d.ipv4));
    ui->lineEditPortNum->setText(QString::number(d.words[1]));
    const bool nat = m_remote.natProtocol != 0;
    // When the device supports NAT, every known kind selects NAT. Unknown kinds keep the current
    // protocol.
    switch (d.words[5]) {
    case KindNetip:
        selectProtocol(nat ? ProtocolNat : ProtocolNetip);
        ui->toolButtonNetCommonConfig->setEnabled(true);
        break;
    case KindOnvif:
    case KindOnvifToo:
        selectProtocol(nat ? ProtocolNat : ProtocolOnvif);
        ui->toolButtonNetCommonConfig->setEnabled(false);
        break;
    case KindMac:
        selectProtocol(nat ? ProtocolNat : ProtocolMac);
        ui->toolButtonNetCommonConfig->setEnabled(true);
        break;
    default: break;
    }
    // With MAC, the address field shows the device's MAC instead of its IP.
    if (protocolValue(ui->comboBoxProtocol->currentIndex()) == ProtocolMac) {
        ui->lineEditIPAddress->setText(remotefields::fieldText(d.mac));
        ui->labelIPAddress->setText(tr("MACAddress"));
    }
}

// For an existing entry, the entry's address goes out with kind word 3. If the shown address
// differs from the entry's, a found device and the selected type are added as well. A new entry
// requires a selected counted row. Once the dialog is accepted, the record is sent and
// onUpdateModifyDeviceIP receives the result.
void CRemoteChannelDlg::onbtnSetNetConfig()
{
    const QString entryAddress = remotefields::fieldText(m_config.address);
    const QString shown = ui->lineEditIPAddress->text();
    PYX_DigRemoteDeviceNet found{};
    if (!entryAddress.isEmpty()) {
        m_netSet->setEntryAddress(entryAddress);
        m_netSet->setDisplayMaskGateway(m_remote.mask, m_remote.gateway);
        m_netSet->clearFoundDevice();
        m_netSet->setKindWord(3);
        if (shown != entryAddress) {
            // A repeated click on the same row, or no click at all (both -1), reuses the last
            // record sent instead of the list entry.
            if (m_previousRow == m_selectedRow)
                m_netSet->setFoundDevice(m_lastSent);
            else if (countedEntryAt(m_selectedRow, &found))
                m_netSet->setFoundDevice(found);
            m_netSet->setKindWord(ui->comboBoxDevType->currentIndex());
        }
    } else {
        // A device picked from the list is needed.
        if (!countedEntryAt(m_selectedRow, &found)) {
            FancyMessageBox::showMessage(tr("Select a device in the list first."));
            return;
        }
        m_netSet->setFoundDevice(found);
        m_netSet->setKindWord(ui->comboBoxDevType->currentIndex());
    }
    m_netSet->setRecorder(m_remote.ipv4, m_remote.mask, m_remote.gateway);
    m_netSet->setChannel(m_channel);
    if (m_netSet->exec() != QDialog::Accepted)
        return;
    // The record is copied before wipeRecordPassword clears the net-set dialog's copy.
    m_modify = m_netSet->record();
    m_netSet->wipeRecordPassword();
    if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
        screen->sendDeviceConfigTo(m_loginId, m_channel, ConfigRemoteAddress, &m_modify,
                                   static_cast<int>(sizeof(m_modify)));
    // The library has taken its copy: the password is not kept.
    std::memset(m_modify.password, 0, sizeof(m_modify.password));
}

void CRemoteChannelDlg::onUpdateModifyDeviceIP(long, int, int, int result)
{
    // On success, the new address is written to the net-set dialog, the edit, table column 3 and
    // the counted list, so a later click shows it.
    if (result > 0) {
        FancyMessageBox::showMessage(tr("Modify Device IP Success!"));
        const QString address = remotefields::text(&m_modify.net.ipv4);
        m_netSet->setEntryAddress(address);
        ui->lineEditIPAddress->setText(address);
        if (m_selectedRow >= 0 && m_selectedRow < m_model->rowCount()) {
            m_model->setItem(m_selectedRow, 3, remotefields::centredItem(address));
            if (m_selectedRow < m_found->count)
                m_found->devices[m_selectedRow].ipv4 = m_modify.net.ipv4;
        }
    } else {
        FancyMessageBox::showMessage(tr("Modify Device IP failed!"));
    }
    // Kept whether or not the change succeeded, so a repeated click on the same row resends this
    // record.
    m_lastSent = m_modify.net;
}

void CRemoteChannelDlg::onbtnOK()
{
    // The address is checked first, and nothing is written into m_config if it is missing or
    // invalid.
    const int protocol = protocolValue(ui->comboBoxProtocol->currentIndex());
    QString address;
    if (protocol == ProtocolNat) {
        address = ui->lineEditOtherAddress->text().trimmed();
        if (address.isEmpty()) {
            FancyMessageBox::showMessage(tr("Enter the device's serial ID."));
            return;
        }
    } else {
        unsigned char bytes[4];
        if (!remotefields::parse(ui->lineEditIPAddress->text(), bytes)) {
            FancyMessageBox::showMessage(tr("Enter the device's IPv4 address."));
            return;
        }
        // The address is rebuilt from the parsed bytes, so the stored text takes text()'s form
        // rather than the user's typing.
        address = remotefields::text(bytes);
    }
    setField(m_config.name, ui->lineEditCfgName->text());
    // "1" is stored as 0; empty or non-numeric text gives -1.
    m_config.remoteChannel = ui->lineEditRemoteChannel->text().toInt() - 1;
    if (ui->comboBoxStream->currentIndex() >= 0)
        m_config.stream = ui->comboBoxStream->currentIndex();
    m_config.protocol = protocol;
    setField(m_config.address, address);
    m_config.port = ui->lineEditPortNum->text().toInt();
    setField(m_config.user, ui->lineEditUserName->text());
    setField(m_config.password, ui->lineEditPassword->text());
    // A list without a selection keeps the value it was given.
    if (ui->comboBoxDevType->currentIndex() >= 0)
        m_config.deviceType = ui->comboBoxDevType->currentIndex();
    // Cleared so the next run does not show this run's rows.
    m_oldMap.clear();
    clearFound();
    accept();
}

void CRemoteChannelDlg::onbtnCancel()
{
    m_oldMap.clear();
    clearFound();
    reject();
}
