/*
 * Runs the Device Set page: a device tree on the left, a fixed-size grid of channel tiles in a
 * scroll area on the right, and a Save button below. A channel arrives either by the tree's add
 * signal or by a drag, which onDragStart packs as "id_channel" data and the scroll area hands back
 * to onAddDevicePlanByDrag. Either way onAddDeviceToKalendo checks the device, writes the record
 * through CGlobalLogic and only then adds a tile. m_tiles keeps the tiles in slot order; each
 * showing reloads it from the library, and updateItemListLayout places the tiles in rows with a
 * filler closing each row. Save then rewrites slots 1 to 36 so that earlier removals leave no
 * gaps.
 */
#include "ckalendodevicesetwidget.h"

#include "ckalendodevicesetitem.h"
#include "cscrollarea.h"
#include "schedulefailure.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "bridge/recordhelpers.h"
#include "mainwindow/cdevicetreeport.h"
#include "mainwindow/cliveviewparts.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QDrag>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScreen>
#include <QToolButton>
#include <vector>

#include <cstring>

namespace {

constexpr int kTileWidth = 170;
constexpr int kTileHeight = 140;
constexpr int kSpacing = 20;

// Timestamp for the layout debug lines.
QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh:mm:ss"));
}

// Record for a slot with no channel: all zeros, with -1 as device id and channel, the same as a
// fresh tile.
PYX_KalendoDeviceInfo emptySlot(int slot)
{
    PYX_KalendoDeviceInfo record;
    std::memset(&record, 0, sizeof(record));
    record.slot = slot;
    record.deviceId = -1;
    record.channel = -1;
    return record;
}

} // namespace

CKalendoDeviceSetWidget::CKalendoDeviceSetWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    // Asks the live view for its device tree in the schedule mode; onDragStart answers only drags
    // that come from this mode.
    constexpr int kScheduleTreeMode = 9;
    CDeviceTreePort *port =
        CLiveViewParts::ready() ? CLiveViewParts::deviceTree(this, kScheduleTreeMode) : nullptr;
    // Without the live-view parts an empty frame holds the tree's place, and none of the tree
    // signals below are connected.
    m_tree = port ? port->widget() : new QFrame(this);
    m_tree->setFixedWidth(220);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    grid->addWidget(m_tree, 0, 0, 2, 1);

    m_area = new CScrollArea(this);
    m_area->setObjectName(QStringLiteral("ButtonPanelGroup"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_container = new QWidget;
    m_container->setObjectName(QStringLiteral("ButtonPanelGroup"));
    auto *tiles = new QGridLayout(m_container);
    tiles->setContentsMargins(20, 20, 20, 20);
    tiles->setSpacing(kSpacing);
    m_area->setWidget(m_container);
    // Not resizable: updateItemListLayout sets the container's size itself from the rows and
    // columns, and the area scrolls it vertically.
    m_area->setWidgetResizable(false);
    // The tiles sit on the page's own background.
    m_area->viewport()->setAutoFillBackground(false);
    m_container->setAutoFillBackground(false);
    grid->addWidget(m_area, 0, 1);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto *blank = new QFrame(this);
    blank->setFixedHeight(30);
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *save = new QToolButton(this);
    save->setObjectName(QStringLiteral("CommonToolButton"));
    save->setText(tr("Save"));
    save->setFixedSize(80, 30);
    row->addWidget(blank);
    row->addWidget(save);
    grid->addLayout(row, 1, 1);

    connect(save, &QToolButton::clicked, this, &CKalendoDeviceSetWidget::onBtnSave);
    if (port) {
        connect(port, &CDeviceTreePort::addDeviceToKalendo, this,
                &CKalendoDeviceSetWidget::onAddDeviceToKalendo);
        connect(port, &CDeviceTreePort::dragStart, this, &CKalendoDeviceSetWidget::onDragStart);
    }
    connect(m_area, &CScrollArea::addDevicePlanByDrag, this, &CKalendoDeviceSetWidget::onAddDevicePlanByDrag);
}

CKalendoDeviceSetWidget::~CKalendoDeviceSetWidget() = default;

CKalendoDeviceSetItem *CKalendoDeviceSetWidget::newTile()
{
    auto *tile = new CKalendoDeviceSetItem(CKalendoDeviceSetItem::ChannelTile, m_container);
    tile->setFixedSize(kTileWidth, kTileHeight);
    connect(tile, &CKalendoDeviceSetItem::removeDevice, this, &CKalendoDeviceSetWidget::onRemoveDevice);
    return tile;
}

void CKalendoDeviceSetWidget::onAddDeviceToKalendo(long deviceId, int channel, const QString &)
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    PYX_DeviceInfo device;
    // An unknown device adds nothing, but the grid is still laid out again.
    if (logic->getDeviceInfo(deviceId, &device) <= 0) {
        updateItemListLayout();
        return;
    }
    // A connState below 1 is treated as not logged in.
    if (device.connState < 1) {
        FancyMessageBox::showMessage(tr("Device is  not login,.And can not add."));
        return;
    }
    // Checks run in order: logged in, room left under 36, and the same device and channel not
    // already on a tile.
    if (m_tiles.size() >= kMaxChannels) {
        FancyMessageBox::showMessage(tr("Max record plan channel number."));
        return;
    }
    for (const CKalendoDeviceSetItem *tile : std::as_const(m_tiles))
        if (tile->info().deviceId == deviceId && tile->info().channel == channel) {
            FancyMessageBox::showMessage(tr("This device's id has added."));
            return;
        }
    const QString channelName = CModelManager::Instance()->channelDisplayName(deviceId, channel);
    // The new record takes the next 1-based slot number, so with 3 tiles it goes into slot 4.
    PYX_KalendoDeviceInfo record = emptySlot(int(m_tiles.size()) + 1);
    PYX_DeviceInfo again;
    // The device is read a second time to fill the record; if this read fails, the record stays an
    // empty slot and is still sent.
    if (logic->getDeviceInfo(deviceId, &again) > 0) {
        record.deviceId = int32_t(deviceId);
        std::memcpy(record.name, again.name, sizeof(record.name));
        std::memcpy(record.address, again.address, sizeof(record.address));
        record.port = again.port;
        std::memcpy(record.serial, again.serial, sizeof(record.serial));
        std::memcpy(record.mac, again.mac, sizeof(record.mac));
        std::memcpy(record.user, again.user, sizeof(record.user));
        std::memcpy(record.password, again.password, sizeof(record.password));
        record.channel = channel;
        copyRecordText(record.channelName, channelName.toLocal8Bit());
        record.deviceType = again.deviceType;
        record.loginType = again.loginType;
        record.vendor = again.vendor;
        record.value448 = 10;
        record.value452 = 60;
    }
    // A tile is made only once the library has taken the record, so the tiles and the store stay
    // in step.
    if (logic->addKalendoDevice(record) > 0) {
        CKalendoDeviceSetItem *tile = newTile();
        tile->setInfo(record);
        m_tiles << tile;
    }
    updateItemListLayout();
}

void CKalendoDeviceSetWidget::onAddDevicePlanByDrag(long deviceId, int channel)
{
    // Device ids of 0 or below are ignored.
    if (deviceId <= 0)
        return;
    PYX_DeviceInfo device;
    // Channel -1 means the whole device was dropped. After a yes, each analog and digital channel
    // is added in turn: 4 analog and 4 digital add channels 0 to 7. Every channel goes through the
    // usual checks, so the 36 limit and duplicates stop single channels, each with its own
    // message.
    if (channel == -1) {
        if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                  tr("Do you want to add all channel of this device?"), tr("Yes"), tr("No"),
                                  QString(), 0, -1, false)
            != 0)
            return;
        if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) <= 0)
            return;
        const int count = device.analogCount + device.digitalCount;
        for (int c = 0; c < count; ++c)
            onAddDeviceToKalendo(deviceId, c, QString());
        return;
    }
    if (channel < 0)
        return;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) > 0)
        onAddDeviceToKalendo(deviceId, channel, QString());
    else
        FancyMessageBox::showMessage(tr("Device is not existing."));
}

void CKalendoDeviceSetWidget::onDragStart(long deviceId, int channel, int treeMode)
{
    // Only drags from the schedule-mode tree (9) start here.
    if (treeMode != 9)
        return;
    // Device 12, channel 3 is sent as "12_3" under the scroll area's MIME type.
    const QByteArray data = QStringLiteral("%1_%2").arg(deviceId).arg(channel).toLocal8Bit();
    qCDebug(lcSchedule) << "Start Drag " << data << "********************";
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(CScrollArea::kMimeType), data);
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    // exec runs a local event loop until the drop ends.
    drag->exec(Qt::CopyAction);
}

void CKalendoDeviceSetWidget::onRemoveDevice(long deviceId, int channel, long)
{
    // Only the first tile that matches both device and channel is taken out, and removeKalendoTime
    // is called for that pair. The tile is only hidden, and the slot numbers of the remaining
    // tiles keep their gap until Save.
    for (int i = 0; i < m_tiles.size(); ++i) {
        CKalendoDeviceSetItem *tile = m_tiles.at(i);
        if (tile->info().deviceId != deviceId || tile->info().channel != channel)
            continue;
        m_tiles.removeAt(i);
        CGlobalLogic::Instance()->removeKalendoTime(deviceId, channel);
        tile->hide();
        break;
    }
    updateItemListLayout();
}

void CKalendoDeviceSetWidget::onBtnSave()
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    ScheduleFailure failure;
    // Walks all 36 slots. A tile whose stored slot differs from its position is renumbered and
    // written again, and every slot past the last tile is written as empty. So tiles in slots 1, 2
    // and 4 become 1, 2 and 3, and slots 4 to 36 are cleared.
    for (int i = 0; i < kMaxChannels; ++i) {
        qCDebug(lcSchedule) << "CKalendoDeviceSetWidget::onBtnSave" << i;
        if (i < m_tiles.size()) {
            PYX_KalendoDeviceInfo &record = m_tiles.at(i)->info();
            if (record.slot != i + 1) {
                record.slot = i + 1;
                failure.judge(logic->addKalendoDevice(record));
            }
        } else {
            failure.judge(logic->addKalendoDevice(emptySlot(i + 1)));
        }
    }
    failure.report(CGlobalLogic::changeText(tr("Save Success")));
}

void CKalendoDeviceSetWidget::reload()
{
    // Holds the full 36 records, zeroed, for the library to fill.
    std::vector<PYX_KalendoDeviceInfo> buffer(kMaxChannels);
    std::memset(buffer.data(), 0, buffer.size() * sizeof(PYX_KalendoDeviceInfo));
    // A negative count is an empty list.
    const int n = qBound(0, CGlobalLogic::Instance()->getAllKalendoDevices(buffer.data(), 0), kMaxChannels);
    // Existing tiles are reused for the first n records, new tiles are made for the rest, and
    // surplus tiles are deleted; with 5 tiles and 3 records, tiles 4 and 5 go.
    for (int i = 0; i < n && i < m_tiles.size(); ++i) {
        m_tiles.at(i)->setFixedSize(kTileWidth, kTileHeight);
        m_tiles.at(i)->setInfo(buffer[size_t(i)]);
    }
    for (int i = int(m_tiles.size()); i < n; ++i) {
        CKalendoDeviceSetItem *tile = newTile();
        tile->setInfo(buffer[size_t(i)]);
        m_tiles << tile;
    }
    while (m_tiles.size() > n)
        delete m_tiles.takeLast();
    updateItemListLayout();
}

int CKalendoDeviceSetWidget::columnCount() const
{
    // A widget not yet on a screen uses the primary one; with no screen at all the width is
    // compared with -300, which always picks 6.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int desktop = s ? s->geometry().width() : 0;
    // Six columns when the page is wider than the screen width minus 300, else four; on a
    // 1920-wide screen, a page wider than 1620 gets 6.
    return width() > desktop - 300 ? 6 : 4;
}

void CKalendoDeviceSetWidget::updateItemListLayout()
{
    qCDebug(lcSchedule) << "CKalendoDeviceSetWidget::updateItemListLayout"
                        << "Before" << now();
    const int columns = columnCount();
    const int count = int(qMin<qsizetype>(m_tiles.size(), kMaxChannels));
    // Rows round up: 13 tiles in 6 columns take 3 rows.
    const int rows = count / columns + (count % columns ? 1 : 0);
    auto *grid = static_cast<QGridLayout *>(m_container->layout());
    // Fillers are taken out first, because a change in the column count moves the column they sit
    // in.
    for (CKalendoDeviceSetItem *filler : std::as_const(m_fillers))
        grid->removeWidget(filler);
    // Exact size from the tiles, the spacing and the 20-pixel margins on each side: 6 columns give
    // 6*170 + 5*20 + 40 = 1160 pixels wide. With no tiles the height works out to 20.
    m_container->setFixedSize(columns * kTileWidth + (columns - 1) * kSpacing + 40,
                              rows * kTileHeight + (rows - 1) * kSpacing + 40);
    for (int j = 0; j < count; ++j) {
        CKalendoDeviceSetItem *tile = m_tiles.at(j);
        const int row = j / columns;
        const int column = j % columns;
        grid->addWidget(tile, row, column);
        tile->show();
        qCDebug(lcSchedule) << "tile" << j << "at" << row << column;
        // At the end of each row, and after the last tile, a filler goes into the column past the
        // tiles; fillers are kept one per row and made only for a row that has none yet.
        if (column == columns - 1 || j == count - 1) {
            while (m_fillers.size() <= row) {
                auto *filler = new CKalendoDeviceSetItem(CKalendoDeviceSetItem::Filler, this);
                filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                filler->setFixedHeight(kTileHeight);
                m_fillers << filler;
            }
            grid->addWidget(m_fillers.at(row), row, columns);
        }
    }
    qCDebug(lcSchedule) << "CKalendoDeviceSetWidget::updateItemListLayout"
                        << "After" << now();
}

// Each showing reloads the tiles from the library, so changes made elsewhere appear.
void CKalendoDeviceSetWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
}

void CKalendoDeviceSetWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The column count depends on the width, so each resize lays the grid out again.
    updateItemListLayout();
}
