/*
 * Builds a frameless, always-on-top tip window shaped by its skin picture, showing one face
 * picture and, in mode 0, the age. The background is loaded before initWindow, which sizes and
 * masks the window from it, and changeSkin reloads it from a QAction's data. In mode 0 a 10 ms GUI
 * timer calls fadeStep. setFaceInfo, enterEvent and leaveEvent reset the step count so the hold
 * starts over, and hovering keeps the opacity where it is.
 */
#include "caifacetipwidget.h"

#include "faceattributes.h"
#include "core/cboundedfile.h"
#include "core/skin.h"
#include "platform/cx11display.h"

#include <QAction>
#include <QBitmap>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr float kFadeOpacity = 0.7f;
constexpr float kFadeStepSize = 0.005f;
constexpr int kHoldSteps = 50;
constexpr int kPictureSize = 50;

} // namespace

CAIFaceTipWidget::CAIFaceTipWidget(int mode, int reserved, QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_reserved(reserved)
    , m_pictureLabel(new QLabel(this))
    , m_ageCaption(new QLabel(tr("Age"), this))
    , m_ageLabel(new QLabel(QStringLiteral("20"), this))
    , m_close(new QToolButton(this))
{
    // Must run before initWindow, which takes the window size and mask from this picture; a
    // picture that fails to load leaves both untouched.
    loadBackground(skinPath() + QStringLiteral("/image/Loading.png"));
    initWindow();

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 0, 10);
    grid->setSpacing(0);
    m_pictureLabel->setFixedSize(kPictureSize, kPictureSize);
    grid->addWidget(m_pictureLabel, 0, 0);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 10, 0);
    top->setSpacing(0);
    top->addItem(new QSpacerItem(0, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close->setFixedSize(15, 15);
    m_close->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/sys_cls.png")));
    m_close->setObjectName(QStringLiteral("SysClose"));
    m_close->setToolTip(tr("Close"));
    top->addWidget(m_close);
    column->addLayout(top);
    column->addItem(new QSpacerItem(30, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    m_ageCaption->setFixedSize(30, 20);
    m_ageLabel->setFixedSize(30, 20);
    m_ageLabel->setObjectName(QStringLiteral("labelAge"));
    column->addWidget(m_ageCaption);
    column->addWidget(m_ageLabel);
    column->addItem(new QSpacerItem(30, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    grid->addLayout(column, 0, 1);

    connect(m_close, &QToolButton::clicked, this, &CAIFaceTipWidget::onBtnClose);
    // Other modes keep m_opacity at 1.0 and get no timer, so fadeTimer() stays null and stopFade
    // does nothing.
    if (m_mode == 0) {
        m_opacity = kFadeOpacity;
        // The fade runs in the GUI thread: the opacity is only ever set here.
        m_fadeTimer = new QTimer(this);
        m_fadeTimer->setInterval(FadeIntervalMs);
        connect(m_fadeTimer, &QTimer::timeout, this, &CAIFaceTipWidget::fadeStep);
        m_fadeTimer->start();
    } else {
        m_ageCaption->hide();
        m_ageLabel->hide();
    }
    setWindowOpacity(m_opacity);
}

CAIFaceTipWidget::~CAIFaceTipWidget()
{
    stopFade();
}

void CAIFaceTipWidget::loadBackground(const QString &file)
{
    m_background = QPixmap::fromImage(CBoundedFile::loadImage(file));
}

void CAIFaceTipWidget::initWindow()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Closing the window deletes the widget.
    setAttribute(Qt::WA_DeleteOnClose);
    // See-through only where a compositing manager blends it; else its clear pixels would
    // reach the screen black (the mask still shapes it).
    setAttribute(Qt::WA_TranslucentBackground, CX11Display::compositing());
    setObjectName(tr("FaceTip"));
    setWindowTitle(tr("Face Tip"));
    if (!m_background.isNull()) {
        resize(m_background.size());
        setMask(m_background.mask());
    }
}

void CAIFaceTipWidget::stopFade()
{
    if (m_fadeTimer)
        m_fadeTimer->stop();
}

void CAIFaceTipWidget::setFaceInfo(int firstAttribute, int gender, int secondAttribute, int thirdAttribute,
                                   int age, int, int, const QImage *snapshot)
{
    if (snapshot) {
        // A given snapshot is copied and shown at once; this path returns before the fade count
        // and opacity are reset.
        m_picture = snapshot->copy();
        showPicture(age);
        return;
    }
    const QImage picture = CBoundedFile::loadImage(
        faceAttributePicture(gender, firstAttribute, secondAttribute, thirdAttribute));
    // A picture that cannot be loaded leaves the previous picture and age showing.
    if (!picture.isNull()) {
        m_picture = picture;
        showPicture(age);
    }
    m_fadeCount = 0;
    if (m_mode == 0) {
        m_opacity = kFadeOpacity;
        setWindowOpacity(m_opacity);
    }
}

void CAIFaceTipWidget::showPicture(int age)
{
    const QSize size = m_pictureLabel->size();
    // The label keeps its current size, 50 × 50 from the constructor, and the picture is stretched
    // to it without keeping its aspect ratio.
    m_pictureLabel->setFixedSize(size);
    m_pictureLabel->setPixmap(
        QPixmap::fromImage(m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_pictureLabel->show();
    m_ageLabel->setText(QStringLiteral("%1").arg(age));
}

void CAIFaceTipWidget::fadeStep()
{
    if (m_opacity < 0) {
        stopFade();
        return;
    }
    // While hovered, the opacity is reapplied but neither the count nor the opacity changes.
    if (m_hover) {
        setWindowOpacity(m_opacity);
        return;
    }
    // Example: the first 50 steps (500 ms) hold at 0.7; then 0.7 / 0.005 = 140 steps, 1.4 s, bring
    // it to 0, where max keeps it.
    if (m_fadeCount++ >= kHoldSteps)
        m_opacity = std::max(0.0f, m_opacity - kFadeStepSize);
    setWindowOpacity(m_opacity);
}

void CAIFaceTipWidget::onBtnClose()
{
    stopFade();
    // hide() sends no close event, so WA_DeleteOnClose does not delete the widget.
    hide();
}

void CAIFaceTipWidget::changeSkin()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // The action's data holds the skin picture's path; the window is resized and re-masked to the
    // new picture.
    loadBackground(action->data().toString());
    resize(m_background.size());
    clearMask();
    setMask(m_background.mask());
    update();
}

void CAIFaceTipWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The pixmap used as a brush fills the rectangle from the origin.
    painter.fillRect(QRect(QPoint(0, 0), m_background.size()), QBrush(m_background));
}

void CAIFaceTipWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void CAIFaceTipWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    event->accept();
}

void CAIFaceTipWidget::enterEvent(QEnterEvent *)
{
    m_fadeCount = 0;
    // In mode 0 entering brings a partly faded tip back to its starting opacity.
    if (m_mode == 0)
        m_opacity = kFadeOpacity;
    m_hover = true;
}

void CAIFaceTipWidget::leaveEvent(QEvent *)
{
    // Leaving restarts the 50-step hold before fading resumes.
    m_fadeCount = 0;
    m_hover = false;
}
