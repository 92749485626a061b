/*
 * Builds the rectangle-drag motion area dialog from its form: a CDQMotionDetectArea sized to the
 * placeholder label takes that label's place, and the shared dialog base links OK, Cancel and
 * Select All.
 */
#include "devconfig/alarm/cdqareaselect.h"

#include "ui_cdqareaselect.h"

#include "devconfig/alarm/cdqmotiondetectarea.h"

#include <QLabel>
#include <QToolButton>

CDQAreaSelect::CDQAreaSelect(QWidget *parent)
    : CDetectAreaDialog(QStringLiteral("CDQAreaSelect"), parent)
    , ui(std::make_unique<Ui::CDQAreaSelect>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Area Selection Setting"));
    const QRect area = ui->labelSelectArea->geometry();
    setupArea(new CDQMotionDetectArea(this, area.width(), area.height()), ui->labelSelectArea,
              ui->labelSelectColor, ui->toolButtonOK, ui->toolButtonCancel, ui->toolButtonSelectAll);
}

CDQAreaSelect::~CDQAreaSelect() = default;
