/*
 * Splits diskSize MB between a record field and a picture field, keeping the two sizes adding up
 * to diskSize while either is typed into, and accepts only when both reach kLeastMB. The caller
 * sets recordSize, pictureSize and diskSize before showing. showEvent writes them into the fields,
 * and each textChanged runs edited(), which writes the complement into the other field with that
 * field's reaction switched off. onBtnOK checks both minimums before accept().
 */
#include "devconfig/media/cdiskpartitionwidget.h"

#include "widgets/fancymessagebox.h"

#include "ui_cdiskpartitionwidget.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace {
constexpr int kLeastMB = 1024;
}

CDiskPartitionWidget::CDiskPartitionWidget(QWidget *parent)
    : CBoxDialog(QStringLiteral("CDiskPartitionWidget"), parent)
    , ui(std::make_unique<Ui::CDiskPartitionWidget>())
{
    closeButton()->hide();
    ui->setupUi(this);
    ui->gridLayout_3->setContentsMargins(20, titleHeight() + 15, 20, 15);
    connect(ui->lineEditPicturePartition, &QLineEdit::textChanged, this,
            &CDiskPartitionWidget::onPicPartitionChanged);
    connect(ui->lineEditRecordPartition, &QLineEdit::textChanged, this,
            &CDiskPartitionWidget::onRecPartitionChanged);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnCancel);
    ui->toolButtonOK->setObjectName(QStringLiteral("NormalControlButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("NormalControlButton"));
}

CDiskPartitionWidget::~CDiskPartitionWidget() = default;

void CDiskPartitionWidget::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // Both flags are set so the writes below react. When the record text changes, edited()
    // rewrites pictureSize as diskSize minus recordSize before the next line reads it, so disk
    // 10000, record 3000 and picture 5000 show 3000 and 7000.
    m_recordReacts = true;
    m_pictureReacts = true;
    ui->lineEditRecordPartition->setText(QString::number(recordSize));
    ui->lineEditPicturePartition->setText(QString::number(pictureSize));
}

void CDiskPartitionWidget::edited(QLineEdit *field, int *size, QLineEdit *other, int *otherSize, bool *reacts,
                                  bool *otherReacts, const QString &text)
{
    // reacts is false while edited() rewrites this field for the other one, so that echo does not
    // recompute the other field. Typed values are clamped to 0..diskSize: with disk 2048, typing
    // 5000 gives 2048 here and 0 in the other field.
    if (!*reacts)
        return;
    *otherReacts = false;
    const int typed = text.toInt(); // not a number: 0
    if (typed < 0 || typed > diskSize) {
        *size = typed < 0 ? 0 : diskSize;
        *otherSize = diskSize - *size;
        other->setText(QString::number(*otherSize));
        field->setText(QString::number(*size)); // reacts once more, with the clamped value
    } else {
        *size = typed;
        *otherSize = diskSize - typed;
        other->setText(QString::number(*otherSize));
    }
    *otherReacts = true;
}

void CDiskPartitionWidget::onRecPartitionChanged(const QString &text)
{
    edited(ui->lineEditRecordPartition, &recordSize, ui->lineEditPicturePartition, &pictureSize,
           &m_recordReacts, &m_pictureReacts, text);
}

void CDiskPartitionWidget::onPicPartitionChanged(const QString &text)
{
    edited(ui->lineEditPicturePartition, &pictureSize, ui->lineEditRecordPartition, &recordSize,
           &m_pictureReacts, &m_recordReacts, text);
}

void CDiskPartitionWidget::onBtnOK()
{
    if (recordSize < kLeastMB) {
        FancyMessageBox::showMessage(tr("Record partition size can not be less than 1G"));
        return;
    }
    if (pictureSize < kLeastMB) {
        FancyMessageBox::showMessage(tr("Snap partition size can not be less than 1G"));
        return;
    }
    accept();
}

void CDiskPartitionWidget::onBtnCancel()
{
    reject();
}
