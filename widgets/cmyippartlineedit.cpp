/*
 * Edits one number of an IPv4 address: a frameless, centred line edit of at most three digits,
 * held to 0 to 255 by its own validator. Its position in the address picks a style sheet that
 * drops the borders it shares with its neighbours. A period, or a number that can take no more
 * digits, sends the focus to the next part with its text selected. Left and right at its edges ask
 * the owning edit, by signal, to move into the neighbour.
 */
#include "cmyippartlineedit.h"

#include <QKeyEvent>
#include <QIntValidator>

namespace {

// One style per position: the first part keeps its left border, the last keeps its right, and the
// middle two keep neither.
const char *const kPartStyles[] = {
    "QLineEdit{border-right:0px;}",
    "QLineEdit{border-left:0px;border-right:0px;}",
    "QLineEdit{border-left:0px;border-right:0px;}",
    "QLineEdit{border-left:0px;}",
};

// 0 to 255 in plain digits. Qt's own integer validator lets values above the top
// through as intermediate and takes signs and locale group separators; a part
// refuses them.
class PartValidator : public QIntValidator
{
public:
    explicit PartValidator(QObject *parent = nullptr)
        : QIntValidator(0, 255, parent)
    {
    }

    State validate(QString &input, int &) const override
    {
        // An empty part is still being typed, so it stays intermediate instead of being refused.
        if (input.isEmpty())
            return Intermediate;
        for (const QChar c : std::as_const(input)) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        const int value = input.toInt();
        return value >= bottom() && value <= top() ? Acceptable : Invalid;
    }
};

} // namespace

CMyIpPartLineEdit::CMyIpPartLineEdit(QWidget *parent, int index)
    : QLineEdit(parent)
    , m_index(index)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    m_validator = new PartValidator(this);
    setValidator(m_validator);
    // The index is clamped so any index picks one of the four styles.
    setStyleSheet(QLatin1String(kPartStyles[qBound(0, index, 3)]));
    connect(this, &QLineEdit::textEdited, this, &CMyIpPartLineEdit::text_edited);
}

void CMyIpPartLineEdit::focusNextPart()
{
    if (!m_next)
        return;
    m_next->setFocus();
    m_next->selectAll();
}

void CMyIpPartLineEdit::focusInEvent(QFocusEvent *event)
{
    // Selecting everything on focus-in lets the next keystroke replace the whole number.
    selectAll();
    QLineEdit::focusInEvent(event);
}

void CMyIpPartLineEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // The key still reaches QLineEdit below, whose validator refuses a period as text.
    case Qt::Key_Period: focusNextPart(); break;
    case Qt::Key_Left:
        // This fires only at the left edge of a part that has a neighbour on its left; otherwise
        // QLineEdit just moves the cursor within the text.
        if (cursorPosition() == 0 && m_index > 0)
            emit keyPressLeftOrRight(Qt::Key_Left, m_index - 1);
        break;
    case Qt::Key_Right:
        if (cursorPosition() == text().size() && m_index < 3)
            emit keyPressLeftOrRight(Qt::Key_Right, m_index + 1);
        break;
    default: break;
    }
    QLineEdit::keyPressEvent(event);
}

void CMyIpPartLineEdit::text_edited(const QString &text)
{
    QString value = text;
    int pos = 0;
    // A fresh validator checks the edited text, so only a complete value from 0 to 255 can move
    // the focus on. For example, "26" cannot grow to 255 or less, so the focus moves after two
    // digits, while "25" waits for a third.
    if (PartValidator().validate(value, pos) != QValidator::Acceptable)
        return;
    // Two digits above 25 cannot take a third one.
    if (text.size() == 3 || (text.size() == 2 && text.toInt() > 25))
        focusNextPart();
}
