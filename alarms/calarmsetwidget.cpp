/*
 * Lays out the alarm settings page: a device tree 200 pixels wide on the left and, on the right,
 * one tab per kTabs entry. Each tab holds a CAlarmLinkWidget set to that entry's alarm kind. The
 * tab order follows kTabs, not the enum values, so IO alarm comes first although video loss is 0.
 */
#include "calarmsetwidget.h"

#include "calarmlinkwidget.h"
#include "mainwindow/cdevicetreeport.h"
#include "mainwindow/cliveviewparts.h"

#include <QHBoxLayout>
#include <QSizePolicy>
#include <QTabWidget>

namespace {

constexpr int kTreeOnlyMode = 3;

struct LinkTab
{
    int type;
    const char *text;
};

// The texts are marked under the CALarmSetWidget context, which is the context tr() uses in the
// constructor, so their translations are found.
const LinkTab kTabs[] = {
    {AlarmLinkInput, QT_TRANSLATE_NOOP("CALarmSetWidget", "IO Alarm")},
    {AlarmLinkMotion, QT_TRANSLATE_NOOP("CALarmSetWidget", "Motion")},
    {AlarmLinkBlind, QT_TRANSLATE_NOOP("CALarmSetWidget", "Blind")},
    {AlarmLinkVideoLoss, QT_TRANSLATE_NOOP("CALarmSetWidget", "Loss")},
    {AlarmLinkVideoAnalyse, QT_TRANSLATE_NOOP("CALarmSetWidget", "Video Analyze")},
};

} // namespace

CALarmSetWidget::CALarmSetWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 10);

    QWidget *tree = CLiveViewParts::deviceTree(this, kTreeOnlyMode)->widget();
    tree->setMinimumSize(200, 200);
    // The minimum and maximum width are both 200, so the tree never widens; only its height grows
    // with the page.
    tree->setMaximumSize(200, 65535);
    tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(tree);

    auto *tabs = new QTabWidget(this);
    layout->addWidget(tabs);
    for (const LinkTab &tab : kTabs) {
        auto *form = new CAlarmLinkWidget(this);
        form->setType(tab.type);
        tabs->addTab(form, tr(tab.text));
    }
}
