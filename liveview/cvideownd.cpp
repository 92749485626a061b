/*
 * Implements the video area as a stack of pane-grid pages plus a pool of panes that are created on
 * demand and never deleted. InitWnd makes page 0 and its first pane, and SetShowWndNum must follow
 * it. SetShowWndNum fills page 0 from the spare list, creating panes only when the spares run out.
 * Most public calls reach one pane either by handle, through the handle map that holds every pane
 * ever made, or by index in the in-use list. Activation changes go through SetActiveWnd or
 * slot_setActiveWnd, which keep m_activeWnd and the panes' active state in step. onCloseTab sends
 * a page's panes back to the spare list.
 */
#include "liveview/cvideownd.h"

#include "bridge/cgloballogic.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "liveview/ccolorcontrolwidget.h"
#include "liveview/cmonitorwidget.h"
#include "liveview/cplayviewwidget.h"
#include "liveview/cptzctrlpanel.h"
#include "liveview/ctourviewwidget.h"
#include "liveview/cvideowindow.h"
#include "liveview/qsubwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Tour panes always get this title mode, whatever title mode InitWnd was given.
constexpr int kTourTitleMode = 5;
// Display ratio of each proportion entry ("Auto", "Original", "4:3", "16:9").
constexpr double kRatio43 = 4.0 / 3.0;
constexpr double kRatio169 = 16.0 / 9.0;

// Monitor/AutoStream of the logged-in user, read afresh.
bool autoStreamOn()
{
    QString user;
    // With no logic instance, or no logged-in user, the name stays empty and the result is false.
    if (CGlobalLogic *logic = CGlobalLogic::existingInstance()) {
        PYX_UserInfo info;
        // The record is zeroed, and the length is capped by strnlen at the array size, so the name
        // is never read past its buffer.
        std::memset(&info, 0, sizeof(info));
        if (logic->getLoginedUser(&info) > 0)
            user = QString::fromLocal8Bit(info.name, static_cast<int>(strnlen(info.name, sizeof(info.name))));
    }
    if (user.isEmpty())
        return false;
    // Each logged-in user has their own settings file, picked by the user's name.
    const CIniFile settings(CMainIni::userConfigFilePath(user));
    return settings.boolValue(QStringLiteral("Monitor/AutoStream"), false);
}

} // namespace

CVideoWnd::CVideoWnd(QWidget *parent)
    : QFrame(parent)
{
    // This is an application-wide attribute: when a pane surface becomes a native window, Qt does
    // not make its sibling widgets native as well.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setObjectName(QStringLiteral("CVideoWnd"));
    // Zero margins and spacing let the page stack fill the whole frame.
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
    m_stack = new QStackedWidget(this);
    m_layout->addWidget(m_stack);
    loadSkin();
}

CVideoWnd::~CVideoWnd() = default;

void CVideoWnd::SetDropFilter(QObject *filter)
{
    // Only panes created after this call get the filter and accept drops, so it must come before
    // InitWnd for the first pane to get it.
    m_dropFilter = filter;
}

void CVideoWnd::InitWnd(int wndType, int maxWnd, int titleMode)
{
    // The background is loaded before the first pane is made, because createPane hands it to each
    // pane's surface.
    m_background = QImage(skinPath() + QStringLiteral("/icons/wnd_backgroud.png"));
    m_wndType = wndType;
    m_maxWnd = maxWnd;
    m_titleMode = titleMode;
    // SetShowWndNum returns at once while no page is in use, so page 0 must exist first.
    addPage(0);
    SetShowWndNum(1);

    // The panels are children of the area, and their signals are relayed unchanged through the
    // connects below.
    m_ptzPanel = new CPtzCtrlPanel(this);
    m_colorPanel = new CColorControlWidget(this);
    connect(m_colorPanel, &CColorControlWidget::colorChanged, this, &CVideoWnd::colorChanged);
    connect(m_colorPanel, &CColorControlWidget::colorDefault, this, &CVideoWnd::colorDefault);
    connect(m_colorPanel, &CColorControlWidget::defaultColor, this, &CVideoWnd::defaultColor);
    connect(m_ptzPanel, &CPtzCtrlPanel::ptzContral, this, &CVideoWnd::ptzContral);
    connect(m_ptzPanel, &CPtzCtrlPanel::cruiseControl, this, &CVideoWnd::cruiseControl);
}

void CVideoWnd::addPage(int page)
{
    // Pages below m_pagesInUse are already in the stack, so asking for one of them does nothing.
    if (page < m_pagesInUse)
        return;
    CVideoWindow *p = nullptr;
    // Slots past the in-use count hold pages closed by onCloseTab, which moves them to the end of
    // the list; these are reused before any new page is made.
    if (page < m_pages.size()) {
        p = m_pages.at(page);
    } else {
        p = new CVideoWindow(this);
        p->hide();
        m_pages.append(p);
        ++m_pagesMade;
    }
    m_stack->addWidget(p);
    ++m_pagesInUse;
    if (m_pagesInUse > 1) {
        hide();
        show();
    }
}

void CVideoWnd::createPane()
{
    // Pane numbers come from the running creation count, so they start at 0, follow creation order
    // and are never reused, even after a tab is closed.
    const int index = m_panesMade;
    CVideoWidget *pane = nullptr;
    switch (m_wndType) {
    case VIDEO_WND_LIVE:
    case VIDEO_WND_LIVE_SPARE: {
        auto *live = new CMonitorWidget(this, index, m_titleMode);
        connect(live, &CMonitorWidget::sig_onPtzClicked, this, &CVideoWnd::sig_onPtzClicked);
        // One area-wide signal reaches every live pane at once.
        connect(this, &CVideoWnd::showPtzWidget, live, &CMonitorWidget::onShowPtzWidget);
        connect(live, &CMonitorWidget::sig_onSetRender, this, &CVideoWnd::sig_onSetRender);
        pane = live;
        break;
    }
    case VIDEO_WND_PLAYBACK:
    case VIDEO_WND_DECODER:
    // Playback, decoder and e-map panes share one class and tell themselves apart by the window
    // type passed in.
    case VIDEO_WND_EMAP: pane = new CPlayViewWidget(this, index, m_titleMode, m_wndType); break;
    case VIDEO_WND_TOUR: pane = new CTourViewWidget(this, index, kTourTitleMode, VIDEO_WND_TOUR); break;
    default:
        // Not a window type of the program: live panes keep the area usable.
        pane = new CMonitorWidget(this, index, m_titleMode);
        break;
    }
    pane->surface()->setBackground(&m_background);
    connect(pane, &CVideoWidget::sig_ChangeProtortion, this, &CVideoWnd::slot_OnChangeProtortion);
    connect(pane, &CVideoWidget::sig_ChangeFishMode, this, &CVideoWnd::slot_OnChangeFishMode);
    // New panes take the current proportion setting, so panes made after SetProportionEnabled
    // still match the older ones.
    pane->setProportionEnabled(m_proportionEnabled);
    if (m_dropFilter) {
        pane->setSurfaceAcceptDrops(true);
        pane->installSurfaceEventFilter(m_dropFilter);
    }
    // Each new pane starts hidden in the spare pool. It stays in the handle map for good, whether
    // or not it is in use.
    pane->hide();
    m_handleMap.insert(pane->handle(), pane);
    m_sparePanes.append(pane);
    ++m_panesMade;
}

void CVideoWnd::SetShowWndNum(int n)
{
    // A count n from 0 to kMaxVideoPanes is accepted. Only page 0 is ever filled here.
    if (n < 0 || n > kMaxVideoPanes)
        return;
    if (m_pagesInUse < 1)
        return;
    CVideoWindow *page = m_pages.first();
    // Lowering n takes no panes away: need stays at zero or below, and the page simply shows fewer
    // of them.
    int need = n - page->paneCount();
    if (need > 0) {
        // The cap covers panes in use on all pages. For example, with 4 in use, need 5 and
        // m_maxWnd 8, we get 9 > 8, so the call returns with no change at all, not even to the
        // shown count.
        if (m_panesInUseCount + need > m_maxWnd)
            return;
        // Only the shortfall left after the spares is created. For example, with 4 in use, 6 made
        // (so 2 spare) and need 5: 4 + 5 - 6 = 3 new panes. A zero or negative result creates
        // nothing.
        const int toMake = m_panesInUseCount + need - m_panesMade;
        for (int i = 0; i < toMake; ++i)
            createPane();
        while (need > 0 && !m_sparePanes.isEmpty()) {
            CVideoWidget *pane = m_sparePanes.takeFirst();
            m_panesInUse.append(pane);
            page->addPane(pane);
            ++m_panesInUseCount;
            --need;
        }
    }
    m_shownCount = n;
    page->SetShowWndNum(n);
    page->updateLayout();
}

int CVideoWnd::GetActiveIndex() const
{
    const CVideoWidget *pane = GetWnd(m_activeWnd);
    // The result is the pane's position in the in-use list, not its creation number. It is -1 when
    // no pane is active.
    return pane ? m_panesInUse.indexOf(const_cast<CVideoWidget *>(pane)) : -1;
}

bool CVideoWnd::IsActiveWndPlaying() const
{
    const CVideoWidget *pane = GetWnd(m_activeWnd);
    return pane && pane->isPlaying();
}

CVideoWidget *CVideoWnd::paneByIndex(int index) const
{
    // The index is checked against both the in-use count and the list size.
    if (index < 0 || index >= m_panesInUseCount || index >= m_panesInUse.size())
        return nullptr;
    return m_panesInUse.at(index);
}

void *CVideoWnd::GetWndHandle(int index) const
{
    const CVideoWidget *pane = paneByIndex(index);
    return pane ? pane->handle() : nullptr;
}

int CVideoWnd::GetWndIndex(void *wnd) const
{
    CVideoWidget *pane = GetWnd(wnd);
    return pane ? m_panesInUse.indexOf(pane) : -1;
}

int CVideoWnd::GetPageWndNum(int page) const
{
    if (page < 0 || page >= m_pagesInUse)
        return 0;
    const CVideoWindow *p = m_pages.at(page);
    // With m_allPanes false, this is the count the page shows, not the number of panes it holds.
    return m_allPanes ? p->paneCount() : p->shownCount();
}

bool CVideoWnd::IsChannelPlaying(int deviceId, int channel) const
{
    const int n = GetPageWndNum(m_currentPage);
    // Only the first n in-use panes are checked, where n is the current page's count.
    for (int i = 0; i < n && i < m_panesInUse.size(); ++i) {
        const CVideoWidget *pane = m_panesInUse.at(i);
        const qint32 info = static_cast<qint32>(pane->videoInfo());
        // The video info packs the device id into the low 24 bits and the channel into the bits
        // above them. For example, 0x03000007 means device 7, channel 3.
        if (pane->isPlaying() && (info & 0xFFFFFF) == deviceId && (info >> 24) == channel)
            return true;
    }
    return false;
}

void CVideoWnd::SetWndVideoInfo(void *wnd, long info)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->setVideoInfo(info);
}

long CVideoWnd::GetWndVideoInfo(void *wnd) const
{
    const CVideoWidget *pane = GetWnd(wnd);
    return pane ? pane->videoInfo() : 0;
}

void CVideoWnd::SetWndStatus(void *wnd, int status)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->setWndStatus(status);
}

void CVideoWnd::UpdateWnd(void *wnd)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->updateSurface();
}

void CVideoWnd::ResetWnd(void *wnd)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->emitResetWnd();
}

void CVideoWnd::SetWndTitle(void *wnd, const QString &text)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->setTitleText(text);
}

void CVideoWnd::SetWndText(void *wnd, const QString &text, int keptEnd)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->emitWndMesInfo(WND_MSG_TEXT, keptEnd, text);
}

void CVideoWnd::SetBtnCheck(void *wnd, Btn_Type_EX type, bool checked)
{
    // Only the record and audio buttons can be set this way; any other type is ignored.
    if (type != BTN_RECORD && type != BTN_AUDIO)
        return;
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->emitSetBtnCheck(type, checked);
}

void CVideoWnd::SetWndSound(void *wnd, bool on)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->setSoundOn(on);
}

bool CVideoWnd::IsWndSound(void *wnd) const
{
    const CVideoWidget *pane = GetWnd(wnd);
    return pane && pane->isSoundOn();
}

void CVideoWnd::SetWndZoomMode(void *wnd, int mode)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->setMouseMode(mode);
}

void CVideoWnd::SetFishEyeModes(void *wnd, bool enable, int mode)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->setFishEyeModes(enable, mode);
}

void CVideoWnd::SetProportionEnabled(bool on)
{
    if (on == m_proportionEnabled)
        return;
    // Every pane ever made is updated, spares included. The stored flag then covers panes created
    // later.
    for (CVideoWidget *pane : std::as_const(m_handleMap))
        pane->setProportionEnabled(on);
    m_proportionEnabled = on;
}

void CVideoWnd::SetColorValues(int brightness, int contrast, int saturation, int hue)
{
    if (m_colorPanel)
        m_colorPanel->setColorValues(brightness, contrast, saturation, hue);
}

void CVideoWnd::HideFunction(bool hide)
{
    emit hideFunction(hide);
}

QRect CVideoWnd::GetVideoRect(void *wnd, QPoint &topLeft) const
{
    const CVideoWidget *pane = GetWnd(wnd);
    if (!pane)
        return QRect(0, 0, 0, 0);
    return pane->videoRect(topLeft);
}

QRect CVideoWnd::GetVideoRectByIndex(int index, QPoint &topLeft) const
{
    const CVideoWidget *pane = paneByIndex(index);
    if (!pane)
        return QRect(0, 0, 0, 0);
    return pane->videoRect(topLeft);
}

void CVideoWnd::SetWndDisplayRatio(int index, double ratio)
{
    if (CVideoWidget *pane = paneByIndex(index))
        pane->setDisplayRatio(ratio);
}

bool CVideoWnd::IsBtnChecked(void *wnd, Btn_Type_EX type) const
{
    // qobject_cast gives null for panes that are not play views, so only a play view's play button
    // can report true.
    auto *playView = qobject_cast<CPlayViewWidget *>(GetWnd(wnd));
    return type == BTN_PLAY && playView && playView->playButton() && playView->playButton()->isChecked();
}

void CVideoWnd::SetPtzExtendWidget(QWidget *widget)
{
    if (m_ptzPanel)
        m_ptzPanel->setExtendWidget(widget);
}

void CVideoWnd::TakePtzExtendWidget()
{
    if (m_ptzPanel)
        m_ptzPanel->setExtendWidget(nullptr);
}

bool CVideoWnd::IsWndFloating(void *wnd) const
{
    const CVideoWidget *pane = GetWnd(wnd);
    return pane && pane->isSurfaceFloating();
}

void CVideoWnd::ShowWndPicture(void *wnd, const QString &path)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->surface()->showPicture(path);
}

void CVideoWnd::HideWndPicture(void *wnd)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->surface()->hidePicture();
}

void CVideoWnd::UpdateWndByIndex(int index)
{
    if (CVideoWidget *pane = paneByIndex(index))
        pane->updateSurface();
}

void CVideoWnd::SetWndSpeed(void *wnd, int speed)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->emitWndMesInfo(WND_MSG_SPEED, speed, QString());
}

void CVideoWnd::SetWndSliderPos(void *wnd, int pos)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->emitWndMesInfo(WND_MSG_SLIDER, pos, QString());
}

bool CVideoWnd::ShowWndImageBack(void *wnd, int flag, int value, const QString &first, const QString &second,
                                 const QString &third)
{
    CVideoWidget *pane = GetWnd(wnd);
    return pane && pane->surface()->showImageBack(flag, value, first, second, third);
}

void CVideoWnd::SetActiveWnd(void *wnd, bool notify)
{
    // A null or unknown handle finds no pane and returns, so this call cannot clear the active
    // pane.
    if (wnd == m_activeWnd)
        return;
    CVideoWidget *pane = GetWnd(wnd);
    if (!pane)
        return;
    // The new pane is activated and m_activeWnd is set before any signal goes out, and the old
    // pane is deactivated last. soundWndChanged fires whether or not notify is set; previous is
    // null on the first activation.
    void *previous = m_activeWnd;
    pane->OnActive(true, false);
    m_activeWnd = wnd;
    if (notify) {
        emit sig_activeWnd(wnd);
        emit activeWnd(GetWndIndex(wnd));
    }
    if (CVideoWidget *old = GetWnd(previous))
        old->OnActive(false, false);
    emit soundWndChanged(previous, wnd);
}

void CVideoWnd::SetActiveWnd(void *wnd)
{
    SetActiveWnd(wnd, false);
}

void CVideoWnd::SetActiveWnd(int index)
{
    if (index < 0 || index >= m_panesInUseCount)
        return;
    SetActiveWnd(GetWndHandle(index), false);
}

void CVideoWnd::ActiveNext(bool)
{
    ActiveNext();
}

void CVideoWnd::ActiveNext()
{
    const CVideoWindow *page = m_pages.value(m_currentPage);
    // Cycling is off while the current page shows one pane enlarged.
    if (!page || page->displayMode() == SHOW_MODE_ENLARGED)
        return;
    CVideoWidget *current = GetWnd(m_activeWnd);
    // With nothing active, the first pane in the handle map is used, which is ordered by handle
    // value.
    if (!current && !m_handleMap.isEmpty())
        current = m_handleMap.first();
    if (!current)
        return;
    const int index = m_panesInUse.indexOf(current);
    // The active pane wraps within the shown count. For example, with 4 shown and index 3, the
    // next is 0. A pane missing from the in-use list has index -1 and leads to 0.
    const int next = index + 1 < m_shownCount ? index + 1 : 0;
    SetActiveWnd(GetWndHandle(next), true);
}

void CVideoWnd::onRealResolutionChanged(int index, int width, int height)
{
    // A zero height would divide by zero. A 1920 x 1080 source gives a ratio of about 1.778.
    if (height == 0)
        return;
    if (CVideoWidget *pane = paneByIndex(index))
        pane->setSourceRatio(static_cast<double>(width) / height);
}

void CVideoWnd::onChangeVideoProportion(int index, bool value)
{
    if (CVideoWidget *pane = paneByIndex(index))
        pane->setVideoProportion(value ? 1 : 0);
}

void CVideoWnd::setWndFloating(void *wnd, bool floating)
{
    if (CVideoWidget *pane = GetWnd(wnd))
        pane->setSubFloating(floating);
}

void CVideoWnd::moveAnyBar()
{
    if (CVideoWidget *pane = GetWnd(m_activeWnd))
        pane->moveTitleBar();
}

void CVideoWnd::slot_ColorBtnClicked()
{
    if (m_colorPanel) {
        m_colorPanel->show();
        m_colorPanel->raise();
    }
}

void CVideoWnd::slot_PtzBtnClicked()
{
    if (m_ptzPanel) {
        m_ptzPanel->show();
        m_ptzPanel->raise();
    }
}

// Unlike SetActiveWnd, this sets m_activeWnd before the pane's OnActive call, passes true as
// OnActive's second argument, and always emits both activation signals.
void CVideoWnd::slot_setActiveWnd(void *wnd)
{
    if (wnd == m_activeWnd)
        return;
    CVideoWidget *pane = GetWnd(wnd);
    if (!pane)
        return;
    void *previous = m_activeWnd;
    m_activeWnd = wnd;
    pane->OnActive(true, true);
    if (CVideoWidget *old = GetWnd(previous))
        old->OnActive(false, false);
    emit sig_activeWnd(wnd);
    emit activeWnd(GetWndIndex(wnd));
    emit soundWndChanged(previous, wnd);
}

void CVideoWnd::slot_OnWndBtnClicked(void *wnd, Btn_Type_EX type)
{
    // Sound is toggled before the signal, so receivers already see the new state.
    if (type == BTN_AUDIO)
        if (CVideoWidget *pane = GetWnd(wnd))
            pane->setSoundOn(!pane->isSoundOn());
    emit wndBtnClicked(wnd, type);
}

void CVideoWnd::slot_OnWndBtnClicked(Btn_Type_EX type)
{
    // Buttons that belong to no pane are reported against the active pane.
    emit wndBtnClicked(m_activeWnd, type);
}

void CVideoWnd::slot_dbWndClick(void *wnd)
{
    if (m_currentPage < 0 || m_currentPage >= m_pagesInUse)
        return;
    // The setting is read before the mode changes. Each signal below then carries the page's mode
    // after the change.
    const bool autoStream = autoStreamOn();
    CVideoWindow *page = m_pages.at(m_currentPage);
    page->changeShowMode(wnd);
    if (autoStream)
        emit sig_DoubleClickChangedStreamType(wnd, page->displayMode());
    if (const CVideoWidget *pane = GetWnd(wnd); pane && pane->surfaceKind() == VIDEO_WND_DECODER)
        emit sig_DoubleClickChangedWndType(wnd, page->displayMode());
}

void CVideoWnd::slot_OnRightMouseClick(void *wnd)
{
    emit sig_OnRightMouseClick(wnd);
}

void CVideoWnd::slot_OnChangeProtortion(void *wnd, int index)
{
    CVideoWidget *pane = GetWnd(wnd);
    if (!pane)
        return;
    switch (index) {
    // Entry 0 turns off keeping the source ratio and sets a display ratio of 0. Entry 1 keeps the
    // source ratio and leaves the display ratio as it was. Unknown entries change nothing.
    case 0:
        pane->setKeepSourceRatio(false);
        pane->setDisplayRatio(0);
        break;
    case 1: pane->setKeepSourceRatio(true); break;
    case 2:
        pane->setKeepSourceRatio(false);
        pane->setDisplayRatio(kRatio43);
        break;
    case 3:
        pane->setKeepSourceRatio(false);
        pane->setDisplayRatio(kRatio169);
        break;
    default: break;
    }
}

void CVideoWnd::slot_OnChangeFishMode(void *wnd, int index)
{
    emit sig_ChangeFishMode(wnd, index);
}

void CVideoWnd::slot_SliderMoved(int value)
{
    emit sig_SliderMoved(m_activeWnd, value);
}

void CVideoWnd::onCloseTab()
{
    // Page 0 is never closed.
    if (m_currentPage == 0 || m_currentPage >= m_pagesInUse)
        return;
    CVideoWindow *page = m_pages.at(m_currentPage);
    m_stack->removeWidget(page);
    m_pages.removeAt(m_currentPage);
    // The closed page moves to the end of the list, where addPage finds it and reuses it.
    m_pages.append(page);
    CVideoWidget *first = nullptr;
    while (page->paneCount() > 0) {
        CVideoWidget *pane = page->pane(0);
        page->takeFirstPanes(1, &first);
        m_panesInUse.removeOne(pane);
        --m_panesInUseCount;
        m_sparePanes.append(pane);
        // Panes stay in the handle map and go back to the spare pool. Owners learn about each one
        // through wndClosed with its handle.
        emit wndClosed(pane->handle());
        pane->hide();
    }
    page->hide();
    --m_pagesInUse;
    // For example, with 3 pages in use and page 2 current, the in-use count drops to 2, so the
    // current page becomes min(2, 1) = 1.
    m_currentPage = qMax(0, qMin(m_currentPage, m_pagesInUse - 1));
    // For example, after the close 4 panes are in use and the active index is 3: 3 + 1 >= 4, so no
    // pane stays active.
    if (GetActiveIndex() + 1 >= m_panesInUseCount)
        m_activeWnd = nullptr;
    m_stack->setCurrentIndex(m_currentPage);
}

// Right-clicks on a tab are accepted and ignored.
void CVideoWnd::onRClickedTab(int) {}

void CVideoWnd::keyPressEvent(QKeyEvent *event)
{
    // Accepting the event keeps key presses from reaching the parent widgets.
    event->accept();
}

void CVideoWnd::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}
