/*
 * A frameless login dialog built from its Designer form: it loads skin images, fills in the
 * remembered login, and fades in from 0.7 to full opacity over half a second. The login button or
 * Return in the password field hands the name, the password and the save choice to performLogin.
 * Cancel and close hide the dialog and reject it.
 */
#include "mainwindow/cdqlogindlg.h"
#include "ui_cdqlogindlg.h"

#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/loginsteps.h"
#include "widgets/cwindowdragger.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QToolButton>

CDQLoginDlg::CDQLoginDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::CDQLoginDlg>())
    , m_dragger(new CWindowDragger(this))
    , m_fadeIn(new QPropertyAnimation(this, "windowOpacity", this))
{
    setMinimumSize(500, 350);
    resize(500, 350);
    m_ui->setupUi(this);
    m_ui->CloseBtn->setStyleSheet(QStringLiteral("image: url(%1/buttons/sys_cls.png);").arg(skinPath()));

    const QString logoPath = skinPath() + QStringLiteral("/logos/logo_top_login.png");
    const QPixmap logo(logoPath);
    m_ui->logoBtn->setIcon(QIcon(logo));
    m_ui->logoBtn->setIconSize(logo.size());
    m_ui->logoBtn->setAutoFillBackground(true);

    setObjectName(QStringLiteral("DQLoginDlg"));
    m_ui->AcceptBtn->setObjectName(QStringLiteral("DQToolButton"));
    m_ui->CancelBtn->setObjectName(QStringLiteral("DQToolButton"));
    m_ui->isSaveBtn->setObjectName(QStringLiteral("CommonCheckButton"));
    m_ui->UserName->setPlaceholderText(tr("UserName"));
    m_ui->Password->setPlaceholderText(tr("Password"));
    m_ui->UserName->setObjectName(QStringLiteral("DQLINE"));
    m_ui->Password->setObjectName(QStringLiteral("DQLINE"));

    connect(m_ui->AcceptBtn, &QToolButton::clicked, this, &CDQLoginDlg::onAccept);
    connect(m_ui->Password, &QLineEdit::returnPressed, this, &CDQLoginDlg::onAccept);
    connect(m_ui->CancelBtn, &QToolButton::clicked, this, &CDQLoginDlg::onCancel);
    connect(m_ui->CloseBtn, &QToolButton::clicked, this, &CDQLoginDlg::onCancel);
    // Qt::Key_Enter is the keypad Enter key; Return in the password field is handled by the
    // returnPressed connection above.
    m_ui->AcceptBtn->setShortcut(QKeySequence(Qt::Key_Enter));

    showRememberedLogin(m_ui->UserName, m_ui->Password, m_ui->isSaveBtn);

    m_fadeIn->setDuration(500);
    m_fadeIn->setStartValue(0.7);
    m_fadeIn->setEndValue(1.0);
    // Started here rather than on show, so the fade runs from construction; the animation is a
    // child of the dialog and is deleted with it.
    m_fadeIn->start();
}

// Defined here, where Ui::CDQLoginDlg is a complete type, so the unique_ptr can delete it.
CDQLoginDlg::~CDQLoginDlg() = default;

bool CDQLoginDlg::onAccept()
{
    return performLogin(this, m_ui->UserName->text(), m_ui->Password->text(), 0, QString(),
                        m_ui->isSaveBtn->isChecked());
}

void CDQLoginDlg::onCancel()
{
    hide();
    reject();
}

void CDQLoginDlg::setDialogTitle(const QString &title)
{
    setWindowTitle(title);
}

void CDQLoginDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}
