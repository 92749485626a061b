/*
 * Keeps two copies of one detection rectangle. m_area follows every rectangle the label reports,
 * and m_opened is the copy taken in setDetectArea. OK keeps m_area; Cancel copies m_opened back
 * and redraws it. The picture is loaded when the dialog shows, or at once if it is already
 * visible, because the label sizes the picture from its own width.
 */
#include "devconfig/intelligent/cfacedetectselectareaconfig.h"

#include "ui_cfacedetectselectareaconfig.h"

#include <QShowEvent>
#include <QToolButton>

CFaceDetectSelectAreaConfig::CFaceDetectSelectAreaConfig(QWidget *parent)
    : CBoxDialog(QStringLiteral("CFaceDetectSelectAreaConfig"), parent)
    , ui(std::make_unique<Ui::CFaceDetectSelectAreaConfig>())
{
    ui->setupUi(this);
    closeButton()->hide();
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CFaceDetectSelectAreaConfig::onOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CFaceDetectSelectAreaConfig::onCancel);
    connect(ui->labelArea, &CPictureAreaLabel::areaDrawn, this,
            [this](const PYX_PictureArea &area) { m_area = area; });
}

CFaceDetectSelectAreaConfig::~CFaceDetectSelectAreaConfig() = default;

void CFaceDetectSelectAreaConfig::setDetectArea(const PYX_PictureArea *area, const QString &picturePath)
{
    if (area)
        m_area = *area;
    // With a null area the previous m_area stays, but it still becomes the new Cancel point.
    m_opened = m_area;
    m_picturePath = picturePath;
    ui->labelArea->setArea(m_area);
    // While hidden, loading waits for showEvent, when the label's width has been laid out.
    if (!picturePath.isEmpty() && isVisible())
        ui->labelArea->showPicture(picturePath);
}

void CFaceDetectSelectAreaConfig::getDetectArea(PYX_PictureArea *area) const
{
    if (area)
        *area = m_area;
}

void CFaceDetectSelectAreaConfig::onOK()
{
    accept();
}

void CFaceDetectSelectAreaConfig::onCancel()
{
    m_area = m_opened;
    ui->labelArea->setArea(m_area);
    // Cancel also accepts, so the result of exec() does not tell OK from Cancel.
    accept();
}

void CFaceDetectSelectAreaConfig::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    if (!m_picturePath.isEmpty())
        ui->labelArea->showPicture(m_picturePath);
}
