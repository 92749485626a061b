/*
 * Keeps four sliders and the colour values of a video area in step. Each slider drives its number
 * label and a slot that rereads the other three sliders, converts all four positions with toValue
 * and emits colorChanged through emitColour. m_notify stays false until the constructor ends and
 * while code moves the sliders itself, so setColorValues and the reset send no per-slider signals.
 * Any resize centres the frame on the primary screen.
 */
#include "liveview/ccolorcontrolwidget.h"

#include "core/skin.h"
#include "liveview/floatingpanel.h"
#include "ui_ccolorcontrolwidget.h"
#include "widgets/cdialogtitle.h"

#include <QVBoxLayout>

CColorControlWidget::CColorControlWidget(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::CColorControl>())
{
    setObjectName(QStringLiteral("ColorControlWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);

    m_title = makePanelTitle(this, tr("VideoColor"));
    layout->addWidget(m_title);
    m_inner = new QWidget(this);
    // The form goes on its own inner widget because this frame's layout already stacks the title
    // above it.
    m_ui->setupUi(m_inner);
    layout->addWidget(m_inner);

    m_ui->m_chromaValue->setFixedWidth(25);
    m_ui->m_btnDefalut->setFixedSize(70, 21);
    connect(m_ui->m_chromaSlider, &QSlider::valueChanged, m_ui->m_chromaValue,
            qOverload<int>(&QLabel::setNum));
    connect(m_ui->m_hueSlider, &QSlider::valueChanged, m_ui->m_hueValue, qOverload<int>(&QLabel::setNum));
    connect(m_ui->m_contrastSlider, &QSlider::valueChanged, m_ui->m_contrastValue,
            qOverload<int>(&QLabel::setNum));
    connect(m_ui->m_saturationSlider, &QSlider::valueChanged, m_ui->m_saturationValue,
            qOverload<int>(&QLabel::setNum));
    // The chroma slider is the one that drives brightness.
    connect(m_ui->m_chromaSlider, &QSlider::valueChanged, this, &CColorControlWidget::onBrightnessChanged);
    connect(m_ui->m_hueSlider, &QSlider::valueChanged, this, &CColorControlWidget::onHueChanged);
    connect(m_ui->m_contrastSlider, &QSlider::valueChanged, this, &CColorControlWidget::onContrastChanged);
    connect(m_ui->m_saturationSlider, &QSlider::valueChanged, this,
            &CColorControlWidget::onSaturationChanged);
    // The skin's style sheet styles both buttons by this name; the form names stay reachable
    // through the properties below.
    m_ui->m_btnDefalut->setProperty("formName", QStringLiteral("m_btnDefalut"));
    m_ui->m_btnSetDefalut->setProperty("formName", QStringLiteral("m_btnSetDefalut"));
    m_ui->m_btnDefalut->setObjectName(QStringLiteral("ColorToolButton"));
    m_ui->m_btnSetDefalut->setObjectName(QStringLiteral("ColorToolButton"));
    connect(m_ui->m_btnDefalut, &QPushButton::clicked, this, &CColorControlWidget::onDefault);
    connect(m_ui->m_btnSetDefalut, &QPushButton::clicked, this, &CColorControlWidget::onSetDefault);
    // Although it has a parent, the panel is a frameless top-level window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(200, 100);
    m_ui->m_btnSetDefalut->hide();
    m_notify = true;
}

CColorControlWidget::~CColorControlWidget() = default;

void CColorControlWidget::emitColour(int brightness, int contrast, int saturation, int hue)
{
    if (m_notify)
        emit colorChanged(toValue(brightness), toValue(contrast), toValue(saturation), toValue(hue));
}

void CColorControlWidget::onBrightnessChanged(int position)
{
    emitColour(position, m_ui->m_contrastSlider->value(), m_ui->m_saturationSlider->value(),
               m_ui->m_hueSlider->value());
}

void CColorControlWidget::onContrastChanged(int position)
{
    emitColour(m_ui->m_chromaSlider->value(), position, m_ui->m_saturationSlider->value(),
               m_ui->m_hueSlider->value());
}

void CColorControlWidget::onSaturationChanged(int position)
{
    emitColour(m_ui->m_chromaSlider->value(), m_ui->m_contrastSlider->value(), position,
               m_ui->m_hueSlider->value());
}

void CColorControlWidget::onHueChanged(int position)
{
    emitColour(m_ui->m_chromaSlider->value(), m_ui->m_contrastSlider->value(),
               m_ui->m_saturationSlider->value(), position);
}

void CColorControlWidget::onDefault()
{
    m_notify = false;
    for (QSlider *s :
         {m_ui->m_chromaSlider, m_ui->m_contrastSlider, m_ui->m_saturationSlider, m_ui->m_hueSlider})
        s->setValue(50);
    emit colorChanged(64, 64, 64, 64);
    emit defaultColor();
    m_notify = true;
}

void CColorControlWidget::onSetDefault()
{
    m_notify = false;
    // Slider moves made by a receiver of colorDefault emit nothing, except after setColorValues,
    // which sets the flag back to true itself.
    emit colorDefault(toValue(m_ui->m_chromaSlider->value()), toValue(m_ui->m_contrastSlider->value()),
                      toValue(m_ui->m_saturationSlider->value()), toValue(m_ui->m_hueSlider->value()));
    m_notify = true;
}

void CColorControlWidget::setColorValues(int brightness, int contrast, int saturation, int hue)
{
    m_notify = false;
    // Values map back to positions with truncation: 64 gives 50 and 128 gives 100. Nothing is
    // emitted for these moves.
    m_ui->m_chromaSlider->setValue(toPosition(brightness));
    m_ui->m_contrastSlider->setValue(toPosition(contrast));
    m_ui->m_saturationSlider->setValue(toPosition(saturation));
    m_ui->m_hueSlider->setValue(toPosition(hue));
    m_notify = true;
}

void CColorControlWidget::resizeEvent(QResizeEvent *)
{
    centreOnPrimaryScreen(this);
}
