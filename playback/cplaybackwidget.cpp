/*
 * Builds the playback page from a pane grid, a seek slider, a tool strip, two record panels and
 * two search panels, then wires them to each other and to the CGlobalLogic bridge. A search goes
 * from a search panel through onQueryLocalRecord or onQueryDeviceRecord to the bridge. The
 * bridge's recordSearched replies are filtered by m_search and then fed to both record panels.
 * Tool strip commands act on m_currentWnd, which onActiveWnd sets, through m_activePanel, which
 * onToggleRecordPanelType switches between the file list and the time view. m_grid may be null, so
 * every use of it here is checked first.
 */
#include "playback/cplaybackwidget.h"

#include "bridge/cgloballogic.h"
#include "core/skin.h"
#include "playback/cplaybackgridport.h"
#include "playback/cplaybackports.h"
#include "playback/cplaybackrecordlist.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacksearchlocal.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybacktreeport.h"
#include "playback/ctabwidget.h"
#include "playback/playbackrecords.h"
#include "widgets/fancymessagebox.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <cstring>

using namespace PlaybackRecords;

namespace {

// Fixed height shared by the file list and the time view.
constexpr int kRecordPanelHeight = 180;

// Upper end of the slider range. onPlayTimeChanged puts playback positions into the slider as they
// come, and a click is mapped onto 0..kSliderMax.
constexpr int kSliderMax = 1000;

// A checkable arrow button that starts unchecked, showing checkedIcon when checked (QIcon::On) and
// uncheckedIcon when unchecked; both paths are relative to skinPath().
QToolButton *makeToggle(QWidget *parent, const QString &checkedIcon, const QString &uncheckedIcon,
                        QSize iconSize)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("ToggleButton"));
    b->setCheckable(true);
    b->setChecked(false);
    b->setToolTip(CPlaybackWidget::tr("Toggle"));
    QIcon icon;
    icon.addFile(skinPath() + checkedIcon, QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(skinPath() + uncheckedIcon, QSize(), QIcon::Normal, QIcon::Off);
    b->setIcon(icon);
    b->setIconSize(iconSize);
    return b;
}

} // namespace

CPlaybackWidget::CPlaybackWidget(QWidget *parent, int firstWndNo)
    : CDropWidget(parent)
    , m_currentWnd(firstWndNo)
    , m_firstWnd(firstWndNo)
{
    setObjectName(QStringLiteral("MainWidget_CPlaybackWidget"));
    setAcceptDrops(true);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);

    // m_grid may be null; a plain widget then takes its cell so the layout keeps its shape.
    m_grid = CPlaybackPorts::makeGrid(this, kPlaybackWndType, firstWndNo, kPaneCount);
    QWidget *gridWidget = m_grid ? m_grid->widget() : new QWidget(this);
    if (m_grid)
        m_grid->setWindowMode(4);
    gridWidget->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    gridWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Layout cells: row 0 grid, row 1 slider, row 2 tool strip, row 3 record toggle, rows 4 and 5
    // the two record panels. Column 1 holds the search toggle and column 2 the search tabs.
    layout->addWidget(gridWidget, 0, 0, 1, 1);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("sliderPlayback"));
    m_slider->setRange(0, kSliderMax);
    m_slider->installEventFilter(this);
    layout->addWidget(m_slider, 1, 0, 1, 1);

    m_toolStrip = new CPlaybackToolBtnPanel(this);
    m_toolStrip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_toolStrip->setFixedHeight(52);
    layout->addWidget(m_toolStrip, 2, 0, 1, 1);

    QToolButton *searchToggle = makeToggle(this, QStringLiteral("/icons/PanelLeftArrow.png"),
                                           QStringLiteral("/icons/PanelRightArrow.png"), QSize(9, 192));
    searchToggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    searchToggle->setFixedWidth(9);
    // Spans rows 0 to 3 beside the grid, slider, strip and record toggle, but not beside the
    // record panels.
    layout->addWidget(searchToggle, 0, 1, 4, 1);

    m_recordToggle = makeToggle(this, QStringLiteral("/icons/PanelDownArrow.png"),
                                QStringLiteral("/icons/PanelUpArrow.png"), QSize(192, 9));
    m_recordToggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_recordToggle->setFixedHeight(9);
    layout->addWidget(m_recordToggle, 3, 0, 1, 1);

    m_fileList = new CPlaybackRecordList(firstWndNo, this);
    m_timeView = new CPlaybackRecordTime(firstWndNo, this);
    // Both record panels start hidden; onToggleRecordPannel later shows only the active one.
    for (QWidget *panel : {static_cast<QWidget *>(m_fileList), static_cast<QWidget *>(m_timeView)}) {
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The header and about seven rows of files or time lines.
        panel->setFixedHeight(kRecordPanelHeight);
        panel->hide();
    }
    layout->addWidget(m_fileList, 4, 0, 1, 1);
    layout->addWidget(m_timeView, 5, 0, 1, 1);
    // The file list is active at first, matching the slider being shown, which only file mode
    // does.
    m_activePanel = m_fileList;
    // Set before wireParts connects toggled, so this emits nothing to onToggleRecordPannel.
    m_recordToggle->setChecked(false);

    m_searchTab = new CTabWidget(this);
    m_searchTab->setObjectName(QStringLiteral("TabSearchRecord"));
    m_searchTab->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_searchTab->setFixedWidth(220);
    m_devicePanel = new CPlaybackSearchDevice(this);
    m_localPanel = new CPlaybackSearchLocal(this);
    m_devicePanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_localPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_searchTab->addTab(m_devicePanel, tr("Device"));
    m_searchTab->addTab(m_localPanel, tr("Local"));
    m_searchTab->tabBar()->setUsesScrollButtons(false);
    layout->addWidget(m_searchTab, 0, 2, 6, 1);

    // Checking the button hides the search tabs; unchecking shows them again.
    connect(searchToggle, &QToolButton::toggled, m_searchTab, &QWidget::setHidden);
    // Runs after every part exists, since the connections below dereference each member.
    wireParts();
}

// The signals between the page's parts, the pane grid and the bridge.
void CPlaybackWidget::wireParts()
{
    // Checking the toggle shows the active record panel; unchecking hides it.
    connect(m_recordToggle, &QToolButton::toggled, this, &CPlaybackWidget::onToggleRecordPannel);
    if (m_grid) {
        // The pane grid's activeWnd drives both m_currentWnd here and the time view's current row.
        connect(m_grid, &CPlaybackGridPort::activeWnd, this, &CPlaybackWidget::onActiveWnd);
        connect(m_grid, &CPlaybackGridPort::activeWnd, m_timeView, &CPlaybackRecordTime::onChangeCurrentItem);
        connect(m_grid, &CPlaybackGridPort::stop, this, &CPlaybackWidget::onStopBtnClicked);
        connect(m_grid, &CPlaybackGridPort::setWndModeNum, m_toolStrip,
                &CPlaybackToolBtnPanel::onSetWndModeNum);
        connect(this, &CPlaybackWidget::emitChangeWindowMode, m_grid, &CPlaybackGridPort::setWindowMode);
        connect(this, &CPlaybackWidget::emitclosePlayWnd, m_grid, &CPlaybackGridPort::onCloseVideo);
    }
    // Both record panels are emptied before each new search; onSearchRecord_CloseAllPlayBack emits
    // this.
    connect(this, &CPlaybackWidget::preSearchRecord, m_fileList, &CPlaybackRecordList::onClearRecordList);
    connect(this, &CPlaybackWidget::preSearchRecord, m_timeView, &CPlaybackRecordTime::onClearRecordList);
    // Only panels whose tree port exists follow the source switch that onToggleSearchPannelSource
    // emits.
    for (CPlaybackSearchBase *panel : {static_cast<CPlaybackSearchBase *>(m_localPanel),
                                       static_cast<CPlaybackSearchBase *>(m_devicePanel)}) {
        if (panel->tree())
            connect(this, &CPlaybackWidget::emitChangeDevicesTree, panel->tree(),
                    &CPlaybackTreePort::onChangeDeviceTreeStatue);
    }
    connect(this, &CPlaybackWidget::emitChangeDevicesTree, m_toolStrip,
            &CPlaybackToolBtnPanel::onPlaySourceChanged);
    connect(this, &CPlaybackWidget::playbackSlowedSpeed, m_toolStrip, &CPlaybackToolBtnPanel::onSlowedSpeed);
    connect(this, &CPlaybackWidget::playbackFastedSpeed, m_toolStrip, &CPlaybackToolBtnPanel::onFastedSpeed);
    connect(this, &CPlaybackWidget::emitChangedStopedStyle, m_toolStrip,
            &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    connect(this, &CPlaybackWidget::emitChangedPausedStyle, m_toolStrip,
            &CPlaybackToolBtnPanel::emitChangedPausedStyle);
    connect(this, &CPlaybackWidget::emitChangedPausedStyleFrame, m_toolStrip,
            &CPlaybackToolBtnPanel::emitChangedPausedStyleFrame);
    connect(this, &CPlaybackWidget::emitChangeLocalStyle, m_toolStrip, &CPlaybackToolBtnPanel::onLocalStyle);
    connect(this, &CPlaybackWidget::emitChangeRemoteStyle, m_toolStrip,
            &CPlaybackToolBtnPanel::onRemoteStyle);
    // Reaches whichever panel is active.
    connect(this, &CPlaybackWidget::emitPlayRecord, this,
            [this](int index) { m_activePanel->onPlayRecord(index); });

    // Any channel ticked in either search panel checks the record toggle, which opens the record
    // panel.
    connect(m_localPanel, &CPlaybackSearchLocal::noticeHasSelectedChannels, m_recordToggle,
            &QToolButton::setChecked);
    connect(m_localPanel, &CPlaybackSearchLocal::preSearchRecord, this,
            &CPlaybackWidget::onSearchRecord_CloseAllPlayBack);
    connect(m_localPanel, &CPlaybackSearchLocal::queryRecord, this, &CPlaybackWidget::onQueryLocalRecord);
    connect(m_devicePanel, &CPlaybackSearchDevice::preSearchRecord, this,
            &CPlaybackWidget::onSearchRecord_CloseAllPlayBack);
    connect(m_devicePanel, &CPlaybackSearchDevice::isDownloading, m_fileList,
            &CPlaybackRecordList::onIsDownloading);
    connect(m_devicePanel, &CPlaybackSearchDevice::recordTypeSearch, m_fileList,
            &CPlaybackRecordList::onRecordTypeSearch);
    connect(m_devicePanel, &CPlaybackSearchDevice::recordTypeSearch, m_timeView,
            &CPlaybackRecordTime::onRecordTypeSearch);
    connect(m_devicePanel, &CPlaybackSearchDevice::noticeHasSelectedChannels, m_recordToggle,
            &QToolButton::setChecked);
    connect(m_devicePanel, &CPlaybackSearchDevice::queryRecord, this, &CPlaybackWidget::onQueryDeviceRecord);
    // A tab change switches the device tree source here and tells the file list which source its
    // records come from.
    connect(m_searchTab, &QTabWidget::currentChanged, this, &CPlaybackWidget::onToggleSearchPannelSource);
    connect(m_searchTab, &QTabWidget::currentChanged, m_fileList, &CPlaybackRecordList::onGetRecordSource);
    connect(m_fileList, &CPlaybackRecordList::playAlarmRecord, this, &CPlaybackWidget::onPlaybackAlarmRecord);
    connect(m_fileList, &CPlaybackRecordList::playRecords, this, &CPlaybackWidget::onPlaybackRecordsByFile);
    connect(m_fileList, &CPlaybackRecordList::playbackStoped, m_toolStrip,
            &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    connect(m_fileList, &CPlaybackRecordList::playbackPaused, m_toolStrip,
            &CPlaybackToolBtnPanel::emitChangedPausedStyle);
    connect(m_timeView, &CPlaybackRecordTime::playRecords, this, &CPlaybackWidget::onPlaybackRecordsByTime);
    connect(m_timeView, &CPlaybackRecordTime::currentItemChanged, this, &CPlaybackWidget::onActiveWnd);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::playOrPause, this, &CPlaybackWidget::onPlayOrPause);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::stop, this, &CPlaybackWidget::onStopBtnClicked);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::nextFrame, this, &CPlaybackWidget::onNextFrame);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::preFrame, this, &CPlaybackWidget::onPreFrame);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::slow, this, &CPlaybackWidget::onSlowBtnClicked);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::fast, this, &CPlaybackWidget::onFastBtnClicked);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::emitPlayLocalFile, this, &CPlaybackWidget::onPlayLocalFile);
    // The panel-type switch goes to this page, which swaps record panels, and to both search
    // panels.
    connect(m_toolStrip, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, this,
            &CPlaybackWidget::onToggleRecordPanelType);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, m_localPanel,
            &CPlaybackSearchLocal::onChangeRecordPannelType);
    connect(m_toolStrip, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, m_devicePanel,
            &CPlaybackSearchDevice::onChangeRecordPannelType);
    if (m_grid) {
        connect(m_toolStrip, &CPlaybackToolBtnPanel::changeWindowMode, m_grid,
                &CPlaybackGridPort::setWindowMode);
        connect(m_toolStrip, &CPlaybackToolBtnPanel::emitMaximizeWindow, m_grid,
                &CPlaybackGridPort::onShowFullScreen);
    }
    connect(m_toolStrip, &CPlaybackToolBtnPanel::changeSynPlayState, m_timeView,
            &CPlaybackRecordTime::onSynPlayStateChanged);

    CGlobalLogic *g = CGlobalLogic::Instance();
    // Every search reply from the bridge arrives here; onRecordSearched drops replies that are not
    // for the current search.
    connect(g, &CGlobalLogic::recordSearched, this, &CPlaybackWidget::onRecordSearched);
    connect(g, &CGlobalLogic::playbackStoped, this, &CPlaybackWidget::onStoped);
    connect(g, &CGlobalLogic::emitChangedStopedStyle, m_toolStrip,
            &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    connect(g, &CGlobalLogic::emitChangedPausedStyle, m_toolStrip,
            &CPlaybackToolBtnPanel::emitChangedPausedStyle);
    connect(g, &CGlobalLogic::playbackSlowedSpeed, m_toolStrip, &CPlaybackToolBtnPanel::onSlowedSpeed);
    connect(g, &CGlobalLogic::playbackFastedSpeed, m_toolStrip, &CPlaybackToolBtnPanel::onFastedSpeed);
    // Playback progress for every window arrives here; onPlayTimeChanged picks out the current
    // one.
    connect(g, &CGlobalLogic::playbackTimePos, this, &CPlaybackWidget::onPlayTimeChanged);
    if (m_grid) {
        connect(g, &CGlobalLogic::openPlaybackRsp, m_grid, &CPlaybackGridPort::onOpenVideo);
        connect(g, &CGlobalLogic::closePlayBackRsp, m_grid, &CPlaybackGridPort::onCloseVideo);
    }
}

// Sends the same speed to both the slow and fast indicators of the tool strip.
void CPlaybackWidget::emitSpeed(int speed)
{
    emit playbackFastedSpeed(speed);
    emit playbackSlowedSpeed(speed);
}

// A negative index falls back to the first window. Otherwise index is a pane offset: with
// m_firstWnd 100 and index 3, m_currentWnd becomes 103.
void CPlaybackWidget::onActiveWnd(int index)
{
    m_currentWnd = index < 0 ? m_firstWnd : m_firstWnd + index;
    int second = 0;
    const int state = CGlobalLogic::Instance()->getPlaybackStatus(m_currentWnd, &second);
    // Only when the second status value is 3 does the state decide. In state 0 the slider is reset
    // to normal speed; in state 1 the window's own speed is shown if positive. Any other second
    // value shows normal speed.
    if (second == 3) {
        if (state == 0) {
            m_slider->setValue(0);
            emitSpeed(kNormalSpeed);
        } else if (state == 1) {
            const int speed = CGlobalLogic::Instance()->getPlaySpeed(m_currentWnd);
            if (speed > 0)
                emitSpeed(speed);
        }
    } else {
        emitSpeed(kNormalSpeed);
    }
    if (m_grid)
        m_grid->onActiveWnd(index);
}

// Record panels take a pane offset (m_currentWnd - m_firstWnd) for play, pause, slow and fast, but
// an absolute window number for stop and next frame.
void CPlaybackWidget::onPlayOrPause()
{
    int second = 0;
    const int state = CGlobalLogic::Instance()->getPlaybackStatus(m_currentWnd, &second);
    // In states 0 and 3 the pane's record is started from scratch instead of toggled.
    if (state == 0 || state == 3) {
        m_activePanel->onPlayRecord(m_currentWnd - m_firstWnd);
        return;
    }
    // Resuming or pausing clears the speed shown on the strip back to normal.
    emit playbackSlowedSpeed(kNormalSpeed);
    emit playbackFastedSpeed(kNormalSpeed);
    m_activePanel->onPlayOrPause(m_currentWnd - m_firstWnd);
}

void CPlaybackWidget::onStopBtnClicked()
{
    m_activePanel->StopPlayback(m_currentWnd);
}

void CPlaybackWidget::onNextFrame()
{
    emit emitChangedPausedStyleFrame(false);
    m_activePanel->onNextFrame(m_currentWnd);
}

void CPlaybackWidget::onPreFrame()
{
    emit emitChangedPausedStyleFrame(false);
    // Stepping back goes straight to the bridge, not through the active record panel.
    CGlobalLogic::Instance()->playbackPreFrame(m_currentWnd);
}

void CPlaybackWidget::onSlowBtnClicked()
{
    m_activePanel->onPlaybackSlowed(m_currentWnd - m_firstWnd);
}

void CPlaybackWidget::onFastBtnClicked()
{
    m_activePanel->onPlaybackFasted(m_currentWnd - m_firstWnd);
}

// Reports from the bridge for any window. A stop closes that pane in the grid and resets the shown
// speed; a start opens the pane with info.
void CPlaybackWidget::onStoped(bool stopped, long info, int, int wndNo)
{
    if (stopped) {
        if (m_grid)
            m_grid->onCloseVideo(wndNo);
        emit playbackSlowedSpeed(kNormalSpeed);
        emit playbackFastedSpeed(kNormalSpeed);
        return;
    }
    // A start marks its own window: the active pane may have moved on already.
    if (m_grid)
        m_grid->onOpenVideo(wndNo, info);
}

// wndNo is an absolute window number; the time view gets it as a pane offset, so with m_firstWnd
// 100 a wndNo of 103 is row 3.
void CPlaybackWidget::onPlayTimeChanged(long wndNo, long position, long time)
{
    // A position of -1 ends playback in that window. The pane is closed, the stop and pause styles
    // are reset, and the slider returns to 0.
    if (position == -1) {
        emit emitclosePlayWnd(static_cast<int>(wndNo));
        emit emitChangedStopedStyle(true);
        emit emitChangedPausedStyle(m_slider->isHidden());
        m_slider->setValue(0);
        return;
    }
    m_timeView->setItemCurrentTime(static_cast<int>(wndNo - m_firstWnd), recordTime(time));
    // The slider only follows the current window, and only in file mode, where it is shown.
    if (!m_slider->isHidden() && wndNo == m_currentWnd)
        m_slider->setValue(static_cast<int>(position));
}

// A press anywhere on the slider jumps there. The click x is scaled by the slider width onto its
// range: with width 500 and x 125, the value is 125/500 × 1000 = 250.
bool CPlaybackWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider && event->type() == QEvent::MouseButtonPress) {
        const auto *e = static_cast<QMouseEvent *>(event);
        const double x = e->position().x();
        const int value = static_cast<int>(x / m_slider->width() * (m_slider->maximum() - m_slider->minimum())
                                           + m_slider->minimum());
        // A click on the current position does not seek again.
        if (value != m_slider->sliderPosition()) {
            m_slider->setValue(value);
            onSeek(value);
        }
    }
    // The base filter decides whether the slider still receives the press.
    return CDropWidget::eventFilter(watched, event);
}

// The slider value goes to the bridge unchanged as the seek position for the current window.
void CPlaybackWidget::onSeek(int value)
{
    CGlobalLogic::Instance()->seekPlayback(m_currentWnd, value);
}

// QTabWidget reports -1 when it has no current tab; that is ignored. Tab 0 (Device) sends source 1
// and any other tab sends 0.
void CPlaybackWidget::onToggleSearchPannelSource(int index)
{
    if (index < 0)
        return;
    emit emitChangeDevicesTree(index == 0 ? 1 : 0);
}

// Shows or hides only the active panel; the inactive one stays hidden.
void CPlaybackWidget::onToggleRecordPannel(bool on)
{
    m_activePanel->setVisible(on);
}

// Type 0 makes the file list active and shows the slider; any other type makes the time view
// active and hides the slider.
void CPlaybackWidget::onToggleRecordPanelType(int type)
{
    // Panels are swapped on screen only when the record panel is open, so a closed panel stays
    // closed while the active one still changes.
    const bool shown = !m_activePanel->isHidden();
    if (type == 0) {
        if (shown) {
            m_timeView->hide();
            m_fileList->show();
        }
        m_activePanel = m_fileList;
        m_slider->show();
    } else {
        if (shown) {
            m_fileList->hide();
            m_timeView->show();
        }
        m_slider->hide();
        m_activePanel = m_timeView;
    }
}

void CPlaybackWidget::onQueryLocalRecord(long deviceId, int channel, const QDateTime &begin,
                                         const QDateTime &end, int type)
{
    // A local search answers during its call: what comes after it is no reply of this page's.
    m_search = CGlobalLogic::kLocalSearch;
    noteChannel(deviceId, channel);
    CGlobalLogic::Instance()->queryLocalRecordByChannel(deviceId, channel, begin, end, type);
    m_search = kNoSearch;
}

// Device searches answer later, so m_search keeps seq. Replies tagged with seq pass until another
// query or onSearchRecord_CloseAllPlayBack replaces it.
void CPlaybackWidget::onQueryDeviceRecord(long deviceId, int channel, const QDateTime &begin,
                                          const QDateTime &end, int type, int seq)
{
    m_search = seq;
    // Names are read before the query starts, so replies can be listed without asking for names
    // while the search runs.
    noteChannel(deviceId, channel);
    CGlobalLogic::Instance()->queryDeviceRecord(deviceId, channel, begin, end, type, seq);
}

void CPlaybackWidget::noteChannel(long deviceId, int channel)
{
    m_fileList->noteChannel(deviceId, channel);
    m_timeView->noteChannel(deviceId, channel);
}

// Stops windows m_firstWnd to m_firstWnd + 15 through the active panel, which takes absolute
// numbers here.
void CPlaybackWidget::onSearchRecord_CloseAllPlayBack()
{
    for (int i = 0; i < kStoppedOnSearch; ++i)
        m_activePanel->StopPlayback(m_firstWnd + i);
    // The earlier search may go on answering: its replies no longer reach the panels.
    m_search = kNoSearch;
    emit preSearchRecord();
}

void CPlaybackWidget::onRecordSearched(long deviceId, long channel, const PYX_RecordInfo &record, int state,
                                       int search)
{
    // Only the current search's replies are shown; with m_search at kNoSearch every reply is
    // dropped.
    if (search != m_search)
        return;
    // Both panels get each accepted reply, whichever one is on screen, so switching type shows the
    // same results.
    m_fileList->onRecordSearched(deviceId, channel, record, state);
    m_timeView->onRecordSearched(deviceId, channel, record, state);
}

void CPlaybackWidget::onPlaybackRecordsByFile(const QList<PYX_RecordInfo> &records)
{
    // Checks records in order only until the first one with remote 0. If any checked record's
    // channel already plays in a pane, a toast is shown and nothing starts.
    for (const PYX_RecordInfo &r : records) {
        if (r.remote == 0)
            break;
        if (m_grid && m_grid->isChannelPlaying(r.deviceId, r.channel)) {
            FancyMessageBox::showMessage(
                tr("Device %1 channel %2 is playing, close this channel first please")
                    .arg(deviceName(r.deviceId))
                    .arg(r.channel + 1));
            return;
        }
    }
    // A result of 0 or less from the bridge means nothing started, so the grid and time view are
    // left as they were.
    if (CGlobalLogic::Instance()->playbackByFile(m_currentWnd, records, QDateTime()) <= 0)
        return;
    // The pane is taken before activeNext, because if activeNext moves the active pane, activeWnd
    // rewrites m_currentWnd through onActiveWnd.
    const int pane = m_currentWnd - m_firstWnd;
    if (m_grid)
        m_grid->activeNext();
    m_timeView->onPlayRecordsDirect(pane, records);
}

// Plays one record in the current window from its begin time. There is no channel-busy check, and
// the active pane is not advanced.
void CPlaybackWidget::onPlaybackAlarmRecord(const PYX_RecordInfo &record)
{
    const QList<PYX_RecordInfo> list = {record};
    if (CGlobalLogic::Instance()->playbackByFile(m_currentWnd, list, recordTime(record.begin)) > 0)
        m_timeView->onPlayRecordsDirect(m_currentWnd - m_firstWnd, list);
}

// index is the time view's pane offset, so the window is m_firstWnd + index; the bridge's result
// is not checked.
void CPlaybackWidget::onPlaybackRecordsByTime(int index, const QList<PYX_RecordInfo> &records,
                                              const QDateTime &start)
{
    CGlobalLogic::Instance()->playbackByFile(m_firstWnd + index, records, start);
}

// The limit counts bytes in the local 8-bit encoding, which can exceed the character count that
// onOpenFile checks.
void CPlaybackWidget::onPlayLocalFile(const QString &path)
{
    const QByteArray bytes = path.toLocal8Bit();
    if (bytes.size() > kPlayNameBytes) {
        FancyMessageBox::showMessage(tr("Open file failed, the record file path was too long"));
        return;
    }
    PYX_RecordInfo record;
    // The record starts all zero, so fields not set below are 0. remote 0 marks it as a local
    // file.
    std::memset(&record, 0, sizeof record);
    record.remote = 0;
    record.sizeKB = static_cast<int32_t>(path.size());
    record.flag28 = 0;
    // Copies at most kPlayNameBytes of the path into fileName, bounded also by the field's size.
    copyName(record.fileName, sizeof record.fileName, bytes, kPlayNameBytes);
    CGlobalLogic::Instance()->playbackByFile(m_currentWnd, {record}, QDateTime());
}

// Refuses while the active pane is playing, so a file never replaces a running video.
void CPlaybackWidget::onOpenFile()
{
    if (m_grid && m_grid->isActiveWndPlaying()) {
        FancyMessageBox::showMessage(tr("this window is playing, please close video first"));
        return;
    }
    const QString path = CPlaybackToolBtnPanel::chooseFile(
        this, tr("Open File"), QString(), tr("Record File") + QStringLiteral("(*.h264 *.h265 *.avi)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Checks characters against kMaxPathChars here; onPlayLocalFile then checks encoded bytes.
    if (path.size() > CPlaybackToolBtnPanel::kMaxPathChars) {
        FancyMessageBox::showMessage(tr("Open file failed, the record file path was too long"));
        return;
    }
    onPlayLocalFile(path);
}

void CPlaybackWidget::onPlayByTime(const QDateTime &) {}
