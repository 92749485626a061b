/*
 * Builds an IPv4 address input from four part edits laid side by side, with a dot label over each
 * seam. The constructor chains each part to the next for tab order and for focus jumps. It also
 * routes every part's change, edit and arrow-key signals to this widget. Changes are re-emitted as
 * the whole joined address, and an arrow key at a part's edge moves the cursor into the
 * neighbouring part. Only resizeEvent positions the parts and dots.
 */
#include "cmyipaddredit.h"

#include "cmyippartlineedit.h"

#include <QLabel>
#include <QRegularExpression>

CMyIpAddrEdit::CMyIpAddrEdit(QWidget *parent)
    : QWidget(parent)
{
    for (int i = 0; i < PartCount; ++i)
        m_parts[i] = new CMyIpPartLineEdit(this, i);
    for (QLabel *&dot : m_dots) {
        dot = new QLabel(QStringLiteral(" ."), this);
        dot->setAlignment(Qt::AlignCenter);
    }

    // The last part gets no next part, so a period or a full number in it leaves the focus where
    // it is.
    for (int i = 0; i + 1 < PartCount; ++i) {
        QWidget::setTabOrder(m_parts[i], m_parts[i + 1]);
        m_parts[i]->setNextPart(m_parts[i + 1]);
    }

    for (CMyIpPartLineEdit *part : m_parts) {
        connect(part, &QLineEdit::textChanged, this, &CMyIpAddrEdit::textchangedslot);
        connect(part, &QLineEdit::textEdited, this, &CMyIpAddrEdit::texteditedslot);
        connect(part, &CMyIpPartLineEdit::keyPressLeftOrRight, this, &CMyIpAddrEdit::onKeyPressLeftOrRight);
    }
}

CMyIpPartLineEdit *CMyIpAddrEdit::part(int index) const
{
    return index >= 0 && index < PartCount ? m_parts[index] : nullptr;
}

QLabel *CMyIpAddrEdit::dot(int index) const
{
    // Dot n sits before part n, so dots are indexed 1 to 3 and index 0 has none.
    return index >= 1 && index < PartCount ? m_dots[index - 1] : nullptr;
}

void CMyIpAddrEdit::setText(const QString &address)
{
    static const QRegularExpression addressExpr(QRegularExpression::anchoredPattern(
        QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)")));

    QStringList pieces;
    // A text that is not a full dotted address leaves pieces empty, and value(i) then yields an
    // empty string, so every part is cleared.
    if (addressExpr.match(address).hasMatch())
        pieces = address.split(QLatin1Char('.'));
    for (int i = 0; i < PartCount; ++i)
        m_parts[i]->setText(pieces.value(i));
}

QString CMyIpAddrEdit::text() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_parts[0]->text(), m_parts[1]->text(), m_parts[2]->text(), m_parts[3]->text());
}

void CMyIpAddrEdit::setEnabled(bool enabled)
{
    for (CMyIpPartLineEdit *part : m_parts)
        part->setEnabled(enabled);
    for (QLabel *dot : m_dots)
        dot->setEnabled(enabled);
}

void CMyIpAddrEdit::setPartsStyleSheet(const QString &styleSheet)
{
    for (CMyIpPartLineEdit *part : m_parts)
        part->setStyleSheet(styleSheet);
}

void CMyIpAddrEdit::textchangedslot(const QString &)
{
    emit textchanged(text());
}

void CMyIpAddrEdit::texteditedslot(const QString &)
{
    emit textedited(text());
}

void CMyIpAddrEdit::onKeyPressLeftOrRight(int key, int index)
{
    if (index < 0 || index >= PartCount)
        return;
    CMyIpPartLineEdit *part = m_parts[index];
    part->setFocus();
    part->deselect();
    // Moving left puts the cursor at the end of the part on the left, and moving right puts it at
    // the start of the part on the right, so the cursor crosses the seam smoothly.
    part->setCursorPosition(key == Qt::Key_Left ? part->text().size() : 0);
}

void CMyIpAddrEdit::resizeEvent(QResizeEvent *)
{
    const int w = width() / PartCount;
    const int h = height();
    for (int k = 0; k < PartCount - 1; ++k)
        m_parts[k]->setGeometry(k * w, 0, w, h);
    // The last part takes the rest of the width; for example, width 203 gives three parts of 50
    // and a last one of 53.
    m_parts[PartCount - 1]->setGeometry(3 * w, 0, width() - 3 * w, h);
    for (int k = 1; k < PartCount; ++k)
        m_dots[k - 1]->setGeometry(k * w - 3, 1, 6, h - 2);
}
