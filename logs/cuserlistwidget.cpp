/*
 * Lays out one tile per client user in a row inside the group box, followed by the Add button and
 * a filler frame. Tiles are created only in onUserAdded, which CGlobalLogic's userAdded drives
 * both for loadUsers and for users made by onAddUser. m_adding lets that slot tell a freshly added
 * user from a loaded one. m_tileCount counts the visible tiles, so Add hides at MaxTiles and shows
 * again below it.
 */
#include "logs/cuserlistwidget.h"

#include "ui_cuserlistwidget.h"

#include "bridge/cgloballogic.h"
#include "logs/cuserinfowidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <cstring>

namespace {

// Default names tried run operator, operator2, up to operator254.
constexpr int kLastNumberedOperator = 254;

} // namespace

CUserListWidget::CUserListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CUserListWidget)
{
    ui->setupUi(this);
    ui->groupBoxUserList->setObjectName(QStringLiteral("ButtonPanelGroup"));
    m_row = new QHBoxLayout(ui->groupBoxUserList);

    m_addButton = new QToolButton(this);
    m_addButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_addButton->setFixedSize(150, 115);
    m_addButton->setObjectName(QStringLiteral("AddUserButton"));
    m_addButton->setToolTip(tr("Add"));
    m_filler = new QFrame(this);

    connect(m_addButton, &QToolButton::clicked, this, &CUserListWidget::onAddUser);
    // Connected before loadUsers is called, so every userAdded it emits reaches onUserAdded.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::userAdded, this, &CUserListWidget::onUserAdded);
    CGlobalLogic::Instance()->loadUsers();
}

CUserListWidget::~CUserListWidget()
{
    delete ui;
}

void CUserListWidget::onUserAdded(const PYX_UserInfo &user)
{
    auto *tile = new CUserInfoWidget(this);
    tile->setUser(user);
    const int n = m_tileCount++;
    m_row->addWidget(tile, n);
    // The Add button and filler are taken out and added again so they stay after the newest tile.
    m_row->removeWidget(m_addButton);
    m_row->addWidget(m_addButton, n + 1);
    m_row->removeWidget(m_filler);
    m_row->addWidget(m_filler, n + 2);
    connect(tile, &CUserInfoWidget::removeUser, this, &CUserListWidget::onUserRemoved);
    // At five tiles Add is hidden; onUserRemoved shows it again.
    if (m_tileCount >= MaxTiles)
        m_addButton->hide();

    // m_adding is true only while onAddUser's addUser calls run, so only a tile announced during
    // them opens in edit mode.
    if (m_adding) {
        // A new operator has no password yet: the tile asks for one.
        m_adding = false;
        tile->setEditMode(true);
        // Looked up by the object name from the tile's generated form, which is why no accessor is
        // needed.
        if (auto *password = tile->findChild<QLineEdit *>(QStringLiteral("lineEditPassword")))
            password->setFocus();
    }
}

void CUserListWidget::onAddUser()
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    m_adding = true;
    // Tries "operator" first, then numbered names, until a result of 1 or more. NewUserRights
    // 65535 sets the low sixteen bits, so all ten right bits are on.
    int result = bridge->addUser(QStringLiteral("operator"), QString(), NewUserRights);
    for (int n = 2; result < 1 && n <= kLastNumberedOperator; ++n)
        result = bridge->addUser(QStringLiteral("operator%1").arg(n), QString(), NewUserRights);
    // Reset even when every name failed; no message is shown then.
    m_adding = false;
}

void CUserListWidget::onUserRemoved(long userId)
{
    for (int i = 0; i < m_row->count(); ++i) {
        // The row also holds the Add button and filler; qobject_cast gives null for them, so they
        // are skipped.
        auto *tile = qobject_cast<CUserInfoWidget *>(m_row->itemAt(i)->widget());
        if (!tile || tile->user().userId != userId)
            continue;
        // The tile goes only if the library removes the user by name; otherwise it stays.
        if (!CGlobalLogic::Instance()->removeUser(
                QString::fromLocal8Bit(tile->user().name, static_cast<int>(strnlen(tile->user().name, 64)))))
            return;
        --m_tileCount;
        m_row->removeWidget(tile);
        // Hidden, not deleted: the tile stays a child of this widget.
        tile->hide();
        if (m_tileCount < MaxTiles)
            m_addButton->show();
        return;
    }
}
