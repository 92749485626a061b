#include "mainwindow/chomewidget.h"

#include "core/skin.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"
#include "widgets/cbuttonpanel.h"

#include <QVBoxLayout>

namespace {
const char *const kGroupTitles[CHomeWidget::GroupCount] = {
    QT_TRANSLATE_NOOP("CHomeWidget", "General Functions"),
    QT_TRANSLATE_NOOP("CHomeWidget", "Config Manager"),
    QT_TRANSLATE_NOOP("CHomeWidget", "Extensions"),
};
const QSize kDefaultButtonSize(140, 100);
} // namespace

CHomeWidget::CHomeWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("HomeWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int group = 0; group < GroupCount; ++group) {
        auto *panel = new CButtonPanel(this);
        panel->setTitle(tr(kGroupTitles[group]));
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(panel);
        connect(panel, &CButtonPanel::btnClicked, this, &CHomeWidget::onFuctionSelected);
        m_panels[group] = panel;
    }
}

CButtonPanel *CHomeWidget::panel(int group) const
{
    return group >= 0 && group < GroupCount ? m_panels[group] : nullptr;
}

int CHomeWidget::addFunction(int group, const QString &name, const QString &tip, const QIcon &icon,
                             int number, const QString &image)
{
    CButtonPanel *target = panel(group);
    if (!target)
        return -1;
    QSize size = kDefaultButtonSize;
    const QIcon picture(skinPath() + QStringLiteral("/buttons/") + image + QStringLiteral("_normal.png"));
    const QList<QSize> sizes = picture.availableSizes(QIcon::Normal, QIcon::Off);
    if (!sizes.isEmpty())
        size = sizes.first();
    return target->addButton(name, tip, icon, number, size, image);
}

void CHomeWidget::onFuctionSelected(int number)
{
    if (number == FunctionMonitor) {
        const int slot = CFuncWidgetManager::Instance()->allocMonitor(FunctionMonitor);
        number = slot >= 0 ? slot + FunctionMonitor1 : FunctionMonitor4;
    }
    emit selectedFuction(number);
}
