/*
 * Builds the System Config function page: a grid layout with fixed margins holds a tab widget that
 * grows with the page, and that tab widget's one tab is the Basic Config settings form.
 */
#include "csystemconfigwidget.h"

#include "csysbaseconfig.h"

#include <QGridLayout>
#include <QTabWidget>

CSystemConfigWidget::CSystemConfigWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("SystemConfigWidget"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(35, 30, 35, 30);
    auto *tabs = new QTabWidget(this);
    tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(tabs, 0, 0);

    auto *basic = new CSysBaseConfig(this);
    basic->setObjectName(QStringLiteral("BasicConfig"));
    // The style rule names the form's own object name, so the form's background stays transparent
    // over the page.
    basic->setStyleSheet(QStringLiteral("#BasicConfig{background:transparent;}"));
    basic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabs->addTab(basic, tr("Basic Config"));
}
