/*
 * Builds a strip of checkable buttons for picking a mount and a shape, shaped by the lens type.
 * Grouped buttons have ids of mount times 11 plus shape. A click decodes the id, checks that
 * button through setState and emits the pair. Lens types 1, 2 and 4 get a ceiling row with shapes
 * 0 to 9 and a wall row with shapes 0 and 5. Lens types 3 and 5 get a single row under mount 4.
 * Lens type 0 hides the strip. The ceiling and wall buttons are not in the group, so clicking them
 * emits nothing.
 */
#include "liveview/cvrtoolwidget.h"

#include "core/skin.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

namespace {

// Ids are mount * 11 + shape. For example, mount 1 with shape 5 gives id 16.
constexpr int kShapesPerMount = 11;
// 4 * 11 + 10 = 54, the last id of the single-row set.
constexpr int kLastId = 54;

const char *const kShapeNames[] = {"Ball",       "Ball_Hat",   "Ball_Bowl",    "Cylinder",
                                   "Cylinders",  "Rectangle",  "Rectangle_2R", "Grid_4R",
                                   "Grid_1O_5R", "Grid_1L_2R", "Grid_3R"};

// Shapes of the single-row set (lens types 3 and 5), all under mount 4.
const int kRowShapes[] = {0, 3, 5, 7, 10};
constexpr int kRowMount = 4;

bool twoRowLens(int lens)
{
    return lens == 1 || lens == 2 || lens == 4;
}

bool oneRowLens(int lens)
{
    return lens == 3 || lens == 5;
}

} // namespace

CVRToolWidget::CVRToolWidget(int lensType, int mount, int shape, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new QGridLayout(this))
    , m_lensType(lensType)
{
    setObjectName(QStringLiteral("VRtoolWidget"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &CVRToolWidget::onBtnClicked);

    if (twoRowLens(lensType)) {
        m_ceiling = makeButton(QStringLiteral("Ceiling"), tr("Ceiling"));
        m_layout->addWidget(m_ceiling, 0, 0);
        for (int s = 0; s <= 9; ++s) {
            QToolButton *b = makeButton(shapeName(s), tr(kShapeNames[s]));
            m_group->addButton(b, s);
            m_layout->addWidget(b, 0, s + 1);
        }
        m_wall = makeButton(QStringLiteral("Wall"), tr("Wall"));
        m_layout->addWidget(m_wall, 1, 0);
        const int wallShapes[] = {0, 5};
        for (int i = 0; i < 2; ++i) {
            const int s = wallShapes[i];
            QToolButton *b = makeButton(shapeName(s), tr(kShapeNames[s]));
            // The wall buttons get ids 11 and 16.
            m_group->addButton(b, kShapesPerMount + s);
            m_layout->addWidget(b, 1, i + 1);
        }
    } else if (oneRowLens(lensType)) {
        int column = 0;
        for (int s : kRowShapes) {
            // The ball of this set shows the cylinders' pictures.
            QToolButton *b = makeButton(shapeName(s == 0 ? 4 : s), tr(kShapeNames[s]));
            // This row's ids are 44, 47, 49, 51 and 54.
            m_group->addButton(b, kRowMount * kShapesPerMount + s);
            m_layout->addWidget(b, 0, column++);
        }
    } else if (lensType == 0) {
        hide();
    }
    setState(mount, shape);
}

QString CVRToolWidget::shapeName(int shape)
{
    // Shapes outside 0 to 10 give an empty name.
    if (shape < 0 || shape >= kShapesPerMount)
        return QString();
    return QString::fromLatin1(kShapeNames[shape]);
}

QToolButton *CVRToolWidget::makeButton(const QString &picture, const QString &tip)
{
    auto *b = new QToolButton(this);
    b->setMaximumSize(20, 20);
    b->setToolTip(tip);
    b->setCheckable(true);
    b->setChecked(false);
    b->setObjectName(picture);
    // %1 is the skin's icons folder and %2 the picture name. Normal shows one image; hover, press
    // and checked show the Select image.
    b->setStyleSheet(
        QStringLiteral(
            "QToolButton{border:0px;background: transparent;border-image:url(%1/VRSoft/VR_%2_Normal.png)}"
            "QToolButton:hover{border:0px;background: "
            "transparent;border-image:url(%1/VRSoft/VR_%2_Select.png)}"
            "QToolButton:press{border:0px;background: "
            "transparent;border-image:url(%1/VRSoft/VR_%2_Select.png)}"
            "QToolButton:checked{border:0px;background: transparent;"
            "border-image:url(%1/VRSoft/VR_%2_Select.png);color:rgb(250,250,250)}")
            .arg(skinPath() + QStringLiteral("/icons"), picture));
    return b;
}

void CVRToolWidget::setState(int mount, int shape)
{
    m_mount = mount;
    m_shape = shape;
    // The state is stored first, so it is kept even when the strip is hidden.
    if (m_lensType == 0) {
        hide();
        return;
    }
    const int id = mount * kShapesPerMount + shape;
    if (oneRowLens(m_lensType)) {
        for (int i = 44; i <= kLastId; ++i)
            if (QAbstractButton *b = m_group->button(i))
                b->setChecked(false);
    } else {
        // The ceiling and wall buttons follow the mount directly, because they are outside the
        // group.
        if (m_ceiling && m_wall) {
            m_ceiling->setChecked(mount == 0);
            m_wall->setChecked(mount == 1);
        }
        // An exclusive group keeps its checked button unless another one is checked.
        for (int i = 0; i <= 43; ++i)
            if (QAbstractButton *b = m_group->button(i); b && b->isChecked() && m_group->button(id))
                b->setChecked(false);
    }
    // An id with no button checks nothing new.
    if (QAbstractButton *b = m_group->button(id))
        b->setChecked(true);
}

void CVRToolWidget::setCompact(bool compact)
{
    if (int(compact) == m_compact)
        return;
    m_compact = int(compact);
    // Buttons are 10 pixels square when compact and 20 otherwise.
    setButtonsSize(compact ? 10 : 20);
}

void CVRToolWidget::setButtonsSize(int side)
{
    if (m_ceiling)
        m_ceiling->setFixedSize(side, side);
    if (m_wall)
        m_wall->setFixedSize(side, side);
    for (QAbstractButton *b : m_group->buttons())
        b->setFixedSize(side, side);
}

int CVRToolWidget::layoutKind() const
{
    // Returns 1 for the two-row set, 2 for the single row, and 0 for any other lens type.
    if (twoRowLens(m_lensType))
        return 1;
    if (oneRowLens(m_lensType))
        return 2;
    return 0;
}

void CVRToolWidget::onBtnClicked(int id)
{
    if (id < 0)
        return;
    // For example, id 16 becomes mount 1, shape 5. The buttons are updated before the signal is
    // emitted.
    setState(id / kShapesPerMount, id % kShapesPerMount);
    emit sig_setVRMountAndShapeType(id / kShapesPerMount, id % kShapesPerMount);
}

void CVRToolWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background is black at alpha 200, so the video shows faintly through.
    painter.fillRect(rect(), QColor(0, 0, 0, 200));
}
