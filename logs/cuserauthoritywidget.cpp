/*
 * Lets the user pick which of ten client rights another user holds, as a two-column table with a
 * check box per row. onShowUserAuthority copies the user into the dialog's own heap record and
 * rebuilds the rows, with row k checked when bit k of the rights mask is set. For role 0 it locks
 * the table, the select-all box and OK. The select-all box checks or unchecks every row. onBtnOk
 * rebuilds the mask from the checked rows, emits setUserInfo with the rest of the copied record
 * unchanged, and closes, so changes reach the caller only through that signal.
 */
#include "logs/cuserauthoritywidget.h"

#include "ui_cuserauthoritywidget.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cstring>

namespace {

// Order is meaningful: entry k is both table row k and bit k of the rights mask. Only the source
// texts are stored; they are translated when the constructor fills m_rights.
const char *const kRights[] = {
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Monitor"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Playback"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "PTZ"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "DeviceConfig"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "DeviceManger"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "ClientLog"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "AlarmConfig"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Emap"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "ClientConfig"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Record"),
};
// Keeps this table and RightCount in step, so a new right must be added in both places.
static_assert(std::size(kRights) == CUserAuthorityWidget::RightCount);

// Role of an administrator, whose rights are shown but cannot be changed.
constexpr int kAuthorityAdministrator = 0;

} // namespace

CUserAuthorityWidget::CUserAuthorityWidget(QWidget *parent)
    : CBoxDialog(QStringLiteral("CUserAuthorityDlg"), parent)
    , ui(new Ui::CUserAuthorityWidget)
    , m_model(nullptr)
    , m_user(new PYX_UserInfo)
{
    ui->setupUi(this);
    // Cancel and Escape close the dialog; it has no close button of its own.
    closeButton()->hide();
    ui->toolButtonOK->setObjectName(QStringLiteral("EnableToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("EnableToolButton"));
    setObjectName(QStringLiteral("BoxDialog_CUserAuthorityDlg"));
    setWindowTitle(tr("User Rights"));

    // Always opened in the middle of the desktop, not over its parent.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        // Centres on the primary screen using the size set up by setupUi. Without a primary
        // screen, the dialog stays where Qt places it.
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }

    // Translated once here, so the row texts follow the language active when the dialog is built.
    for (const char *right : kRights)
        m_rights << tr(right);
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Authority")});
    QTableView *table = ui->tableViewRight;
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnWidth(0, 70);
    table->setColumnWidth(1, 200);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // Clears the record until onShowUserAuthority copies a user in.
    std::memset(m_user, 0, sizeof *m_user);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnOk);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnCancel);
    connect(ui->checkBoxSelectAll, &QCheckBox::stateChanged, this, &CUserAuthorityWidget::onStateChangded);
}

CUserAuthorityWidget::~CUserAuthorityWidget()
{
    delete m_user;
    delete ui;
}

const char *CUserAuthorityWidget::rightText(int right)
{
    // Returns the source text, not the translation, and an empty string outside 0..RightCount-1.
    // Example: 2 gives "PTZ".
    return right >= 0 && right < RightCount ? kRights[right] : "";
}

void CUserAuthorityWidget::onShowUserAuthority(const PYX_UserInfo &user)
{
    *m_user = user;
    // Rows are rebuilt from scratch on each call, so showing several users in turn never stacks
    // rows.
    m_model->removeRows(0, m_model->rowCount());
    for (int i = 0; i < RightCount; ++i) {
        auto *number = new QStandardItem(QString::number(i + 1));
        number->setTextAlignment(Qt::AlignCenter);
        number->setCheckable(true);
        auto *text = new QStandardItem(m_rights.at(i));
        text->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow({number, text});
    }
    for (int j = 0; j < RightCount; ++j)
        m_model->item(j, 0)->setCheckState((m_user->rights >> j) & 1 ? Qt::Checked : Qt::Unchecked);

    // Only the editing widgets are locked; Cancel stays usable to close the dialog.
    const bool editable = m_user->role != kAuthorityAdministrator;
    ui->checkBoxSelectAll->setEnabled(editable);
    ui->tableViewRight->setEnabled(editable);
    ui->toolButtonOK->setEnabled(editable);
}

void CUserAuthorityWidget::checkAll(bool on)
{
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_model->item(i, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void CUserAuthorityWidget::onStateChangded(int state)
{
    // Any state other than fully checked, including partially checked, unchecks every row.
    checkAll(state == Qt::Checked);
}

void CUserAuthorityWidget::onBtnOk()
{
    // Starts from zero, so bits 10 and above of the copied mask are dropped on OK. Example: rows 1
    // and 10 checked gives 1 | 512 = 513.
    m_user->rights = 0;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        if (m_model->item(i, 0)->checkState() == Qt::Checked)
            m_user->rights |= 1 << i;
    }
    // Emitted before close; CUserInfoWidget::onSetUserInfo receives it and saves the rights.
    emit setUserInfo(*m_user);
    close();
}

void CUserAuthorityWidget::onBtnCancel()
{
    close();
}
