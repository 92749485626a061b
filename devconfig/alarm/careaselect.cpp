/*
 * Builds the cell-flipping motion area dialog from its form. A CMotionDetectArea sized to the
 * placeholder label takes that label's place, and the shared dialog base links OK, Cancel and
 * Select All. The legend then widens leftwards to fit its text.
 */
#include "devconfig/alarm/careaselect.h"

#include "ui_careaselect.h"

#include "devconfig/alarm/cmotiondetectarea.h"

#include <QLabel>
#include <QToolButton>

#include <algorithm>

CAreaSelect::CAreaSelect(QWidget *parent)
    : CDetectAreaDialog(QStringLiteral("CAreaSelect"), parent)
    , ui(std::make_unique<Ui::CAreaSelect>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Area Selection Setting"));
    const QRect area = ui->labelSelectArea->geometry();
    setupArea(new CMotionDetectArea(this, area.width(), area.height()), ui->labelSelectArea,
              ui->labelSelectColor, ui->toolButtonOK, ui->toolButtonCancel, ui->toolButtonSelectAll);
    // The legend keeps its right edge and grows leftwards to its text; the swatch stays
    // before it.
    QLabel *legend = ui->labelSelect;
    // Polishing first applies the style and font, so that sizeHint measures the text as it will be
    // drawn.
    legend->ensurePolished();
    // For example, a 60-pixel legend whose text needs 85 grows by 25, and the swatch moves 25
    // left; text that already fits gives 0, never a shrink.
    const int grow = std::max(0, legend->sizeHint().width() - legend->width());
    legend->setGeometry(legend->geometry().adjusted(-grow, 0, 0, 0));
    ui->labelSelectColor->move(ui->labelSelectColor->pos() - QPoint(grow, 0));
}

CAreaSelect::~CAreaSelect() = default;
