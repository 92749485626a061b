/*
 * Shows one page of video panes and ties each pane to a play window of the global logic, with pane
 * index i standing for window number m_firstWndNo + i. Panes are registered with the logic when
 * the split first shows them, and a channel the logic already plays in that window is restored
 * onto the pane. Pane signals become calls on the logic or signals of this widget, mostly after a
 * pane handle is turned into a window number. On live grids the logic calls drawCallback to paint
 * a region frame and rate text over a pane, possibly from another thread. m_regionLock guards the
 * pane rectangles, region rectangles, region flags and rate switch that this drawing shares with
 * the GUI thread.
 */
#include "liveview/cdisplaywidget.h"

#include "bridge/cgloballogic.h"
#include "core/cmainini.h"
#include "liveview/cvideoframe.h"
#include "liveview/cvideownd.h"
#include "liveview/cvideowidget.h"
#include "liveview/qsubwidget.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"
#include "liveview/liveviewlog.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMutexLocker>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace {

constexpr int kTitleMode = 6;
// Each of the four colour values is reset to this when no pane's own values apply.
constexpr int kNeutralColour = 64;
// Window numbers per page: InitWnd gets it as the pane count, and m_firstWndNo / kPagePanes names
// the page for the draw callback, e.g. 128 / 64 gives page 2.
constexpr int kPagePanes = 64;
// Size limit for the embedded video window, and the full-screen size used when no screen is known.
constexpr int kFullScreenLimit = 4096;
// Rate text: one line, 10 pixels a character, 20 pixels high.
constexpr int kRateCharWidth = 10;
constexpr int kRateHeight = 20;

CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}

} // namespace

CDisplayWidget::CDisplayWidget(QWidget *parent, int wndType, int firstWndNo, int wndCount)
    : QWidget(parent)
    , m_videoWnd(nullptr)
    , m_firstWndNo(firstWndNo)
    , m_wndType(wndType)
    , m_parent(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_videoWnd = new CVideoWnd(this);
    layout->addWidget(m_videoWnd);

    m_videoWnd->InitWnd(wndType, kPagePanes, kTitleMode);
    m_videoWnd->installEventFilter(this);
    m_videoWnd->SetShowWndNum(wndCount);
    m_videoWnd->SetActiveWnd(0);
    m_videoWnd->SetProportionEnabled(true);
    m_videoWnd->SetColorValues(kNeutralColour, kNeutralColour, kNeutralColour, kNeutralColour);

    m_registered = 0;
    // Registers only as many panes as both exist and are asked for, refreshing their record
    // buttons from the logic.
    registerPanes(m_videoWnd->GetUsedWndCount() < wndCount ? m_videoWnd->GetUsedWndCount() : wndCount, true);
    m_wndType = wndType;

    connect(this, &CDisplayWidget::changeWindowMode, this, &CDisplayWidget::setWindowMode);
    connect(m_videoWnd, &CVideoWnd::activeWnd, this, &CDisplayWidget::activeWnd);
    // Connected in this order, so listeners of this widget's activeWnd hear it before onActiveWnd
    // updates colours and record state.
    connect(m_videoWnd, &CVideoWnd::activeWnd, this, &CDisplayWidget::onActiveWnd);
    connect(m_videoWnd, &CVideoWnd::wndBtnClicked, this, &CDisplayWidget::onVideoOpration);
    connect(m_videoWnd, &CVideoWnd::ptzContral, this, &CDisplayWidget::ptzControl);
    connect(m_videoWnd, &CVideoWnd::cruiseControl, this, &CDisplayWidget::cruiseControl);
    // These relays let a caller emit with a window number; the slots turn it into a pane index.
    connect(this, &CDisplayWidget::changeRealResolution, this, &CDisplayWidget::relayResolution);
    connect(this, &CDisplayWidget::videoProportionChanged, this, &CDisplayWidget::relayProportion);
    connect(m_videoWnd, &CVideoWnd::colorChanged, this, &CDisplayWidget::onColorChanged);
    connect(m_videoWnd, &CVideoWnd::soundWndChanged, this, &CDisplayWidget::onSoundWndChanged);
    connect(m_videoWnd, &CVideoWnd::sig_OnRightMouseClick, this, &CDisplayWidget::onMouseRightClicked);
    connect(m_videoWnd, &CVideoWnd::sig_RectanglePoint, this, &CDisplayWidget::slot_RectanglePoint);
    connect(m_videoWnd, &CVideoWnd::sig_SelectRegion, this, &CDisplayWidget::slot_SelectRegion);
    connect(m_videoWnd, &CVideoWnd::sig_onPtzClicked, this, &CDisplayWidget::slot_PtzClicked);
    connect(m_videoWnd, &CVideoWnd::sig_onSetRender, this, &CDisplayWidget::onSetRender);
    connect(m_videoWnd, &CVideoWnd::sig_ChangeFishMode, this, &CDisplayWidget::OnChangeFishMode);
    connect(this, &CDisplayWidget::showPtzWidget, m_videoWnd, &CVideoWnd::showPtzWidget);
    connect(m_videoWnd, &CVideoWnd::sig_DoubleClickChangedStreamType, this,
            &CDisplayWidget::onDoubleClickChangedStreamType);

    if (isLiveGrid()) {
        m_showBitRate = CMainIni::getGuiShowBitRate();
        // The user pointer is this widget, which drawCallback casts back; the destructor registers
        // null for the same page.
        logic()->registerAllCallback(0, &CDisplayWidget::drawCallback, this, m_firstWndNo / kPagePanes);
        m_regionPen = QPen(QColor(0, 255, 0), 2, Qt::SolidLine);
    }
}

CDisplayWidget::~CDisplayWidget()
{
    // A later paint must never reach a freed grid.
    if (isLiveGrid())
        if (CGlobalLogic *l = CGlobalLogic::existingInstance())
            l->registerAllCallback(0, nullptr, nullptr, m_firstWndNo / kPagePanes);
}

// Registers each pane from m_registered up to upTo once. It installs this filter on the pane's
// frame so later moves and resizes republish its rectangle, publishes it now, and creates the
// logic's play window, passing 1 as the last argument on playback grids. It stops at the first
// index that has no pane and leaves m_registered there, so a later call retries that index.
void CDisplayWidget::registerPanes(int upTo, bool refreshRecord)
{
    CGlobalLogic *l = logic();
    while (m_registered < upTo) {
        const int index = m_registered;
        const int wndNo = m_firstWndNo + index;
        CVideoWidget *pane = m_videoWnd->GetWnd(m_videoWnd->GetWndHandle(index));
        if (!pane)
            break;
        pane->surfaceFrame()->installEventFilter(this);
        publishVideoRect(index);
        l->createPlayWindow(wndNo, pane->handle(), m_wndType == VIDEO_WND_PLAYBACK ? 1 : 0);
        long deviceId = 0;
        int channel = 0;
        if (l->getWndChannelInfo(wndNo, &deviceId, &channel) > 0) {
            // Packs the channel above bit 24 and the device id below it, e.g. channel 2 of device
            // 5 gives 0x02000005.
            onOpenVideo(wndNo, static_cast<long>(static_cast<qint32>((channel << 24) | deviceId)));
            if (refreshRecord)
                setRecordChecked(index, l->isRecording(wndNo));
        }
        ++m_registered;
    }
}

void CDisplayWidget::publishVideoRect(int index)
{
    // The rectangle array holds kMaxVideoPanes entries, and other indexes are ignored.
    if (index < 0 || index >= kMaxVideoPanes)
        return;
    QPoint origin;
    const QRect rect = m_videoWnd->GetVideoRectByIndex(index, origin);
    // The rectangle is computed outside the lock and only the store is guarded, because
    // drawPaneOverlay reads it under the same lock.
    QMutexLocker lock(&m_regionLock);
    m_videoRects[size_t(index)] = rect;
}

int CDisplayWidget::paneIndexOf(int wndNo) const
{
    // E.g. window 70 on a page starting at 64 is pane 6; the result is -1 when that is not a used
    // pane.
    const int index = wndNo - m_firstWndNo;
    if (index < 0 || index >= m_videoWnd->GetUsedWndCount())
        return -1;
    return index;
}

void CDisplayWidget::setWindowMode(int n)
{
    if (n < 0 || n > kMaxVideoPanes)
        return;
    CGlobalLogic *l = logic();
    // Passes the shown window numbers with 1 first, then the rest of the page with 0.
    l->setPlayRenderStatus(m_firstWndNo, m_firstWndNo + n, 1);
    l->setPlayRenderStatus(m_firstWndNo + n, m_firstWndNo + kPagePanes, 0);
    m_videoWnd->SetShowWndNum(n);
    // Panes revealed by a larger split are registered here without touching their record buttons.
    registerPanes(qMin(n, m_videoWnd->GetUsedWndCount()), false);
    // A split that hides the active pane hands the activation to the first pane, so that the
    // next channel opened plays where it can be seen.
    const int shown = getWindowMode();
    if (shown > 0 && m_videoWnd->GetActiveIndex() >= shown)
        m_videoWnd->SetActiveWnd(m_videoWnd->GetWndHandle(0), true);
}

int CDisplayWidget::getWindowMode() const
{
    return m_videoWnd->GetPageWndNum(0);
}

void CDisplayWidget::onOpenVideo(int wndNo, long info)
{
    void *h = m_videoWnd->GetWndHandle(wndNo - m_firstWndNo);
    // Stops on a missing handle or a window outside the used panes; the pane is reset before the
    // packed channel info is stored.
    if (!h || paneIndexOf(wndNo) < 0)
        return;
    m_videoWnd->SetWndStatus(h, WND_STATUS_PLAYING);
    m_videoWnd->ResetWnd(h);
    m_videoWnd->SetWndVideoInfo(h, info);
}

void CDisplayWidget::onCloseVideo(int wndNo)
{
    if (paneIndexOf(wndNo) < 0)
        return;
    void *h = m_videoWnd->GetWndHandle(wndNo - m_firstWndNo);
    // Returns the pane to idle with no title, zero info and its sound flag cleared.
    m_videoWnd->SetWndStatus(h, WND_STATUS_IDLE);
    m_videoWnd->UpdateWnd(h);
    m_videoWnd->SetWndTitle(h, QString());
    m_videoWnd->ResetWnd(h);
    m_videoWnd->SetWndVideoInfo(h, 0);
    // Only the active pane's values stand in the colour panel.
    if (h == m_videoWnd->GetActiveWnd())
        m_videoWnd->SetColorValues(kNeutralColour, kNeutralColour, kNeutralColour, kNeutralColour);
    m_videoWnd->SetWndSound(h, false);
}

void CDisplayWidget::onActiveWnd(int index)
{
    // These neutral defaults stay in the panel wherever getColorInfo does not overwrite them.
    int32_t colour[4] = {kNeutralColour, kNeutralColour, kNeutralColour, kNeutralColour};
    CGlobalLogic *l = logic();
    l->getColorInfo(m_firstWndNo + index, colour);
    m_videoWnd->SetColorValues(colour[0], colour[1], colour[2], colour[3]);
    m_videoWnd->SetBtnCheck(m_videoWnd->GetWndHandleByNo(index), BTN_RECORD,
                            l->isRecording(m_firstWndNo + index));
    m_videoWnd->SetActiveWnd(index);
}

void CDisplayWidget::closeAllVideo()
{
    // Only asks the logic to stop preview for each used pane; the panes are not changed here.
    const QMap<void *, CVideoWidget *> panes = m_videoWnd->GetUsedWnds();
    for (const CVideoWidget *pane : panes)
        logic()->stopPreviewByWnd(m_firstWndNo + pane->index());
}

bool CDisplayWidget::isChannelPlaying(long deviceId, int channel) const
{
    // The device id is narrowed to int for the pane query.
    return m_videoWnd->IsChannelPlaying(static_cast<int>(deviceId), channel);
}

bool CDisplayWidget::isActiveWndPlaying() const
{
    return m_videoWnd->IsActiveWndPlaying();
}

void CDisplayWidget::activeNext(bool)
{
    m_videoWnd->ActiveNext();
}

void CDisplayWidget::setRegionRect(int wndNo, int x, int y, int w, int h)
{
    // Region flags exist only for window numbers below kLiveWindows; other numbers are ignored.
    if (wndNo < 0 || wndNo >= kLiveWindows)
        return;
    QMutexLocker lock(&m_regionLock);
    // A zero width or height only clears the flag; the stored rectangle stays in m_regions but is
    // no longer drawn.
    if (w == 0 || h == 0) {
        m_regionFlags[size_t(wndNo)] = 0;
        return;
    }
    m_regions.insert(wndNo, RegionRect{x, y, w, h});
    m_regionFlags[size_t(wndNo)] = 1;
}

bool CDisplayWidget::hasRegion(int wndNo) const
{
    if (wndNo < 0 || wndNo >= kLiveWindows)
        return false;
    QMutexLocker lock(&m_regionLock);
    // A region counts only with both its flag set and a stored rectangle.
    return m_regionFlags[size_t(wndNo)] && m_regions.contains(wndNo);
}

void CDisplayWidget::clearAllRegionFlags()
{
    QMutexLocker lock(&m_regionLock);
    m_regionFlags.fill(0);
}

long CDisplayWidget::getPaneVideoInfo(int index) const
{
    return m_videoWnd->GetWndVideoInfo(m_videoWnd->GetWndHandle(index));
}

void CDisplayWidget::setRecordChecked(int index, bool on)
{
    m_videoWnd->SetBtnCheck(m_videoWnd->GetWndHandle(index), BTN_RECORD, on);
}

void CDisplayWidget::setActiveWndNo(int wndNo)
{
    m_videoWnd->SetActiveWnd(wndNo - m_firstWndNo);
}

// Static entry point for the logic. user is the widget registered in the constructor, and a null
// user draws nothing and returns 0.
int CDisplayWidget::drawCallback(int wndNo, QPainter *painter, void *nativeWindow, int width, int height,
                                 int frameRate, int bitRate, void *user)
{
    if (!user)
        return 0;
    return static_cast<CDisplayWidget *>(user)->drawPaneOverlay(wndNo, painter, nativeWindow, width, height,
                                                                frameRate, bitRate);
}

// The bit rate is read as unsigned, divided by 1024 and shown with three significant digits, so 25
// and 1536 give Frame Rate:25FPS,Bit Rate:1.5Mb/s before translation.
QString CDisplayWidget::rateText(int frameRate, int bitRate)
{
    return QStringLiteral("%1:%2FPS,%3:%4Mb/s")
        .arg(tr("Frame Rate"))
        .arg(frameRate)
        .arg(tr("Bit Rate"))
        .arg(QString::number(static_cast<double>(static_cast<unsigned int>(bitRate)) / 1024, 'g', 3));
}

int CDisplayWidget::drawPaneOverlay(int wndNo, QPainter *painter, void *, int width, int height,
                                    int frameRate, int bitRate)
{
    // Returns 0 without drawing for a bad call, a window outside this page's array, or a pane
    // whose rectangle has not been published yet.
    if (wndNo < 0 || !painter || width < 1 || height < 1)
        return 0;
    const int index = wndNo - m_firstWndNo;
    if (index < 0 || index >= kMaxVideoPanes)
        return 0;
    // The switch is read from the settings only in the grid's own thread.
    if (QThread::currentThread() == thread()) {
        const bool show = CMainIni::getGuiShowBitRate();
        QMutexLocker lock(&m_regionLock);
        m_showBitRate = show;
    }
    QRect video;
    bool region = false;
    RegionRect r{0, 0, 0, 0};
    bool showRate = false;
    {
        QMutexLocker lock(&m_regionLock);
        video = m_videoRects[size_t(index)];
        if (wndNo < kLiveWindows && m_regionFlags[size_t(wndNo)]) {
            const auto it = m_regions.constFind(wndNo);
            if (it != m_regions.constEnd()) {
                r = it.value();
                region = true;
            }
        }
        showRate = m_showBitRate;
    }
    if (video.width() == 0 || video.height() == 0)
        return 0;
    // Region corners are stored in a 0..kRegionScale space and scaled by the pane's video size,
    // e.g. x = kRegionScale / 4 on an 800-pixel-wide video lands at 200.
    if (region) {
        const double sx = video.width() / double(kRegionScale);
        const double sy = video.height() / double(kRegionScale);
        const QPoint a(static_cast<int>(sx * r.x), static_cast<int>(sy * r.y));
        const QPoint b(static_cast<int>(sx * (r.x + r.width)), static_cast<int>(sy * (r.y + r.height)));
        painter->setPen(m_regionPen);
        // Five points with the first one repeated close the rectangle as a single polyline.
        const QPoint corners[5] = {a, QPoint(a.x(), b.y()), b, QPoint(b.x(), a.y()), a};
        painter->drawPolyline(corners, 5);
    }
    if (showRate && isLiveGrid()) {
        const QString text = rateText(frameRate, bitRate);
        if (!text.isEmpty()) {
            painter->setBackgroundMode(Qt::TransparentMode);
            painter->setPen(QColor(0, 255, 0));
            // The box is sized at 10 pixels per character and placed in the painter's top-left
            // corner.
            painter->drawText(QRect(0, 0, kRateCharWidth * static_cast<int>(text.size()), kRateHeight),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
    }
    return 1;
}

// Turns a selection in frame pixels into region units, accepting corners in either order. With no
// zoom it scales into 0..kRegionScale. With a zoom rectangle, already in region units, it maps
// into that rectangle, so zooms nest. Example: zoom left 100 and width 400, frame width 800,
// selection x 200 and width 400 give left = 100 + 200*400/800 = 200 and right = 200 + 400*400/800
// = 400. A bad frame size or an empty result gives the full range.
QRect CDisplayWidget::selectionRegion(QPoint p1, QPoint p2, int rw, int rh, const QRect &zoom)
{
    QRect s(p1, p2);
    int sl = s.left(), sr = s.right(), st = s.top(), sb = s.bottom();
    if (sr < sl)
        std::swap(sl, sr);
    if (sb < st)
        std::swap(st, sb);
    // 64-bit values keep the products below from overflowing int.
    const qint64 sw = sr - sl + 1;
    const qint64 sh = sb - st + 1;
    const qint64 zw = zoom.isNull() ? 0 : zoom.width();
    const qint64 zh = zoom.isNull() ? 0 : zoom.height();
    qint64 left, right, top, bottom;
    if (rw <= 0 || rh <= 0)
        return QRect(QPoint(0, 0), QPoint(kRegionScale, kRegionScale));
    if (zw != 0 && zh != 0) {
        left = zoom.left() + sl * zw / rw;
        right = left + zw * sw / rw;
        top = zoom.top() + st * zh / rh;
        bottom = top + zh * sh / rh;
    } else {
        left = sl * qint64(kRegionScale) / rw;
        right = sr * qint64(kRegionScale) / rw;
        top = st * qint64(kRegionScale) / rh;
        bottom = sb * qint64(kRegionScale) / rh;
    }
    if (left >= right || top >= bottom)
        return QRect(QPoint(0, 0), QPoint(kRegionScale, kRegionScale));
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

void CDisplayWidget::slot_SelectRegion(void *wnd, QPoint p1, QPoint p2, int width, int height)
{
    CVideoWidget *pane = m_videoWnd->GetWnd(wnd);
    if (!pane)
        return;
    const int wndNo = m_firstWndNo + pane->index();
    // The frame through the area's own handle map.
    const QRect frame = pane->surfaceFrame()->rect();
    const QRect region = selectionRegion(p1, p2, frame.width(), frame.height(), pane->zoomRect());
    // Sent as left, top, right, bottom with the signal's width and height. On success the region
    // becomes the pane's zoom, so the next selection nests inside it.
    const int r = logic()->displayRegion(wndNo, region.left(), region.top(), region.right(), region.bottom(),
                                         width, height, true);
    if (r >= 0)
        pane->setZoomRect(region);
}

void CDisplayWidget::slot_RectanglePoint(void *wnd, QPoint p1, QPoint p2)
{
    CVideoWidget *pane = m_videoWnd->GetWnd(wnd);
    if (!pane)
        return;
    // Only draws the rubber band on the pane's frame while dragging; nothing goes to the logic.
    static_cast<CVideoFrame *>(pane->surfaceFrame())->setRubberBand(p1, p2);
}

void CDisplayWidget::onVideoOpration(void *wnd, Btn_Type_EX type)
{
    const int index = m_videoWnd->GetWndIndex(wnd);
    if (index < 0)
        return;
    const int wndNo = m_firstWndNo + index;
    CGlobalLogic *l = logic();
    switch (type) {
    case BTN_STOP:
        emit stopVideo(wndNo);
        // Clearing the flag stops the region frame from being drawn over this window.
        if (wndNo < kLiveWindows) {
            QMutexLocker lock(&m_regionLock);
            m_regionFlags[size_t(wndNo)] = 0;
        }
        break;
    case BTN_RECORD: {
        PYX_RecordSettingsInfo settings;
        l->getRecordSettings(&settings);
        // With no record path set, the user is asked; answer 0 is Yes and opens the record
        // settings page. The button is unchecked either way, and switchRecord is called afterwards
        // in both cases.
        if (settings.recordPaths.empty()) {
            const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                                     tr("No disk has been set yet, go to set?"), tr("Yes"),
                                                     tr("No"), QString(), 0, -1, false);
            if (answer == 0)
                emit gotoFunctionWidget(kRecordSettingsPage);
            m_videoWnd->SetBtnCheck(wnd, BTN_RECORD, false);
        }
        l->switchRecord(wndNo);
        break;
    }
    case BTN_CAPTURE: l->captureByWnd(wndNo, 0, nullptr); break;
    case BTN_AUDIO: l->switchSound(wndNo); break;
    default: break;
    }
}

void CDisplayWidget::onColorChanged(int brightness, int contrast, int saturation, int hue)
{
    // Colours apply to the active pane, and with no active pane the change is dropped.
    const int index = m_videoWnd->GetWndIndex(m_videoWnd->GetActiveWnd());
    if (index < 0)
        return;
    int32_t colour[4] = {brightness, contrast, saturation, hue};
    logic()->setColorInfo(m_firstWndNo + index, colour);
}

void CDisplayWidget::onSoundWndChanged(void *previous, void *current)
{
    CGlobalLogic *l = logic();
    // The previous pane's sound is closed and the current pane's opened, each only if that pane is
    // flagged for sound.
    if (m_videoWnd->IsWndSound(previous))
        l->closeSound(m_firstWndNo + m_videoWnd->GetWndIndex(previous));
    if (m_videoWnd->IsWndSound(current))
        l->openSound(m_firstWndNo + m_videoWnd->GetWndIndex(current));
}

QMenu *CDisplayWidget::buildContextMenu(void *wnd)
{
    const CVideoWidget *pane = m_videoWnd->GetWnd(wnd);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PaneMenu"));
    const QMap<void *, CVideoWidget *> panes = m_videoWnd->GetUsedWnds();
    // Close All appears only on live grids with a playing pane, Close Video and Digital Zoom only
    // for a playing clicked pane, and Audio only on the page starting at kPlaybackFirstWnd, so the
    // menu may be empty.
    const bool anyPlaying =
        std::any_of(panes.cbegin(), panes.cend(), [](const CVideoWidget *p) { return p->isPlaying(); });
    if (isLiveGrid() && anyPlaying)
        menu->addAction(tr("Close All Video"))->setData(MenuCloseAll);
    if (pane && pane->isPlaying()) {
        menu->addAction(tr("Close Video"))->setData(MenuCloseVideo);
        QAction *zoom = menu->addAction(tr("Digital Zoom"));
        zoom->setData(MenuDigitalZoom);
        zoom->setCheckable(true);
        zoom->setChecked(pane->isZoomMode());
        if (m_firstWndNo == kPlaybackFirstWnd) {
            QAction *audio = menu->addAction(tr("Audio"));
            audio->setData(MenuAudio);
            audio->setCheckable(true);
            audio->setChecked(pane->isSoundOn());
        }
    }
    // Each action carries its menu id as data, and onMenuTriggered switches on that id.
    connect(menu, &QMenu::triggered, this, &CDisplayWidget::onMenuTriggered);
    return menu;
}

void CDisplayWidget::onMouseRightClicked(void *wnd)
{
    QMenu *menu = buildContextMenu(wnd);
    // An empty menu is not shown. exec blocks, so triggered is handled before deleteLater queues
    // the menu for deletion.
    if (!menu->isEmpty())
        menu->exec(QCursor::pos());
    menu->deleteLater();
}

void CDisplayWidget::onMenuTriggered(QAction *action)
{
    if (!action)
        return;
    // The handlers act on the active pane, not on the pane the menu was built for.
    void *active = m_videoWnd->GetActiveWnd();
    const int index = m_videoWnd->GetActiveIndex();
    CGlobalLogic *l = logic();
    switch (action->data().toInt()) {
    case MenuCloseVideo:
        // Live grids stop the active window in the logic; other grids leave stopping to whatever
        // handles stop().
        if (isLiveGrid()) {
            if (index >= 0)
                l->stopPreviewByWnd(m_firstWndNo + index);
        } else {
            emit stop();
        }
        break;
    case MenuCloseAll:
        closeAllVideo();
        clearAllRegionFlags();
        break;
    case MenuDigitalZoom:
        // Unchecking zoom resets the logic's display region to the full 0..kRegionScale range and
        // drops the stored zoom, so the next selection starts from the whole frame.
        m_videoWnd->SetWndZoomMode(active, action->isChecked() ? MOUSE_MODE_ZOOM : MOUSE_MODE_NONE);
        if (!action->isChecked() && index >= 0) {
            l->displayRegion(m_firstWndNo + index, 0, 0, kRegionScale, kRegionScale, 0, 0, false);
            if (CVideoWidget *pane = m_videoWnd->GetWnd(active))
                pane->setZoomRect(QRect());
        }
        break;
    case MenuAudio:
        if (CVideoWidget *pane = m_videoWnd->GetWnd(active)) {
            pane->setSoundOn(action->isChecked());
            if (action->isChecked())
                l->openSound(m_firstWndNo + index);
            else
                l->closeSound(m_firstWndNo + index);
        }
        break;
    default: break;
    }
}

void CDisplayWidget::onShowFullScreen(bool on)
{
    if (on) {
        // Takes the parent's screen when there is a parent; with no screen at all the window takes
        // a 4096 square at the origin.
        QScreen *screen = m_parent ? m_parent->screen() : this->screen();
        const QRect geometry = screen ? screen->geometry() : QRect(0, 0, kFullScreenLimit, kFullScreenLimit);
        // New flags make the video window a top-level window that stays on top. The else branch
        // embeds it again and must call show, because changing window flags hides a widget.
        m_videoWnd->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        m_videoWnd->setMaximumSize(geometry.size());
        m_videoWnd->move(geometry.topLeft());
        m_videoWnd->showMaximized();
        m_videoWnd->raise();
        m_videoWnd->activateWindow();
        m_videoWnd->setFocus();
        FancyMessageBox::showMessage(tr("Press the key 'ESC' to exit the full screen"));
    } else {
        m_videoWnd->setWindowFlags(Qt::Widget);
        m_videoWnd->setMaximumSize(kFullScreenLimit, kFullScreenLimit);
        m_videoWnd->show();
    }
}

bool CDisplayWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Escape on the maximized video window leaves full screen and then emits setWndModeNum.
    if (watched == m_videoWnd && event->type() == QEvent::KeyPress && m_videoWnd->isMaximized()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        onShowFullScreen(false);
        emit setWndModeNum();
    } else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched != m_videoWnd) {
        // A video frame moved or changed size: publish its rectangle for the drawing callback.
        if (auto *frame = qobject_cast<QWidget *>(watched))
            if (auto *surface = qobject_cast<QSubWidget *>(frame->parentWidget()))
                publishVideoRect(surface->paneIndex());
    }
    // Nothing is consumed here; every event goes on to the base class filter.
    return QWidget::eventFilter(watched, event);
}

void CDisplayWidget::slot_PtzClicked()
{
    // A nonzero result for the PTZ right shows the PTZ widget; zero shows a No Power prompt.
    if (logic()->getUserPower(kPtzRight) != 0)
        emit showPtzWidget(true);
    else
        FancyMessageBox::showMessage(tr("No Power!"));
}

void CDisplayWidget::OnChangeFishMode(void *wnd, int mode)
{
    const int index = m_videoWnd->GetWndIndex(wnd);
    if (index < 0)
        return;
    emit changeFishMode(m_firstWndNo + index, mode);
}

void CDisplayWidget::onSetRender(int wndNo, bool on)
{
    logic()->setPlayRenderStatus(wndNo, -1, on ? 1 : 0);
}

void CDisplayWidget::onDoubleClickChangedStreamType(void *wnd, int mode)
{
    const int index = m_videoWnd->GetWndIndex(wnd);
    if (index < 0)
        return;
    const int wndNo = m_firstWndNo + index;
    // Single or enlarged show mode picks stream 0, and any other mode stream 1. Device and channel
    // stay 0 when the logic reports no channel for the window.
    const int stream = (mode == SHOW_MODE_SINGLE || mode == SHOW_MODE_ENLARGED) ? 0 : 1;
    long deviceId = 0;
    int channel = 0;
    logic()->getWndChannelInfo(wndNo, &deviceId, &channel);
    qCDebug(lcLiveView) << "nWndNo" << wndNo << "lDeviceID" << deviceId << "nChannel" << channel;
    emit changeStream(deviceId, channel, stream, 1);
}

void CDisplayWidget::hideFunctionTool(bool hide)
{
    m_videoWnd->HideFunction(hide);
    // Every one of the page's 64 handles, playing or not, is set to no-title playing when hiding
    // or to idle when showing.
    for (int i = 0; i < kPagePanes; ++i)
        m_videoWnd->SetWndStatus(m_videoWnd->GetWndHandle(i),
                                 hide ? WND_STATUS_PLAYING_NO_TITLE : WND_STATUS_IDLE);
}

void CDisplayWidget::relayResolution(int wndNo, int width, int height)
{
    // Window numbers outside this page's used panes are dropped.
    const int index = paneIndexOf(wndNo);
    if (index >= 0)
        m_videoWnd->onRealResolutionChanged(index, width, height);
}

void CDisplayWidget::relayProportion(int wndNo, bool on)
{
    const int index = paneIndexOf(wndNo);
    if (index >= 0)
        m_videoWnd->onChangeVideoProportion(index, on);
}
