/*
 * Sets up the generated form, translates its captions and wires OK to accept() and Cancel to
 * reject(); the form object is owned and deleted in the destructor.
 */
#include "liveview/ctourschemedlg.h"

#include "ui_ctourschemedlg.h"

CTourSchemeDlg::CTourSchemeDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::CTourSchemeDlg)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("CTourSchemeDlg"));
    m_ui->lbPlanName->setText(tr("Plan name:"));
    m_ui->lbDescription->setText(tr("Description:"));
    m_ui->btnOK->setText(tr("OK"));
    m_ui->btnCancel->setText(tr("Cancel"));
    connect(m_ui->btnOK, &QPushButton::clicked, this, &CTourSchemeDlg::onOKBtnClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CTourSchemeDlg::~CTourSchemeDlg()
{
    delete m_ui;
}

void CTourSchemeDlg::onOKBtnClicked()
{
    accept();
}
