/*
 * Builds the alarm settings page: a tab widget filling a grid with 20 and 10 px margins, whose one
 * tab holds the global alarm settings.
 */
#include "calarmconfigwidget.h"

#include "calarmglobalconfigwidget.h"

#include <QGridLayout>
#include <QSizePolicy>
#include <QTabWidget>

CAlarmConfigWidget::CAlarmConfigWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_AlarmConfigWidget"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 10, 20, 10);
    auto *tabs = new QTabWidget(this);
    tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(tabs);

    auto *global = new CAlarmGlobalConfigWidget(this);
    global->setObjectName(QStringLiteral("AlarmGlobal"));
    // The style sheet, matched by object name, makes that widget's background transparent so the
    // page shows through.
    global->setStyleSheet(QStringLiteral("#AlarmGlobal{background:transparent;}"));
    global->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabs->addTab(global, tr("Global Config"));
}
