/*
 * Edits a plate area record taken from a captured picture: the area and trigger line, the province
 * and city prefix, check-list masks for plate type and vehicle brand, size and colour, and the
 * minimum and maximum plate widths. Showing the dialog reads the record into m_buffer. A
 * successful get reply copies the record out at kLprAreaOffset, fills the widgets and hands it to
 * the picture label. OK runs onApply, which validates and gathers everything into m_record, copies
 * it back into the buffer and writes the buffer. The dialog closes only when a matching set reply
 * reports success.
 */
#include "plate/clprplateareasetdialog.h"

#include "ui_clprplateareasetdialog.h"

#include "bridge/cgloballogic.h"
#include "plate/plateprovinces.h"
#include "widgets/fancymessagebox.h"
#include "widgets/cnumberfield.h"

#include <QStandardItemModel>
#include <QToolButton>

#include <cstring>

namespace {

// Each entry's position is both its item value and its bit in the plate type mask.
const char *const kPlateTypes[] = {QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Unknown"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Blue"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Black"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Yellow"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Yellow2"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Police"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army Police"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Individuality"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army"),
                                   QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Plate Army2")};
// The 24 brands use bits 0 to 23, which is why the brand mask is the only one stored without being
// cut down to a byte.
const char *const kBrands[] = {QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Unknown"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Toyota"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Volkswagen"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Honda"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Peugeot"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Hyundai"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Buick"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Audi"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Kia"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Jeep"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Tord"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Benz"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "BMW"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Mazda"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Suzuki"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Citroen"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Nissan"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Mitsubishi"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Lexus"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Chevrolet"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Volvo"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Fiat"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "BYD"),
                               QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Chery")};
const char *const kSizes[] = {QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Car"),
                              QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Minibus")};
const char *const kColours[] = {QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Bule"),
                                QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Yellow"),
                                QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "White"),
                                QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Black"),
                                QT_TRANSLATE_NOOP("CLPRPlateAreaSetDialog", "Other")};

// Plate types 8 and 9 have no bit in the 8-bit mask.
constexpr int kPlateTypeBits = 8;

// Each item is added unchecked, with its position in the array as its value, in the order of the
// array.
template <size_t N>
void fillCheckList(CCheckCombox *list, const char *const (&texts)[N])
{
    for (size_t k = 0; k < N; ++k)
        list->addCheckItem(QCoreApplication::translate("CLPRPlateAreaSetDialog", texts[k]), false, int(k), 0);
}

// If no item carries the value, the current selection is left as it is.
void selectByData(QComboBox *box, int value)
{
    for (int row = 0; row < box->count(); ++row) {
        if (box->itemData(row).toInt() == value) {
            box->setCurrentIndex(row);
            return;
        }
    }
}

int currentData(const QComboBox *box)
{
    // When nothing is selected, the result is 0 and not an invalid QVariant.
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// Takes the number before the first colon of the item's data, so data "3:x" gives 3; data with no
// colon is converted whole.
int itemValue(const CCheckCombox *list, int row)
{
    return list->itemData(row).toString().section(QLatin1Char(':'), 0, 0).toInt();
}

} // namespace

CLPRPlateAreaSetDialog::CLPRPlateAreaSetDialog(QWidget *parent)
    : CBoxDialog(QStringLiteral("CLPRPlateAreaSetDialog"), parent)
    , ui(new Ui::CLPRPlateAreaSetDialog)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLPRPlateAreaSetDialog"));
    // Hiding Apply here makes OK the only button that writes.
    closeButton()->hide(); // Cancel closes the dialog
    ui->toolButtonApply->hide();
    ui->checkBoxEnable->hide();
    ui->labellabelPlateColor->hide();
    ui->comboBoxPlateColorType->hide();
    // Both width fields take values from 50 to 250.
    CNumberField::declare(ui->lineEditMaxWidth, kMinPlateWidth, kMaxPlateWidth);
    CNumberField::declare(ui->lineEditMinWidth, kMinPlateWidth, kMaxPlateWidth);
    // These defaults are set before textChanged is connected, so no size is emitted to the picture
    // yet.
    ui->lineEditMaxWidth->setText(QStringLiteral("160"));
    ui->lineEditMinWidth->setText(QStringLiteral("100"));

    fillCheckList(ui->comboBoxPlateType, kPlateTypes);
    // Rows 8 and 9 are greyed out. If the model is not a QStandardItemModel, nothing is disabled.
    if (auto *model = qobject_cast<QStandardItemModel *>(ui->comboBoxPlateType->model()))
        for (int row = kPlateTypeBits; row < model->rowCount(); ++row)
            model->item(row)->setEnabled(false);
    fillCheckList(ui->comboBoxVehicleBrondType, kBrands);
    fillCheckList(ui->comboBoxVehicleSizeType, kSizes);
    fillCheckList(ui->comboBoxVehicleColorType, kColours);

    // Only the first kListed provinces are offered. Each item's data is its index into the table.
    const QList<PlateProvinces::Province> &provinces = PlateProvinces::table();
    for (int i = 0; i < PlateProvinces::kListed; ++i)
        ui->comboBoxProvinceName->addItem(
            QStringLiteral("%1_%2").arg(provinces.at(i).fullName, provinces.at(i).abbreviation), i);
    ui->comboBoxProvinceName->setCurrentIndex(-1);

    using D = CLPRPlateAreaSetDialog;
    connect(ui->comboBoxProvinceName, &QComboBox::currentIndexChanged, this,
            &D::onCurrentProvinecNameChanged);
    connect(ui->comboBoxCityName, &QComboBox::currentIndexChanged, this, &D::onCurrentCityNameChanged);
    // This runs after both index connections, so choosing province 0 fills its city list and the
    // prefix label.
    ui->comboBoxProvinceName->setCurrentIndex(0);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &D::onOK);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &D::onApply);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &D::onCancel);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &D::onStateChanged);
    connect(ui->lineEditMaxWidth, &QLineEdit::textChanged, this, &D::onMaxPlateCodeWidthChanged);
    connect(ui->lineEditMinWidth, &QLineEdit::textChanged, this, &D::onMinPlateCodeWidthChanged);
    // Every edit of either width is passed on to the picture label.
    connect(this, &D::setMaxOrMinPlateSize, ui->labelPicture, &CLabelPlateArea::onSetMaxOrMinPlateSize);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig, this,
            &D::onUpdateGetLPRAreaSetConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig, this,
            &D::onUpdateSetLPRAreaSetConfig);
    setWindowTitle(tr("Plate Area and Config"));
}

CLPRPlateAreaSetDialog::~CLPRPlateAreaSetDialog()
{
    delete ui;
}

// A null record keeps the current working record. The picture path is stored for showEvent. The
// result is always 1.
int CLPRPlateAreaSetDialog::setAreaConfig(const LPRAreaSetConfig *record, const QString &picturePath)
{
    if (record)
        m_record = *record;
    m_path = picturePath;
    if (!picturePath.isEmpty())
        onUpdateCapturePic(picturePath);
    return 1;
}

// Adds the bit for each checked item's value, taken modulo 32; checked values 1 and 3 give 2 + 8 =
// 10.
int CLPRPlateAreaSetDialog::maskOf(const CCheckCombox *list)
{
    uint32_t mask = 0;
    for (int row = 0; row < list->count(); ++row)
        if (list->isItemChecked(row))
            mask += 1u << (itemValue(list, row) & 31);
    return int(mask);
}

// The reverse of maskOf. The mask is read as unsigned, so mask 5 checks the items with values 0
// and 2, and a negative mask sets every bit from its sign bit upward.
void CLPRPlateAreaSetDialog::setMask(CCheckCombox *list, int mask)
{
    for (int row = 0; row < list->count(); ++row)
        list->setItemChecked(row, uint32_t(mask) & (1u << (itemValue(list, row) & 31)));
}

// Province data outside the table is ignored. Otherwise the city list is rebuilt, and each city's
// data is its slot.
void CLPRPlateAreaSetDialog::onCurrentProvinecNameChanged(int row)
{
    if (row < 0)
        return;
    const int province = ui->comboBoxProvinceName->itemData(row).toInt();
    if (province < 0 || province >= PlateProvinces::kCount)
        return;
    ui->comboBoxCityName->clear();
    for (const PlateProvinces::City &city : PlateProvinces::table().at(province).cities)
        ui->comboBoxCityName->addItem(QStringLiteral("%1_%2").arg(city.name).arg(city.letter), city.slot);
}

// The prefix label shows the province abbreviation followed by the city letter of the selected
// row. Rows past that province's city list are ignored.
void CLPRPlateAreaSetDialog::onCurrentCityNameChanged(int row)
{
    if (ui->comboBoxProvinceName->currentIndex() < 0 || row < 0)
        return;
    const PlateProvinces::Province &province =
        PlateProvinces::table().at(ui->comboBoxProvinceName->currentData().toInt());
    if (row >= province.cities.size())
        return;
    ui->labellabelLicensePlatePrefixShow->setText(
        QStringLiteral("%1%2").arg(province.abbreviation).arg(province.cities.at(row).letter));
}

void CLPRPlateAreaSetDialog::onUpdateCapturePic(const QString &) {}

// The arguments are ignored and the widgets are filled from m_record. The province is selected
// before the city so that the city list belongs to that province when cityIndex is looked up.
// Setting the widths also emits the plate sizes.
void CLPRPlateAreaSetDialog::onUpdateConfig(int, long, int, char *, int)
{
    ui->lineEditMinWidth->setText(QString::number(m_record.minPlateWidth));
    ui->lineEditMaxWidth->setText(QString::number(m_record.maxPlateWidth));
    selectByData(ui->comboBoxProvinceName, m_record.provinceIndex);
    selectByData(ui->comboBoxCityName, m_record.cityIndex);
    setMask(ui->comboBoxPlateType, m_record.plateTypeMask); // the byte sign-extended
    setMask(ui->comboBoxVehicleBrondType, m_record.vehicleBrandMask);
    setMask(ui->comboBoxVehicleSizeType, m_record.vehicleSizeMask);
    setMask(ui->comboBoxVehicleColorType, m_record.vehicleColorMask);
}

void CLPRPlateAreaSetDialog::emitPlateSizes()
{
    // Non-numeric text is sent as 0.
    emit setMaxOrMinPlateSize(ui->lineEditMaxWidth->text().toInt(), ui->lineEditMinWidth->text().toInt());
}

void CLPRPlateAreaSetDialog::onMaxPlateCodeWidthChanged(const QString &)
{
    emitPlateSizes();
}

void CLPRPlateAreaSetDialog::onMinPlateCodeWidthChanged(const QString &)
{
    emitPlateSizes();
}

bool CLPRPlateAreaSetDialog::collect()
{
    // Empty or invalid fields become 0 and fail the range check. Max 160 with min 100 passes,
    // while min equal to max, such as 160 and 160, fails. On failure m_record is left unchanged.
    const int max = CNumberField::value(ui->lineEditMaxWidth).value_or(0);
    const int min = CNumberField::value(ui->lineEditMinWidth).value_or(0);
    if (max < kMinPlateWidth || max > kMaxPlateWidth || min < kMinPlateWidth || min > kMaxPlateWidth
        || min >= max) {
        FancyMessageBox::showMessage(tr("MaxWidth or MinWidth error."));
        return false;
    }
    m_record.maxPlateWidth = max;
    m_record.minPlateWidth = min;
    m_record.provinceIndex = currentData(ui->comboBoxProvinceName);
    m_record.cityIndex = currentData(ui->comboBoxCityName);
    // Plate type, size and colour masks keep only their low byte; the brand mask keeps all its
    // bits.
    m_record.plateTypeMask = int8_t(maskOf(ui->comboBoxPlateType) & 0xFF);
    m_record.vehicleBrandMask = maskOf(ui->comboBoxVehicleBrondType);
    m_record.vehicleSizeMask = int8_t(maskOf(ui->comboBoxVehicleSizeType) & 0xFF);
    m_record.vehicleColorMask = int8_t(maskOf(ui->comboBoxVehicleColorType) & 0xFF);
    // The picture label fills in the area and line fields last.
    ui->labelPicture->getAreaConfig(&m_record);
    return true;
}

void CLPRPlateAreaSetDialog::onApply()
{
    if (!collect())
        return;
    // Only the record's bytes at kLprAreaOffset are replaced; the rest of the buffer is sent as it
    // already stands.
    std::memcpy(m_buffer->bytes + kLprAreaOffset, &m_record, sizeof m_record);
    m_bind.write(LPRFunction_AreaSet, m_buffer->bytes);
}

void CLPRPlateAreaSetDialog::onOK()
{
    // OK does not close the dialog itself; onUpdateSetLPRAreaSetConfig accepts it after a
    // successful write.
    onApply();
}

void CLPRPlateAreaSetDialog::onCancel()
{
    reject();
}

void CLPRPlateAreaSetDialog::onStateChanged(int state)
{
    // Any checked state, including partially checked, enables the widgets.
    const bool on = state > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->comboBoxCityName, ui->comboBoxPlateType, ui->comboBoxProvinceName, ui->lineEditMaxWidth,
             ui->lineEditMinWidth, ui->labelPicture, ui->labellabelLicensePlatePrefixShow})
        w->setEnabled(on);
}

void CLPRPlateAreaSetDialog::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    if (!m_path.isEmpty())
        onUpdateCapturePic(m_path);
    // Every show asks for the record again into the shared buffer.
    m_bind.read(LPRFunction_AreaSet, m_buffer->bytes);
}

void CLPRPlateAreaSetDialog::onUpdateGetLPRAreaSetConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    // A failed read leaves the widgets and the picture as they were.
    if (result < 1) {
        FancyMessageBox::showMessage(tr("Get Area Set Config Failed"));
        return;
    }
    FancyMessageBox::showMessage(tr("Get Area Set Config Success"));
    std::memcpy(&m_record, m_buffer->bytes + kLprAreaOffset, sizeof m_record);
    onUpdateConfig(0, 0, 0, nullptr, 0);
    // The line runs horizontally across the area.
    m_record.lineX1 = m_record.areaX;
    // For example, areaX 100 with areaWidth 400 gives a line from x 100 to x 500 at the height of
    // lineY2.
    m_record.lineX2 = m_record.areaX + m_record.areaWidth;
    m_record.lineY1 = m_record.lineY2;
    ui->labelPicture->setAreaConfig(&m_record, m_path);
}

void CLPRPlateAreaSetDialog::onUpdateSetLPRAreaSetConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    if (result < 1) {
        FancyMessageBox::showMessage(tr("Set Area Set Config Failed"));
        return;
    }
    FancyMessageBox::showMessage(tr("Set Area Set Config Success"));
    // A failed write keeps the dialog open so the values can be corrected.
    accept();
}
