/*
 * Shows Kalendo's application name and version from the version record and the device tab's
 * channel limit as plain labels.
 */
#include "ckalendoversionwidget.h"

#include "ckalendodevicesetwidget.h"
#include "ui_ckalendoversionwidget.h"

#include "core/cappversioninfo.h"

CKalendoVersionWidget::CKalendoVersionWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CKalendoVersionWidget>())
{
    ui->setupUi(this);
    const AppVersionRecord &kalendo = CAppVersionInfo::Instance()->kalendoInfo();
    ui->labelName2->setText(kalendo.appName);
    ui->labelVersion2->setText(kalendo.version);
    ui->labelMaxSupportChannels2->setText(QStringLiteral("%1").arg(CKalendoDeviceSetWidget::kMaxChannels));
}

CKalendoVersionWidget::~CKalendoVersionWidget() = default;
