/*
 * Shows a frameless modal prompt for a scheme name and returns what was typed. getText builds the
 * dialog on the stack, fills in its title, prompt, echo mode and starting text, runs it with exec
 * and reports through ok whether it was accepted. accept keeps the dialog open on an empty name.
 * When the owner is a CDecCofingPanel, accept also keeps it open on a name that panel reports as
 * existing. The event filter on the line edit swallows single-character key presses from a fixed
 * set.
 */
#include "tours/cinputdialog.h"

#include "tours/cdeccofingpanel.h"
#include "ui_cinputdialog.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QToolButton>

CInputDialog::CInputDialog(QWidget *parent)
    : CBoxDialog(QStringLiteral("CInputDialog"), parent)
    , m_ui(std::make_unique<Ui::CInputDialog>())
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_CInputDialog"));
    // With the title-bar close button hidden, the dialog closes only through OK or Cancel.
    closeButton()->hide();
    setWindowTitle(tr("New Scheme"));
    m_ui->btnOK->setText(tr("OK"));
    m_ui->btnCancel->setText(tr("Cancel"));
    m_ui->btnOK->setObjectName(QStringLiteral("NormalControlButton"));
    m_ui->btnCancel->setObjectName(QStringLiteral("NormalControlButton"));
    // Sends the edit's key events through eventFilter below.
    m_ui->leText->installEventFilter(this);
    connect(m_ui->btnOK, &QToolButton::clicked, this, &CInputDialog::accept);
    connect(m_ui->btnCancel, &QToolButton::clicked, this, &CInputDialog::reject);
}

CInputDialog::~CInputDialog() = default;

QString CInputDialog::getText(QWidget *owner, const QString &title, const QString &label,
                              QLineEdit::EchoMode mode, const QString &text, bool *ok)
{
    CInputDialog dialog(owner);
    // This is null when the owner is any other kind of widget, and accept then skips the
    // duplicate-name check.
    dialog.m_owner = qobject_cast<CDecCofingPanel *>(owner);
    dialog.setWindowTitle(title);
    dialog.m_ui->lbPrompt->setText(label);
    dialog.m_ui->leText->setEchoMode(mode);
    dialog.m_ui->leText->setText(text);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // The text is returned even after Cancel, so callers must read ok to tell the two cases apart.
    return dialog.m_ui->leText->text();
}

void CInputDialog::accept()
{
    const QString text = m_ui->leText->text();
    QString refusal;
    if (text.isEmpty())
        refusal = tr("Scheme name can't be empty");
    else if (m_owner && m_owner->schemeNameExists(text))
        refusal = tr("Scheme name has existing");
    // Either refusal keeps the dialog open with the typed text in place, so it can be corrected.
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, tr("Prompt"), refusal, QMessageBox::Ok);
        return;
    }
    QDialog::accept();
}

bool CInputDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->leText && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        static const QString kRefused = QStringLiteral("\"*/:<>?\\|");
        // A key press is dropped only when it yields exactly one character and that character is
        // in kRefused; returning true keeps it from the edit. Keys with no text or longer text
        // pass on.
        if (typed.size() == 1 && kRefused.contains(typed.at(0)))
            return true;
    }
    return CBoxDialog::eventFilter(watched, event);
}
