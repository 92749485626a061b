/*
 * Builds a dialog that edits the names of a device's channels, held as one block of fixed-width
 * lines. setChannelNames copies the whole block into m_names and lays out one label and line edit
 * per shown channel, two to a row, followed by OK and Cancel. getChannelNames writes each edit
 * back into its line and copies the whole block out, so the lines of channels not shown come back
 * as they arrived. Each edit warns while typing once its local 8-bit text is too long, and OK will
 * not accept while any name is.
 */
#include "devconfig/media/cchannelnameset.h"

#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// A line keeps its last byte for the terminating zero, so at most 63 bytes of local 8-bit text
// fit. Multibyte characters count by their encoded bytes.
bool tooLong(const QString &name)
{
    return name.toLocal8Bit().size() >= CChannelNameSet::LineBytes;
}

} // namespace

CChannelNameSet::CChannelNameSet(QWidget *parent)
    : CBoxDialog(QStringLiteral("CChannelNameSet"), parent)
{
    closeButton()->hide();
    setWindowTitle(tr("ChannelName Setting"));
}

bool CChannelNameSet::setChannelNames(const char *block, int channelCount)
{
    // The block must hold Lines × LineBytes bytes. All of it is kept so that getChannelNames can
    // return untouched lines as they were.
    std::memcpy(m_names, block, sizeof(m_names));
    // Counts above Lines are cut to Lines and negative ones to zero; 70 gives 64 edits.
    m_channelCount = std::clamp(channelCount, 0, int(Lines));
    // The size the overlay page gives, 550 x (rows x 35 + 100), holds the rows: labels as wide
    // as their captions, the fields the rest (at least 120).
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 50, 20, 20);
    grid->setSpacing(10);
    for (int i = 0; i < m_channelCount; ++i) {
        auto *label = new QLabel(tr("ChannelName%1").arg(i + 1), this);
        label->setFixedHeight(25);
        const char *line = m_names + i * LineBytes;
        // A line need not end with a zero, because strnlen stops at LineBytes. A full 64-byte line
        // gives a 64-byte name.
        auto *edit = new QLineEdit(QString::fromLocal8Bit(line, qsizetype(strnlen(line, LineBytes))), this);
        edit->setFixedHeight(25);
        edit->setMinimumWidth(120);
        edit->setObjectName(QStringLiteral("lineEditChannelName%1").arg(i + 1));
        m_edits << edit;
        connect(edit, &QLineEdit::textChanged, this, &CChannelNameSet::onChannelNameChanged);
        // Even channels take columns 0 and 1, with a 20-pixel spacer in column 2, and odd channels
        // take columns 3 and 4. The fifth channel (i = 4) lands in row 2, columns 0 and 1.
        const int row = i / 2;
        if (i % 2 == 0) {
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row, 1);
            auto *gap = new QWidget(this);
            gap->setFixedSize(20, 25);
            grid->addWidget(gap, row, 2);
        } else {
            grid->addWidget(label, row, 3);
            grid->addWidget(edit, row, 4);
        }
    }
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    buttons->addStretch();
    auto *ok = new QToolButton(this);
    ok->setText(tr("OK"));
    auto *cancel = new QToolButton(this);
    cancel->setText(tr("Cancel"));
    for (QToolButton *b : {ok, cancel}) {
        b->setFixedSize(captionWidth({b}, 75), 30);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    // The buttons sit below the last row of edits and span all five columns. With 5 channels, rows
    // 0 to 2 are used, so (5 + 1) / 2 puts the buttons in row 3.
    grid->addLayout(buttons, (m_channelCount + 1) / 2, 0, 1, 5);
    connect(ok, &QToolButton::clicked, this, &CChannelNameSet::onBtnOk);
    connect(cancel, &QToolButton::clicked, this, &CChannelNameSet::onBtnCancel);
    return true;
}

bool CChannelNameSet::getChannelNames(char *block)
{
    for (int i = 0; i < m_edits.size(); ++i) {
        char *line = m_names + i * LineBytes;
        const QByteArray text = m_edits.at(i)->text().toLocal8Bit();
        // Zeroing the line pads it. At most LineBytes − 1 bytes are copied, so the last byte stays
        // zero and a longer name is cut short.
        std::memset(line, 0, LineBytes);
        std::memcpy(line, text.constData(), size_t(std::min<qsizetype>(text.size(), LineBytes - 1)));
    }
    std::memcpy(block, m_names, sizeof(m_names));
    return true;
}

void CChannelNameSet::onChannelNameChanged(const QString &text)
{
    if (tooLong(text))
        FancyMessageBox::showMessage(tr("The channel name is too long!"));
}

void CChannelNameSet::onBtnOk()
{
    // A name that does not fit its 64-byte line is not taken.
    for (QLineEdit *edit : std::as_const(m_edits)) {
        if (tooLong(edit->text())) {
            FancyMessageBox::showMessage(tr("The channel name is too long!"));
            return;
        }
    }
    accept();
}

void CChannelNameSet::onBtnCancel()
{
    reject();
}
