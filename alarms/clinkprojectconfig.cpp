/*
 * Runs the alarm link project dialog. It has a grid of up to MaxWnd panes, a side panel for the
 * active pane's video number, a split strip for the pane count, and Save and Cancel. m_videoNums
 * holds one number per pane. Activating a pane sends its number to the panel through setWndNum,
 * and Return in the panel comes back through onUpdateVideoNum, which stores the number and moves
 * to the next pane. m_wndCount follows the split strip and sets how many leading numbers onSave
 * joins with '-' into the config keys. Channel and view bindings change only pane captions.
 */
#include "clinkprojectconfig.h"

#include "calarmlinkchannelsetwidget.h"
#include "bridge/cgloballogic.h"
#include "bridge/pyxmetatypes.h"
#include "core/cboundedfile.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "core/skin.h"
#include "mainwindow/cliveviewparts.h"
#include "mainwindow/csplitstripport.h"
#include "mainwindow/cvideoareaport.h"
#include "widgets/fancymessagebox.h"
#include "widgets/captionfit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSizePolicy>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// A single project lives under these three keys, so loadProject reads the same keys for any index
// of 0 or more.
const QString kAlarmSetKey = QStringLiteral("AlarmGlobal/AlarmSet");
const QString kAlarmNameKey = QStringLiteral("AlarmGlobal/AlarmName");
const QString kAlarmWndNumKey = QStringLiteral("AlarmGlobal/AlarmWndNum");
const QLatin1Char kSeparator('-');

// These are the pane counts offered by the split strip. A chosen count reaches both SetShowWndNum
// and onSetShowWndNum through changeWindowMode.
const QList<int> kSplitCounts = {1, 4, 6, 8, 9, 16, 36, 64};
constexpr int kSplitButtonsOnly = 0;
constexpr int kTourWndType = 6; // the tour grid of the video area
constexpr int kTitleMode = 6;
constexpr int kStopButton = 0;
constexpr int kIpCamera = 2;
constexpr int kNameLength = 32;

} // namespace

CLinkProjectConfig::CLinkProjectConfig(QWidget *parent)
    : CBoxDialog(QStringLiteral("CLinkProjectConfig"), parent)
    , m_name(new QLineEdit(this))
    , m_videoWnd(CLiveViewParts::videoArea(this))
    , m_channelSet(new CAlarmLinkChannelSetWidget(this))
    , m_splitPanel(CLiveViewParts::splitStrip(kSplitCounts, this, kSplitButtonsOnly))
{
    closeButton()->hide();
    setWindowTitle(tr("Alarm Link Config"));
    setWindowIcon(QIcon(skinPath() + QStringLiteral("/icons/zul.png")));
    setFixedSize(800, 480);
    // Each pane gets one empty entry, so at(i) and [i] are in range for every index from 0 to
    // MaxWnd-1. Later code only clears entries and never removes them.
    for (int i = 0; i < MaxWnd; ++i)
        m_videoNums << QString();

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 40, 20, 20);
    auto *nameLabel = new QLabel(tr("Name:"), this);
    nameLabel->hide();
    m_name->setMaxLength(kNameLength);
    m_name->setContextMenuPolicy(Qt::NoContextMenu);
    m_name->setObjectName(QStringLiteral("lineEditName"));
    m_name->hide();
    layout->addWidget(nameLabel, 0, 0);
    layout->addWidget(m_name, 0, 1);

    m_videoWnd->InitWnd(kTourWndType, MaxWnd, kTitleMode);
    m_videoWnd->SetShowWndNum(MaxWnd);
    m_videoWnd->SetShowWndNum(m_wndCount);
    m_videoWnd->SetActiveWnd(0);
    m_videoWnd->widget()->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    layout->addWidget(m_videoWnd->widget(), 1, 0, 1, 5);

    m_channelSet->setMinimumSize(250, 200);
    m_channelSet->setMaximumSize(250, 65535);
    m_channelSet->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(m_channelSet, 0, 5, 2, 2);

    // Activating a pane shows its stored number in the side panel. Return in the panel comes back
    // to onUpdateVideoNum with the same index.
    connect(m_videoWnd, &CVideoAreaPort::activeWnd, this, &CLinkProjectConfig::setWndNum);
    connect(this, &CLinkProjectConfig::updateWndNum, m_channelSet, &CAlarmLinkChannelSetWidget::setWndNum);
    connect(m_channelSet, &CAlarmLinkChannelSetWidget::updateVideoNum, this,
            &CLinkProjectConfig::onUpdateVideoNum);

    QWidget *strip = m_splitPanel->widget();
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    strip->setMaximumHeight(50);
    strip->setObjectName(QStringLiteral("VToolBtnPanel"));
    layout->addWidget(strip, 3, 0, 1, 4);

    auto *row = new QHBoxLayout;
    auto *left = new QFrame(this);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *right = new QFrame(this);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *save = new QToolButton(this);
    auto *cancel = new QToolButton(this);
    save->setText(tr("Save"));
    cancel->setText(tr("Cancel"));
    for (QToolButton *b : {save, cancel}) {
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setFixedSize(captionWidth({b}, 75), 35);
    }
    row->addWidget(left);
    row->addWidget(save);
    row->addWidget(cancel);
    row->addWidget(right);
    layout->addLayout(row, 3, 4, 1, 3);

    // The strip's count sets how many panes the video area shows. The second connection below
    // records the same count in m_wndCount, clamped to 0..MaxWnd.
    connect(m_splitPanel, &CSplitStripPort::changeWindowMode, m_videoWnd, &CVideoAreaPort::SetShowWndNum);
    connect(cancel, &QToolButton::clicked, this, &QWidget::close);
    connect(save, &QToolButton::clicked, this, &CLinkProjectConfig::onSave);
    connect(m_videoWnd, &CVideoAreaPort::wndBtnClicked, this, &CLinkProjectConfig::onVideoOpration);
    connect(m_splitPanel, &CSplitStripPort::changeWindowMode, this, &CLinkProjectConfig::onSetShowWndNum);
}

void CLinkProjectConfig::loadProject(int index)
{
    // A new project is named "Project 1", has four panes, and has every number cleared.
    if (index < 0) {
        m_project.name = QStringLiteral("%1 %2").arg(tr("Project")).arg(1);
        m_project.alarmSet.clear();
        m_project.wndNum = 4;
        m_project.valid = 1;
        for (QString &number : m_videoNums)
            number.clear();
    } else {
        const QSettings ini(CBoundedFile::settingsPath(CMainIni::configFilePath()), QSettings::IniFormat);
        m_project.alarmSet = ini.value(kAlarmSetKey).toString();
        m_project.name = ini.value(kAlarmNameKey).toString();
        bool ok = false;
        // For example, AlarmWndNum "9" gives 9 panes and "100" gives 64. A missing or non-numeric
        // value gives 0.
        const int count = ini.value(kAlarmWndNumKey).toString().toInt(&ok);
        // A count outside the grid is clamped to it.
        m_project.wndNum = ok ? qBound(0, count, MaxWnd) : 0;
        // AlarmSet "12--7" splits into "12", "" and "7", so panes 0 and 2 get numbers and pane 1
        // gets none. Fields past MaxWnd are dropped. Panes from the field count up to wndNum are
        // cleared, and panes beyond both keep what they held before.
        const QStringList fields = m_project.alarmSet.split(kSeparator);
        const int taken = qMin(int(fields.size()), MaxWnd);
        for (int i = 0; i < taken; ++i)
            m_videoNums[i] = fields.at(i);
        for (int i = taken; i < m_project.wndNum; ++i)
            m_videoNums[i].clear();
    }
    // The captions of all MaxWnd panes are rewritten from m_videoNums, hidden panes included.
    for (int i = 0; i < MaxWnd; ++i)
        writeWndText(i, videoNumText(i));
    m_wndCount = m_project.wndNum;
    m_videoWnd->SetShowWndNum(m_wndCount);
    m_name->setText(m_project.name);
}

QString CLinkProjectConfig::videoNumText(int wndIndex) const
{
    // Pane index 2 with number "15" reads "WndNum:3 - VideoNum:15" before translation. An empty
    // number reads as unbound.
    const QString &number = m_videoNums.at(wndIndex);
    if (number.isEmpty())
        return tr("Unbinding Channel");
    return QStringLiteral("%1:%2 - %3:%4").arg(tr("WndNum")).arg(wndIndex + 1).arg(tr("VideoNum"), number);
}

void CLinkProjectConfig::writeWndText(int wndIndex, const QString &text, int keptEnd)
{
    // An index with no pane handle is skipped without any message.
    if (void *wnd = m_videoWnd->GetWndHandleByNo(wndIndex))
        m_videoWnd->SetWndText(wnd, text, keptEnd);
}

void CLinkProjectConfig::setWndNum(int wndIndex)
{
    // Indices outside 0..MaxWnd-1 are ignored, and the panel then keeps its previous pane.
    if (wndIndex >= 0 && wndIndex < MaxWnd)
        emit updateWndNum(m_videoNums.at(wndIndex), wndIndex);
}

void CLinkProjectConfig::onUpdateVideoNum(const QString &videoNum, int wndIndex)
{
    // Activation moves on only for an accepted number, so the operator can type pane after pane. A
    // refused number keeps the same pane active.
    if (setWndVideoNum(wndIndex, videoNum))
        m_videoWnd->ActiveNext(false);
}

bool CLinkProjectConfig::setWndVideoNum(int wndIndex, const QString &videoNum)
{
    // Empty text or a bad index is refused without a message. A pane that already holds a number
    // must be cleared with its stop button (onVideoOpration) before it takes a new one.
    if (videoNum.isEmpty() || wndIndex < 0 || wndIndex >= MaxWnd)
        return false;
    if (!m_videoNums.at(wndIndex).isEmpty()) {
        FancyMessageBox::showMessage(tr("Channel has been binded!"));
        return false;
    }
    m_videoNums[wndIndex] = videoNum;
    writeWndText(wndIndex, videoNumText(wndIndex));
    return true;
}

void CLinkProjectConfig::onSave()
{
    // Only the first m_wndCount panes are saved; numbers beyond that stay in memory but are not
    // written. Example: a count of 4 with "3", "", "" and "8" saves "3---8".
    const QStringList fields = m_videoNums.mid(0, m_wndCount);
    const bool anyBound =
        std::any_of(fields.begin(), fields.end(), [](const QString &n) { return !n.isEmpty(); });
    if (!anyBound) {
        FancyMessageBox::showMessage(tr("Bind at least one camera !"));
        return;
    }
    const QString list = fields.join(kSeparator);
    {
        // The project counts as saved only once its keys are in the file.
        CSaveCheck saves;
        CIniFile ini(CMainIni::configFilePath());
        ini.setValue(kAlarmSetKey, list);
        ini.setValue(kAlarmNameKey, m_name->text());
        ini.setValue(kAlarmWndNumKey, QString::number(m_wndCount));
        ini.sync();
        // On failure the dialog stays open, and neither m_project nor projectEdited sees the edit.
        if (!saves.ok()) {
            FancyMessageBox::showMessage(saves.message());
            return;
        }
    }
    m_project.wndNum = m_wndCount;
    m_project.name = m_name->text();
    m_project.alarmSet = list;
    m_project.valid = 1;
    // Listeners get the project with valid set to 1, and then the dialog closes.
    emit projectEdited(m_project);
    close();
}

bool CLinkProjectConfig::bindChannelToWnd(int wndIndex, long deviceId, int channel, int stream)
{
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) <= 0)
        return false;
    // strnlen stops at the end of the array, so a name that fills the whole array is still read
    // within bounds.
    const QString name = QString::fromLocal8Bit(device.name, int(strnlen(device.name, sizeof device.name)));
    // An IP camera reads "Name - Main Stream". Other devices add the channel counted from 1, so
    // channel 0 on stream 1 gives "Name - 1 - Sub Stream".
    QString text = device.deviceType == kIpCamera ? name + QStringLiteral(" - ")
                                                  : QStringLiteral("%1 - %2 - ").arg(name).arg(channel + 1);
    text += stream == 0 ? tr("Main Stream") : tr("Sub Stream");
    // The channel and the stream tell the panes of one device apart: they stay whole.
    writeWndText(wndIndex, text, int(text.size() - name.size()));
    return true;
}

void CLinkProjectConfig::onBindChannel(long deviceId, int channel, int stream, int)
{
    // The active pane gets the channel. Activation moves on only when the device lookup succeeds.
    const int index = m_videoWnd->GetWndIndex(m_videoWnd->GetActiveWnd());
    if (index >= 0 && bindChannelToWnd(index, deviceId, channel, stream))
        m_videoWnd->ActiveNext(false);
}

void CLinkProjectConfig::onUnBindWindow(int wndIndex)
{
    // Only the caption changes. The pane's stored video number remains and is still saved.
    writeWndText(wndIndex, tr("Unbinding Channel"));
}

void CLinkProjectConfig::onBindView(int viewId)
{
    PYX_ViewProjectInfo view;
    // The struct is zeroed first, so any field that editViewProject leaves unset reads as zero.
    std::memset(&view, 0, sizeof view);
    if (CGlobalLogic::Instance()->editViewProject(viewId, &view) <= 0)
        return;
    // A view with more panes than the grid is refused before any caption changes.
    if (view.windowCount > MaxWnd) {
        FancyMessageBox::showMessage(QStringLiteral("%1 %2").arg(tr("Max Window Num is")).arg(MaxWnd));
        return;
    }
    // All captions are reset and the grid shows the view's pane count. m_wndCount is not changed
    // here, so Save still uses the count from the split strip.
    for (int i = 0; i < MaxWnd; ++i)
        writeWndText(i, tr("Unbinding Channel"));
    m_videoWnd->SetShowWndNum(view.windowCount);
    for (int j = 0; j < view.windowCount; ++j) {
        const PYX_ProjectSlot &slot = view.panes[j];
        if (slot.bound)
            bindChannelToWnd(j, slot.deviceId, slot.channel, slot.stream);
    }
}

void CLinkProjectConfig::onVideoOpration(void *wnd, int button)
{
    // Only the stop button unbinds. Clearing the number lets setWndVideoNum accept a new one for
    // this pane.
    if (button != kStopButton)
        return;
    const int index = m_videoWnd->GetWndIndex(wnd);
    if (index < 0 || index >= MaxWnd)
        return;
    writeWndText(index, tr("Unbinding Channel"));
    m_videoNums[index].clear();
}

void CLinkProjectConfig::onSetShowWndNum(int count)
{
    // A count of 100 would store 64, and a negative count stores 0.
    m_wndCount = qBound(0, count, MaxWnd);
}

void CLinkProjectConfig::onBtnClose()
{
    close();
}
