/*
 * Implements the cruise editing dialog. The constructor fills the preset box with 1 to 255, limits
 * stay time with a validator, and wires the add, remove and clear buttons. Each button reads the
 * cruise, preset and stay time back from the form's text and emits cruiseControl with one of the
 * Command codes. Only adding checks the stay time.
 */
#include "liveview/cpointtourdialog.h"

#include "ui_cpointtourdialog.h"
#include "widgets/fancymessagebox.h"

#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {
constexpr int kTourPresets = 255;
}

CPointTourDialog::CPointTourDialog(QWidget *parent)
    : CBoxDialog(QStringLiteral("CPointTourDialog"), parent)
    , m_ui(std::make_unique<Ui::CPointTourDialog>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_CPointTourDialog"));
    for (int i = 1; i <= kTourPresets; ++i)
        m_ui->m_cmbPreset->addItem(QString::number(i));
    m_ui->m_leStayTime->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]")), this));
    // The form's own names are saved in the formName property before all three buttons get the
    // shared CommonToolButton name.
    for (QToolButton *b : {m_ui->m_btnAdd, m_ui->m_btnRemove, m_ui->m_btnClear})
        b->setProperty("formName", b->objectName());
    m_ui->m_btnAdd->setObjectName(QStringLiteral("CommonToolButton"));
    m_ui->m_btnRemove->setObjectName(QStringLiteral("CommonToolButton"));
    m_ui->m_btnClear->setObjectName(QStringLiteral("CommonToolButton"));
    connect(m_ui->m_btnAdd, &QToolButton::clicked, this, &CPointTourDialog::onAddPreset);
    connect(m_ui->m_btnRemove, &QToolButton::clicked, this, &CPointTourDialog::onRemovePreset);
    connect(m_ui->m_btnClear, &QToolButton::clicked, this, &CPointTourDialog::onClearPreset);
    closeButton()->raise();
}

CPointTourDialog::~CPointTourDialog() = default;

void CPointTourDialog::setCruiseNo(int cruise)
{
    m_ui->m_leCruise->setText(QString::number(cruise));
}

int CPointTourDialog::cruise() const
{
    return m_ui->m_leCruise->text().toInt();
}

int CPointTourDialog::preset() const
{
    return m_ui->m_cmbPreset->currentText().toInt();
}

int CPointTourDialog::stayTime() const
{
    return m_ui->m_leStayTime->text().toInt();
}

void CPointTourDialog::onAddPreset()
{
    const int stay = stayTime();
    // An empty box (0) and any value below kMinStayTime (5) are rejected; 5 itself passes.
    if (stay < kMinStayTime) {
        FancyMessageBox::showMessage(tr("Stay time must be more than 5 seconds"));
        return;
    }
    emit cruiseControl(CmdAddPreset, cruise(), preset(), stay);
}

void CPointTourDialog::onRemovePreset()
{
    emit cruiseControl(CmdRemovePreset, cruise(), preset(), stayTime());
}

void CPointTourDialog::onClearPreset()
{
    // Clearing sends 0 for both preset and stay time.
    emit cruiseControl(CmdClearCruise, cruise(), 0, 0);
}

void CPointTourDialog::onBtnClose()
{
    close();
}

void CPointTourDialog::onClose()
{
    onBtnClose();
}
