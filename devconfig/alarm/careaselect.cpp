#include "devconfig/alarm/careaselect.h"

#include "ui_careaselect.h"

#include "devconfig/alarm/cmotiondetectarea.h"

#include <QLabel>
#include <QToolButton>

CAreaSelect::CAreaSelect(QWidget *parent)
    : CDetectAreaDialog(QStringLiteral("CAreaSelect"), parent)
    , ui(std::make_unique<Ui::CAreaSelect>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Area Selection Setting"));
    const QRect area = ui->labelSelectArea->geometry();
    setupArea(new CMotionDetectArea(this, area.width(), area.height()), ui->labelSelectArea,
              ui->labelSelectColor, ui->toolButtonOK, ui->toolButtonCancel, ui->toolButtonSelectAll);
}

CAreaSelect::~CAreaSelect() = default;
