#include "mainwindow/clogindlg.h"

#include "bridge/cgloballogic.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/loginsteps.h"
#include "widgets/cwindowdragger.h"
#include "widgets/windowmask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QToolButton>

namespace {

constexpr int kAccountTypes = 4;
constexpr int kMaxFieldLength = 32;
constexpr int kBandHeight = 55;

const char *const kAccountTypeTexts[kAccountTypes] = {
    QT_TRANSLATE_NOOP("CLoginDlg", "Local"),
    QT_TRANSLATE_NOOP("CLoginDlg", "Cloud"),
    QT_TRANSLATE_NOOP("CLoginDlg", "Platform"),
    QT_TRANSLATE_NOOP("CLoginDlg", "ARSP"),
};

// Made at the first construction and kept for the whole run.
QStringList g_accountTypeTexts;

QSpacerItem *hSpacer(int w = 40, int h = 20)
{
    return new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *vSpacer(int w = 20, int h = 40)
{
    return new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QLineEdit *loginField(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    QFont font = edit->font();
    font.setPointSize(10);
    edit->setFont(font);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setMaxLength(kMaxFieldLength);
    return edit;
}

} // namespace

QString CLoginDlg::accountTypeText(int type)
{
    return type >= 0 && type < g_accountTypeTexts.size() ? g_accountTypeTexts.at(type) : QString();
}

CLoginDlg::CLoginDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_dragger(new CWindowDragger(this))
    , m_fadeIn(new QPropertyAnimation(this, "windowOpacity", this))
{
    setMinimumSize(500, 300);
    resize(500, 300);
    setupForm();

    labelNoAccount->hide();
    labelRegister->hide();
    labelRegister->setTextFormat(Qt::RichText);
    labelRegister->setOpenExternalLinks(true);
    labelRegister->setText(safeLinkText(CMainIni::getCloudRegisterUrl(), tr("Register")));

    if (g_accountTypeTexts.isEmpty()) {
        for (const char *text : kAccountTypeTexts)
            g_accountTypeTexts << tr(text);
    }

    // The logo lies over the left part of the title band.
    logoFrame = new QFrame(this);
    logoFrame->setObjectName(QStringLiteral("LoginLogo"));
    const QPixmap logo(skinPath() + QStringLiteral("/logos/logo_top_login.png"));
    logoFrame->setFixedSize(logo.size());
    logoFrame->move(0, 0);
    QPalette palette = logoFrame->palette();
    palette.setBrush(QPalette::Window, QBrush(logo));
    logoFrame->setPalette(palette);
    if (!logo.isNull())
        logoFrame->setMask(logo.mask());
    logoFrame->setAutoFillBackground(true);

    labelLoginLicence->setObjectName(QStringLiteral("Licence"));
    labelLoginLicence->setText(CMainIni::getGuiLoginLicence());

    setObjectName(QStringLiteral("LoginDlg"));
    AcceptBtn->setObjectName(QStringLiteral("CommonToolButton"));
    CancelBtn->setObjectName(QStringLiteral("CommonToolButton"));
    isSaveBtn->setObjectName(QStringLiteral("CommonCheckButton"));

    connect(AcceptBtn, &QToolButton::clicked, this, &CLoginDlg::onAccept);
    connect(CancelBtn, &QToolButton::clicked, this, &CLoginDlg::onCancel);
    connect(comboBoxAccountType, &QComboBox::currentIndexChanged, this, &CLoginDlg::onAccountTypeChanged);
    connect(Password, &QLineEdit::returnPressed, this, &CLoginDlg::onAccept);
    AcceptBtn->setShortcut(QKeySequence(Qt::Key_Enter));

    const sLoginInfo info = showRememberedLogin(UserName, Password, isSaveBtn);

    const int capabilities = CGlobalLogic::Instance()->getPlatformCap();
    for (int type = 0; type < kAccountTypes; ++type) {
        if (capabilities & (1 << type))
            comboBoxAccountType->addItem(accountTypeText(type), type);
    }
    if (comboBoxAccountType->count() > 1) {
        comboBoxAccountType->setCurrentIndex(comboBoxAccountType->findData(info.loginType));
    } else {
        comboBoxAccountType->hide();
        labelAccountType->hide();
        comboBoxAccountType->setCurrentIndex(0);
    }
    comboBoxAccountType->hide();
    labelAccountType->hide();
    onAccountTypeChanged(comboBoxAccountType->currentIndex());

    m_fadeIn->setDuration(500);
    m_fadeIn->setStartValue(0.7);
    m_fadeIn->setEndValue(1.0);
    m_fadeIn->start();
}

void CLoginDlg::setupForm()
{
    resize(500, 310);
    setMinimumSize(500, 310);
    setMaximumSize(720, 720);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QString());

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->setContentsMargins(10, 75, 10, 30);

    auto *typeRow = new QHBoxLayout;
    typeRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    typeRow->addItem(hSpacer());
    labelAccountType = new QLabel(tr("Account Type:"), this);
    labelAccountType->setObjectName(QStringLiteral("labelAccountType"));
    typeRow->addWidget(labelAccountType);
    comboBoxAccountType = new QComboBox(this);
    comboBoxAccountType->setObjectName(QStringLiteral("comboBoxAccountType"));
    comboBoxAccountType->setMinimumWidth(80);
    comboBoxAccountType->setMaximumWidth(100);
    comboBoxAccountType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    typeRow->addWidget(comboBoxAccountType);
    grid->addLayout(typeRow, 0, 0, 1, 6);

    grid->addItem(new QSpacerItem(20, 11, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 2);

    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 0);
    label = new QLabel(tr("UserName:"), this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 2, 1);
    UserName = loginField(this, "UserName");
    UserName->setMinimumSize(160, 30);
    grid->addWidget(UserName, 2, 2, 1, 3);
    grid->addItem(hSpacer(114, 20), 2, 5, 2, 1);

    label_2 = new QLabel(tr("Password:"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label_2, 3, 1);
    Password = loginField(this, "Password");
    Password->setMinimumHeight(30);
    Password->setEchoMode(QLineEdit::Password);
    grid->addWidget(Password, 3, 2, 1, 3);

    auto *saveRow = new QGridLayout;
    saveRow->setObjectName(QStringLiteral("gridLayout"));
    isSaveBtn = new QCheckBox(tr("Remember Password"), this);
    isSaveBtn->setObjectName(QStringLiteral("isSaveBtn"));
    isSaveBtn->setLayoutDirection(Qt::LeftToRight);
    saveRow->addWidget(isSaveBtn, 0, 0);
    saveRow->addItem(hSpacer(), 0, 1);
    grid->addLayout(saveRow, 4, 1, 1, 5);

    grid->addItem(vSpacer(), 5, 1);

    auto *registerRow = new QHBoxLayout;
    registerRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    registerRow->addItem(hSpacer());
    labelNoAccount = new QLabel(tr("Don't have an account?"), this);
    labelNoAccount->setObjectName(QStringLiteral("labelNoAccount"));
    labelNoAccount->setEnabled(false);
    labelNoAccount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    registerRow->addWidget(labelNoAccount);
    labelRegister = new QLabel(this);
    labelRegister->setObjectName(QStringLiteral("labelRegister"));
    labelRegister->setCursor(Qt::PointingHandCursor);
    labelRegister->setMouseTracking(true);
    labelRegister->setStyleSheet(QStringLiteral("color:blue; text-decoration: underline; "));
    registerRow->addWidget(labelRegister);
    grid->addLayout(registerRow, 6, 1, 1, 5);

    auto *buttonRow = new QGridLayout;
    buttonRow->setObjectName(QStringLiteral("gridLayout_2"));
    buttonRow->setHorizontalSpacing(20);
    buttonRow->setVerticalSpacing(15);
    buttonRow->setContentsMargins(20, 0, 0, 0);
    AcceptBtn = new QToolButton(this);
    AcceptBtn->setObjectName(QStringLiteral("AcceptBtn"));
    AcceptBtn->setText(tr("Login"));
    AcceptBtn->setMinimumSize(85, 33);
    buttonRow->addWidget(AcceptBtn, 0, 0);
    CancelBtn = new QToolButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setText(tr("Exit"));
    CancelBtn->setMinimumSize(85, 33);
    buttonRow->addWidget(CancelBtn, 0, 1);
    buttonRow->addItem(hSpacer(), 0, 2);
    labelLoginLicence = new QLabel(QStringLiteral("LICENSE"), this);
    labelLoginLicence->setObjectName(QStringLiteral("labelLoginLicence"));
    labelLoginLicence->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttonRow->addWidget(labelLoginLicence, 0, 3);
    grid->addLayout(buttonRow, 7, 1, 1, 5);
}

bool CLoginDlg::onAccept()
{
    const QVariant data = comboBoxAccountType->currentData(Qt::UserRole);
    const int type = data.isValid() ? data.toInt() : 0;
    const QString server = type == 1 ? CMainIni::getCloudUrl() : QString();
    return performLogin(this, UserName->text(), Password->text(), type, server, isSaveBtn->isChecked());
}

void CLoginDlg::onCancel()
{
    hide();
    reject();
}

void CLoginDlg::onAccountTypeChanged(int index)
{
    const bool cloud = comboBoxAccountType->itemData(index, Qt::UserRole).toInt() == 1
                       && comboBoxAccountType->itemData(index, Qt::UserRole).isValid();
    labelNoAccount->setVisible(cloud);
    labelRegister->setVisible(cloud);
}

void CLoginDlg::onClickedShowPassword(bool shown)
{
    Password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

void CLoginDlg::setAcceptButtonText(const QString &text)
{
    AcceptBtn->setText(text);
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
    setMask(roundedWindowMask(size(), CMainIni::getGuiZULMainWidgetArcR()));
    QDialog::resizeEvent(event);
}

void CLoginDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}
