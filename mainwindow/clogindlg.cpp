/*
 * Builds the frameless login dialog: the designer form, a logo frame over the title band, texts
 * from CMainIni, the remembered login filled into the fields, and an account-type list filtered by
 * the library's capability bits. Accepting hands the user, password and type to performLogin, plus
 * the cloud address for cloud logins. The dialog paints its own title band, reshapes its rounded
 * mask on every resize, and starts a fade-in from 70 to 100 percent opacity as soon as it is
 * built.
 */
#include "mainwindow/clogindlg.h"
#include "ui_clogindlg.h"

#include "bridge/cgloballogic.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/loginsteps.h"
#include "widgets/cwindowdragger.h"
#include "widgets/windowmask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QToolButton>

namespace {

constexpr int kAccountTypes = 4;
constexpr int kBandHeight = 55;

const char *const kAccountTypeTexts[kAccountTypes] = {
    QT_TRANSLATE_NOOP("CLoginDlg", "Local"),
    QT_TRANSLATE_NOOP("CLoginDlg", "Cloud"),
    QT_TRANSLATE_NOOP("CLoginDlg", "Platform"),
    QT_TRANSLATE_NOOP("CLoginDlg", "ARSP"),
};

// Made at the first construction and kept for the whole run.
QStringList g_accountTypeTexts;

} // namespace

// Empty for a type outside the list, and for every type before the first dialog is built, since
// the constructor fills the list.
QString CLoginDlg::accountTypeText(int type)
{
    return type >= 0 && type < g_accountTypeTexts.size() ? g_accountTypeTexts.at(type) : QString();
}

CLoginDlg::CLoginDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::CLoginDlg>())
    , m_dragger(new CWindowDragger(this))
    , m_fadeIn(new QPropertyAnimation(this, "windowOpacity", this))
{
    setMinimumSize(500, 300);
    resize(500, 300);
    m_ui->setupUi(this);

    m_ui->labelNoAccount->hide();
    m_ui->labelRegister->hide();
    m_ui->labelRegister->setTextFormat(Qt::RichText);
    m_ui->labelRegister->setOpenExternalLinks(true);
    m_ui->labelRegister->setText(safeLinkText(CMainIni::getCloudRegisterUrl(), tr("Register")));

    // Filled only once, so a later language change does not reach these texts.
    if (g_accountTypeTexts.isEmpty()) {
        for (const char *text : kAccountTypeTexts)
            g_accountTypeTexts << tr(text);
    }

    // The logo lies over the left part of the title band.
    m_logo = new QFrame(this);
    m_logo->setObjectName(QStringLiteral("LoginLogo"));
    const QPixmap logo(skinPath() + QStringLiteral("/logos/logo_top_login.png"));
    m_logo->setFixedSize(logo.size());
    m_logo->move(0, 0);
    QPalette palette = m_logo->palette();
    palette.setBrush(QPalette::Window, QBrush(logo));
    m_logo->setPalette(palette);
    // A null pixmap has no mask to apply; the frame then has zero size.
    if (!logo.isNull())
        m_logo->setMask(logo.mask());
    m_logo->setAutoFillBackground(true);

    m_ui->labelLoginLicence->setObjectName(QStringLiteral("Licence"));
    m_ui->labelLoginLicence->setText(CMainIni::getGuiLoginLicence());

    setObjectName(QStringLiteral("LoginDlg"));
    m_ui->AcceptBtn->setObjectName(QStringLiteral("CommonToolButton"));
    m_ui->CancelBtn->setObjectName(QStringLiteral("CommonToolButton"));
    m_ui->isSaveBtn->setObjectName(QStringLiteral("CommonCheckButton"));

    connect(m_ui->AcceptBtn, &QToolButton::clicked, this, &CLoginDlg::onAccept);
    connect(m_ui->CancelBtn, &QToolButton::clicked, this, &CLoginDlg::onCancel);
    connect(m_ui->comboBoxAccountType, &QComboBox::currentIndexChanged, this,
            &CLoginDlg::onAccountTypeChanged);
    connect(m_ui->Password, &QLineEdit::returnPressed, this, &CLoginDlg::onAccept);
    m_ui->AcceptBtn->setShortcut(QKeySequence(Qt::Key_Enter));

    const sLoginInfo info = showRememberedLogin(m_ui->UserName, m_ui->Password, m_ui->isSaveBtn);

    const int capabilities = CGlobalLogic::Instance()->getPlatformCap();
    // Bit n of the capabilities offers account type n, with n as item data; e.g. capabilities
    // 0b0011 add Local (0) and Cloud (1).
    for (int type = 0; type < kAccountTypes; ++type) {
        if (capabilities & (1 << type))
            m_ui->comboBoxAccountType->addItem(accountTypeText(type), type);
    }
    if (m_ui->comboBoxAccountType->count() > 1) {
        // findData gives -1 when the remembered type is not offered, which clears the selection;
        // onAccept then falls back to type 0.
        m_ui->comboBoxAccountType->setCurrentIndex(m_ui->comboBoxAccountType->findData(info.loginType));
    } else {
        m_ui->comboBoxAccountType->hide();
        m_ui->labelAccountType->hide();
        m_ui->comboBoxAccountType->setCurrentIndex(0);
    }
    m_ui->comboBoxAccountType->hide();
    m_ui->labelAccountType->hide();
    // Called directly so the registration labels match the current item even when no index change
    // was emitted for it.
    onAccountTypeChanged(m_ui->comboBoxAccountType->currentIndex());

    m_fadeIn->setDuration(500);
    m_fadeIn->setStartValue(0.7);
    m_fadeIn->setEndValue(1.0);
    m_fadeIn->start();
}

CLoginDlg::~CLoginDlg() = default;

bool CLoginDlg::onAccept()
{
    const QVariant data = m_ui->comboBoxAccountType->currentData(Qt::UserRole);
    // No current item gives an invalid value and so type 0. Only type 1 sends the cloud address;
    // every other type sends an empty server.
    const int type = data.isValid() ? data.toInt() : 0;
    const QString server = type == 1 ? CMainIni::getCloudUrl() : QString();
    return performLogin(this, m_ui->UserName->text(), m_ui->Password->text(), type, server,
                        m_ui->isSaveBtn->isChecked());
}

void CLoginDlg::onCancel()
{
    hide();
    reject();
}

void CLoginDlg::onAccountTypeChanged(int index)
{
    // Index -1, or an item without data, counts as not cloud because the data is then invalid.
    const bool cloud = m_ui->comboBoxAccountType->itemData(index, Qt::UserRole).toInt() == 1
                       && m_ui->comboBoxAccountType->itemData(index, Qt::UserRole).isValid();
    m_ui->labelNoAccount->setVisible(cloud);
    m_ui->labelRegister->setVisible(cloud);
}

void CLoginDlg::onClickedShowPassword(bool shown)
{
    m_ui->Password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

void CLoginDlg::setAcceptButtonText(const QString &text)
{
    m_ui->AcceptBtn->setText(text);
}

void CLoginDlg::setDialogTitle(const QString &title)
{
    setWindowTitle(title);
}

void CLoginDlg::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, 65);
        gradient.setColorAt(0, skinColor(19));
        gradient.setColorAt(1, skinColor(20));
        painter.fillRect(QRect(0, 0, width(), kBandHeight), gradient);
        // A 3 px strip just under the band separates it from the body.
        painter.fillRect(QRect(0, kBandHeight, width(), 3), skinColor(21));
        QFont font = painter.font();
        font.setBold(true);
        font.setPointSize(11);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, width(), kBandHeight), Qt::AlignCenter, windowTitle());
    }
    QDialog::paintEvent(event);
}

void CLoginDlg::resizeEvent(QResizeEvent *event)
{
    // The mask follows the new size, so the rounded corners, with their radius from CMainIni, stay
    // at the window edges.
    setMask(roundedWindowMask(size(), CMainIni::getGuiZULMainWidgetArcR()));
    QDialog::resizeEvent(event);
}

void CLoginDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}
