#include "devconfig/media/cdiskpartitionwidget.h"

#include "widgets/fancymessagebox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace {
constexpr int kLeastMB = 1024;
}

CDiskPartitionWidget::CDiskPartitionWidget(QWidget *parent)
    : CBoxDialog(QStringLiteral("CDiskPartitionWidget"), parent)
{
    closeButton()->hide();
    setWindowTitle(tr("Partiton"));
    resize(365, 180);
    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_3"));
    outer->setContentsMargins(20, titleHeight() + 15, 20, 15);
    auto *fields = new QGridLayout;
    fields->setObjectName(QStringLiteral("gridLayout"));
    auto label = [this](const QString &text, const char *name) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_record = new QLineEdit(this);
    m_record->setObjectName(QStringLiteral("lineEditRecordPartition"));
    m_picture = new QLineEdit(this);
    m_picture->setObjectName(QStringLiteral("lineEditPicturePartition"));
    fields->addWidget(label(tr("Record Partition"), "labelRecordPartition"), 0, 0);
    fields->addWidget(m_record, 0, 1);
    fields->addWidget(label(tr("M"), "label_3"), 0, 2);
    fields->addWidget(label(tr("Picture Partition"), "labelPicturePartition"), 1, 0);
    fields->addWidget(m_picture, 1, 1);
    fields->addWidget(label(tr("M"), "label_4"), 1, 2);
    outer->addLayout(fields, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto *ok = new QToolButton(this);
    ok->setText(tr("OK"));
    auto *cancel = new QToolButton(this);
    cancel->setText(tr("Cancel"));
    buttons->addStretch();
    for (QToolButton *b : {ok, cancel}) {
        b->setMinimumSize(75, 30);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    outer->addLayout(buttons, 1, 0);
    connect(m_picture, &QLineEdit::textChanged, this, &CDiskPartitionWidget::onPicPartitionChanged);
    connect(m_record, &QLineEdit::textChanged, this, &CDiskPartitionWidget::onRecPartitionChanged);
    connect(ok, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnOK);
    connect(cancel, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnCancel);
    ok->setObjectName(QStringLiteral("NormalControlButton"));
    cancel->setObjectName(QStringLiteral("NormalControlButton"));
}

void CDiskPartitionWidget::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    m_recordReacts = true;
    m_pictureReacts = true;
    m_record->setText(QString::number(recordSize));
    m_picture->setText(QString::number(pictureSize));
}

void CDiskPartitionWidget::edited(QLineEdit *field, int *size, QLineEdit *other, int *otherSize, bool *reacts,
                                  bool *otherReacts, const QString &text)
{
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
    edited(m_record, &recordSize, m_picture, &pictureSize, &m_recordReacts, &m_pictureReacts, text);
}

void CDiskPartitionWidget::onPicPartitionChanged(const QString &text)
{
    edited(m_picture, &pictureSize, m_record, &recordSize, &m_pictureReacts, &m_recordReacts, text);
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
