/*
 * Shows the pane chosen in the link project dialog and takes a typed video number for it.
 * setWndNum fills both fields and remembers the index, and getVideoNum sends the text back with
 * that index.
 */
#include "calarmlinkchannelsetwidget.h"
#include "ui_calarmlinkchannelsetwidget.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

CAlarmLinkChannelSetWidget::CAlarmLinkChannelSetWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::alarmlinkchannelset>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DeviceTreeWidget"));
    setStyleSheet(QStringLiteral("QGroupBox{border:1px solid gray}"));
    // The validator accepts one or more digits, and Qt emits returnPressed only for accepted text,
    // so getVideoNum never runs on empty or non-numeric input.
    ui->lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d+$")), ui->lineEdit));
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &CAlarmLinkChannelSetWidget::getVideoNum);
}

CAlarmLinkChannelSetWidget::~CAlarmLinkChannelSetWidget() = default;

void CAlarmLinkChannelSetWidget::setWndNum(const QString &videoNum, int wndIndex)
{
    m_wndIndex = wndIndex;
    ui->VideoNumText->setText(QString::number(wndIndex + 1));
    ui->lineEdit->setText(videoNum);
}

void CAlarmLinkChannelSetWidget::getVideoNum()
{
    emit updateVideoNum(ui->lineEdit->text(), m_wndIndex);
}
