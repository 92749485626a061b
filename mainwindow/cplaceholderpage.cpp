/*
 * Builds a page that shows one centred label naming it; the page class also forms the object name.
 */
#include "mainwindow/cplaceholderpage.h"

#include <QLabel>
#include <QVBoxLayout>

CPlaceholderPage::CPlaceholderPage(const QString &pageClass, const QString &title, QWidget *parent)
    : CDropWidget(parent)
    , m_pageClass(pageClass)
    , m_title(title)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("MainWidget_") + pageClass);
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    m_label->setObjectName(QStringLiteral("PlaceholderPageLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    // An empty title falls back to the page class, so the label is never blank when a class is
    // given.
    m_label->setText(title.isEmpty() ? pageClass : title);
    layout->addWidget(m_label);
}
