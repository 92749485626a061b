/*
 * Shows one client user as a tile and lets a logged-in administrator rename that user, set a
 * password or open the rights dialog. setUser copies the library's record into m_user, which is
 * the stored state; restoreFields always returns the edits to it. Editing runs through
 * setEditMode(true), live name checks in onEditUserName, and password/confirm matching in
 * updateMatch. onOK sends the change through CGlobalLogic and updates m_user only on a positive
 * result. The rights dialog is a hidden child: it gets the record through showUserAuthority and
 * hands it back through setUserInfo, which onSetUserInfo saves with the password kept.
 */
#include "logs/cuserinfowidget.h"

#include "ui_cuserinfowidget.h"

#include "bridge/cgloballogic.h"
#include "core/skin.h"
#include "logs/cuserauthoritywidget.h"
#include "widgets/fancymessagebox.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <cstring>

namespace {

// Role of the administrator, the same value CUserAuthorityWidget locks on.
constexpr int kAdministrator = 0;
// Size of the name field including its terminating zero, so a name may take at most 63 local 8-bit
// bytes.
constexpr int kNameBytes = 64;
// Bytes a user name may not contain.
constexpr char kForbidden[] = "<>.[]%\"\\/|:*'? ";

// Record fields need not end in a zero: strnlen stops at size, so a full 64-byte field gives 64
// characters without reading past it.
QString userFieldText(const char *field, std::size_t size)
{
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, size)));
}

// Local 8-bit text into a 64-byte record field: cut to fit with its zero, zero-filled.
template <std::size_t N>
void setField(char (&field)[N], const QString &text)
{
    std::memset(field, 0, N);
    const QByteArray bytes = text.toLocal8Bit();
    // At most N-1 bytes are copied, so the last byte stays zero. Example: a 70-byte name into a
    // 64-byte field keeps 63 bytes.
    std::memcpy(field, bytes.constData(), qMin<std::size_t>(bytes.size(), N - 1));
}

PYX_UserInfo loggedInUser()
{
    // Zeroed first, so fields that getLoginedUser leaves unset read as zero.
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getLoginedUser(&user);
    return user;
}

} // namespace

CUserInfoWidget::CUserInfoWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CUserInfoWidget)
    , m_removeButton(nullptr)
    , m_currentTag(nullptr)
    , m_authority(nullptr)
{
    std::memset(&m_user, 0, sizeof m_user);
    ui->setupUi(this);
    // The filter (see eventFilter) blocks mouse selection and select-all, copy and paste keys in
    // both password edits.
    ui->lineEditPassword->installEventFilter(this);
    ui->lineEditConfirmPsw->installEventFilter(this);
    setFixedSize(210, 220);

    m_removeButton = new QToolButton(this);
    m_removeButton->setFixedSize(20, 20);
    m_removeButton->setObjectName(QStringLiteral("TabCloseButton"));
    m_removeButton->setAutoRaise(true);
    m_removeButton->setToolTip(tr("Remove"));
    m_currentTag = new QToolButton(this);
    m_currentTag->setFixedSize(30, 25);
    m_currentTag->setObjectName(QStringLiteral("ButtonUserTag"));
    m_currentTag->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/checked.png")));
    m_currentTag->setIconSize(QSize(30, 25));
    m_authority = new CUserAuthorityWidget(this);
    m_authority->hide();

    ui->toolButtonUser->setObjectName(QStringLiteral("UserButton"));
    ui->toolButtonEdit->setObjectName(QStringLiteral("EditDeviceButton"));
    ui->toolButtonEdit->setIcon(QIcon(skinPath() + QStringLiteral("/icons/edit.png")));
    ui->toolButtonOK->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    // Starts in view mode. setEditMode also sets OK's enabled state from whether password and
    // confirm match.
    setEditMode(false);

    connect(ui->toolButtonEdit, &QToolButton::clicked, this, &CUserInfoWidget::onEditPassword);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CUserInfoWidget::onOK);
    connect(ui->toolButtonUser, &QToolButton::clicked, this, &CUserInfoWidget::onEditUserAuthority);
    connect(ui->lineEditName, &QLineEdit::textChanged, this, &CUserInfoWidget::onEditUserName);
    connect(ui->lineEditConfirmPsw, &QLineEdit::textChanged, this,
            &CUserInfoWidget::onConfirmPasswordChanged);
    connect(ui->lineEditPassword, &QLineEdit::textChanged, this, &CUserInfoWidget::onPasswordChanged);
    // textEdited fires only on typing, not on setText, so setUser and restoreFields can fill the
    // edit and still count the password as untouched.
    connect(ui->lineEditPassword, &QLineEdit::textEdited, this, [this] { m_passwordTouched = true; });
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CUserInfoWidget::onCancel);
    connect(m_removeButton, &QToolButton::clicked, this, &CUserInfoWidget::onRemove);
    // Both directions of the rights dialog are wired here: the record goes out through
    // showUserAuthority and comes back through setUserInfo.
    connect(this, &CUserInfoWidget::showUserAuthority, m_authority,
            &CUserAuthorityWidget::onShowUserAuthority);
    connect(m_authority, &CUserAuthorityWidget::setUserInfo, this, &CUserInfoWidget::onSetUserInfo);
}

CUserInfoWidget::~CUserInfoWidget()
{
    delete ui;
}

void CUserInfoWidget::setUser(const PYX_UserInfo &user)
{
    // m_lastName holds the last accepted name; onEditUserName reverts the edit to it when a typed
    // name fails checkUserName.
    m_lastName = userFieldText(user.name, sizeof user.name);
    // setText re-enters onEditUserName, which checks the stored name and keeps it as m_lastName
    // when it passes.
    ui->lineEditName->setText(m_lastName);
    // This also triggers onPasswordChanged. While the confirm edit is hidden, that hides the tick
    // and disables OK.
    ui->lineEditPassword->setText(userFieldText(user.password, sizeof user.password));
    m_passwordTouched = false;

    const bool administrator = user.role == kAdministrator;
    ui->toolButtonUser->setIcon(QIcon(skinPath()
                                      + (administrator ? QStringLiteral("/buttons/user_admin.png")
                                                       : QStringLiteral("/buttons/user_operator.png"))));
    // An administrator tile never gets a remove button.
    m_removeButton->setVisible(!administrator);

    const PYX_UserInfo current = loggedInUser();
    // The check-mark tag marks the logged-in user's own tile, matched by userId.
    m_currentTag->setVisible(current.userId == user.userId);
    m_user = user;
    // An operator manages nobody.
    const bool mayManage = current.role == kAdministrator;
    // Who may press these depends only on the logged-in user. The remove button's visibility
    // depends only on the tile's user.
    ui->toolButtonUser->setEnabled(mayManage);
    ui->toolButtonEdit->setEnabled(mayManage);
}

void CUserInfoWidget::setEditMode(bool edit)
{
    ui->toolButtonEdit->setVisible(!edit);
    // Read-only and disabled together in view mode, so the edits can neither be typed in nor
    // focused.
    for (QLineEdit *line : {ui->lineEditName, ui->lineEditPassword}) {
        line->setReadOnly(!edit);
        line->setEnabled(edit);
    }
    if (edit)
        ui->lineEditConfirmPsw->clear();
    ui->lineEditConfirmPsw->setVisible(edit);
    ui->toolButtonOK->setVisible(edit);
    ui->toolButtonCancel->setVisible(edit);
    ui->labelConfirm->setVisible(edit);
    // Computed after the clear. Example: entering edit with password "abc" leaves OK disabled
    // until confirm reads "abc"; with an empty password both are empty and OK starts enabled.
    const bool match = ui->lineEditPassword->text() == ui->lineEditConfirmPsw->text();
    ui->labelConfirmRight->setVisible(edit && match);
    ui->toolButtonOK->setEnabled(match);
}

void CUserInfoWidget::updateMatch(bool match)
{
    ui->labelConfirmRight->setVisible(match);
    ui->toolButtonOK->setEnabled(match);
}

void CUserInfoWidget::onPasswordChanged(const QString &text)
{
    // The isHidden check keeps the tick and OK off in view mode, where setText on the password
    // edit also ends up here.
    updateMatch(!ui->lineEditConfirmPsw->isHidden() && text == ui->lineEditConfirmPsw->text());
}

void CUserInfoWidget::onConfirmPasswordChanged(const QString &text)
{
    updateMatch(!ui->lineEditConfirmPsw->isHidden() && text == ui->lineEditPassword->text());
}

void CUserInfoWidget::onEditPassword()
{
    setEditMode(true);
}

void CUserInfoWidget::onEditUserName(const QString &text)
{
    // Example: typing "a b" fails on the inner space, so the edit goes back to "a". Typing "ab "
    // passes as the trimmed "ab", and the edit is then set to "ab". That setText re-enters this
    // slot with valid text.
    if (checkUserName(text))
        m_lastName = text.trimmed();
    if (ui->lineEditName->text() != m_lastName)
        ui->lineEditName->setText(m_lastName);
}

bool CUserInfoWidget::checkUserName(const QString &name)
{
    const QString text = name.trimmed();
    const QByteArray bytes = text.toLocal8Bit();
    // The limit counts local 8-bit bytes, not characters. 64 bytes would leave no room for the
    // zero in the 64-byte field, so at most 63 are accepted.
    if (bytes.size() >= kNameBytes) {
        FancyMessageBox::showMessage(tr("User name cannot be longer than 64 bits"));
        return false;
    }
    if (bytes.startsWith('&')) {
        FancyMessageBox::showMessage(tr("user name an not begin with &"));
        return false;
    }
    for (char c : bytes) {
        // strchr also matches the terminating zero of kForbidden, so the c != '\0' test keeps a
        // zero byte from being reported as forbidden.
        if (std::strchr(kForbidden, c) && c != '\0') {
            FancyMessageBox::showMessage(tr("User name can not contain <>.[ ] %\"\\ /|:*'?"));
            return false;
        }
    }
    return true;
}

void CUserInfoWidget::restoreFields()
{
    // Reads m_user, so after a successful onOK this shows the new name, and after a failure the
    // stored one.
    ui->lineEditName->setText(userFieldText(m_user.name, sizeof m_user.name));
    ui->lineEditPassword->setText(userFieldText(m_user.password, sizeof m_user.password));
    ui->lineEditConfirmPsw->clear();
    m_passwordTouched = false;
}

void CUserInfoWidget::onOK()
{
    const QString name = ui->lineEditName->text();
    const QString password = ui->lineEditPassword->text();
    if (name.isEmpty()) {
        FancyMessageBox::showMessage(tr("Input username please!"));
        return;
    }
    // An empty password with an empty confirm passes; left untouched, it means the stored password
    // is kept.
    if (password != ui->lineEditConfirmPsw->text()) {
        FancyMessageBox::showMessage(tr("Two input password inconsistency!"));
        return;
    }
    // The user keeps his rights; an untouched password stays as stored.
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    const QString oldName = userFieldText(m_user.name, sizeof m_user.name);
    // Only a password typed into since the record was shown is sent. Otherwise the library keeps
    // the stored one. The rights go back unchanged.
    const int result = m_passwordTouched ? bridge->editUser(oldName, name, password, m_user.rights)
                                         : bridge->editUserKeepPassword(oldName, name, m_user.rights);
    if (result > 0) {
        // m_user is updated before restoreFields so that the restore shows the new name.
        setField(m_user.name, name);
        // Only the logged-in user's own password is kept on the tile.
        if (m_passwordTouched && loggedInUser().userId == m_user.userId)
            setField(m_user.password, password);
        restoreFields();
        setEditMode(false);
        return;
    }
    // On failure the typed name and password are discarded back to m_user.
    restoreFields();
    // A name clash keeps edit mode open so another name can be entered; any other failure leaves
    // edit mode.
    if (result == PYXResult::UserExists) {
        FancyMessageBox::showMessage(tr("the user was exist"));
        return;
    }
    //: %1 is the library's result code.
    FancyMessageBox::showMessage(tr("User edit error!%1").arg(result));
    setEditMode(false);
}

void CUserInfoWidget::onCancel()
{
    restoreFields();
    setEditMode(false);
}

void CUserInfoWidget::onRemove()
{
    // The tile does not change itself; the list widget removes the user and hides the tile.
    emit removeUser(m_user.userId);
}

void CUserInfoWidget::onEditUserAuthority()
{
    // Unsaved typing is dropped with the edit mode.
    restoreFields();
    setEditMode(false);
    // Emitted before exec so the dialog's table shows this user. exec blocks until the dialog
    // closes, and its setUserInfo on OK reaches onSetUserInfo in the meantime.
    emit showUserAuthority(m_user);
    m_authority->exec();
}

void CUserInfoWidget::onSetUserInfo(const PYX_UserInfo &user)
{
    const QString name = userFieldText(user.name, sizeof user.name);
    // The same name is passed as old and new, so only the rights change. m_user is replaced only
    // on success, so after a failure the dialog reopens with the old rights.
    const int result = CGlobalLogic::Instance()->editUserKeepPassword(name, name, user.rights);
    if (result > 0)
        m_user = user;
    else
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
}

bool CUserInfoWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lineEditPassword || watched == ui->lineEditConfirmPsw) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
        // Swallowing double-clicks and mouse moves stops the masked text from being selected with
        // the mouse.
        case QEvent::MouseMove: return true;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Select-all, copy and paste are dropped; every other key goes on to the edit.
            if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy)
                || key->matches(QKeySequence::Paste))
                return true;
            break;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CUserInfoWidget::resizeEvent(QResizeEvent *event)
{
    // Both buttons sit outside any layout, so each resize places them again: remove 30 pixels from
    // the right edge, the tag centred along the top.
    m_removeButton->move(width() - 30, 0);
    m_currentTag->move((width() - m_currentTag->width()) / 2, 0);
    QWidget::resizeEvent(event);
}
