#include "hintlineedit.h"

#include <QCursor>
#include <QFocusEvent>

HintLineEdit::HintLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_defaultFocusPolicy(focusPolicy())
{
}

void HintLineEdit::setRefuseFocus(bool refuse)
{
    if (refuse == m_refuseFocus)
        return;
    m_refuseFocus = refuse;
    setFocusPolicy(m_refuseFocus ? Qt::NoFocus : m_defaultFocusPolicy);
}

void HintLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (m_refuseFocus && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    QLineEdit::mousePressEvent(event);
}

void HintLineEdit::focusInEvent(QFocusEvent *event)
{
    if (m_refuseFocus) {
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
                event->ignore();
                return;
            }
        }
    }
    QLineEdit::focusInEvent(event);
}
