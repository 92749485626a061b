/*
 * The control panel beside a live-view pane. It binds to the device and channel that its play
 * window shows, and each time that window's video opens it binds again. Changing the light mode,
 * light level or recognition mode writes to the camera at once. When a get reply arrives, the
 * boxes are updated with their signals blocked so nothing is written back. Buttons trigger a
 * recognition, open the gate, save the LED show record, open the LED config dialog, or request a
 * capture whose reply opens the plate area dialog. addLPRInfo adds recognition results to the top
 * of a bounded table.
 */
#include "plate/clprrealplayconfigwidget.h"

#include "ui_clprrealplayconfigwidget.h"

#include "bridge/cgloballogic.h"
#include "core/fixedtext.h"
#include "plate/clprconfigdialog.h"
#include "plate/clprplateareasetdialog.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

// The position in each array is the mode value written to the camera.
const char *const kLightModes[] = {QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "Close"),
                                   QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "Open"),
                                   QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "Auto Adjust")};
const char *const kRecognizeModes[] = {QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "Video"),
                                       QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "Group Coil"),
                                       QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "Auto")};
// The light level box is enabled only in the Open mode.
constexpr int kLightModeOpen = 1;
// Levels 1 to 10 are offered; the camera value is the row plus one.
constexpr int kMaxLevel = 10;
// The panel's width where its captions fit in it.
constexpr int kNarrowWidth = 330;
// Default widths for the device, time and plate columns, passed to headingWidth.
constexpr int kColumnWidths[] = {110, 130, 90};

} // namespace

CLPRRealPlayConfigWidget::CLPRRealPlayConfigWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CLPRRealPlayConfigWidget)
    , m_model(new QStandardItemModel(0, 3, this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_CLPRRealPlayConfigWidget"));

    for (int i = 0; i < 3; ++i)
        ui->comboBoxLightMode->addItem(tr(kLightModes[i]), i);
    for (int level = 1; level <= kMaxLevel; ++level)
        ui->comboBoxLightLevel->addItem(QString::number(level), level);
    for (int i = 0; i < 3; ++i)
        ui->comboBoxRecognizeMode->addItem(tr(kRecognizeModes[i]), i);
    ui->comboBoxShowType->addItem(tr("Free parking"), 0);
    ui->comboBoxShowType->addItem(tr("Amount"), 1);
    // The item data is 1 and 2, but saving uses the row plus one, which gives the same values.
    ui->comboBoxLineNo->addItem(tr("First Line"), 1);
    ui->comboBoxLineNo->addItem(tr("Second Line"), 2);

    m_model->setHorizontalHeaderLabels({tr("Device Name"), tr("Time"), tr("Plate")});
    QTableView *table = ui->tableViewLPRInfo;
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < 3; ++column)
        table->setColumnWidth(column, headingWidth(table->horizontalHeader(), column, kColumnWidths[column]));
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // The start values are set before the connections: nothing is written until the
    // operator changes a box.
    ui->comboBoxLightMode->setCurrentIndex(0);
    // The start mode, Close, has no level, so the level box starts disabled.
    ui->comboBoxLightLevel->setEnabled(false);
    ui->comboBoxShowType->setCurrentIndex(0);
    // The slot is called directly because its connection is made below.
    onShowTypeChanged(0);
    ui->comboBoxLineNo->setCurrentIndex(0);
    ui->lineEditInterval->setText(QStringLiteral("10"));
    fitToCaptions();

    connect(ui->toolButtonRecognize, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnRecognize);
    connect(ui->toolButtonOpenGate, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnOpenGate);
    connect(ui->toolButtonSetArea, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnSetArea);
    connect(ui->toolButtonLedConfig, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnLedConfig);
    connect(ui->toolButtonSave, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnSaveLedShow);
    connect(ui->comboBoxLightMode, &QComboBox::currentIndexChanged, this,
            &CLPRRealPlayConfigWidget::onLightModeChanged);
    connect(ui->comboBoxLightLevel, &QComboBox::currentIndexChanged, this,
            &CLPRRealPlayConfigWidget::onLightLevelChanged);
    connect(ui->comboBoxRecognizeMode, &QComboBox::currentIndexChanged, this,
            &CLPRRealPlayConfigWidget::onRecognizeModeChanged);
    connect(ui->comboBoxShowType, &QComboBox::currentIndexChanged, this,
            &CLPRRealPlayConfigWidget::onShowTypeChanged);
    connect(ui->comboBoxLineNo, &QComboBox::currentIndexChanged, this,
            &CLPRRealPlayConfigWidget::onLineNoChanged);

    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLightControl, this,
            &CLPRRealPlayConfigWidget::onUpdateGetLPRLightControl);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLightControl, this,
            &CLPRRealPlayConfigWidget::onUpdateSetLPRLightControl);
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRRecognizeMode, this,
            &CLPRRealPlayConfigWidget::onUpdateGetLPRRecognizeMode);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRRecognizeMode, this,
            &CLPRRealPlayConfigWidget::onUpdateSetLPRRecognizeMode);
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedShowConfig, this,
            &CLPRRealPlayConfigWidget::onUpdateGetLedShowConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig, this,
            &CLPRRealPlayConfigWidget::onUpdateSetLedShowConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPROpenGateConfig, this,
            &CLPRRealPlayConfigWidget::onUpdateSetOpenGateConfig);
    connect(logic, &CGlobalLogic::capturePictureByPlateFunction, this,
            &CLPRRealPlayConfigWidget::onCapturePictureByPlateFunction);
    connect(logic, &CGlobalLogic::showVideoRsp, this, &CLPRRealPlayConfigWidget::onOpenVideoResult);
    connect(logic, &CGlobalLogic::closeVideoRsp, this, &CLPRRealPlayConfigWidget::onCloseVideoResult);
}

CLPRRealPlayConfigWidget::~CLPRRealPlayConfigWidget()
{
    delete ui;
}

void CLPRRealPlayConfigWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

QString CLPRRealPlayConfigWidget::deviceName(long deviceId) const
{
    PYX_DeviceInfo info;
    // If the device is not known, the text "Unkown" is shown.
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info) <= 0)
        return tr("Unkown");
    // The name is read within the size of its fixed-length field.
    return FixedText::read(info.name, int(sizeof info.name));
}

void CLPRRealPlayConfigWidget::readPane()
{
    long device = 0;
    int channel = 0;
    // Asks which device and channel the play window shows, then binds to them.
    CGlobalLogic::Instance()->getWndChannelInfo(m_wnd, &device, &channel);
    m_bind.setDeviceChannel(device, channel);
    ui->groupBoxIP->setTitle(deviceName(device));
}

// After rebinding, this reads the light and recognition settings. Their replies are matched
// against the new binding.
void CLPRRealPlayConfigWidget::setPlayWnd(int wnd)
{
    m_wnd = wnd;
    m_bind.setDeviceChannel(0, 0);
    readPane();
    m_bind.read(LPRFunction_LightControl, m_light.get());
    m_bind.read(LPRFunction_RecognizeMode, m_recognizeMode.get());
}

void CLPRRealPlayConfigWidget::onOpenVideoResult(int wnd, long info)
{
    Q_UNUSED(info);
    // Events for other play windows are ignored.
    if (wnd != m_wnd)
        return;
    m_bind.setDeviceChannel(0, 0);
    readPane();
}

void CLPRRealPlayConfigWidget::onCloseVideoResult(int wnd)
{
    if (wnd != m_wnd)
        return;
    // Binding to 0,0 means later replies are matched against 0,0 rather than the closed device.
    m_bind.setDeviceChannel(0, 0);
    ui->groupBoxIP->setTitle(tr("Unkown"));
}

void CLPRRealPlayConfigWidget::writeLight(int mode, int levelIndex)
{
    m_light->mode = int8_t(mode);
    // The level box row is stored as level plus one; for example, row 4 is sent as level 5, and no
    // selection (row -1) is sent as 0.
    m_light->level = int8_t(levelIndex + 1);
    m_light->reserved[0] = m_light->reserved[1] = 0;
    m_bind.write(LPRFunction_LightControl, m_light.get());
}

void CLPRRealPlayConfigWidget::onLightModeChanged(int index)
{
    if (index < 0)
        return;
    ui->comboBoxLightLevel->setEnabled(index == kLightModeOpen);
    writeLight(index, ui->comboBoxLightLevel->currentIndex());
}

void CLPRRealPlayConfigWidget::onLightLevelChanged(int index)
{
    if (index < 0)
        return;
    writeLight(ui->comboBoxLightMode->currentIndex(), index);
}

void CLPRRealPlayConfigWidget::onUpdateGetLPRLightControl(long deviceId, int channel, int, int result)
{
    // Failed reads and replies for other devices leave the boxes unchanged.
    if (result <= 0 || !m_bind.matches(deviceId, channel))
        return;
    // Showing the camera's values writes nothing back.
    const QSignalBlocker blockMode(ui->comboBoxLightMode);
    const QSignalBlocker blockLevel(ui->comboBoxLightLevel);
    // An out-of-range mode leaves the current row selected.
    if (m_light->mode >= 0 && m_light->mode < ui->comboBoxLightMode->count())
        ui->comboBoxLightMode->setCurrentIndex(m_light->mode);
    // A level that is not in the list leaves the current level selected.
    const int level = ui->comboBoxLightLevel->findData(int(m_light->level));
    if (level >= 0)
        ui->comboBoxLightLevel->setCurrentIndex(level);
    ui->comboBoxLightLevel->setEnabled(ui->comboBoxLightMode->currentIndex() == kLightModeOpen);
}

void CLPRRealPlayConfigWidget::onUpdateSetLPRLightControl(long, int, int, int) {}

void CLPRRealPlayConfigWidget::onRecognizeModeChanged(int index)
{
    if (index < 0)
        return;
    *m_recognizeMode = LPRRecognizeMode{};
    m_recognizeMode->mode = int8_t(index);
    m_bind.write(LPRFunction_RecognizeMode, m_recognizeMode.get());
}

void CLPRRealPlayConfigWidget::onUpdateGetLPRRecognizeMode(long deviceId, int channel, int, int result)
{
    if (result <= 0 || !m_bind.matches(deviceId, channel))
        return;
    const QSignalBlocker block(ui->comboBoxRecognizeMode);
    if (m_recognizeMode->mode >= 0 && m_recognizeMode->mode < ui->comboBoxRecognizeMode->count())
        ui->comboBoxRecognizeMode->setCurrentIndex(m_recognizeMode->mode);
}

void CLPRRealPlayConfigWidget::onUpdateSetLPRRecognizeMode(long, int, int, int) {}

void CLPRRealPlayConfigWidget::onBtnRecognize()
{
    // Setting now to 1 is all this request carries.
    m_recognize->now = 1;
    m_bind.write(LPRFunction_Recognize, m_recognize.get());
}

void CLPRRealPlayConfigWidget::onShowTypeChanged(int index)
{
    LprExchange::showDataLabels(index, ui->labelData, ui->labelData2);
}

void CLPRRealPlayConfigWidget::onLineNoChanged(int) {}

void CLPRRealPlayConfigWidget::onBtnSaveLedShow()
{
    // Uses the same mapping as the LED show page: no selection sends showType -1 and lineNo 0, and
    // the interval keeps only its low byte.
    m_ledShow->showType = int8_t(ui->comboBoxShowType->currentIndex());
    m_ledShow->lineNo = int8_t(ui->comboBoxLineNo->currentIndex() + 1);
    m_ledShow->interval = uint8_t(ui->lineEditInterval->text().toInt());
    m_ledShow->reserved = 0;
    m_ledShow->data = ui->lineEditData->text().toInt();
    m_bind.write(LPRFunction_LedShow, m_ledShow.get());
}

// Get replies for the LED show record are not shown on this panel.
void CLPRRealPlayConfigWidget::onUpdateGetLedShowConfig(long, int, int, int) {}

void CLPRRealPlayConfigWidget::onUpdateSetLedShowConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Set Led Show Config Success"), tr("Set Led Show Config Failed"));
}

void CLPRRealPlayConfigWidget::onBtnOpenGate()
{
    *m_openGate = LPROpenGateConfig{};
    m_openGate->open = 1;
    m_openGate->value = 0;
    m_bind.write(LPRFunction_OpenGate, m_openGate.get());
}

void CLPRRealPlayConfigWidget::onUpdateSetOpenGateConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Open Gate Config Success"), tr("Open Gate Config Failed"));
}

void CLPRRealPlayConfigWidget::onBtnLedConfig()
{
    // The dialog is created once as a child of this panel and reused. It is sized only when it is
    // created, and it is given the current binding before each modal run.
    if (!m_configDialog) {
        m_configDialog = new CLprConfigDialog(this);
        m_configDialog->resize(750, 540);
    }
    m_configDialog->setDeviceChannel(m_bind.deviceId(), m_bind.channel());
    m_configDialog->exec();
}

void CLPRRealPlayConfigWidget::onBtnSetArea()
{
    // The capture reply arrives through onCapturePictureByPlateFunction, which opens the area
    // dialog.
    CGlobalLogic::Instance()->captureByChannel(m_bind.deviceId(), m_bind.channel(), 0, 1);
}

void CLPRRealPlayConfigWidget::onCapturePictureByPlateFunction(long deviceId, int channel, int,
                                                               const QString &path)
{
    // Only captures from the bound device and channel open the dialog.
    if (!m_bind.matches(deviceId, channel))
        return;
    if (!m_areaDialog)
        m_areaDialog = new CLPRPlateAreaSetDialog(this);
    m_areaDialog->setDeviceChannel(m_bind.deviceId(), m_bind.channel());
    // Passing a null record keeps the dialog's earlier working record and updates only the
    // picture.
    m_areaDialog->setAreaConfig(nullptr, path);
    m_areaDialog->exec();
}

void CLPRRealPlayConfigWidget::addLPRInfo(long deviceId, int, int, const QString &picturePath, char *,
                                          const QString &)
{
    // Removes the directory and the last four characters, such as a ".jpg" suffix. A name
    // "d_c_T_P.jpg" splits into d, c, T and P; T is parsed as the time and P is taken as the
    // plate.
    QString name = picturePath.mid(picturePath.lastIndexOf(QLatin1Char('/')) + 1);
    name.chop(4);
    const QStringList parts = name.split(QLatin1Char('_'));
    if (parts.size() < 4)
        return; // no time or plate in the name
    // A time that does not match the format gives an invalid QDateTime, and its cell shows empty
    // text.
    const QDateTime time = QDateTime::fromString(parts.at(2), QStringLiteral("yyyyMMddhhmmsszzz"));
    // At kMaxRows rows, the oldest rows from kMaxRows-1 onward are removed, so after the insert at
    // the top there are at most kMaxRows rows.
    if (m_model->rowCount() >= kMaxRows)
        m_model->removeRows(kMaxRows - 1, m_model->rowCount() - kMaxRows + 1);
    QList<QStandardItem *> row = {new QStandardItem(deviceName(deviceId)),
                                  new QStandardItem(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))),
                                  new QStandardItem(parts.at(3))};
    for (QStandardItem *item : row)
        item->setTextAlignment(Qt::AlignCenter);
    m_model->insertRow(0, row);
}

void CLPRRealPlayConfigWidget::fitToCaptions()
{
    // Every button and list shows its caption whole in the language shown: the panel keeps
    // its narrow width where they fit and grows only where a language needs room.
    ensurePolished();
    // Polishing first means the style's fonts and sizes are used when captions are measured.
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setMinimumWidth(captionWidth({button}, button->minimumWidth()));
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Each box is made at least as wide as its content-sized hint.
        box->setMinimumWidth(std::max(box->minimumWidth(), box->sizeHint().width()));
    }
    // Minimum and maximum are set equal, so the panel's width is fixed at this value.
    const int width = layoutWidth(this, kNarrowWidth);
    setMinimumWidth(width);
    setMaximumWidth(width);
}
