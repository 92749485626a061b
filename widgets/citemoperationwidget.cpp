/*
 * Lays the added widgets side by side with no spacing or margins, so the buttons touch each other
 * and the cell's edges.
 */
#include "citemoperationwidget.h"

#include <QHBoxLayout>

CItemOperationWidget::CItemOperationWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ItemOperationWidget"));
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void CItemOperationWidget::addWidget(QWidget *widget, int)
{
    if (!widget)
        return;
    widget->setParent(this);
    m_layout->addWidget(widget);
}
