/*
 * Stacks three button panels, one per group title, and turns their clicks into function-page
 * numbers sent out through selectedFuction. addFunction sizes each tile from the skin picture
 * named for the button. On every resize, spreadTiles derives one spacing for all panels from the
 * busiest group, so the tiles line up in columns.
 */
#include "mainwindow/chomewidget.h"

#include "core/skin.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"
#include "widgets/cbuttonpanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const char *const kGroupTitles[CHomeWidget::GroupCount] = {
    QT_TRANSLATE_NOOP("CHomeWidget", "General Functions"),
    QT_TRANSLATE_NOOP("CHomeWidget", "Config Manager"),
    QT_TRANSLATE_NOOP("CHomeWidget", "Extensions"),
};
// Tile size used when the skin has no picture of that name or the picture reports no size.
const QSize kDefaultButtonSize(140, 100);
// The gap between tiles: the panel's own at the smallest, at most this on a wide page.
constexpr int kMinimumGap = 20;
constexpr int kMaximumGap = 120;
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
    // The tile takes the first size of the skin's normal-state picture (image name plus
    // _normal.png under buttons). A missing file gives no sizes, so the default of 140 by 100
    // stays.
    const QIcon picture(skinPath() + QStringLiteral("/buttons/") + image + QStringLiteral("_normal.png"));
    const QList<QSize> sizes = picture.availableSizes(QIcon::Normal, QIcon::Off);
    if (!sizes.isEmpty())
        size = sizes.first();
    return target->addButton(name, tip, icon, number, size, image);
}

void CHomeWidget::resizeEvent(QResizeEvent *event)
{
    CDropWidget::resizeEvent(event);
    spreadTiles();
}

void CHomeWidget::spreadTiles()
{
    // The widest row sets the gap, so the tiles of the groups stay in columns.
    int widest = 0;
    int tiles = 0;
    // Only visible buttons count. The group with the most visible tiles wins; on a tie, the
    // earlier group's row width is kept.
    for (const CButtonPanel *panel : m_panels) {
        int rowWidth = 0;
        int count = 0;
        for (const QAbstractButton *b : panel->buttonGroup()->buttons()) {
            if (!b->isHidden()) {
                rowWidth += b->width();
                ++count;
            }
        }
        if (count > tiles) {
            tiles = count;
            widest = rowWidth;
        }
    }
    // No visible tile in any group: the spacing is left as it was.
    if (tiles == 0)
        return;
    // The free width, less 40 px, is split into tiles + 1 gaps and bounded. At width 1000 with 4
    // tiles 600 px wide, the gap is (1000 - 40 - 600) / 5 = 72. At width 700 it would be 12 and is
    // raised to 20.
    const int gap = qBound(kMinimumGap, (width() - 40 - widest) / (tiles + 1), kMaximumGap);
    for (CButtonPanel *panel : m_panels) {
        QHBoxLayout *row = panel->buttonRow();
        row->setSpacing(gap);
        const QMargins m = row->contentsMargins();
        // The left margin grows by the amount the gap exceeds the minimum, so at a gap of 72 the
        // row starts 52 px in; at the minimum it is 0.
        row->setContentsMargins(gap - kMinimumGap, m.top(), m.right(), m.bottom());
    }
}

void CHomeWidget::onFuctionSelected(int number)
{
    // The generic Monitor button takes the lowest free live page. When all are in use it falls
    // back to FunctionMonitor4, so the fourth page is reused.
    if (number == FunctionMonitor) {
        const int slot = CFuncWidgetManager::Instance()->allocMonitor(FunctionMonitor);
        number = slot >= 0 ? slot + FunctionMonitor1 : FunctionMonitor4;
    }
    emit selectedFuction(number);
}
