/*
 * Builds the add-view dialog by hand: a name row and a Save and Cancel row in a vertical layout,
 * with sizes fitted to the text. onSave checks the name, and only a name that passes is emitted
 * through viewSaved before the dialog accepts. Every refusal shows a message and leaves the dialog
 * open.
 */
#include "liveview/caddviewprojectdlg.h"

#include "widgets/fancymessagebox.h"
#include "widgets/captionfit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

CAddViewProjectDlg::CAddViewProjectDlg(QWidget *parent)
    : CBoxDialog(QStringLiteral("CAddViewProjectDlg"), parent)
    , m_nameLabel(new QLabel(tr("Name:"), this))
    , m_nameEdit(new QLineEdit(this))
{
    setWindowTitle(tr("Add View"));
    closeButton()->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 30, 60, 30);
    layout->setSpacing(20);

    auto *nameRow = new QHBoxLayout;
    m_nameLabel->setFixedHeight(30);
    m_nameEdit->setFixedHeight(30);
    m_nameEdit->setObjectName(QStringLiteral("ViewNameEdit"));
    m_nameEdit->setPlaceholderText(tr("Input view name please"));
    // The hint shows whole: the field is as wide as it with its frame and the 2 px Qt keeps on
    // each side of a text.
    m_nameEdit->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(m_nameEdit);
    option.lineWidth = m_nameEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_nameEdit);
    // frame is the horizontal space the style takes from the edit. Example: a 100 px edit with 92
    // px of contents gives 8, so a 150 px hint needs 150 + 8 + 4 = 162 px.
    const int frame =
        option.rect.width()
        - m_nameEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_nameEdit).width();
    m_nameEdit->setMinimumWidth(m_nameEdit->fontMetrics().horizontalAdvance(m_nameEdit->placeholderText())
                                + frame + 4);
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameEdit);
    layout->addLayout(nameRow);

    auto *buttonRow = new QHBoxLayout;
    auto *save = new QToolButton(this);
    save->setText(tr("Save"));
    auto *cancel = new QToolButton(this);
    cancel->setText(tr("Cancel"));
    for (QToolButton *button : {save, cancel}) {
        button->setObjectName(QStringLiteral("CommonToolButton"));
        button->setFixedSize(captionWidth({button}, 80), 35);
        buttonRow->addWidget(button);
    }
    layout->addLayout(buttonRow);
    setFixedSize(layoutWidth(this, 350), 200);
    connect(save, &QToolButton::clicked, this, &CAddViewProjectDlg::onSave);
    connect(cancel, &QToolButton::clicked, this, &CAddViewProjectDlg::onCancel);
}

void CAddViewProjectDlg::onSave()
{
    const QString name = m_nameEdit->text();
    // Length is counted in the local 8-bit encoding, so a name of multibyte characters reaches the
    // limit in fewer characters.
    const QByteArray bytes = name.toLocal8Bit();
    // Only a truly empty field is refused; a name made of spaces passes.
    if (bytes.isEmpty()) {
        FancyMessageBox::showMessage(tr("Input view name!"));
        return;
    }
    if (bytes.size() > MaxNameBytes) {
        FancyMessageBox::showMessage(
            QStringLiteral("%1 %2 %3").arg(tr("View name"), tr("Maximum character limit is")).arg(64));
        return;
    }
    if (name.contains(QLatin1Char('\''))) {
        FancyMessageBox::showMessage(tr("View name can't contains American single quotes!"));
        return;
    }
    // Emitted before accept(), so receivers run while the dialog is still open.
    emit viewSaved(name);
    accept();
}

void CAddViewProjectDlg::onCancel()
{
    close();
}
