/*
 * Implements one live-view pane. The pane is a surface that holds a native video frame the video
 * library draws into, a title band, a small overlay frame and, for fish-eye lenses, a VR button
 * with its tool strip. The frame's window status decides whether the pane counts as playing, and
 * that gates the title band, the background picture and the small frame. Mouse input becomes
 * signals according to the mode: PTZ start and stop commands, a rubber-band region, or VR press,
 * drag, release and wheel events. Points pass through toFrame, so region and VR coordinates are
 * relative to the video frame. fitVideoFrame runs on each resize and ratio change to letterbox the
 * frame below the title, and that move repositions the VR tools.
 */
#include "liveview/qsubwidget.h"

#include "core/skin.h"
#include "liveview/cvideoframe.h"
#include "liveview/cvrtoolwidget.h"
#include "liveview/videowndtypes.h"
#include "widgets/captionfit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

// Period of the timer that reports the growing rubber band while the left button is held.
constexpr int kZoomTimerMs = 10;
// A drag shorter than this in both x and y is not treated as a region.
constexpr int kMinSelection = 5;
// Below this video-frame width the VR button shrinks to 10 px and the tool strip goes compact.
constexpr int kVrCompactWidth = 240;
// The pane text: a point of its size for every 25 px of pane width; one that does not fit
// shrinks, not below 7 points, before it is cut; kept clear of the pane's sides.
constexpr int kTextWidthPerPoint = 25;
constexpr int kLeastTextPoints = 7;
constexpr int kTextMargin = 4;

// Cursor picture of each PTZ direction code 0 to 8.
const char *const kDirectionCursors[] = {
    ":/resources/images/ptzcenter.png",   ":/resources/images/ptzup.png",
    ":/resources/images/ptzdown.png",     ":/resources/images/ptzleft.png",
    ":/resources/images/ptzright.png",    ":/resources/images/ptzleftup.png",
    ":/resources/images/ptzleftdown.png", ":/resources/images/ptzrightup.png",
    ":/resources/images/ptzrightdown.png"};

// Sector codes by quadrant (dx > 0 / dy > 0) and class 1, 0, -1.
struct SectorRow
{
    bool right;
    bool down;
    // The three codes are indexed by the class that ptzSector computes: 0 near horizontal, 1
    // diagonal, 2 near vertical. right means dx > 0, and down means dy > 0 (screen y grows
    // downward).
    int codes[3];
};
const SectorRow kSectors[] = {
    {true, true, {4, 8, 2}},
    {false, true, {3, 6, 2}},
    {false, false, {3, 5, 1}},
    {true, false, {4, 7, 1}},
};

} // namespace

QSubWidget::QSubWidget(QWidget *pane, int paneIndex)
    : QFrame(pane)
    , m_paneIndex(paneIndex)
{
    setObjectName(QStringLiteral("QSubWidget"));
    // This is an application-wide attribute. Without it, giving the video frame a native window
    // would also make its sibling widgets native.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);

    m_videoFrame = new CVideoFrame(this, CVideoFrame::VideoKind);
    m_videoFrame->setMouseTracking(true);
    m_videoFrame->installEventFilter(this);
    m_videoFrame->setSizePolicy(QSizePolicy::Expanding, m_videoFrame->sizePolicy().verticalPolicy());
    // Only the video frame becomes a native window: the library draws into it.
    m_videoFrame->setAttribute(Qt::WA_DontCreateNativeAncestors);
    m_videoFrame->setAttribute(Qt::WA_NativeWindow);
    // Calling winId() creates the native window now. The handle is what sig_selectRegion and
    // sig_RectanglePoint carry.
    m_videoHandle = reinterpret_cast<void *>(m_videoFrame->winId());

    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    connect(&m_autoHideTimer, &QTimer::timeout, this, &QSubWidget::onTimeOut);

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("SubWidgetTitleBar"));
    m_titleBar->hide();
    m_titleBar->setFixedHeight(kTitleHeight);
    m_titleBar->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_titleBar->setCursor(Qt::ArrowCursor);
    m_titleBar->setStyleSheet(QStringLiteral("QToolButton{background:transparent;}"));
    m_titleBar->move(2, 1);
    // The frame starts below the title band. fitVideoFrame recomputes this origin.
    m_videoOrigin = QPoint(0, kTitleHeight);

    connect(m_videoFrame, &CVideoFrame::setWndStatus, this, &QSubWidget::SetWndStatus);
    connect(m_videoFrame, &CVideoFrame::sig_setVRFishType, this, &QSubWidget::onSetVRFishType);
    // These are signal-to-signal connections, so VR mount and shape choices and mouse events pass
    // straight on to the video frame.
    connect(this, &QSubWidget::sig_setVRMountAndShapeType, m_videoFrame,
            &CVideoFrame::sig_setVRMountAndShapeType);
    connect(this, &QSubWidget::sig_vrMouseEventType, m_videoFrame, &CVideoFrame::sig_vrMouseEventType);

    // The small frame starts hidden at 20 by 20. resizeEvent later sizes it to a third of the
    // pane, and showImageBack shows it only while playing.
    m_smallFrame = new CVideoFrame(this, CVideoFrame::SmallKind);
    m_smallFrame->setFixedSize(20, 20);
    m_smallFrame->move(0, kTitleHeight);
    m_smallFrame->setWindowOpacity(0.7);
    m_smallFrame->hide();
}

QSubWidget::~QSubWidget()
{
    // Only the picture is a plain allocation. The frames, the title bar and the VR widgets are
    // children, which Qt deletes with the pane.
    delete m_picture;
}

void QSubWidget::setMouseMode(int mode)
{
    // PTZ mode and zoom mode exclude each other. Any mode other than NONE and PTZ turns on zoom
    // mode.
    m_ptzMode = mode == MOUSE_MODE_PTZ;
    m_zoomMode = mode != MOUSE_MODE_NONE && mode != MOUSE_MODE_PTZ;
}

void QSubWidget::setProportionEnabled(bool on)
{
    // Returning early avoids relayout of the frame when nothing changes.
    if (on == m_proportionEnabled)
        return;
    m_proportionEnabled = on;
    fitVideoFrame();
}

void QSubWidget::setDisplayRatio(double ratio)
{
    m_displayRatio = ratio;
    fitVideoFrame();
}

void QSubWidget::setKeepSourceRatio(bool on)
{
    m_keepSourceRatio = on;
    // Turning this off leaves the current display ratio in place; only turning it on copies the
    // source ratio.
    if (on) {
        m_displayRatio = m_sourceRatio;
        fitVideoFrame();
    }
}

void QSubWidget::setSourceRatio(double ratio)
{
    // The display ratio follows the new source ratio only while keeping it is on. The source ratio
    // is always stored so a later setKeepSourceRatio(true) can use it.
    if (m_keepSourceRatio) {
        m_displayRatio = ratio;
        fitVideoFrame();
    }
    m_sourceRatio = ratio;
}

void QSubWidget::setWndText(const QString &text, int keptEnd)
{
    m_text = text;
    m_keptEnd = keptEnd;
    fitText();
    update();
}

void QSubWidget::fitText()
{
    // A size that follows the pane's width, smaller where the text needs it; a text that even
    // the smallest size cannot hold whole names itself whole in the tooltip.
    QFont font = this->font();
    // For example, a 300 px wide pane asks for 12 points. Below 25 px the result is 0, and the
    // widget's own point size is kept.
    const int points = width() / kTextWidthPerPoint;
    if (points > 0)
        font.setPointSize(points);
    font.setWeight(QFont::DemiBold);
    const FittedLine line =
        fitLine(m_text, font, width() - 2 * kTextMargin, kLeastTextPoints, Qt::ElideMiddle, m_keptEnd);
    m_shownText = line.text;
    m_textFont = line.font;
    // The tooltip is set only when the shown text is shortened, and it is cleared otherwise.
    setToolTip(line.whole ? QString() : m_text);
}

void QSubWidget::resetMode()
{
    setMouseMode(MOUSE_MODE_NONE);
    update();
}

void QSubWidget::setZoomRect(int left, int top, int right, int bottom)
{
    // setCoords makes right and bottom inclusive.
    m_zoomRect.setCoords(left, top, right, bottom);
}

QRect QSubWidget::videoRect(QPoint &topLeft) const
{
    // The returned rectangle is in pane coordinates; the out parameter gets the frame's top-left
    // corner in global coordinates.
    topLeft = m_videoFrame->mapToGlobal(QPoint(0, 0));
    return m_videoFrame->geometry();
}

void QSubWidget::showPicture(const QString &path)
{
    // An empty path leaves both the video frame and the picture unchanged.
    if (path.isEmpty())
        return;
    if (!m_picture)
        m_picture = new QImage;
    m_videoFrame->hide();
    update();
}

void QSubWidget::hidePicture()
{
    // Freeing the picture and showing the video frame again undoes showPicture; calling this with
    // no picture is harmless.
    delete m_picture;
    m_picture = nullptr;
    m_videoFrame->show();
    update();
}

bool QSubWidget::showImageBack(int flag, int value, const QString &first, const QString &second,
                               const QString &third)
{
    Q_UNUSED(flag)
    if (!m_playing) {
        m_smallFrame->hide();
        return false;
    }
    m_smallFrame->show();
    m_smallFrame->slot_setImageBack(value, 0, first, second, third, nullptr, nullptr);
    return true;
}

// Maps an offset from the pane centre to a direction code (1 up, 2 down, 3 left, 4 right, 5 to 8
// the diagonals, matching the cursor table). Offsets within 22.5 degrees of an axis count as that
// axis. For example, (10, 3) gives 4 because 10·tan 22.5° ≈ 4.1 > 3. (10, 10) gives 8. (-2, -10)
// gives 1 because 10 exceeds 2·tan 67.5° ≈ 4.8.
int QSubWidget::ptzSector(int dx, int dy)
{
    if (dx == 0)
        return dy > 0 ? 2 : 1;
    if (dy == 0)
        return dx > 0 ? 4 : 3;
    const double t1 = std::tan(3.1415926 / 8);
    const double t2 = std::tan(3 * 3.1415926 / 8);
    const double a = std::abs(dx);
    const double b = std::abs(dy);
    const int cls = a * t1 > b ? 0 : (b <= a * t2 ? 1 : 2);
    for (const SectorRow &row : kSectors)
        if (row.right == (dx > 0) && row.down == (dy > 0))
            return row.codes[cls];
    // When dx and dy are both non-zero, one of the four rows always matches, so this return is not
    // reached.
    return 0;
}

int QSubWidget::heightForWidth(int w) const
{
    // A 4:3 pane, for example 320 wide gives 240.
    return static_cast<int>(w / 4.0 * 3);
}

void QSubWidget::setFloating(bool floating)
{
    if (floating) {
        // The global position is taken before the flags change, because setWindowFlags reparents
        // and hides the widget. The new window is then moved to where the pane was.
        const QPoint at = mapToGlobal(QPoint(0, 0));
        setWindowFlags(Qt::Window);
        move(at);
        showNormal();
    } else {
        setWindowFlags(Qt::Widget);
        show();
    }
    m_floating = floating;
    emit floatingChanged(floating);
}

void QSubWidget::setActive(bool active, bool)
{
    m_active = active;
    // The bool parameter is ignored. While the title is hidden by status nothing changes but
    // m_active, and otherwise the band shows only while playing.
    if (m_titleHidden)
        return;
    m_titleBar->setVisible(m_playing);
    if (active)
        m_titleBar->raise();
}

void QSubWidget::setActive(bool active)
{
    setActive(active, false);
}

void QSubWidget::SetWndStatus(int status)
{
    // Every status other than idle counts as playing. The no-title status also removes the band,
    // so fitVideoFrame gives the frame the full height.
    m_playing = status != WND_STATUS_IDLE;
    m_titleBar->setVisible(m_playing);
    m_titleHidden = status == WND_STATUS_PLAYING_NO_TITLE;
    if (m_titleHidden)
        m_titleBar->hide();
    fitVideoFrame();
    if (!m_playing)
        m_videoFrame->update();
}

void QSubWidget::onTimeOut()
{
    // The timer keeps running while the left button is held or the pane is inactive, so the title
    // band stays up.
    if (m_leftDown || !m_active)
        return;
    m_autoHideTimer.stop();
    if (m_titleBar->isVisible())
        m_titleBar->hide();
}

void QSubWidget::onBtnVRTool(bool checked)
{
    if (!m_vrTool)
        return;
    if (checked) {
        // The tools are positioned before they are shown so that they appear at the current frame
        // corner.
        placeVrTools();
        m_vrTool->show();
    } else {
        m_vrTool->hide();
    }
}

void QSubWidget::onSetVRFishType(int lensType, int mount, int shape)
{
    // Lens type 0 removes the VR button and tool and resets m_vrMode. This stops resizeEvent from
    // placing them.
    if (lensType == 0) {
        delete m_vrButton;
        m_vrButton = nullptr;
        delete m_vrTool;
        m_vrTool = nullptr;
        m_vrMode = 0;
        return;
    }
    // The button and the tool are created only when missing and the lens type differs from the
    // last one. Otherwise the existing tool just takes the new mount and shape.
    if (!m_vrButton && lensType != m_vrMode) {
        m_vrButton = new QToolButton(this);
        m_vrButton->setFixedSize(20, 20);
        m_vrButton->setFocusPolicy(Qt::TabFocus);
        m_vrButton->setToolTip(tr("VR Tools"));
        m_vrButton->setAutoFillBackground(true);
        m_vrButton->setObjectName(QStringLiteral("VRTool"));
        m_vrButton->setCheckable(true);
        m_vrButton->setChecked(false);
        const QString icons = skinPath() + QStringLiteral("/icons/VRSoft/");
        // The style sheet is set on the pane and reaches the button through its object name
        // VRTool, with a selected picture for hover, pressed and checked.
        setStyleSheet(
            QStringLiteral("QToolButton#VRTool{border:0px;border-image:url(%1VR_Tool_Normal.png)}"
                           "QToolButton#VRTool:hover,QToolButton#VRTool:pressed,"
                           "QToolButton#VRTool:checked{border:0px;border-image:url(%1VR_Tool_Select.png)}")
                .arg(icons));
        connect(m_vrButton, &QToolButton::clicked, this, &QSubWidget::onBtnVRTool);
        m_vrButton->show();
    }
    if (!m_vrTool && lensType != m_vrMode) {
        m_vrTool = new CVRToolWidget(lensType, mount, shape, this);
        // The tool's choices go directly to the video frame and do not pass through the pane.
        connect(m_vrTool, &CVRToolWidget::sig_setVRMountAndShapeType, m_videoFrame,
                &CVideoFrame::sig_setVRMountAndShapeType);
        m_vrTool->hide();
    } else if (m_vrTool) {
        m_vrTool->setState(mount, shape);
    }
    m_vrMode = lensType;
    placeVrTools();
}

bool QSubWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QFrame::eventFilter(watched, event);
}

void QSubWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The background picture appears only while idle, and never for tour or decoder panes.
    if (!m_playing && m_surfaceKind != VIDEO_WND_TOUR && m_surfaceKind != VIDEO_WND_DECODER && m_background
        && !m_background->isNull())
        painter.drawImage(rect(), *m_background);
    if (!m_shownText.isEmpty()) {
        painter.setFont(m_textFont);
        painter.setPen(QColor(255, 255, 255, 255));
        // The text is drawn centred over the whole pane in the font fitText chose.
        painter.drawText(rect(), Qt::AlignCenter, m_shownText);
    }
}

void QSubWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitText();
    // For example, a 400 by 300 pane gives halves of 200 and 150 and PTZ dead zones of 40 and 30
    // px around the centre.
    m_halfWidth = width() / 2;
    m_halfHeight = height() / 2;
    m_deadZoneX = m_halfWidth / 5;
    m_deadZoneY = m_halfHeight / 5;
    fitVideoFrame();
    m_smallFrame->move(0, kTitleHeight);
    m_smallFrame->setFixedSize(width() / 3, height() / 3);
    if (m_vrMode >= 1)
        placeVrTools();
}

void QSubWidget::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    if (m_active && m_playing && !m_titleHidden)
        m_titleBar->show();
}

void QSubWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_leftDown = true;
        // action is emitted before any mode handling, so the owner learns which pane was pressed
        // first.
        emit action(this);
        if (m_ptzMode) {
            // The direction that mouseMoveEvent computed for the pointer is started (0 = start).
            // This is the one that release and later moves stop.
            m_directionSent = m_currentDirection;
            emit sig_sendPtzCommand(m_directionSent, 0);
        } else if (m_zoomMode) {
            m_zoomStart = pos;
            // (0,0) marks the end point as not yet dragged; release and the timer both skip the
            // region while it stays so.
            m_zoomEnd = QPoint(0, 0);
            if (m_zoomTimerId)
                killTimer(m_zoomTimerId);
            m_zoomTimerId = startTimer(kZoomTimerMs);
        }
        const QPoint f = toFrame(pos);
        // A VR press counts only strictly inside the frame. It records the time and the
        // frame-relative start that release and drag use for deltas.
        if (m_vrMode > 0 && f.x() > 0 && f.y() > 0 && f.x() < m_videoFrame->width()
            && f.y() < m_videoFrame->height()) {
            m_pressTime = QDateTime::currentDateTime();
            m_zoomStart = f;
            emit sig_vrMouseEventType(0, f.x(), f.y(), 0);
        }
    } else if (event->button() == Qt::RightButton) {
        emit sig_rightBtnClick();
    }
    QFrame::mousePressEvent(event);
}

void QSubWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Only left-button releases end PTZ moves, zoom drags and VR drags.
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    m_leftDown = false;
    if (m_zoomTimerId) {
        killTimer(m_zoomTimerId);
        m_zoomTimerId = 0;
    }
    if (m_ptzMode) {
        // 1 stops the direction that was sent.
        emit sig_sendPtzCommand(m_directionSent, 1);
        m_directionSent = 0;
    }
    if (m_zoomMode) {
        // The rubber band lasts only while the button is held.
        m_videoFrame->setRubberBand(QPoint(), QPoint());
        const QPoint a = toFrame(m_zoomStart);
        const QPoint b = toFrame(m_zoomEnd);
        // A click without a drag, a selection under 5 px in both axes, or any end outside the
        // frame returns here. This skips both the VR handling and the base class.
        if (m_zoomEnd == QPoint(0, 0))
            return;
        // For example, a = (10,10) and b = (13,40) passes, because only x is under 5.
        if (std::abs(a.x() - b.x()) < kMinSelection && std::abs(a.y() - b.y()) < kMinSelection)
            return;
        const int w = m_videoFrame->width();
        const int h = m_videoFrame->height();
        if (a.x() < 0 || a.y() < 0 || b.x() < 0 || b.y() < 0 || a.x() > w || b.x() > w || a.y() > h
            || b.y() > h)
            return;
        emit sig_selectRegion(m_videoHandle, a, b, w, h);
        m_zoomStart = m_zoomEnd = QPoint(0, 0);
        // After the stored points are cleared, the cleared pair is also reported through
        // sig_RectanglePoint.
        emit sig_RectanglePoint(m_videoHandle, toFrame(m_zoomStart), toFrame(m_zoomEnd));
    }
    if (m_vrMode > 0) {
        const QPoint f = toFrame(event->position().toPoint());
        if (insideFrame(f)) {
            const int elapsed = static_cast<int>(m_pressTime.msecsTo(QDateTime::currentDateTime()));
            // 3 reports the drag offset from the press and its duration in ms, then 1 reports the
            // release point.
            emit sig_vrMouseEventType(3, f.x() - m_zoomStart.x(), f.y() - m_zoomStart.y(), elapsed);
            emit sig_vrMouseEventType(1, f.x(), f.y(), 0);
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void QSubWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClickVideoWidget(m_paneIndex);
    QFrame::mouseDoubleClickEvent(event);
}

void QSubWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_ptzMode) {
        const int x = pos.x();
        const int y = pos.y();
        // A pointer outside the pane stops any PTZ move and resets both directions.
        if (x < 0 || y < 0 || x > 2 * m_halfWidth || y > 2 * m_halfHeight) {
            setCursor(Qt::ArrowCursor);
            emit sig_sendPtzCommand(m_directionSent, 1);
            m_directionSent = 0;
            m_currentDirection = 0;
        } else {
            const int dx = x - m_halfWidth;
            const int dy = y - m_halfHeight;
            const int direction =
                (std::abs(dx) > m_deadZoneX || std::abs(dy) > m_deadZoneY) ? ptzSector(dx, dy) : 0;
            setDirectionCursor(direction);
            m_currentDirection = direction;
            // While the button is held, a change of direction stops the old one and starts the new
            // one; moving back into the dead zone only stops. An unchanged non-zero direction
            // sends nothing.
            if (!(m_currentDirection == m_directionSent && m_currentDirection != 0) && m_leftDown) {
                if (m_directionSent > 0) {
                    emit sig_sendPtzCommand(m_directionSent, 1);
                    m_directionSent = m_currentDirection;
                }
                if (m_currentDirection > 0) {
                    emit sig_sendPtzCommand(m_currentDirection, 0);
                    m_directionSent = m_currentDirection;
                }
            }
        }
    } else if (m_leftDown) {
        if (m_zoomMode) {
            // The end point is clamped to the pane so that the rubber band cannot leave it.
            m_zoomEnd = QPoint(qBound(0, pos.x(), 2 * m_halfWidth), qBound(0, pos.y(), 2 * m_halfHeight));
        } else if (m_vrMode > 0) {
            const QPoint f = toFrame(pos);
            if (insideFrame(f)) {
                // 2 is a drag point inside the frame. Leaving the frame reports the offset and
                // elapsed time instead, as release does.
                emit sig_vrMouseEventType(2, f.x(), f.y(), 0);
            } else {
                const int elapsed = static_cast<int>(m_pressTime.msecsTo(QDateTime::currentDateTime()));
                emit sig_vrMouseEventType(3, f.x() - m_zoomStart.x(), f.y() - m_zoomStart.y(), elapsed);
            }
        }
    }
    QFrame::mouseMoveEvent(event);
}

void QSubWidget::wheelEvent(QWheelEvent *event)
{
    if (m_vrMode < 1)
        return;
    const QPoint f = toFrame(event->position().toPoint());
    // 4 carries the vertical wheel angle delta, which is 120 for one notch of a standard wheel.
    if (f.x() >= 1 && f.y() >= 1 && f.x() < m_videoFrame->width() && f.y() < m_videoFrame->height())
        emit sig_vrMouseEventType(4, f.x(), f.y(), event->angleDelta().y());
}

void QSubWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_zoomTimerId) {
        QFrame::timerEvent(event);
        return;
    }
    // Every 10 ms during a drag, the current rectangle is reported in frame coordinates so it can
    // be drawn as it grows.
    if (m_leftDown && m_zoomEnd.x() > 0 && m_zoomEnd.y() > 0)
        emit sig_RectanglePoint(m_videoHandle, toFrame(m_zoomStart), toFrame(m_zoomEnd));
}

void QSubWidget::closeEvent(QCloseEvent *event)
{
    // A detached surface docks back instead of closing.
    if (m_floating) {
        setFloating(false);
        event->ignore();
        return;
    }
    QFrame::closeEvent(event);
}

void QSubWidget::fitVideoFrame()
{
    // The frame is fitted to the area under the title band. For example, W 400, H 320 and a title
    // of 20 leave 300. A ratio of 16/9 would need 533 px of width, so the height becomes 225,
    // placed at y = 20 + 37. A ratio of 4/3 fits at 400 by 300.
    const int W = width();
    const int H = height();
    const int top = m_titleHidden ? 0 : kTitleHeight;
    const int avail = H - top;
    QRect frame(0, top, W, avail);
    const double r = m_displayRatio;
    if (m_proportionEnabled && r > 0) {
        const int w = static_cast<int>(avail * r);
        if (w <= W) {
            frame = QRect((W - w) / 2, top, w, avail);
        } else {
            const int h = static_cast<int>(W / r);
            frame = QRect(0, top + (avail - h) / 2, W, h);
        }
    }
    m_videoFrame->setGeometry(frame);
    m_videoOrigin = frame.topLeft();
    // When proportion is off the frame keeps the whole area, and resizeEvent places the tools
    // itself.
    if (m_proportionEnabled)
        placeVrTools();
}

void QSubWidget::placeVrTools()
{
    if (!m_vrButton || !m_vrTool)
        return;
    // Both sizes follow the frame's width. A frame narrower than 240 px gets a 10 px button and a
    // compact tool, and two-row tools are 40 px tall or 20 when compact.
    const bool compact = m_videoFrame->width() < kVrCompactWidth;
    const int side = compact ? 10 : 20;
    m_vrButton->setFixedSize(side, side);
    m_vrTool->setCompact(compact);
    if (m_vrTool->layoutKind() == 1)
        m_vrTool->setFixedHeight(compact ? 20 : 40);
    else if (m_vrTool->layoutKind() == 2)
        m_vrTool->setFixedHeight(side);
    const QRect f = m_videoFrame->geometry();
    // QRect::bottom() is inclusive, so +1 puts both widgets flush with the frame's lower edge. The
    // button goes at the left, and the tool goes just right of it.
    m_vrButton->move(f.left(), f.bottom() + 1 - side);
    m_vrTool->adjustSize();
    m_vrTool->move(f.left() + side, f.bottom() + 1 - m_vrTool->height());
    if (m_vrTool->isVisible()) {
        m_vrTool->hide();
        m_vrTool->show();
    }
}

QPoint QSubWidget::toFrame(const QPoint &surfacePoint) const
{
    // The frame's position is in pane coordinates, so subtracting it gives frame-relative points.
    // These can be negative or larger than the frame.
    return surfacePoint - m_videoFrame->pos();
}

bool QSubWidget::insideFrame(const QPoint &f) const
{
    // The check is strict, so row 0, column 0 and the far edges count as outside.
    return f.x() > 0 && f.y() > 0 && f.x() < m_videoFrame->width() && f.y() < m_videoFrame->height();
}

void QSubWidget::setDirectionCursor(int direction)
{
    // A code outside 0 to 8, or a cursor picture that fails to load, falls back to the arrow.
    if (direction < 0 || direction > 8) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QPixmap picture(QString::fromLatin1(kDirectionCursors[direction]));
    if (picture.isNull())
        setCursor(Qt::ArrowCursor);
    else
        setCursor(QCursor(picture));
}
