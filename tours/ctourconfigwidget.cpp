/*
 * Shows one tile per tour project in a grid inside a group box, followed by an add button, and
 * opens one shared CTourProjectConfig dialog to create or edit a project. Tiles are created or
 * refreshed on CGlobalLogic::projectAdded, dropped on projectRemoved, and refreshed again by the
 * dialog's projectEdited. m_tiles maps each project id to its tile. Positions come from a running
 * index: each tile takes two grid rows, and the add button sits in the lower row of the next free
 * slot. Removal asks the library and waits for its signal before the grid changes.
 */
#include "tours/ctourconfigwidget.h"

#include "bridge/cgloballogic.h"
#include "core/skin.h"
#include "tours/ctournodewidget.h"
#include "tours/ctourprojectconfig.h"
#include "widgets/fancymessagebox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QSizePolicy>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTilesPerRow = 6;

} // namespace

CTourConfigWidget::CTourConfigWidget(QWidget *parent)
    : CDropWidget(parent)
    , m_dialog(new CTourProjectConfig(this))
{
    setObjectName(QStringLiteral("MainWidget_CTourConfigWidget"));
    connect(m_dialog, &CTourProjectConfig::projectEdited, this, &CTourConfigWidget::onProjectEdited);
    m_dialog->hide();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(38, 18, 38, 18);
    auto *group = new QGroupBox(tr("Config Tour List"), this);
    group->setObjectName(QStringLiteral("ButtonPanelGroup"));
    page->addWidget(group);
    m_grid = new QGridLayout(group);
    m_grid->setContentsMargins(10, 35, 10, 20);

    m_addButton = new QToolButton(group);
    m_addButton->setFixedSize(150, 115);
    m_addButton->setObjectName(QStringLiteral("AddTourNodeButton"));
    m_addButton->setToolTip(tr("Add"));
    // A "+" over its caption, so the tile says what it does.
    m_addButton->setText(tr("Add"));
    m_addButton->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/AddTile.png")));
    m_addButton->setIconSize(QSize(48, 48));
    m_addButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // This starting cell holds only until the first placeAddButton call. The spacers at column 500
    // and row 500 take the spare width and height, which keeps the tiles packed at the top left.
    m_grid->addWidget(m_addButton, 1, 499, Qt::AlignCenter);

    auto *wide = new QWidget(group);
    wide->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_grid->addWidget(wide, 1, 500);
    auto *tall = new QWidget(group);
    tall->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_grid->addWidget(tall, 500, 0);

    // These connections are made before loadTourProjects, so any projectAdded it emits already
    // reaches onProjectAdded.
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::projectAdded, this, &CTourConfigWidget::onProjectAdded);
    connect(m_addButton, &QToolButton::clicked, this, &CTourConfigWidget::onAddProject);
    connect(logic, &CGlobalLogic::projectRemoved, this, &CTourConfigWidget::onProjectRemoved);
    logic->loadTourProjects();
}

CTourConfigWidget::~CTourConfigWidget()
{
    // The dialog is a child of this page; deleting it here also takes it out of the page's
    // children before those are torn down.
    delete m_dialog;
}

QPoint CTourConfigWidget::tileCell(int k)
{
    // x is the column and y is the row. Example: k = 7 gives column 1, row 2, and the tile then
    // spans rows 2 and 3.
    return QPoint(k % kTilesPerRow, 2 * (k / kTilesPerRow));
}

QPoint CTourConfigWidget::addButtonCell(int n)
{
    // Same column as tile number n, one row lower, so the button sits inside the two rows that
    // tile would take. Example: n = 7 gives column 1, row 3.
    return QPoint(n % kTilesPerRow, 2 * (n / kTilesPerRow) + 1);
}

void CTourConfigWidget::placeTile(CTourNodeWidget *tile, int k)
{
    const QPoint cell = tileCell(k);
    m_grid->addWidget(tile, cell.y(), cell.x(), 2, 1);
}

void CTourConfigWidget::placeAddButton(int n)
{
    // The button is taken out first, then added at its new cell so it holds only that one.
    m_grid->removeWidget(m_addButton);
    const QPoint cell = addButtonCell(n);
    m_grid->addWidget(m_addButton, cell.y(), cell.x(), Qt::AlignCenter);
}

void CTourConfigWidget::onAddProject()
{
    // An id of -1 makes loadProject start a new project.
    onEditProject(-1);
}

void CTourConfigWidget::onEditProject(int id)
{
    m_dialog->loadProject(id);
    m_dialog->showNormal();
}

void CTourConfigWidget::onRemoveProject(int id)
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    // Removal is refused while a tour runs. Otherwise the tile goes only when projectRemoved
    // arrives.
    if (logic->isTouring() > 0) {
        FancyMessageBox::showMessage(tr("please stop tour first"));
        return;
    }
    logic->removeTourProject(id);
}

void CTourConfigWidget::onProjectAdded(const PYX_ProjectInfo &record)
{
    // One tile per project: a second report of a project refreshes its tile.
    if (CTourNodeWidget *known = m_tiles.value(record.id, nullptr)) {
        known->setProjectInfo(record.id, &record);
        return;
    }
    auto *tile = new CTourNodeWidget(m_grid->parentWidget());
    tile->setFixedSize(150, 135);
    tile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tile->setProjectInfo(record.id, &record);
    m_tiles.insert(record.id, tile);
    connect(tile, &CTourNodeWidget::edit, this, &CTourConfigWidget::onEditProject);
    connect(tile, &CTourNodeWidget::remove, this, &CTourConfigWidget::onRemoveProject);
    // Counted after the insert, so the new tile takes the last index and the button the index
    // after it.
    const int n = int(m_tiles.size());
    placeTile(tile, n - 1);
    placeAddButton(n);
}

void CTourConfigWidget::onProjectRemoved(int id)
{
    if (CTourNodeWidget *tile = m_tiles.take(id)) {
        m_grid->removeWidget(tile);
        tile->close();
    }
    int k = 0;
    // Every remaining tile is placed again in ascending id order, which closes the gap. Example:
    // with ids 3, 5 and 9 and 5 removed, 3 goes to index 0, 9 to index 1, and the button to column
    // 2, row 1.
    for (CTourNodeWidget *tile : std::as_const(m_tiles)) {
        m_grid->removeWidget(tile);
        placeTile(tile, k++);
    }
    placeAddButton(k);
}

void CTourConfigWidget::onProjectEdited(const PYX_ProjectInfo &record)
{
    // A record whose id has no tile is ignored.
    if (CTourNodeWidget *tile = m_tiles.value(record.id, nullptr)) {
        tile->setProjectInfo(record.id, &record);
        tile->update();
    }
}
