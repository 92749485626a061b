/*
 * Paints tool buttons from an event filter. The singleton is created lazily and installed on
 * buttons. On each paint event it builds a style option from the button's state with initOption()
 * and hands it to the style as a complex control. release() deletes the singleton, so a later
 * instance() call makes a new one.
 */
#include "liveview/ctoolbuttonpainter.h"

#include <QAction>
#include <QEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

CToolButtonPainter *CToolButtonPainter::s_instance = nullptr;

CToolButtonPainter *CToolButtonPainter::instance()
{
    if (!s_instance)
        s_instance = new CToolButtonPainter;
    return s_instance;
}

void CToolButtonPainter::release()
{
    delete s_instance;
    s_instance = nullptr;
}

void CToolButtonPainter::initOption(const QToolButton *button, QStyleOptionToolButton *option)
{
    option->initFrom(button);
    option->iconSize = button->iconSize();
    option->text = button->text();
    option->icon = button->icon();
    option->arrowType = button->arrowType();
    // A pressed button gets the sunken and auto-raise flags; a checked one gets on and selected.
    if (button->isDown())
        option->state |= QStyle::State_Sunken | QStyle::State_AutoRaise;
    if (button->isChecked())
        option->state |= QStyle::State_On | QStyle::State_Selected;
    if (button->autoRaise())
        option->state |= QStyle::State_AutoRaise;
    if (!button->isChecked() && !button->isDown())
        option->state |= QStyle::State_Raised;
    option->subControls = QStyle::SC_ToolButton;
    option->activeSubControls = QStyle::SC_None;
    option->features = QStyleOptionToolButton::None;
    if (button->popupMode() == QToolButton::MenuButtonPopup) {
        option->subControls |= QStyle::SC_ToolButtonMenu;
        option->features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    if (!button->isDown()) {
        option->state |= QStyle::State_Sunken;
        option->activeSubControls |= QStyle::SC_ToolButton;
    }
    if (option->arrowType != Qt::NoArrow)
        option->features |= QStyleOptionToolButton::Arrow;
    if (button->popupMode() == QToolButton::DelayedPopup)
        option->features |= QStyleOptionToolButton::PopupDelay;
    // The arrangement is settled in order, each step able to override the last. For example, a
    // text-beside-icon button whose default action has low priority ends up icon-only. A button
    // with neither icon nor arrow shows text only, or icon-only if its text is empty.
    Qt::ToolButtonStyle style = button->toolButtonStyle();
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, option, button));
    if (style == Qt::ToolButtonTextBesideIcon && button->defaultAction()
        && button->defaultAction()->priority() < QAction::NormalPriority)
        style = Qt::ToolButtonIconOnly;
    if (option->icon.isNull() && option->arrowType == Qt::NoArrow)
        style = option->text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly;
    option->toolButtonStyle = style;
    option->pos = button->pos();
    option->font = button->font();
}

bool CToolButtonPainter::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    // Anything but a paint event on a tool button passes through untouched.
    if (!button || event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    QStylePainter painter(button);
    QStyleOptionToolButton option;
    initOption(button, &option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // Returning true consumes the event, so the button's own paintEvent does not run.
    return true;
}
