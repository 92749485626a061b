/*
 * Edits a dome-camera tracking rule and the channel's region-mask block, each as a private copy.
 * setDomeTrackInfo fills the form from both copies with the selector signals blocked. After that,
 * the type selector switches between the watch-preset controls and the cruise controls, and the
 * cruise selector chooses which line's points the table shows. Adding and deleting points change
 * the current line inside the tracking copy at once. The preset button sends a PTZ order and opens
 * the mask dialog, whose save signal copies its mask back. OK stores the selectors into the
 * tracking copy and emits getStrRuleBCT.
 */
#include "devconfig/intelligent/cregulationdomecamera.h"

#include "ui_cregulationdomecamera.h"

#include "devconfig/intelligent/cdomecamerapresetpoint.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// PTZ command that moves the dome to a preset, and the kind of the rule snapshot it asks for.
constexpr int kGoToPreset = 19;
constexpr int kDomeSnapshot = 4;

// Sets a selector's row; a value outside its rows leaves it without a current row.
void select(QComboBox *box, int row)
{
    // For example, a change limit of 0 asks for row -1 and leaves the selector empty; row 18 in
    // the 18-row limit selector does the same.
    box->setCurrentIndex(row >= 0 && row < box->count() ? row : -1);
}

// Stores a selector's row plus an offset; without a current row the value stays.
void store(int32_t &value, const QComboBox *box, int offset = 0)
{
    // For example, overtime row 5 with offset 10 stores 15.
    if (box->currentIndex() >= 0)
        value = box->currentIndex() + offset;
}

} // namespace

CRegulationDomeCamera::CRegulationDomeCamera(QWidget *parent)
    : CBoxDialog(QStringLiteral("CRegulationDomeCamera"), parent)
    , ui(std::make_unique<Ui::CRegulationDomeCamera>())
{
    ui->setupUi(this);
    closeButton()->hide();

    ui->comboBoxType->addItems({tr("Presetpoint tracking"), tr("cruise tracking")});
    ui->comboBoxTrackSpeed->addItems({tr("quick"), tr("mid"), tr("slow")});
    ui->comboBoxTargetSize->addItems({tr("big"), tr("mid"), tr("small")});
    // Row r of each numbered selector stands for the value from + r, so the form subtracts the
    // same from when selecting and adds it back when storing.
    const auto numbers = [](QComboBox *box, int from, int to) {
        for (int n = from; n <= to; ++n)
            box->addItem(QStringLiteral("%1").arg(n));
    };
    numbers(ui->comboBoxChangedLimet, 1, 18);
    numbers(ui->comboBoxOverTime, 10, 29);
    numbers(ui->comboBoxCruise, 1, PYX_BctCruiseLines);
    numbers(ui->comboBoxKeepWatch, 1, 32);
    numbers(ui->comboBoxPreset, 1, 32);

    // The model is parented to the dialog. Its three columns hold the slot number (slot index +
    // 1), the preset and the interval.
    m_points = new QStandardItemModel(this);
    m_points->setHorizontalHeaderLabels({tr("No."), tr("PresetPoint"), tr("TimeInterval")});
    ui->tableView->setModel(m_points);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {40, 95, 100};
    for (int c = 0; c < 3; ++c)
        ui->tableView->setColumnWidth(c, headingWidth(ui->tableView->horizontalHeader(), c, widths[c]));
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->verticalHeader()->hide();
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui->tableView->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // One mask dialog is made here and reused for every opening. Snapshot paths sent through
    // updateCapturePic are forwarded to it.
    m_maskDialog = new CDomeCameraPresetPoint(this);
    connect(m_maskDialog, &CDomeCameraPresetPoint::savePresetPointInfo, this,
            &CRegulationDomeCamera::onSavePresetPointInfo);
    connect(this, &CRegulationDomeCamera::updateCapturePic, m_maskDialog,
            &CDomeCameraPresetPoint::updateCapturePic);

    // The connected slot does nothing; the preset row is read only when a point is added.
    connect(ui->comboBoxPreset, &QComboBox::currentIndexChanged, this,
            &CRegulationDomeCamera::onComboBoxPresetChanged);
    connect(ui->comboBoxType, &QComboBox::currentIndexChanged, this,
            &CRegulationDomeCamera::onComboBoxTypeChanged);
    connect(ui->comboBoxCruise, &QComboBox::currentIndexChanged, this,
            &CRegulationDomeCamera::onComboBoxCruiseChanged);
    // The layout may squeeze the form's buttons below their captions.
    const int pointButtons = captionWidth({ui->pushButtonAdd, ui->pushButtonDelete}, 0);
    ui->pushButtonAdd->setMinimumWidth(pointButtons);
    ui->pushButtonDelete->setMinimumWidth(pointButtons);
    connect(ui->pushButtonAdd, &QPushButton::clicked, this, &CRegulationDomeCamera::onAddPresetPoint);
    connect(ui->pushButtonDelete, &QPushButton::clicked, this, &CRegulationDomeCamera::onDeletaDataRow);
    connect(ui->pushButton, &QPushButton::clicked, this, &CRegulationDomeCamera::onOpenPresetPointSetting);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &CRegulationDomeCamera::onSaveDomeConfigInfo);
    ui->pushButtonOk->setObjectName(QStringLiteral("NormalControlButton"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("NormalControlButton"));
    // The form starts in the preset-tracking layout until a rule is loaded.
    showTypeControls(0);
}

CRegulationDomeCamera::~CRegulationDomeCamera() = default;

PYX_BctCruisePoint *CRegulationDomeCamera::line()
{
    // The result stays in range only because m_currentLine is set only to values from 0 below
    // PYX_BctCruiseLines. Callers read PYX_BctCruisePoints points through the returned pointer.
    return m_track.cruisePoints[m_currentLine];
}

void CRegulationDomeCamera::setDomeTrackInfo(const PYX_BctRule *trackInfo, int ptzTarget,
                                             const PYX_BctPreset *maskInfo)
{
    // A null tracking block leaves both copies and the form unchanged.
    if (!trackInfo)
        return;
    m_ptzTarget = ptzTarget;
    m_track = *trackInfo;
    m_mask = maskInfo ? *maskInfo : PYX_BctPreset{};

    // The blockers stop the type and cruise slots from re-picking the overtime or moving
    // m_currentLine while the rows are set. The layout and the table are then set explicitly at
    // the end.
    const QSignalBlocker blockType(ui->comboBoxType);
    const QSignalBlocker blockCruise(ui->comboBoxCruise);
    const QSignalBlocker blockPreset(ui->comboBoxPreset);
    ui->checkBoxEnable->setChecked(m_track.enable != 0);
    select(ui->comboBoxTrackSpeed, m_track.trackSpeed);
    select(ui->comboBoxTargetSize, m_track.targetSize);
    select(ui->comboBoxChangedLimet, m_track.changedLimit - 1);
    select(ui->comboBoxType, m_track.trackType);
    // Type 1 shows the cruise overtime and any other type shows the preset overtime; for example,
    // type 1 with cruise overtime 15 selects row 5.
    select(ui->comboBoxOverTime,
           (m_track.trackType == 1 ? m_track.cruiseOverTime : m_track.presetOverTime) - 10);
    select(ui->comboBoxKeepWatch, m_track.keepWatch - 1);
    // A line the block does not have shows none and is kept; its points are not shown.
    const bool lineKnown = m_track.cruiseLine >= 0 && m_track.cruiseLine < PYX_BctCruiseLines;
    m_currentLine = lineKnown ? m_track.cruiseLine : 0;
    select(ui->comboBoxCruise, lineKnown ? m_currentLine : -1);
    // An empty first slot (preset 0) asks for row -1 and leaves the preset selector empty.
    select(ui->comboBoxPreset, line()[0].preset - 1);
    ui->lineEditTime->setText(QString::number(line()[0].interval));
    showTypeControls(m_track.trackType == 1 ? 1 : 0);
    refillPoints();
}

void CRegulationDomeCamera::showTypeControls(int type)
{
    // Every type other than 1, including -1, gets the preset-tracking layout.
    const bool cruise = type == 1;
    for (QWidget *w : {static_cast<QWidget *>(ui->label_4), static_cast<QWidget *>(ui->comboBoxKeepWatch),
                       static_cast<QWidget *>(ui->pushButton)})
        w->setVisible(!cruise);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->comboBoxCruise),
                       static_cast<QWidget *>(ui->label_6), static_cast<QWidget *>(ui->comboBoxPreset),
                       static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->lineEditTime),
                       static_cast<QWidget *>(ui->tableView), static_cast<QWidget *>(ui->pushButtonAdd),
                       static_cast<QWidget *>(ui->pushButtonDelete)})
        w->setVisible(cruise);
}

void CRegulationDomeCamera::refillPoints()
{
    // The table is rebuilt from scratch from the current line's slots on every change.
    m_points->removeRows(0, m_points->rowCount());
    const PYX_BctCruisePoint *points = line();
    for (int j = 0; j < PYX_BctCruisePoints; ++j) {
        // Preset 0 marks an empty slot. Skipped slots leave gaps in the numbers; for example,
        // filled slots 0 and 2 give rows "1" and "3", and onDeletaDataRow relies on those numbers
        // to find the slot.
        if (points[j].preset == 0)
            continue;
        QList<QStandardItem *> row;
        for (int value : {j + 1, int(points[j].preset), int(points[j].interval)}) {
            auto *item = new QStandardItem(QString::number(value));
            item->setTextAlignment(Qt::AlignCenter);
            row << item;
        }
        m_points->appendRow(row);
    }
}

void CRegulationDomeCamera::onComboBoxTypeChanged(int index)
{
    // Row 0 shows the preset overtime and any other row shows the cruise overtime. An overtime row
    // chosen before the switch is dropped, because OK stores the selector only into the field of
    // the type chosen at that time.
    select(ui->comboBoxOverTime, (index == 0 ? m_track.presetOverTime : m_track.cruiseOverTime) - 10);
    showTypeControls(index == 1 ? 1 : 0);
}

void CRegulationDomeCamera::onComboBoxCruiseChanged(int index)
{
    // An emptied selector sends -1; the current line and the table then stay as they were.
    if (index < 0 || index >= PYX_BctCruiseLines)
        return;
    m_currentLine = index;
    refillPoints();
}

void CRegulationDomeCamera::onComboBoxPresetChanged(int)
{
    // The selector only chooses the preset that "AddPresetPoint" adds.
}

void CRegulationDomeCamera::onAddPresetPoint()
{
    // Text that is not a number converts to 0 and fails the range check; the accepted range is 5
    // to 120 inclusive.
    const int interval = ui->lineEditTime->text().toInt();
    if (interval < MinInterval || interval > MaxInterval) {
        FancyMessageBox::showMessage(tr("The time interval must be more than 5 and less than 120 minutes"));
        return;
    }
    // With no preset chosen, nothing is added and no message is shown.
    if (ui->comboBoxPreset->currentIndex() < 0)
        return;
    PYX_BctCruisePoint *points = line();
    // The point goes into the first empty slot; when every slot is filled, nothing changes.
    // Presets up to 32 and intervals up to 120 fit in int8_t.
    for (int j = 0; j < PYX_BctCruisePoints; ++j) {
        if (points[j].preset != 0)
            continue;
        points[j].preset = static_cast<int8_t>(ui->comboBoxPreset->currentIndex() + 1);
        points[j].interval = static_cast<int8_t>(interval);
        break;
    }
    refillPoints();
}

void CRegulationDomeCamera::onDeletaDataRow()
{
    // The slot comes from the number in column 0 of the current row, not from the row index,
    // because the rows skip empty slots.
    const QModelIndex current = ui->tableView->currentIndex();
    const QStandardItem *number = current.isValid() ? m_points->item(current.row(), 0) : nullptr;
    if (!number)
        return;
    const int j = number->text().toInt() - 1;
    if (j < 0 || j >= PYX_BctCruisePoints)
        return;
    PYX_BctCruisePoint *points = line();
    // Later slots move down by one and the last slot is cleared; for example, deleting slot 2 of
    // four filled slots moves slots 3 and 4 to 2 and 3 and empties slot 4.
    for (int k = j; k + 1 < PYX_BctCruisePoints; ++k)
        points[k] = points[k + 1];
    points[PYX_BctCruisePoints - 1] = PYX_BctCruisePoint{};
    refillPoints();
}

void CRegulationDomeCamera::onOpenPresetPointSetting()
{
    // The value is the watch preset row + 1 and the speed is the speed row + 1; an empty selector
    // gives 0 for either. The target is the one passed to setDomeTrackInfo.
    emit ptzControllOrder(kGoToPreset, ui->comboBoxKeepWatch->currentIndex() + 1, m_ptzTarget,
                          ui->comboBoxTrackSpeed->currentIndex() + 1, kDomeSnapshot);
    m_maskDialog->setMaskInfo(&m_mask);
    // The dialog runs modally. Only its save signal changes m_mask, through onSavePresetPointInfo.
    m_maskDialog->exec();
}

void CRegulationDomeCamera::onSavePresetPointInfo()
{
    m_mask = m_maskDialog->maskInfo();
}

void CRegulationDomeCamera::onSaveDomeConfigInfo()
{
    // The overtime goes only into the field of the chosen type; with no type row it lands in the
    // cruise field, where store then keeps the existing value.
    if (ui->comboBoxType->currentIndex() == 0)
        store(m_track.presetOverTime, ui->comboBoxOverTime, 10);
    else
        store(m_track.cruiseOverTime, ui->comboBoxOverTime, 10);
    m_track.enable = ui->checkBoxEnable->isChecked() ? 1 : 0;
    store(m_track.trackSpeed, ui->comboBoxTrackSpeed);
    store(m_track.targetSize, ui->comboBoxTargetSize);
    store(m_track.trackType, ui->comboBoxType);
    store(m_track.changedLimit, ui->comboBoxChangedLimet, 1);
    store(m_track.keepWatch, ui->comboBoxKeepWatch, 1);
    // The cruise line is stored as the row itself, because row r is line r. The points were
    // already edited inside the copy, so nothing more is stored for them.
    store(m_track.cruiseLine, ui->comboBoxCruise);
    // accept() comes before the signal, so the opener reads trackInfo() and maskInfo() once the
    // dialog is closed.
    accept();
    emit getStrRuleBCT();
}

void CRegulationDomeCamera::onUpdateCapturePic(const QString &)
{
    // The path is not used; each snapshot reopens the mask dialog modally with the current mask
    // copy.
    m_maskDialog->setMaskInfo(&m_mask);
    m_maskDialog->exec();
}
