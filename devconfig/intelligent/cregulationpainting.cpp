/*
 * Edits a perimeter rule as a private copy: either a cordon line (the first line of the line
 * block) with the direction it forbids, or an alert area of 3 to 8 vertices with its forbidden
 * direction. The radio buttons switch the kind, store both flags and draw a one-way-left line or a
 * 4-sided polygon. Each direction or shape button rewrites the copy and reloads the surface.
 * Before rewriting, the line or area is taken back from the surface whenever the surface holds
 * that kind over a picture. OK takes the surface's drawing the same way and emits getStrRulePea.
 */
#include "devconfig/intelligent/cregulationpainting.h"

#include "ui_cregulationpainting.h"

#include "devconfig/intelligent/cregulationpaintmylabel.h"
#include "devconfig/intelligent/rulepolygon.h"
#include "devconfig/intelligent/ruledialog.h"

#include "core/skin.h"

#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

// The surface's look from each load until the dialog is cancelled.
const QString kWhite = QStringLiteral("background-color:rgb(255, 255, 255)");

// Forbidden directions of an area.
constexpr int kBothWays = 0;
// Stored in the area's forbidDirection by the rectangle-direction buttons.
constexpr int kRight = 1;
constexpr int kLeft = 2;

// The default line when none is drawn yet.
constexpr int16_t kDefaultX = 4000;
// The default line is vertical at x 4000 and runs from y 0 to y 8000; one-way right draws it from
// 8000 to 0 instead.
constexpr int16_t kDefaultTop = 0;
constexpr int16_t kDefaultBottom = 8000;

void swapEnds(PYX_PeaLine &line)
{
    // Swapping both ends reverses the line's direction, which is what the one-way cases use to set
    // the forbidden side.
    std::swap(line.x1, line.x2);
    std::swap(line.y1, line.y2);
}

} // namespace

CRegulationPainting::CRegulationPainting(QWidget *parent)
    : CBoxDialog(QStringLiteral("RregulationPainting"), parent)
    , ui(std::make_unique<Ui::CRegulationPainting>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Regulation Painting"));
    centreOnScreen(this);

    const std::pair<QToolButton *, QString> icons[] = {{ui->toolButton_1, QStringLiteral("banLeft.bmp")},
                                                       {ui->toolButton_2, QStringLiteral("banRight.bmp")},
                                                       {ui->toolButton_3, QStringLiteral("banDouble.bmp")},
                                                       {ui->toolButton_4, QStringLiteral("selectSide3.bmp")},
                                                       {ui->toolButton_5, QStringLiteral("selectSide4.bmp")},
                                                       {ui->toolButton_6, QStringLiteral("selectSide5.bmp")},
                                                       {ui->toolButton_7, QStringLiteral("selectSide6.bmp")},
                                                       {ui->toolButton_8, QStringLiteral("selectSide7.bmp")},
                                                       {ui->toolButton_9, QStringLiteral("selectSide8.bmp")},
                                                       {ui->toolButton_10, QStringLiteral("rect1.bmp")},
                                                       {ui->toolButton_11, QStringLiteral("rect2.bmp")},
                                                       {ui->toolButton_12, QStringLiteral("rect3.bmp")}};
    for (const auto &[button, file] : icons)
        button->setIcon(QIcon(skinPath() + QStringLiteral("/icons/") + file));
    ui->labelVideo->setStyleSheet(kWhite);
    ui->labelVideo->setText(QString());
    ui->pushButtonOK->setObjectName(QStringLiteral("NormalControlButton"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("NormalControlButton"));

    connect(ui->toolButton_1, &QToolButton::clicked, this,
            &CRegulationPainting::onUpdateLineForbidDirectionL);
    connect(ui->toolButton_2, &QToolButton::clicked, this,
            &CRegulationPainting::onUpdateLineForbidDirectionR);
    connect(ui->toolButton_3, &QToolButton::clicked, this,
            &CRegulationPainting::onUpdateLineForbidDirectionD);
    QToolButton *const shapes[] = {ui->toolButton_4, ui->toolButton_5, ui->toolButton_6,
                                   ui->toolButton_7, ui->toolButton_8, ui->toolButton_9};
    // Button i draws a polygon of 3 + i sides, so the six buttons cover 3 to 8 sides.
    for (int i = 0; i < int(std::size(shapes)); ++i)
        connect(shapes[i], &QToolButton::clicked, this, [this, i] { drawPolygonShape(3 + i); });
    connect(ui->toolButton_10, &QToolButton::clicked, this,
            &CRegulationPainting::onUpdateRectForbidDirectionR);
    connect(ui->toolButton_11, &QToolButton::clicked, this,
            &CRegulationPainting::onUpdateRectForbidDirectionL);
    connect(ui->toolButton_12, &QToolButton::clicked, this,
            &CRegulationPainting::onUpdateRectForbidDirectionD);
    connect(ui->radioButtonCordon, &QRadioButton::clicked, this, &CRegulationPainting::onChangedCordonStatus);
    connect(ui->radioButtonalertArea, &QRadioButton::clicked, this,
            &CRegulationPainting::onChangedAlertAreaStatus);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &CRegulationPainting::onButtonOK);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CRegulationPainting::onButtonCancel);
    connect(ui->pushButtonClear, &QPushButton::clicked, this, &CRegulationPainting::onButtonClear);
    // The connection is direct, so the snapshot is handled while the emitter waits.
    connect(this, &CRegulationPainting::updateCapturePic, this, &CRegulationPainting::onUpdateCapturePic);
}

CRegulationPainting::~CRegulationPainting() = default;

CRegulationPaintMyLabel *CRegulationPainting::surface() const
{
    return ui->labelVideo;
}

QRect CRegulationPainting::surfaceRect()
{
    return placedGeometry(ui->labelVideo);
}

bool CRegulationPainting::surfaceHolds(int kind) const
{
    // Without a picture, or with a drawing of the other kind, the rule copy rather than the
    // surface is taken as the current geometry.
    return !ui->labelVideo->picturePath().isEmpty() && ui->labelVideo->ruleKind() == kind;
}

void CRegulationPainting::reload()
{
    ui->labelVideo->loadRule(m_picturePath, surfaceRect(), &m_rule);
}

void CRegulationPainting::showKindButtons(bool area)
{
    for (QToolButton *b : {ui->toolButton_1, ui->toolButton_2, ui->toolButton_3})
        b->setVisible(!area);
    for (QToolButton *b :
         {ui->toolButton_4, ui->toolButton_5, ui->toolButton_6, ui->toolButton_7, ui->toolButton_8,
          ui->toolButton_9, ui->toolButton_10, ui->toolButton_11, ui->toolButton_12})
        b->setVisible(area);
    // The clear button is hidden for both kinds.
    ui->pushButtonClear->hide();
}

void CRegulationPainting::setRuleData(const PYX_PeaRule *rule)
{
    // The white background is set even when the rule is null.
    ui->labelVideo->setStyleSheet(kWhite);
    if (!rule)
        return;
    // The surface may still hold an earlier rule's line; clearing this flag stops the first
    // lineAction from reading it back.
    m_lineShown = false;
    m_rule = *rule;
    // Only an areaOn value of exactly 1 means an area; any other value loads the rule as a line.
    const bool area = m_rule.areaOn == 1;
    ui->radioButtonalertArea->setChecked(area);
    ui->radioButtonCordon->setChecked(!area);
    showKindButtons(area);
    if (area) {
        m_ruleKind = CRegulationPaintMyLabel::KindArea;
        // The count is clamped to 0 to MaxVertices, then drawn with that same count, so the saved
        // vertices come back instead of a regular shape.
        m_loadedVertexCount = std::clamp(int(m_rule.area.vertexCount), 0, int(PYXAnalyse::MaxVertices));
        // Slots beyond the count travel back as they came.
        std::copy(std::begin(m_rule.area.vertices), std::end(m_rule.area.vertices), m_savedVertices);
        drawPolygonShape(m_loadedVertexCount);
        return;
    }
    m_ruleKind = CRegulationPaintMyLabel::KindLine;
    const PYX_PeaLine &line = m_rule.line.lines[0];
    // The direction is read from the loaded line: the both-directions flag gives TwoWay, x1 < x2
    // gives OneWayL (for example 1000 to 5000), and anything else gives OneWayR.
    if (line.bothDirections == 1)
        lineAction(TwoWay);
    else if (line.x1 < line.x2)
        lineAction(OneWayL);
    else
        lineAction(OneWayR);
}

void CRegulationPainting::storeKindFlags()
{
    // The two radios are exclusive, so exactly one of these flags is 1 whenever one radio is
    // checked.
    m_rule.areaOn = ui->radioButtonalertArea->isChecked() ? 1 : 0;
    m_rule.lineOn = ui->radioButtonCordon->isChecked() ? 1 : 0;
}

void CRegulationPainting::onChangedCordonStatus()
{
    ui->radioButtonCordon->setEnabled(true);
    showKindButtons(false);
    storeKindFlags();
    // Switching to the cordon draws a one-way-left line, using the default line when none is drawn
    // yet.
    lineAction(OneWayL);
}

void CRegulationPainting::onChangedAlertAreaStatus()
{
    ui->radioButtonalertArea->setEnabled(true);
    showKindButtons(true);
    storeKindFlags();
    // Switching to the area draws a regular 4-sided polygon, or restores the saved vertices when
    // the loaded count is 4.
    drawPolygonShape(4);
}

void CRegulationPainting::lineAction(LineAction action)
{
    // The surface's line is the operator's latest drawing once it shows the line.
    if (m_lineShown && surfaceHolds(CRegulationPaintMyLabel::KindLine))
        m_rule.line = *ui->labelVideo->lineData();
    PYX_PeaLine &line = m_rule.line.lines[0];
    // Both x values at 0 count as no line, which is the state Clear leaves behind.
    const bool none = line.x1 == 0 && line.x2 == 0;
    switch (action) {
    case OneWayL:
        line.bothDirections = 0;
        // An existing line is swapped so that x1 < x2. A horizontal line (y1 == y2) is kept as it
        // is; for example, (6000,100)-(2000,7000) becomes (2000,7000)-(6000,100).
        if (none)
            line = {line.firstWord, 0, line.reserved8, kDefaultX, kDefaultTop, kDefaultX, kDefaultBottom};
        else if (line.x1 > line.x2 && line.y1 != line.y2)
            swapEnds(line);
        break;
    case OneWayR:
        // An existing line is swapped whenever y1 <= y2, so the result runs upward; for example,
        // (2000,100)-(6000,7000) becomes (6000,7000)-(2000,100).
        line.bothDirections = 0;
        if (none)
            line = {line.firstWord, 0, line.reserved8, kDefaultX, kDefaultBottom, kDefaultX, kDefaultTop};
        else if (line.y1 <= line.y2)
            swapEnds(line);
        break;
    case TwoWay:
        // Two-way keeps the line's ends as they are and only sets the flag.
        line.bothDirections = 1;
        if (none)
            line = {line.firstWord, 1, line.reserved8, kDefaultX, kDefaultTop, kDefaultX, kDefaultBottom};
        break;
    }
    reload();
    // From here on, each line action starts from what the operator has drawn on the surface.
    m_lineShown = true;
}

void CRegulationPainting::onUpdateLineForbidDirectionL()
{
    lineAction(OneWayL);
}

void CRegulationPainting::onUpdateLineForbidDirectionR()
{
    lineAction(OneWayR);
}

void CRegulationPainting::onUpdateLineForbidDirectionD()
{
    lineAction(TwoWay);
}

void CRegulationPainting::setAreaDirection(int direction)
{
    if (surfaceHolds(CRegulationPaintMyLabel::KindArea))
        m_rule.area = *ui->labelVideo->areaData(); // keep the drawn polygon
    // 1 forbids right, 2 forbids left and 0 forbids both ways.
    m_rule.area.forbidDirection = direction;
    reload();
}

void CRegulationPainting::onUpdateRectForbidDirectionR()
{
    setAreaDirection(kRight);
}

void CRegulationPainting::onUpdateRectForbidDirectionL()
{
    setAreaDirection(kLeft);
}

void CRegulationPainting::onUpdateRectForbidDirectionD()
{
    setAreaDirection(kBothWays);
}

void CRegulationPainting::drawPolygonShape(int sides)
{
    PYX_PeaAreaRule &area = m_rule.area;
    // This follows the object-care editor: the loaded count restores the saved vertices, and 3 to
    // MaxVertices draws a regular polygon sized to the surface.
    if (sides == m_loadedVertexCount) {
        area.vertexCount = m_loadedVertexCount;
        std::copy(std::begin(m_savedVertices), std::end(m_savedVertices), area.vertices);
    } else if (sides >= 3 && sides <= PYXAnalyse::MaxVertices) {
        m_polygonSides = sides;
        regularPolygon(sides, perimeterStartAngle(sides), surfaceRect().size(), area.vertices);
        area.vertexCount = sides;
    }
    reload();
}

void CRegulationPainting::onUpdateCapturePic(const QString &path)
{
    // A snapshot that gives no height keeps the earlier picture, its path and the height.
    const int height = snapshotHeight(path, ui->labelVideo->width());
    if (height <= 0)
        return;
    m_picturePath = path;
    ui->labelVideo->setFixedHeight(height);
    reload();
}

void CRegulationPainting::onButtonOK()
{
    storeKindFlags();
    // The line is taken for a line rule, otherwise the area for an area rule. Each is taken from
    // the surface only when the surface holds that kind, so without a picture the copy is kept.
    if (m_rule.lineOn) {
        if (surfaceHolds(CRegulationPaintMyLabel::KindLine))
            m_rule.line = *ui->labelVideo->lineData();
    } else if (m_rule.areaOn && surfaceHolds(CRegulationPaintMyLabel::KindArea)) {
        m_rule.area = *ui->labelVideo->areaData();
    }
    accept();
    emit getStrRulePea();
}

void CRegulationPainting::onButtonClear()
{
    if (m_rule.lineOn) {
        PYX_PeaLine &line = m_rule.line.lines[0];
        // Zeroing the ends makes the next line action draw the default line; clearing an area
        // zeroes the vertices but keeps the count.
        line.x1 = line.y1 = line.x2 = line.y2 = 0;
    } else if (m_rule.areaOn) {
        std::fill(std::begin(m_rule.area.vertices), std::end(m_rule.area.vertices), PYX_RulePoint{0, 0});
    }
    reload();
}

void CRegulationPainting::onButtonCancel()
{
    // The picture and the surface's rule are dropped, so the next opening starts without a
    // snapshot until one arrives.
    m_picturePath.clear();
    ui->labelVideo->loadRule(QString(), surfaceRect(), nullptr);
    ui->labelVideo->setStyleSheet(QString());
    ui->labelVideo->setText(QString());
    reject();
}

void CRegulationPainting::onClose()
{
    // Closing the window takes the same path as Cancel.
    onButtonCancel();
}
