/*
 * Shows one live channel in a frameless, always-on-top dialog made of a title bar over a single
 * video pane. The constructor ties play window FirstPlayWindow + n to the pane's surface.
 * playChannel places the frame near a screen point and starts a stream in a play window derived
 * from the active pane. It remembers the device, channel and window so that a later call or a
 * close can stop that stream. Closing from the title bar and pressing Escape both go through
 * onClosed.
 */
#include "emap/cmappreviewframe.h"

#include "bridge/cgloballogic.h"
#include "core/skin.h"
#include "mainwindow/cliveviewparts.h"
#include "mainwindow/cvideoareaport.h"
#include "widgets/cdialogtitle.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kVideoAreaType = 4;
constexpr int kTitleMode = 6;
constexpr int kPaneStatusPlaying = 1;
constexpr QSize kFrameSize(400, 250);

// The frame's place at pos, kept on the screen that holds pos (the primary one when none
// does): an item far off the map's shown part gives a point far away.
QRect frameAt(const QPoint &pos)
{
    // Example: an available area of (0, 0, 1920 x 1080) and pos (1800, 1060) give the corner
    // (1520, 830), which keeps the 400 x 250 frame whole. The 64-bit clamp keeps far points from
    // overflowing. On a screen smaller than the frame, the corner falls to the screen's top left.
    const QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kFrameSize);
    const auto held = [](int at, int first, int last) {
        return int(qMax<qint64>(first, qMin<qint64>(at, last)));
    };
    return QRect(QPoint(held(pos.x(), room.left(), room.right() - kFrameSize.width() + 1),
                        held(pos.y(), room.top(), room.bottom() - kFrameSize.height() + 1)),
                 kFrameSize);
}
} // namespace

CMapPreviewFrame::CMapPreviewFrame(QWidget *parent, int n)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_n(n)
    , m_title(new CDialogTitle(this))
    , m_video(CLiveViewParts::ready() ? CLiveViewParts::videoArea(this) : nullptr)
{
    setObjectName(QStringLiteral("CMapPreviewFrame"));
    // A frame left open never keeps the program running once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(320, 210);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setMaximumSize(screen->size());
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_title->setFixedHeight(30);
    m_title->setSkinPath(skinPath());
    m_title->setTitleColor(skinTitleTextColor());
    m_title->setTitle(tr(""));
    layout->addWidget(m_title, 0, 0, 1, 2);

    // The video pane exists only when the live view parts were ready at construction; without it
    // the frame holds just the title bar.
    if (m_video) {
        m_video->SetDropFilter(this);
        m_video->InitWnd(kVideoAreaType, 1, kTitleMode);
        m_video->SetShowWndNum(1);
        m_video->SetActiveWnd(0);
        m_video->SetTitleOverlay(true);
        // Binds play window FirstPlayWindow + n to pane 0's handle, so frames made with different
        // n use different windows.
        CGlobalLogic::Instance()->createPlayWindow(FirstPlayWindow + m_n, m_video->GetWndHandle(0), 0);
        layout->addWidget(m_video->widget(), 1, 0, 1, 2);
    }
    connect(m_title, &CDialogTitle::closed, this, &CMapPreviewFrame::onClosed);
}

CMapPreviewFrame::~CMapPreviewFrame() = default;

void CMapPreviewFrame::playChannel(long deviceId, QPoint pos, int offset, int channel)
{
    if (deviceId < 0)
        return;
    // A new device or a new channel never shares the play window with the old stream.
    if (m_deviceId > 0 && (deviceId != m_deviceId || channel != m_channel))
        CGlobalLogic::Instance()->stopPreviewByWnd(m_playWindow);
    setGeometry(frameAt(pos));
    // A negative index from the pane lookup counts as pane 0, and with no pane the index is 0.
    // Example: active pane 0 and offset 2 give play window 386.
    const int active = m_video ? qMax(0, m_video->GetWndIndex(m_video->GetActiveWnd())) : 0;
    const int window = FirstPlayWindow + active + offset;
    CGlobalLogic::Instance()->startPreview(deviceId, channel, window, 0);
    if (m_video)
        m_video->SetWndStatus(m_video->GetWndHandleByNo(active + offset), kPaneStatusPlaying);
    m_deviceId = deviceId;
    m_channel = channel;
    m_playWindow = window;
}

void CMapPreviewFrame::onClosed()
{
    // The reset device id makes a second call skip the stop; m_playWindow keeps its value.
    if (m_deviceId > 0 && m_channel >= 0) {
        CGlobalLogic::Instance()->stopPreviewByWnd(m_playWindow);
        m_deviceId = 0;
        m_channel = 0;
    }
    close();
}

void CMapPreviewFrame::reject()
{
    // Stops the stream through onClosed first, then lets the base dialog finish as rejected.
    onClosed();
    QDialog::reject();
}
