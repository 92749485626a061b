/*
 * Shows one snapshot for the user to keep or drop. The constructor builds the form, presets and
 * hides the reason text, and wires Save to accept() and Cancel to close(). setCaptureInfo must run
 * before the dialog is shown: it loads the image, records success in m_loaded and fills the
 * device, channel, file, time, format, size and folder labels. showEvent then draws the stored
 * image at the preview label's width, and onBrowseSavePath replaces the folder field with a
 * directory the user picks.
 */
#include "liveview/ccapturedialog.h"

#include "bridge/cgloballogic.h"
#include "ui_ccapturedialog.h"

#include "core/cboundedfile.h"
#include "core/chooserfolder.h"

#include <QDateTime>
#include <QFileDialog>
#include <QToolButton>

CCaptureDialog::CCaptureDialog(QWidget *parent)
    : CBoxDialog(QStringLiteral("CCaptureDlg"), parent)
    , m_ui(new Ui::CCaptureDialog)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("Capture Infomation"));
    closeButton()->hide();

    m_ui->Picture->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_ui->textEditReason->setPlainText(tr("Daily maintenance"));
    m_ui->textEditReason->selectAll();
    m_ui->toolButtonSave->setObjectName(QStringLiteral("CommonToolButton"));
    m_ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    connect(m_ui->toolButtonSave, &QToolButton::clicked, this, &CCaptureDialog::onSavePicure);
    connect(m_ui->toolButtonCancel, &QToolButton::clicked, this, &CCaptureDialog::onCancel);
    m_ui->textEditReason->hide();
    m_ui->labelReson->hide();
}

CCaptureDialog::~CCaptureDialog()
{
    delete m_ui;
}

int CCaptureDialog::setCaptureInfo(long deviceId, int channel, int, const QString &picturePath)
{
    PYX_DeviceInfo device;
    device.name[0] = '\0';
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    m_ui->labelDeviceName->setText(
        QString::fromLocal8Bit(device.name, qstrnlen(device.name, sizeof(device.name))));
    // Channels arrive zero-based and are shown one-based: channel 0 reads "1".
    m_ui->labelChannel->setText(QString::number(channel + 1));

    m_picturePath = picturePath;
    m_picture = CBoundedFile::loadImage(picturePath);
    if (m_picture.isNull()) {
        m_loaded = false;
        return -1;
    }
    m_loaded = true;
    // With "/snap/a.jpg", slash is 5, so the box title is "a.jpg" and the folder is "/snap". A
    // path with no '/' gives -1, so the title is the whole path and the folder is empty.
    const int slash = picturePath.lastIndexOf(QLatin1Char('/'));
    m_ui->groupBoxPic->setTitle(picturePath.mid(slash + 1));
    m_ui->labelDateTime->setText(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss")));
    // The tests run in order anywhere in the path, not only the extension, so "/bmp/x.png" shows
    // BMP. When nothing matches, the label keeps its earlier text.
    if (picturePath.contains(QLatin1String("bmp")) || picturePath.contains(QLatin1String("BMP")))
        m_ui->labelFormat->setText(QStringLiteral("BMP"));
    else if (picturePath.contains(QLatin1String("jpg")) || picturePath.contains(QLatin1String("jpeg")))
        m_ui->labelFormat->setText(QStringLiteral("JPG"));
    else if (picturePath.contains(QLatin1String("png")))
        m_ui->labelFormat->setText(QStringLiteral("PNG"));
    m_ui->labelSize->setText(QStringLiteral("%1*%2").arg(m_picture.width()).arg(m_picture.height()));
    m_ui->lineEditSavePath->setText(picturePath.left(slash < 0 ? 0 : slash));
    return 0;
}

void CCaptureDialog::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    if (!m_loaded || m_picture.isNull())
        return;
    const int width = m_ui->Picture->width();
    // Height follows the image's proportions at the label's current width: a 1920*1080 image in a
    // 400-pixel label is 225 high. The width is non-zero because the image is not null.
    const int height = static_cast<int>(static_cast<double>(m_picture.height()) / m_picture.width() * width);
    m_ui->Picture->setFixedSize(width, height);
    m_ui->Picture->setPixmap(
        QPixmap::fromImage(m_picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void CCaptureDialog::onSavePicure()
{
    accept();
}

void CCaptureDialog::onBrowseSavePath()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), chooserStartFolder(m_ui->lineEditSavePath->text()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        m_ui->lineEditSavePath->setText(folder);
}

void CCaptureDialog::onCancel()
{
    close();
}
