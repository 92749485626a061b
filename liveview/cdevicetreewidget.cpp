/*
 * Builds the device tree panel: two header buttons, the device tree and a hidden list of view
 * projects taken from the model manager. Nearly every tree signal is passed on under the same
 * name. The headers act as an accordion that shows either the tree or the list; in the modes
 * refused by showsAccordion only the tree remains. Checked channels are not stored: they are
 * gathered by walking the CheckTree model on each request. The last clicked view row is kept in
 * m_viewRow, and the menu's Remove action reaches onViewCommand as mapper id 0 to delete that row.
 */
#include "liveview/cdevicetreewidget.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "liveview/cdevicetree.h"
#include "liveview/cdevicetreeview.h"
#include "liveview/cmylistview.h"
#include "widgets/fancymessagebox.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSignalMapper>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *titleButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("DeviceTreeTitleButton"));
    button->setText(text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(25);
    return button;
}

// False for the five modes listed, which show the tree alone, with no Devices/View headers and no
// view list.
bool showsAccordion(int mode)
{
    return mode != RecordDeviceTreeMode && mode != RecordLocalTreeMode && mode != AlarmLinkTreeMode
           && mode != ConfigTreeMode && mode != KalendoTreeMode;
}

} // namespace

CDeviceTreeWidget::CDeviceTreeWidget(QWidget *parent, int treeMode)
    : QFrame(parent)
    , m_treeMode(treeMode)
{
    setObjectName(QStringLiteral("DeviceTreeWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QToolButton *devicesButton = titleButton(tr("Devices"), this);
    m_tree = new CDeviceTree(this, treeMode);
    m_tree->setObjectName(QStringLiteral("DeviceProjectTable"));
    m_tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QToolButton *viewButton = titleButton(tr("View"), this);
    m_viewList = new CMyListView(this);
    m_viewList->setObjectName(QStringLiteral("ViewProjectTable"));
    m_viewList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_viewList->setModel(CModelManager::Instance()->getModel(ViewProjectList));
    m_viewList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hidden at first, so the panel opens on the tree; each header button below then shows one of
    // the two and hides the other.
    m_viewList->hide();
    layout->addWidget(devicesButton);
    layout->addWidget(m_tree);
    layout->addWidget(viewButton);
    layout->addWidget(m_viewList);

    m_removeAction = new QAction(tr("Remove"), this);
    m_mapper = new QSignalMapper(this);
    // Remove is mapped to command 0, the only command onViewCommand acts on.
    m_mapper->setMapping(m_removeAction, 0);
    connect(m_removeAction, &QAction::triggered, m_mapper, qOverload<>(&QSignalMapper::map));
    connect(m_mapper, &QSignalMapper::mappedInt, this, &CDeviceTreeWidget::onViewCommand);

    connect(devicesButton, &QToolButton::clicked, this, [this] {
        m_tree->show();
        m_viewList->hide();
    });
    connect(viewButton, &QToolButton::clicked, this, [this] {
        m_tree->hide();
        m_viewList->show();
    });

    // The tree's signals are passed on unchanged, so pages can connect to this widget alone.
    connect(m_tree, &CDeviceTree::realPlay, this, &CDeviceTreeWidget::realPlay);
    connect(m_tree, &CDeviceTree::stopRealPlay, this, &CDeviceTreeWidget::stopRealPlay);
    connect(m_tree, &CDeviceTree::playDevice, this, &CDeviceTreeWidget::playDevice);
    connect(m_tree, &CDeviceTree::stopDevice, this, &CDeviceTreeWidget::stopDevice);
    connect(m_tree, &CDeviceTree::rebootDevice, this, &CDeviceTreeWidget::rebootDevice);
    connect(m_tree, &CDeviceTree::synDeviceTime, this, &CDeviceTreeWidget::synDeviceTime);
    connect(m_tree, &CDeviceTree::devAlarmOut, this, &CDeviceTreeWidget::devAlarmOut);
    connect(m_tree, &CDeviceTree::syncDeviceTimeByGroup, this, &CDeviceTreeWidget::syncDeviceTimeByGroup);
    connect(m_tree, &CDeviceTree::talk, this, &CDeviceTreeWidget::talk);
    connect(m_tree, &CDeviceTree::removeGroup, this, &CDeviceTreeWidget::removeGroup);
    connect(m_tree, &CDeviceTree::channelClicked, this, &CDeviceTreeWidget::channelClicked);
    connect(m_tree, &CDeviceTree::doubleClickedChannel, this, &CDeviceTreeWidget::doubleClickedChannel);
    connect(m_tree, &CDeviceTree::clearSourcetable, this, &CDeviceTreeWidget::clearSourcetable);
    connect(m_tree, &CDeviceTree::addDeviceToKalendo, this, &CDeviceTreeWidget::addDeviceToKalendo);
    connect(m_tree, &CDeviceTree::dragStart, this, &CDeviceTreeWidget::dragStart);
    connect(m_tree, &CDeviceTree::autoRealPlayByGroup, this, &CDeviceTreeWidget::autoRealPlayByGroup);
    connect(m_tree, &CDeviceTree::changedCheck, this, &CDeviceTreeWidget::onChangedCheck);
    connect(m_viewList, &CMyListView::doubleClicked, this, &CDeviceTreeWidget::onViewRowDoubleClicked);
    connect(m_viewList, &CMyListView::clicked, this, &CDeviceTreeWidget::onViewRowClicked);
    connect(m_viewList, &CMyListView::rightClicked, this, &CDeviceTreeWidget::onViewRightClicked);

    if (!showsAccordion(treeMode)) {
        devicesButton->hide();
        viewButton->hide();
        m_viewList->hide();
    }
}

void CDeviceTreeWidget::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
}

void CDeviceTreeWidget::selectDevice(long deviceId)
{
    m_tree->selectDevice(deviceId);
}

// Reads only top-level group rows, and a channel's number is its child row under the device, not a
// stored value. For example, a device with four channel rows of which rows 1 and 3 are checked
// gives (id,1),(id,3). A checked device gives one pair per channel row, (id,0)..(id,3); with
// groupWide, so does an unchecked device under a fully checked group. When IpcRole is 1, such a
// device gives the single pair (id,0) instead.
QList<DeviceChannel> CDeviceTreeWidget::walkChecked(bool groupWide) const
{
    QList<DeviceChannel> pairs;
    const QStandardItemModel *model = CModelManager::Instance()->getModel(CheckTree);
    for (int g = 0; g < model->rowCount(); ++g) {
        const QStandardItem *group = model->item(g);
        if (group->data(NodeTypeRole).toInt() != GroupNodeType)
            continue;
        const bool groupChecked = group->checkState() == Qt::Checked;
        for (int d = 0; d < group->rowCount(); ++d) {
            const QStandardItem *device = group->child(d);
            const long deviceId = device->data(IdRole).toLongLong();
            if (device->checkState() == Qt::Checked || (groupWide && groupChecked)) {
                if (device->data(IpcRole).toInt() == 1)
                    pairs.append({deviceId, 0});
                else
                    for (int k = 0; k < device->rowCount(); ++k)
                        pairs.append({deviceId, k});
                // The device's channels are already taken, so they are not tested one by one and
                // listed twice.
                continue;
            }
            for (int k = 0; k < device->rowCount(); ++k)
                if (device->child(k)->checkState() == Qt::Checked)
                    pairs.append({deviceId, k});
        }
    }
    return pairs;
}

QList<DeviceChannel> CDeviceTreeWidget::getCheckedChannels() const
{
    return walkChecked(false);
}

// Uses the strict walk, so a checked group with unchecked devices adds nothing. With no pairs it
// shows a prompt and emits nothing; otherwise it emits one channelSelected per pair, then the
// notice.
void CDeviceTreeWidget::onGetSelectedChannels()
{
    const QList<DeviceChannel> pairs = walkChecked(false);
    if (pairs.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select Some Channels Please!"));
        return;
    }
    for (const DeviceChannel &pair : pairs)
        emit channelSelected(pair.deviceId, pair.channel);
    emit noticeHasSelectedChannels(true);
}

// The changed index is ignored: the whole tree is walked again, letting a checked group stand for
// all its devices.
void CDeviceTreeWidget::onChangedCheck(const QModelIndex &)
{
    const QList<DeviceChannel> pairs = walkChecked(true);
    if (pairs.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select Some Channels Please!"));
        return;
    }
    for (const DeviceChannel &pair : pairs)
        emit changedChannelCheck(pair.deviceId, pair.channel);
    emit noticeHasSelectedChannels(true);
}

void CDeviceTreeWidget::onChangeDeviceTreeStatue(int) {}

void CDeviceTreeWidget::onViewRowDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    emit doubleClickedView(index.data(TagRole).toInt());
    m_viewRow = index;
}

void CDeviceTreeWidget::onViewRowClicked(const QModelIndex &index)
{
    if (index.isValid())
        m_viewRow = index;
}

void CDeviceTreeWidget::onViewRightClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Stored before the menu opens, because exec blocks and Remove reads m_viewRow while the menu
    // is up.
    m_viewRow = index;
    QMenu menu(this);
    menu.addAction(m_removeAction);
    menu.exec(QCursor::pos());
}

void CDeviceTreeWidget::onViewCommand(int command)
{
    // m_viewRow is persistent, so it turns invalid once its row is gone, and a second Remove on it
    // does nothing.
    if (command != 0 || !m_viewRow.isValid())
        return;
    const int viewId = m_viewRow.data(TagRole).toInt();
    // The list row is deleted only when the global logic returns a positive result; otherwise the
    // list keeps it.
    if (CGlobalLogic::Instance()->removeViewProject(viewId) > 0)
        m_viewList->model()->removeRow(m_viewRow.row(), m_viewRow.parent());
}

void CDeviceTreeWidget::onSelectDeviceChannel(long deviceId, int channel)
{
    // When no such item exists in the plain tree, the current item is left as it was.
    if (QStandardItem *item =
            CModelManager::Instance()->findChannelItem(PlainTree, deviceId, channel, ChannelNodeType))
        m_tree->setCurrentItem(item);
}
