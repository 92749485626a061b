#include "mainwindow/cdqlogindlg.h"

#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/loginsteps.h"
#include "widgets/cwindowdragger.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxFieldLength = 32;
const char kYellow[] = "background-color: rgb(253, 208, 0);";

QLineEdit *cardField(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumSize(220, 30);
    edit->setMaximumWidth(200);
    QFont font = edit->font();
    font.setPointSize(10);
    edit->setFont(font);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    edit->setMaxLength(kMaxFieldLength);
    return edit;
}

QSpacerItem *vSpacer(int w = 20, int h = 40)
{
    return new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem *hSpacer(int w = 40, int h = 20)
{
    return new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

CDQLoginDlg::CDQLoginDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_dragger(new CWindowDragger(this))
    , m_fadeIn(new QPropertyAnimation(this, "windowOpacity", this))
{
    setMinimumSize(500, 350);
    resize(500, 350);
    setupForm();

    const QString logoPath = skinPath() + QStringLiteral("/logos/logo_top_login.png");
    const QPixmap logo(logoPath);
    logoBtn->setIcon(QIcon(logo));
    logoBtn->setIconSize(logo.size());
    logoBtn->setAutoFillBackground(true);

    setObjectName(QStringLiteral("DQLoginDlg"));
    AcceptBtn->setObjectName(QStringLiteral("DQToolButton"));
    CancelBtn->setObjectName(QStringLiteral("DQToolButton"));
    isSaveBtn->setObjectName(QStringLiteral("CommonCheckButton"));
    UserName->setPlaceholderText(tr("UserName"));
    Password->setPlaceholderText(tr("Password"));
    UserName->setObjectName(QStringLiteral("DQLINE"));
    Password->setObjectName(QStringLiteral("DQLINE"));

    connect(AcceptBtn, &QToolButton::clicked, this, &CDQLoginDlg::onAccept);
    connect(Password, &QLineEdit::returnPressed, this, &CDQLoginDlg::onAccept);
    connect(CancelBtn, &QToolButton::clicked, this, &CDQLoginDlg::onCancel);
    connect(CloseBtn, &QToolButton::clicked, this, &CDQLoginDlg::onCancel);
    AcceptBtn->setShortcut(QKeySequence(Qt::Key_Enter));

    showRememberedLogin(UserName, Password, isSaveBtn);

    m_fadeIn->setDuration(500);
    m_fadeIn->setStartValue(0.7);
    m_fadeIn->setEndValue(1.0);
    m_fadeIn->start();
}

void CDQLoginDlg::setupForm()
{
    resize(501, 346);
    setStyleSheet(QStringLiteral("background-color: rgb(242, 238, 234);"));
    setWindowTitle(QString());
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *title = new QFrame(this);
    title->setObjectName(QStringLiteral("frameTitle"));
    title->setMinimumSize(35, 35);
    title->setStyleSheet(QLatin1String(kYellow));
    title->setFrameShape(QFrame::StyledPanel);
    title->setFrameShadow(QFrame::Raised);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    titleRow->setContentsMargins(9, 0, 9, 0);
    auto *titleText = new QLabel(tr("Login"), title);
    titleText->setObjectName(QStringLiteral("label_4"));
    QFont bold = titleText->font();
    bold.setBold(true);
    titleText->setFont(bold);
    titleRow->addWidget(titleText);
    titleRow->addItem(hSpacer(405, 20));
    CloseBtn = new QToolButton(title);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setStyleSheet(QStringLiteral("image: url(%1/buttons/sys_cls.png);").arg(skinPath()));
    titleRow->addWidget(CloseBtn);
    outer->addWidget(title);

    auto *body = new QHBoxLayout;
    body->setObjectName(QStringLiteral("horizontalLayout_3"));
    body->setSpacing(10);
    body->setContentsMargins(0, 0, 15, 0);
    auto *logoGrid = new QGridLayout;
    logoGrid->setObjectName(QStringLiteral("gridLayout_3"));
    logoBtn = new QToolButton(this);
    logoBtn->setObjectName(QStringLiteral("logoBtn"));
    logoBtn->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    logoGrid->addItem(vSpacer(), 0, 1);
    logoGrid->addItem(hSpacer(), 1, 0);
    logoGrid->addWidget(logoBtn, 1, 1);
    logoGrid->addItem(hSpacer(), 1, 2);
    logoGrid->addItem(vSpacer(), 2, 1);
    body->addLayout(logoGrid);

    auto *cardColumn = new QVBoxLayout;
    cardColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    cardColumn->addItem(vSpacer());
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("frameLogin"));
    card->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setFrameShadow(QFrame::Raised);
    auto *cardOuter = new QVBoxLayout(card);
    cardOuter->setObjectName(QStringLiteral("verticalLayout_4"));
    cardOuter->setContentsMargins(35, 25, 25, 25);
    auto *cardLayout = new QVBoxLayout;
    cardLayout->setObjectName(QStringLiteral("verticalLayout"));
    cardLayout->setSpacing(8);
    auto *heading = new QHBoxLayout;
    heading->setObjectName(QStringLiteral("horizontalLayout_5"));
    auto *bar = new QLabel(QStringLiteral("|"), card);
    bar->setObjectName(QStringLiteral("label_3"));
    QFont barFont(QStringLiteral("DFKai-SB"), 18);
    barFont.setBold(true);
    bar->setFont(barFont);
    bar->setMaximumWidth(10);
    heading->addWidget(bar);
    auto *headingText = new QLabel(tr("Login"), card);
    headingText->setObjectName(QStringLiteral("label_5"));
    QFont headingFont = headingText->font();
    headingFont.setPointSize(10);
    headingFont.setBold(true);
    headingText->setFont(headingFont);
    heading->addWidget(headingText);
    heading->addItem(hSpacer());
    cardLayout->addLayout(heading);
    UserName = cardField(card, "UserName");
    cardLayout->addWidget(UserName);
    Password = cardField(card, "Password");
    Password->setEchoMode(QLineEdit::Password);
    cardLayout->addWidget(Password);
    auto *saveRow = new QHBoxLayout;
    saveRow->setObjectName(QStringLiteral("horizontalLayout"));
    saveRow->setSpacing(0);
    saveRow->addItem(hSpacer());
    isSaveBtn = new QCheckBox(tr("Remember Password"), card);
    isSaveBtn->setObjectName(QStringLiteral("isSaveBtn"));
    isSaveBtn->setLayoutDirection(Qt::LeftToRight);
    isSaveBtn->setStyleSheet(QStringLiteral("color: rgb(69, 235, 216);"));
    saveRow->addWidget(isSaveBtn);
    cardLayout->addLayout(saveRow);
    cardLayout->addItem(vSpacer(169, 13));
    cardLayout->addItem(vSpacer());
    AcceptBtn = new QToolButton(card);
    AcceptBtn->setObjectName(QStringLiteral("AcceptBtn"));
    AcceptBtn->setText(tr("Login"));
    AcceptBtn->setMinimumSize(220, 33);
    AcceptBtn->setStyleSheet(QLatin1String(kYellow));
    cardLayout->addWidget(AcceptBtn);
    CancelBtn = new QToolButton(card);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setText(tr("Exit"));
    CancelBtn->setMinimumSize(220, 33);
    CancelBtn->setMaximumWidth(220);
    CancelBtn->setStyleSheet(QLatin1String(kYellow));
    cardLayout->addWidget(CancelBtn);
    cardOuter->addLayout(cardLayout);
    cardColumn->addWidget(card);
    cardColumn->addItem(vSpacer());
    body->addLayout(cardColumn);
    outer->addLayout(body);
}

bool CDQLoginDlg::onAccept()
{
    return performLogin(this, UserName->text(), Password->text(), 0, QString(), isSaveBtn->isChecked());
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
