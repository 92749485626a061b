/*
 * Drives the linkage form for one alarm kind. The browse button puts a chosen .wav file into the
 * sound path field. At each show, the rows that do not suit the kind set by setType are hidden.
 * The apply button does nothing.
 */
#include "calarmlinkwidget.h"
#include "ui_calarmlinkwidget.h"

#include "core/chooserfolder.h"

#include <QFileDialog>
#include <QShowEvent>

CAlarmLinkWidget::CAlarmLinkWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CAlarmLinkWidget>())
{
    ui->setupUi(this);
    connect(ui->toolButtonBrowse, &QToolButton::clicked, this, &CAlarmLinkWidget::onBtnBrowse);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CAlarmLinkWidget::onBtnApply);
}

CAlarmLinkWidget::~CAlarmLinkWidget() = default;

void CAlarmLinkWidget::setType(int type)
{
    m_type = type;
}

void CAlarmLinkWidget::onBtnBrowse()
{
    // The dialog opens in the folder that chooserStartFolder returns for the current path text.
    const QString file = QFileDialog::getOpenFileName(this, tr("Select Sound File"),
                                                      chooserStartFolder(ui->lineEditSoundPath->text()),
                                                      tr("Sound File") + "(*.wav)");
    // A cancelled dialog returns an empty name, and the old path then stays.
    if (!file.isEmpty())
        ui->lineEditSoundPath->setText(file);
}

void CAlarmLinkWidget::onBtnApply() {}

void CAlarmLinkWidget::showEvent(QShowEvent *event)
{
    QWidget *watching[] = {ui->labelIgnoredSecond, ui->lineEditIgnoredSecond, ui->label_3, ui->labelAutoWatch,
                           ui->checkBoxAutoWatch};
    QWidget *lists[] = {ui->line,
                        ui->toolButtonAdd,
                        ui->toolButtonRemove,
                        ui->labelAlarmPort,
                        ui->labelVideoChannel,
                        ui->treeViewAlarmPort,
                        ui->treeViewVideoChannel};
    // Video loss and blind hide the ignore-time and auto-watch rows, then fall through and also
    // hide the port and channel lists. Motion and video analysis hide only the lists. IO alarm and
    // unknown kinds show every row. Nothing is shown again here, so a later setType cannot bring
    // rows back.
    switch (m_type) {
    case AlarmLinkVideoLoss:
    case AlarmLinkBlind:
        for (QWidget *w : watching)
            w->hide();
        [[fallthrough]];
    case AlarmLinkMotion:
    case AlarmLinkVideoAnalyse:
        for (QWidget *w : lists)
            w->hide();
        break;
    default: break;
    }
    QWidget::showEvent(event);
}
