/*
 * Holds the user list as the only page of a stacked layout.
 */
#include "logs/cusermanagewidget.h"

#include "logs/cuserlistwidget.h"

#include <QStackedLayout>

CUserManageWidget::CUserManageWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_UserManageWidget"));
    auto *stack = new QStackedLayout(this);
    stack->addWidget(new CUserListWidget(this));
}
