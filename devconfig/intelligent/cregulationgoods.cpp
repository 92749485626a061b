/*
 * Edits an object-care rule as a private copy, together with a working region for the active kind
 * and the vertices that kind had when it was loaded. The radio buttons pick the kind; picking one
 * resets every kind's flag from the radios and loads that kind's region as the working one. The
 * shape buttons replace the working polygon with a regular one of 4 to 8 sides, except that the
 * loaded vertex count restores the saved vertices. A snapshot arrives through a queued signal,
 * sizes the label and redraws. OK copies the region's window bytes into the active kind's region
 * and emits getStrPuleOSC.
 */
#include "devconfig/intelligent/cregulationgoods.h"

#include "ui_cregulationgoods.h"

#include "devconfig/intelligent/crulegoodsmylabel.h"
#include "devconfig/intelligent/ruledialog.h"
#include "devconfig/intelligent/rulepolygon.h"

#include "core/skin.h"

#include <QButtonGroup>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// Kind count from which the device offers illegal parking.
constexpr int kParkingKinds = 4;

} // namespace

CRegulationGoods::CRegulationGoods(QWidget *parent)
    : CBoxDialog(QStringLiteral("RegulationGoods"), parent)
    , ui(std::make_unique<Ui::CRegulationGoods>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Regulation Goods"));
    centreOnScreen(this);

    QToolButton *const shapes[] = {ui->toolButton4, ui->toolButton5, ui->toolButton6, ui->toolButton7,
                                   ui->toolButton8};
    for (int i = 0; i < int(std::size(shapes)); ++i) {
        // Button i draws a polygon of 4 + i sides, so the five buttons cover 4 to 8 sides.
        const int sides = 4 + i;
        shapes[i]->setIcon(QIcon(skinPath() + QStringLiteral("/icons/selectSide%1.bmp").arg(sides)));
        connect(shapes[i], &QToolButton::clicked, this, [this, sides] { drawPolygonShape(sides); });
    }
    // Illegal parking stays hidden until setRuleData receives a kind count of 4 or more; no other
    // code shown here hides it again.
    ui->radioButtonIllegalPark->hide();
    // The skin's padding would widen the button row past the form in every language; a
    // narrower one still shows each caption whole, and a long one still widens the row.
    for (QPushButton *b : {ui->pushButton_OK, ui->pushButton_Clear, ui->pushButton_Cancel}) {
        b->setObjectName(QStringLiteral("NormalControlButton"));
        b->setStyleSheet(QStringLiteral("padding: 2px 6px;"));
    }

    connect(ui->pushButton_OK, &QPushButton::clicked, this, &CRegulationGoods::onButtonOK);
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &CRegulationGoods::onButtonCancel);
    connect(ui->pushButton_Clear, &QPushButton::clicked, this, &CRegulationGoods::onButtonClear);
    connect(ui->radioButtonGoodsStrabded, &QRadioButton::clicked, this,
            &CRegulationGoods::onChangedGoodsStrabdedStatus);
    connect(ui->radioButtonMoveStolen, &QRadioButton::clicked, this,
            &CRegulationGoods::onChangedMoveStolenStatus);
    connect(ui->radioButtonIllegalPark, &QRadioButton::clicked, this,
            &CRegulationGoods::onChangedIllegalParkStatus);
    // Because the connection is queued, the snapshot is handled only after the emitting code
    // returns to the event loop.
    connect(this, &CRegulationGoods::updateCapturePic, this, &CRegulationGoods::onUpdateGoodsCapturePic,
            Qt::QueuedConnection);
}

CRegulationGoods::~CRegulationGoods() = default;

CRuleGoodsMyLabel *CRegulationGoods::surface() const
{
    return ui->LabelVideoGoods;
}

CRegulationGoods::Kind CRegulationGoods::activeKind(const PYX_OscRule &rule)
{
    // The kinds take precedence in this order; for example, with both the stolen and the parking
    // flags on, the result is Stolen.
    if (rule.strandedOn)
        return Stranded;
    if (rule.stolenOn)
        return Stolen;
    if (rule.parkingOn)
        return Parking;
    return NoKind;
}

PYX_OscRegion &CRegulationGoods::region(PYX_OscRule &rule, Kind kind)
{
    // Any kind other than Parking or Stolen, NoKind included, selects the stranded region, so
    // callers pass only real kinds.
    return kind == Parking ? rule.parking : kind == Stolen ? rule.stolen : rule.stranded;
}

int32_t &CRegulationGoods::flag(PYX_OscRule &rule, Kind kind)
{
    return kind == Parking ? rule.parkingOn : kind == Stolen ? rule.stolenOn : rule.strandedOn;
}

QRadioButton *CRegulationGoods::radio(Kind kind) const
{
    switch (kind) {
    case Stranded: return ui->radioButtonGoodsStrabded;
    case Stolen: return ui->radioButtonMoveStolen;
    case Parking: return ui->radioButtonIllegalPark;
    default: return nullptr;
    }
}

// Radio buttons of one exclusive group cannot all be unchecked directly.
void CRegulationGoods::checkOnly(Kind kind)
{
    // NoKind unchecks every radio. Auto-exclusion is switched off around each setChecked so that
    // unchecking is allowed.
    for (int k = Stranded; k < KindCount; ++k) {
        QRadioButton *b = radio(Kind(k));
        b->setAutoExclusive(false);
        b->setChecked(k == kind);
        b->setAutoExclusive(true);
    }
}

void CRegulationGoods::setRuleData(const PYX_OscRule *rule, int kindCount)
{
    if (!rule)
        return;
    m_rule = *rule;
    if (kindCount >= kParkingKinds)
        ui->radioButtonIllegalPark->show();
    const Kind kind = activeKind(m_rule);
    checkOnly(kind);
    // With no active kind, the working region and the drawing keep what an earlier load left.
    if (kind != NoKind)
        loadKind(kind);
}

// The kind's own region becomes the working one and the loaded polygon.
void CRegulationGoods::loadKind(Kind kind)
{
    m_work = region(m_rule, kind);
    // Clamping keeps the count between 0 and MaxVertices. drawPolygonShape then receives exactly
    // that count, so it restores the saved vertices rather than drawing a regular shape.
    m_loadedVertexCount = std::clamp(int(m_work.vertexCount), 0, int(PYXAnalyse::MaxVertices));
    // Slots beyond the count travel back as they came.
    std::copy(std::begin(m_work.vertices), std::end(m_work.vertices), m_savedVertices);
    drawPolygonShape(m_loadedVertexCount);
}

void CRegulationGoods::changeKind(Kind kind)
{
    radio(kind)->setEnabled(true);
    // Only the checked radio's kind gets its flag on. Loading the new kind overwrites m_work, so
    // what was drawn for the previous kind is not kept.
    for (int k = Stranded; k < KindCount; ++k)
        flag(m_rule, Kind(k)) = radio(Kind(k))->isChecked() ? 1 : 0;
    loadKind(kind);
}

void CRegulationGoods::onChangedGoodsStrabdedStatus()
{
    changeKind(Stranded);
}

void CRegulationGoods::onChangedMoveStolenStatus()
{
    changeKind(Stolen);
}

void CRegulationGoods::onChangedIllegalParkStatus()
{
    changeKind(Parking);
}

void CRegulationGoods::reload(const PYX_OscRegion *source)
{
    ui->LabelVideoGoods->loadRule(m_picturePath, placedGeometry(ui->LabelVideoGoods), source);
}

void CRegulationGoods::drawPolygonShape(int sides)
{
    // A side count equal to the loaded count brings back the loaded vertices and the loaded count.
    // Counts outside 4 to MaxVertices change nothing and only redraw.
    if (sides == m_loadedVertexCount) {
        m_work.vertexCount = m_loadedVertexCount;
        std::copy(std::begin(m_savedVertices), std::end(m_savedVertices), m_work.vertices);
    } else if (sides >= 4 && sides <= PYXAnalyse::MaxVertices) {
        m_polygonSides = sides;
        regularPolygon(sides, objectCareStartAngle(sides), placedGeometry(ui->LabelVideoGoods).size(),
                       m_work.vertices);
        m_work.vertexCount = sides;
    }
    reload(&m_work);
}

void CRegulationGoods::onUpdateGoodsCapturePic(const QString &path)
{
    // A snapshot that gives no height keeps the earlier picture and its path.
    const int height = snapshotHeight(path, ui->LabelVideoGoods->width());
    if (height <= 0)
        return;
    m_picturePath = path;
    ui->LabelVideoGoods->setFixedHeight(height);
    // The working region is the active kind's, with what was drawn before the picture came.
    reload(activeKind(m_rule) != NoKind ? &m_work : nullptr);
}

void CRegulationGoods::onButtonOK()
{
    // The flags are read from the radios again, so the kind that OK stores is the one checked now.
    for (int k = Stranded; k < KindCount; ++k)
        flag(m_rule, Kind(k)) = radio(Kind(k))->isChecked() ? 1 : 0;
    const Kind kind = activeKind(m_rule);
    if (kind != NoKind) {
        // Without a picture in this opening the working region is what was drawn.
        const void *window =
            ui->LabelVideoGoods->picturePath().isEmpty()
                ? static_cast<const void *>(reinterpret_cast<const char *>(&m_work) + PYX_OscWindowOffset)
                : static_cast<const void *>(ui->LabelVideoGoods->areaWindow());
        std::memcpy(reinterpret_cast<char *>(&region(m_rule, kind)) + PYX_OscWindowOffset, window,
                    PYX_OscWindowSize);
    }
    accept();
    emit getStrPuleOSC();
}

void CRegulationGoods::onButtonClear()
{
    // Every vertex slot is zeroed but the vertex count stays.
    std::fill(std::begin(m_work.vertices), std::end(m_work.vertices), PYX_RulePoint{0, 0});
    reload(&m_work);
}

void CRegulationGoods::onButtonCancel()
{
    // returnToMainPanel is emitted before the dialog is rejected.
    emit returnToMainPanel();
    reject();
}

void CRegulationGoods::onClose()
{
    // Closing the window takes the same path as Cancel.
    onButtonCancel();
}
