/*
 * Implements the playback pane: a CVideoWidget whose title bar is squeezed to zero height and
 * whose optional play strip is built once by buildPlayStrip. Strip buttons turn clicks into
 * sig_OnBtnClick tagged with the pane's handle. Slider state flows both ways: press and release
 * track m_sliderHeld, and release emits sig_sliderMoved to the enclosing CVideoWnd, while
 * slot_wndMesInfo pushes positions and speed codes back in. Every strip method first checks
 * m_slider, since the strip may never be built.
 */
#include "liveview/cplayviewwidget.h"

#include "liveview/cvideownd.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

struct SpeedRow
{
    int code;
    const char *text;
};
// Codes are powers of two with 1024 as normal speed, and each doubling doubles the speed; for
// example, 256 maps to "1/4X" and 4096 to "4X".
const SpeedRow kSpeeds[] = {{128, "1/8X"}, {256, "1/4X"}, {512, "1/2X"}, {1024, "1X"},
                            {2048, "2X"},  {4096, "4X"},  {8192, "8X"}};

// The icon comes from the resource path ":/resources/images/<picture>.png"; for example, picture
// "stop" loads ":/resources/images/stop.png".
QToolButton *stripButton(QWidget *parent, const QString &name, const QString &picture, bool checkable = false)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setCheckable(checkable);
    b->setIcon(QIcon(QStringLiteral(":/resources/images/") + picture + QStringLiteral(".png")));
    return b;
}

} // namespace

CPlayViewWidget::CPlayViewWidget(QWidget *area, int paneIndex, int titleMode, int surfaceKind)
    : CVideoWidget(area, paneIndex, titleMode, surfaceKind)
{
    // Raised above the video but given zero height, so the title bar takes no room.
    titleBar()->raise();
    titleBar()->setFixedHeight(0);
}

QString CPlayViewWidget::speedText(int code)
{
    // Linear search over the seven rows; an unknown code such as 1000 returns an empty string,
    // which leaves the speed label blank.
    for (const SpeedRow &row : kSpeeds)
        if (row.code == code)
            return QString::fromLatin1(row.text);
    return QString();
}

void CPlayViewWidget::buildPlayStrip()
{
    // m_slider doubles as the built flag, so a second call returns before buttons and connections
    // are duplicated.
    if (m_slider)
        return;
    // m_config is parented to the pane itself but is added to neither bar's layout.
    m_config = stripButton(this, QStringLiteral("ConfigButton"), QStringLiteral("configIcon"));
    m_config->setStyleSheet(
        QStringLiteral("QToolButton{border:0px;}QToolButton:hover{border:1px solid #cccccc;}"));

    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("topToolBar"));
    auto *top = new QHBoxLayout(m_topBar);
    top->setContentsMargins(0, 0, 0, 0);
    m_open = stripButton(m_topBar, QStringLiteral("OpenButton"), QStringLiteral("play_open"));
    m_capture = stripButton(m_topBar, QStringLiteral("CaptureButton"), QStringLiteral("play_screenshot"));
    m_save = stripButton(m_topBar, QStringLiteral("SaveButton"), QStringLiteral("play_save"), true);
    top->addWidget(m_open);
    top->addWidget(m_capture);
    top->addWidget(m_save);

    m_playBar = new QWidget(this);
    m_playBar->setObjectName(QStringLiteral("playToolBar"));
    auto *bar = new QHBoxLayout(m_playBar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_slider = new QSlider(Qt::Horizontal, m_playBar);
    // Positions run from 0 to 1000; values that slot_wndMesInfo writes outside this range are
    // clamped by QSlider.
    m_slider->setRange(0, 1000);
    m_play = new QToolButton(m_playBar);
    m_play->setObjectName(QStringLiteral("PlayButton"));
    m_play->setCheckable(true);
    // The Normal/Off state shows pause.png and the On state shows play.png, so the checked play
    // button shows the play picture.
    QIcon playIcon(QStringLiteral(":/resources/images/pause.png"));
    playIcon.addFile(QStringLiteral(":/resources/images/play.png"), QSize(), QIcon::Normal, QIcon::On);
    m_play->setIcon(playIcon);
    m_stop = stripButton(m_playBar, QStringLiteral("StopButton"), QStringLiteral("stop"));
    m_fast = stripButton(m_playBar, QStringLiteral("FastButton"), QStringLiteral("fast"));
    m_slow = stripButton(m_playBar, QStringLiteral("SlowButton"), QStringLiteral("slow"));
    m_label = new QLabel(m_playBar);
    // The label starts as lowercase "1x", while speedText returns forms such as "1X" once a speed
    // message arrives.
    m_speedLabel = new QLabel(QStringLiteral("1x"), m_playBar);
    QFont font = m_speedLabel->font();
    font.setPointSize(8);
    m_speedLabel->setFont(font);
    m_speedLabel->setMinimumSize(23, 25);
    m_speedLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_slider);
    bar->addWidget(m_play);
    bar->addWidget(m_stop);
    bar->addWidget(m_label);
    bar->addWidget(m_fast);
    bar->addWidget(m_slow);
    bar->addWidget(m_speedLabel);

    connect(m_play, &QToolButton::clicked, this, &CPlayViewWidget::slot_playClicked);
    connect(m_stop, &QToolButton::clicked, this, &CPlayViewWidget::slot_stopClicked);
    connect(m_fast, &QToolButton::clicked, this, &CPlayViewWidget::slot_quickClicked);
    connect(m_slow, &QToolButton::clicked, this, &CPlayViewWidget::slot_slowClicked);
    connect(m_save, &QToolButton::clicked, this, &CPlayViewWidget::slot_saveClicked);
    connect(m_capture, &QToolButton::clicked, this, &CPlayViewWidget::slot_captureClicked);
    connect(m_open, &QToolButton::clicked, this, &CPlayViewWidget::slot_openClicked);
    connect(m_config, &QToolButton::clicked, this, &CPlayViewWidget::slot_configClicked);
    connect(m_slider, &QSlider::sliderPressed, this, &CPlayViewWidget::slot_sliderPresed);
    connect(m_slider, &QSlider::sliderReleased, this, &CPlayViewWidget::slot_sliderReleased);
    // A placed pane lies on a page of its area.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<CVideoWnd *>(w)) {
            // Connects only to the nearest CVideoWnd ancestor. If none exists when the strip is
            // built, sig_sliderMoved stays unconnected.
            connect(this, &CPlayViewWidget::sig_sliderMoved, area, &CVideoWnd::slot_SliderMoved);
            break;
        }
}

void CPlayViewWidget::resetPlayStrip()
{
    // Without a built strip this does nothing. Clearing the speed label, rather than resetting it
    // to "1x", leaves it blank until the next WND_MSG_SPEED.
    if (!m_slider)
        return;
    m_save->setChecked(false);
    m_play->setChecked(false);
    m_slider->setValue(0);
    m_speedLabel->clear();
}

void CPlayViewWidget::activate(bool active)
{
    // On this path the second flag is always false.
    OnActive(active, false);
}

void CPlayViewWidget::slot_sliderReleased()
{
    m_sliderHeld = false;
    // Only the released position is sent, and dragging sends nothing. Without a strip the value
    // sent is 0.
    emit sig_sliderMoved(m_slider ? m_slider->value() : 0);
}

void CPlayViewWidget::slot_sliderPresed()
{
    // Keeps slot_wndMesInfo from moving the handle while the user drags it.
    m_sliderHeld = true;
}

void CPlayViewWidget::slot_playClicked()
{
    emit sig_OnBtnClick(handle(), BTN_PLAY);
}

void CPlayViewWidget::slot_stopClicked()
{
    emit sig_OnBtnClick(handle(), BTN_STOP);
}

void CPlayViewWidget::slot_quickClicked()
{
    emit sig_OnBtnClick(handle(), BTN_FAST);
}

void CPlayViewWidget::slot_slowClicked()
{
    emit sig_OnBtnClick(handle(), BTN_SLOW);
}

void CPlayViewWidget::slot_saveClicked()
{
    emit sig_OnBtnClick(handle(), BTN_RECORD);
}

void CPlayViewWidget::slot_captureClicked()
{
    emit sig_OnBtnClick(handle(), BTN_CAPTURE);
}

void CPlayViewWidget::slot_openClicked()
{
    emit sig_OnBtnClick(handle(), BTN_OPEN);
}

void CPlayViewWidget::slot_configClicked()
{
    // Activation is emitted first, so receivers of both signals see the pane activated before
    // BTN_CONFIG arrives.
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), BTN_CONFIG);
}

// Ignores the base class's button-check requests, so the strip's checkable buttons keep their
// current state.
void CPlayViewWidget::slot_setBtnCheck(Btn_Type_EX, bool) {}

void CPlayViewWidget::slot_resetWnd()
{
    CVideoWidget::slot_resetWnd();
}

void CPlayViewWidget::slot_wndMesInfo(WndMessage_type type, int value, QString text)
{
    if (type == WND_MSG_SLIDER) {
        // Incoming positions are dropped while the slider is held, so the handle does not jump
        // under the cursor; the release then reports the user's position.
        if (m_slider && !m_sliderHeld)
            m_slider->setValue(value);
    } else if (type == WND_MSG_SPEED) {
        if (m_speedLabel)
            m_speedLabel->setText(speedText(value));
    } else {
        // Any other message type goes to CVideoWidget's handling.
        CVideoWidget::slot_wndMesInfo(type, value, text);
    }
}
