/*
 * Builds one pane: a vertical layout holding a QSubWidget surface, whose title bar gets a label,
 * plus thin forwarding calls to that surface. Surface signals come back here and go out again
 * tagged with m_handle, the handle the surface gave at construction. When the parent is a
 * CVideoWnd, the pane's signals are wired straight to the area's slots and signals. Activation
 * drives the border colour, and several slots emit sig_activWnd before the pane's own signal.
 */
#include "liveview/cvideowidget.h"

#include "core/skin.h"
#include "liveview/cvideoframe.h"
#include "liveview/cvideownd.h"
#include "liveview/qsubwidget.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Skin colour roles of the pane border.
constexpr SkinColorRole kSelectedBorderRole = 23;
constexpr SkinColorRole kUnselectedBorderRole = 24;
// Title modes above this value get a half-opaque title bar, e.g. mode 6 but not mode 5.
constexpr int kTranslucentTitleMode = 5;

} // namespace

CVideoWidget::CVideoWidget(QWidget *parent, int paneIndex, int titleMode, int surfaceKind)
    : QFrame(parent)
    , m_index(paneIndex)
{
    setObjectName(QStringLiteral("CVideoWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(1);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    m_surface = new QSubWidget(this, paneIndex);
    m_titleBar = m_surface->titleBar();
    // The pane filters the title bar's events, though its eventFilter hands every one on to
    // QFrame.
    m_titleBar->installEventFilter(this);
    m_surface->setSurfaceKind(surfaceKind);
    if (titleMode > kTranslucentTitleMode) {
        m_titleBar->setAttribute(Qt::WA_TranslucentBackground);
        m_titleBar->setWindowOpacity(0.5);
    }

    m_titleLayout = new QHBoxLayout(m_titleBar);
    m_titleLayout->setSpacing(1);
    m_titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(m_titleBar);
    m_titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{color:white;background:rgba(0,0,0,0)}"));
    m_titleLayout->addWidget(m_titleLabel);

    m_videoLayout = new QVBoxLayout;
    // The one-pixel margin keeps the surface off the one-pixel border that paintEvent draws.
    m_videoLayout->setContentsMargins(1, 1, 1, 1);
    m_videoLayout->addWidget(m_surface);
    m_mainLayout->addLayout(m_videoLayout);

    // Read once; every later signal carries this value.
    m_handle = m_surface->videoHandle();

    connect(m_surface, &QSubWidget::action, this, &CVideoWidget::slot_onMousePress);
    connect(m_surface, &QSubWidget::sig_sendPtzCommand, this, &CVideoWidget::slot_sendPtzCommand);
    connect(m_surface, &QSubWidget::sig_rightBtnClick, this, &CVideoWidget::slot_OnMouseRightClick);
    connect(m_surface, &QSubWidget::floatingChanged, this, &CVideoWidget::slot_OnFloatingChanged);
    connect(m_surface, &QSubWidget::DoubleClickVideoWidget, this, &CVideoWidget::slot_dbVideoWidget);
    // The pane's own signals are routed into its virtual slots, so the emit helpers reach a
    // subclass's override.
    connect(this, &CVideoWidget::sig_setBtnCheck, this, &CVideoWidget::slot_setBtnCheck);
    connect(this, &CVideoWidget::sig_resetWnd, this, &CVideoWidget::slot_resetWnd);
    connect(this, &CVideoWidget::sig_wndMesInfo, this, &CVideoWidget::slot_wndMesInfo);

    // Without a CVideoWnd parent none of these links exist, and the outgoing signals reach only
    // listeners connected elsewhere.
    if (auto *area = qobject_cast<CVideoWnd *>(parent)) {
        connect(m_surface, &QSubWidget::sig_RectanglePoint, area, &CVideoWnd::sig_RectanglePoint);
        connect(m_surface, &QSubWidget::sig_selectRegion, area, &CVideoWnd::sig_SelectRegion);
        connect(this, &CVideoWidget::sig_activWnd, area, &CVideoWnd::slot_setActiveWnd);
        connect(this, &CVideoWidget::sig_OnBtnClick, area,
                qOverload<void *, Btn_Type_EX>(&CVideoWnd::slot_OnWndBtnClicked));
        connect(this, &CVideoWidget::sig_dbWndclick, area, &CVideoWnd::slot_dbWndClick);
        connect(this, &CVideoWidget::sig_sendPtzCommand, area, &CVideoWnd::sig_SendPtzCommand);
        connect(this, &CVideoWidget::sig_OnMouseRightBtnClick, area, &CVideoWnd::slot_OnRightMouseClick);
        connect(this, &CVideoWidget::sig_RectanglePoint, area, &CVideoWnd::sig_RectanglePoint);
        connect(this, &CVideoWidget::sig_colorBtnClicked, area, &CVideoWnd::slot_ColorBtnClicked);
        connect(this, &CVideoWidget::sig_ptzBtnClicked, area, &CVideoWnd::slot_PtzBtnClicked);
        connect(area, &CVideoWnd::hideFunction, this, &CVideoWidget::hideFunction);
    }
}

bool CVideoWidget::isPlaying() const
{
    return m_surface->isPlaying();
}

bool CVideoWidget::isZoomMode() const
{
    return m_surface->isZoomMode();
}

bool CVideoWidget::isSurfaceFloating() const
{
    return m_surface->isFloating();
}

void CVideoWidget::setWndStatus(int status)
{
    m_surface->SetWndStatus(status);
}

void CVideoWidget::setMouseMode(int mode)
{
    m_surface->setMouseMode(mode);
}

void CVideoWidget::setProportionEnabled(bool on)
{
    m_surface->setProportionEnabled(on);
}

void CVideoWidget::setDisplayRatio(double ratio)
{
    m_surface->setDisplayRatio(ratio);
}

void CVideoWidget::setSourceRatio(double ratio)
{
    m_surface->setSourceRatio(ratio);
}

void CVideoWidget::setKeepSourceRatio(bool on)
{
    m_surface->setKeepSourceRatio(on);
}

void CVideoWidget::setZoomRect(const QRect &rect)
{
    // Passed as inclusive corners: QRect(10, 20, 100, 50) becomes 10, 20, 109, 69.
    m_surface->setZoomRect(rect.left(), rect.top(), rect.right(), rect.bottom());
}

QRect CVideoWidget::zoomRect() const
{
    return m_surface->zoomRect();
}

void CVideoWidget::updateSurface()
{
    m_surface->update();
}

QRect CVideoWidget::videoRect(QPoint &topLeft) const
{
    return m_surface->videoRect(topLeft);
}

QWidget *CVideoWidget::surfaceFrame() const
{
    return m_surface->videoFrame();
}

int CVideoWidget::surfaceKind() const
{
    return m_surface->surfaceKind();
}

void CVideoWidget::moveTitleBar()
{
    // An inactive pane leaves its title bar where it is.
    if (m_active)
        m_titleBar->move(2, 1);
}

void CVideoWidget::OnActive(bool active, bool second)
{
    // A repeated state returns early, so the surface is not told twice and nothing repaints.
    if (active == m_active)
        return;
    m_active = active;
    m_surface->setActive(active, second);
    // Only the border strip changes.
    const QRect all = rect();
    // Only the 2-pixel ring repaints: for a 100x80 pane, the full rect minus the inner 96x76 rect
    // at (2,2).
    update(QRegion(all).subtracted(QRegion(all.adjusted(2, 2, -2, -2))));
}

void CVideoWidget::setSurfaceAcceptDrops(bool on)
{
    m_surface->videoFrame()->setAcceptDrops(on);
}

void CVideoWidget::installSurfaceEventFilter(QObject *filter)
{
    m_surface->videoFrame()->installEventFilter(filter);
}

void CVideoWidget::setFishEyeModes(bool, int) {}

void CVideoWidget::setVideoProportion(int) {}

void CVideoWidget::setTitleText(const QString &text)
{
    m_titleLabel->setText(text);
}

void CVideoWidget::setSubFloating(bool floating)
{
    m_surface->setFloating(floating);
}

void CVideoWidget::slot_onMousePress(QSubWidget *)
{
    emit sig_activWnd(m_handle);
}

void CVideoWidget::slot_OnMouseRightClick()
{
    emit sig_activWnd(m_handle);
    emit sig_OnMouseRightBtnClick(m_handle);
}

void CVideoWidget::slot_dbVideoWidget()
{
    emit sig_dbWndclick(m_handle);
}

void CVideoWidget::slot_sendPtzCommand(int direction, int stop)
{
    emit sig_sendPtzCommand(m_handle, direction, stop);
}

void CVideoWidget::slot_RectanglePoint(QPoint p1, QPoint p2)
{
    emit sig_RectanglePoint(m_handle, p1, p2);
}

void CVideoWidget::slot_OnFloatingChanged(bool floating)
{
    emit floatingChanged(m_handle, floating);
}

void CVideoWidget::slot_OnChangeProtortion(int index)
{
    // The skip flag swallows exactly one activation and is then cleared; the proportion change is
    // emitted either way.
    if (m_skipNextActivation)
        m_skipNextActivation = false;
    else
        emit sig_activWnd(m_handle);
    emit sig_ChangeProtortion(m_handle, index);
    setFocus();
}

void CVideoWidget::slot_OnChangeFishMode(int index)
{
    emit sig_activWnd(m_handle);
    emit sig_ChangeFishMode(m_handle, index);
    setFocus();
}

void CVideoWidget::slot_setBtnCheck(Btn_Type_EX, bool) {}

void CVideoWidget::slot_resetWnd()
{
    m_surface->resetMode();
    m_titleLabel->clear();
}

void CVideoWidget::slot_wndMesInfo(WndMessage_type type, int value, QString text)
{
    // Other message types are ignored.
    if (type == WND_MSG_TITLE)
        m_titleLabel->setText(text);
    else if (type == WND_MSG_TEXT)
        m_surface->setWndText(text, value);
}

void CVideoWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(skinColor(m_active ? kSelectedBorderRole : kUnselectedBorderRole));
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the one-pixel outline inside the widget; on the full rect the
    // right and bottom edges would fall outside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CVideoWidget::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // A docked surface that is not in the video layout is put back when the pane shows.
    if (!m_surface->isFloating() && m_videoLayout->indexOf(m_surface) < 0)
        m_videoLayout->addWidget(m_surface);
}

void CVideoWidget::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // Hiding the pane also hides the title bar; only an explicit show, such as the tour pane's
    // OnActive, brings it back.
    m_titleBar->hide();
}

void CVideoWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The title bar spans the pane less 2 pixels each side, e.g. 300 wide gives 296; panes
    // narrower than 4 pixels clamp to 0.
    m_titleBar->setFixedSize(qMax(0, width() - 4), m_titleBar->height());
}

void CVideoWidget::closeEvent(QCloseEvent *event)
{
    // A pane shown as a window of its own docks its surface instead of closing.
    if (isWindow()) {
        // Docking is requested and the close refused, so the pane object survives.
        setSubFloating(false);
        event->ignore();
        return;
    }
    QFrame::closeEvent(event);
}

bool CVideoWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QFrame::eventFilter(watched, event);
}
