/*
 * Edits a video-diagnosis rule held as a private copy of ten integers. setStrRuleAVD copies the
 * rule in, then shows the sensitivity in the selector and sets each switch from its integer. Only
 * the scene switch stays visible. onbtnOK writes the selected sensitivity row and the scene switch
 * back into slots 0 and 7, accepts the dialog and then emits getStrRuleAVD, so the opener reads
 * strRuleAVD() after the dialog has closed. Every other integer goes back exactly as it was
 * loaded.
 */
#include "devconfig/intelligent/cregulationdiagnosis.h"

#include "ui_cregulationdiagnosis.h"
#include "widgets/captionfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Slot of the sensitivity in the rule's integers; its value is the selector row.
constexpr int kSensitivity = 0;
// Highest sensitivity row, because the selector has three rows, 0 to 2.
constexpr int kHighest = 2;
// Slot of the scene-change flag, the only switch that OK stores.
constexpr int kScene = 7;

} // namespace

CRegulationdiagnosis::CRegulationdiagnosis(QWidget *parent)
    : CBoxDialog(QStringLiteral("RegulationSettingDiagnosis"), parent)
    , ui(std::make_unique<Ui::CRegulationdiagnosis>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Regulation diagnosis"));
    closeButton()->hide(); // closes through OK, Cancel or Escape
    ui->comboBoxSensitivity->addItems({tr("lower"), tr("mid"), tr("hight")});
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &CRegulationdiagnosis::onbtnOK);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CRegulationdiagnosis::onbtnCancel);
    ui->pushButtonOK->setObjectName(QStringLiteral("NormalControlButton"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("NormalControlButton"));
    // Each switch keeps the width its caption needs where it spans two columns.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setMinimumWidth(captionWidth({box}, 0));
}

CRegulationdiagnosis::~CRegulationdiagnosis() = default;

void CRegulationdiagnosis::setStrRuleAVD(const PYX_AvdRule *rule)
{
    // A null rule loads all zeros, so sensitivity 0 and every switch off.
    if (rule)
        std::memcpy(m_rule, rule, sizeof(m_rule));
    else
        std::fill(std::begin(m_rule), std::end(m_rule), 0);
    // A value above the top row is lowered and stays lowered in the copy; for example, 5 becomes
    // 2.
    m_rule[kSensitivity] = std::min(m_rule[kSensitivity], int32_t(kHighest));
    // A negative value shows no row but stays in the copy; for example, -3 shows as -1, and OK
    // with no row keeps -3.
    ui->comboBoxSensitivity->setCurrentIndex(std::max(m_rule[kSensitivity], int32_t(-1)));

    // Each switch and the integer it shows; only the scene change stays visible.
    const std::pair<QCheckBox *, int> switches[] = {
        {ui->checkBoxScene, kScene}, {ui->checkBoxPartial, kScene}, {ui->checkBoxIntensity, 1},
        {ui->checkBoxSharpness, 2},  {ui->checkBoxNoise, 3},        {ui->checkBoxScreen, 5},
        {ui->checkBoxlack, 6},       {ui->checkBoxDisturbance, 8},  {ui->checkBoxPTZ, 9}};
    // The scene and partial switches both read slot 7; only the scene switch is visible, and OK
    // reads only that one.
    for (const auto &[box, index] : switches) {
        box->setChecked(m_rule[index] != 0);
        if (box != ui->checkBoxScene)
            box->hide();
    }
}

void CRegulationdiagnosis::onbtnOK()
{
    // Nothing selected keeps the loaded sensitivity.
    if (const int index = ui->comboBoxSensitivity->currentIndex(); index >= 0)
        m_rule[kSensitivity] = index;
    // Any checked state is stored as 1, never as another nonzero value.
    m_rule[kScene] = ui->checkBoxScene->isChecked() ? 1 : 0;
    accept();
    emit getStrRuleAVD();
}

void CRegulationdiagnosis::onbtnCancel()
{
    reject();
}
