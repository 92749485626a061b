/*
 * Side bar of action buttons: each added action gets a FancyToolButton child in m_buttonLayout,
 * followed by an 8 px spacing in a margin-free outer layout.
 */
#include "fancyactionbar.h"

#include "fancytoolbutton.h"

#include <QAction>
#include <QHBoxLayout>

FancyActionBar::FancyActionBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("actionbar"));
    m_buttonLayout = new QHBoxLayout;
    auto *outer = new QHBoxLayout;
    outer->addLayout(m_buttonLayout);
    outer->addSpacing(8);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    setLayout(outer);
    setContentsMargins(0, 2, 0, 0);
}

void FancyActionBar::insertActionButton(int position, QAction *action)
{
    auto *button = new FancyToolButton(this);
    button->setDefaultAction(action);
    // The button refreshes from its action whenever the action changes.
    connect(action, &QAction::changed, button, &FancyToolButton::actionChanged);
    m_buttonLayout->insertWidget(position, button);
}

void FancyActionBar::appendActionButton(QAction *action)
{
    // A negative position puts the button after the others.
    insertActionButton(-1, action);
}

QSize FancyActionBar::minimumSizeHint() const
{
    // The bar never shrinks below the size its buttons ask for.
    return sizeHint();
}

void FancyActionBar::paintEvent(QPaintEvent *) {}
