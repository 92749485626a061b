/*
 * Dialog editing its own copy of a PYX_LPRInfo block: plate widths, province and city prefix, and
 * the recognition area. setLPRInfo copies the block, keeps it in m_opened and fills the widgets
 * through onUpdateConfig. Province items carry their table index, and a province change refills
 * the city list with each city's letter index. A city change shows the combined prefix. store
 * checks the widths before writing the widgets into m_info. OK and Apply call it; Cancel restores
 * m_opened. Drawn areas go into m_info at once.
 */
#include "devconfig/intelligent/clprconfig.h"

#include "ui_clprconfig.h"

#include "devconfig/intelligent/cplateprovincetable.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace {

bool widthsValid(int maxWidth, int minWidth)
{
    // Both widths must lie in 50..250 and min must not exceed max. For example, 160/100 passes,
    // while 260/100 and 150/170 fail; empty or non-numeric text reads as 0 and fails.
    const auto inRange = [](int w) { return w >= CLPRConfig::MinWidth && w <= CLPRConfig::MaxWidth; };
    return inRange(maxWidth) && inRange(minWidth) && minWidth <= maxWidth;
}

} // namespace

CLPRConfig::CLPRConfig(QWidget *parent)
    : CBoxDialog(QStringLiteral("CLPRConfig"), parent)
    , ui(std::make_unique<Ui::CLPRConfig>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLPRConfig"));
    setWindowTitle(tr("Plate Area and Config"));
    closeButton()->hide();

    const QList<CPlateProvinceTable::Province> &table = CPlateProvinceTable::provinces();
    // Only the first Selectable provinces are listed; each item's data is its index into the
    // table.
    for (int p = 0; p < CPlateProvinceTable::Selectable; ++p)
        ui->comboBoxProvinceName->addItem(QStringLiteral("%1_%2").arg(table[p].name, table[p].prefix), p);
    // Adding the first item selected row 0. Resetting to -1 makes the setCurrentIndex(0) below a
    // real change, so the connected slot fills the city list.
    ui->comboBoxProvinceName->setCurrentIndex(-1);
    // Long city names stay readable in the open lists.
    for (QComboBox *list : {ui->comboBoxProvinceName, ui->comboBoxCityName})
        list->view()->setMinimumWidth(360);
    connect(ui->comboBoxProvinceName, &QComboBox::currentIndexChanged, this,
            &CLPRConfig::onCurrentProvinecNameChanged);
    connect(ui->comboBoxCityName, &QComboBox::currentIndexChanged, this,
            &CLPRConfig::onCurrentCityNameChanged);
    ui->comboBoxProvinceName->setCurrentIndex(0);
    // These starting widths are replaced by the block's values once setLPRInfo runs.
    ui->lineEditMaxWidth->setText(QStringLiteral("160"));
    ui->lineEditMinWidth->setText(QStringLiteral("100"));

    ui->checkBoxEnable->hide();
    ui->labellabelLicensePlateType->hide();
    ui->comboBoxlabelLicensePlateType->hide();
    ui->toolButtonApply->hide();
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CLPRConfig::onOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CLPRConfig::onCancel);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CLPRConfig::onApply);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CLPRConfig::onStateChanged);
    connect(ui->labelPicture, &CPictureAreaLabel::areaDrawn, this,
            [this](const PYX_PictureArea &area) { m_info.area = area; });
}

CLPRConfig::~CLPRConfig() = default;

int CLPRConfig::setLPRInfo(const PYX_LPRInfo *info, const QString &picturePath)
{
    if (info)
        m_info = *info;
    m_opened = m_info;
    m_picturePath = picturePath;
    // The arguments are ignored; this only copies m_info into the widgets.
    onUpdateConfig(0, 0, 0, nullptr, 1);
    if (!picturePath.isEmpty())
        onUpdateCapturePic(picturePath);
    // Always returns 1.
    return 1;
}

int CLPRConfig::getLPRInfo(PYX_LPRInfo *info) const
{
    if (info)
        *info = m_info;
    return 1;
}

void CLPRConfig::onCurrentProvinecNameChanged(int index)
{
    const int p = ui->comboBoxProvinceName->itemData(index).toInt();
    ui->comboBoxCityName->clear();
    // The list is cleared before the check, so an invalid province leaves no cities. The clear
    // also sends a city index of -1, which onCurrentCityNameChanged ignores.
    if (index < 0 || p < 0 || p >= CPlateProvinceTable::Count)
        return;
    for (const CPlateProvinceTable::City &city : CPlateProvinceTable::provinces()[p].cities)
        ui->comboBoxCityName->addItem(QStringLiteral("%1_%2").arg(city.name).arg(city.letter),
                                      city.letterIndex);
}

void CLPRConfig::onCurrentCityNameChanged(int index)
{
    const int provinceRow = ui->comboBoxProvinceName->currentIndex();
    if (provinceRow < 0 || index < 0)
        return;
    const int p = ui->comboBoxProvinceName->itemData(provinceRow).toInt();
    if (p < 0 || p >= CPlateProvinceTable::Count)
        return;
    const CPlateProvinceTable::Province &province = CPlateProvinceTable::provinces()[p];
    // A row beyond the province's city list is ignored instead of read.
    if (index >= province.cities.size())
        return;
    ui->labellabelLicensePlatePrefixShow->setText(
        QStringLiteral("%1%2").arg(province.prefix).arg(province.cities[index].letter));
}

void CLPRConfig::onUpdateCapturePic(const QString &path)
{
    // While hidden nothing loads; showEvent calls this again with m_picturePath.
    if (!isVisible())
        return;
    ui->labelPicture->showPicture(path);
    // setArea also drops any drag in progress, so the block's area is what shows.
    ui->labelPicture->setArea(m_info.area);
}

void CLPRConfig::onUpdateConfig(int, long, int, char *, int)
{
    ui->lineEditMinWidth->setText(QString::number(m_info.minPlateWidth));
    ui->lineEditMaxWidth->setText(QString::number(m_info.maxPlateWidth));
    // The province is set first; its change refills the cities, so the city search runs over the
    // new list. A province that is not found leaves the current selection and its list.
    const int province = ui->comboBoxProvinceName->findData(m_info.provinceIndex);
    if (province >= 0)
        ui->comboBoxProvinceName->setCurrentIndex(province);
    const int city = ui->comboBoxCityName->findData(m_info.cityLetterIndex);
    if (city >= 0)
        ui->comboBoxCityName->setCurrentIndex(city);
    ui->labelPicture->setArea(m_info.area);
}

bool CLPRConfig::store()
{
    const int maxWidth = ui->lineEditMaxWidth->text().toInt();
    const int minWidth = ui->lineEditMinWidth->text().toInt();
    // On failure nothing is written, not even the province or city.
    if (!widthsValid(maxWidth, minWidth)) {
        FancyMessageBox::showMessage(tr("MaxWidth or MinWidth error."));
        return false;
    }
    m_info.maxPlateWidth = maxWidth;
    m_info.minPlateWidth = minWidth;
    // With no selection (-1), the block keeps its previous province and city.
    if (ui->comboBoxProvinceName->currentIndex() >= 0)
        m_info.provinceIndex = ui->comboBoxProvinceName->currentData().toInt();
    if (ui->comboBoxCityName->currentIndex() >= 0)
        m_info.cityLetterIndex = ui->comboBoxCityName->currentData().toInt();
    return true;
}

void CLPRConfig::onSaveConfig()
{
    store();
}

void CLPRConfig::onOK()
{
    // The result of store is ignored, so the dialog closes either way; after a failure m_info
    // keeps its earlier values.
    store();
    accept();
}

void CLPRConfig::onApply()
{
    store();
}

void CLPRConfig::onCancel()
{
    // The opening block comes back both in m_info and in the widgets, including the area on the
    // picture.
    m_info = m_opened;
    onUpdateConfig(0, 0, 0, nullptr, 1);
    accept();
}

void CLPRConfig::onStateChanged(int state)
{
    // Any state above 0 enables, so a partly checked box counts as on.
    for (QWidget *w :
         {static_cast<QWidget *>(ui->comboBoxCityName),
          static_cast<QWidget *>(ui->comboBoxlabelLicensePlateType),
          static_cast<QWidget *>(ui->comboBoxProvinceName), static_cast<QWidget *>(ui->lineEditMaxWidth),
          static_cast<QWidget *>(ui->lineEditMinWidth), static_cast<QWidget *>(ui->labelPicture),
          static_cast<QWidget *>(ui->labellabelLicensePlatePrefixShow)})
        w->setEnabled(state > 0);
}

void CLPRConfig::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    // The picture is loaded again on every show, once the label has its laid-out width.
    if (!m_picturePath.isEmpty())
        onUpdateCapturePic(m_picturePath);
}
