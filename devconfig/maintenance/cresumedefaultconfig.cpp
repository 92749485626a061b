/*
 * Lets the user pick which categories of the device's settings are put back to their defaults. The
 * constructor binds m_record to the page's record and links two kinds of box: "All Default" fans
 * out to the ten category boxes, and each category box reports back so "All Default" stays true to
 * them. When a record arrives, afterFill shows or hides the three optional boxes from the record's
 * first three bytes and clears every box. When the page saves, beforeSave writes one flag per
 * category.
 */
#include "devconfig/maintenance/cresumedefaultconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/maintenance/caccountrules.h"
#include "ui_cresumedefaultconfig.h"

#include <QCheckBox>
#include <QToolButton>

#include <algorithm>

namespace {

// The restore-defaults record (14 bytes): what the device offers, then one flag a category.
enum DefaultConfigByte
{
    // Bytes 0 to 2 are only read, by afterFill, to show or hide the three optional boxes;
    // beforeSave never writes them.
    CommConfigOffered = 0,
    CameraParaOffered = 1,
    EncodeConfigOffered = 2,
    // Bytes 3 to 12 are the ten flags beforeSave writes, in the same order as categories() lists
    // its boxes.
    GeneralConfig = 3,
    EncodeConfig = 4,
    RecordConfig = 5,
    NetService = 6,
    NetCommonConfig = 7,
    AlarmConfig = 8,
    CommConfig = 9,
    UserManager = 10,
    DisplayConfig = 11,
    CameraPara = 12,
};

} // namespace

CResumeDefaultConfig::CResumeDefaultConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CResumeDefaultConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CResumeDefaultConfig"));
    // m_record points at a record whose size the id table gives for ConfigResumeDefault; every
    // readInt and writeInt below indexes into it by the offsets above.
    initConfig(ConfigResumeDefault, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigResumeDefault));
    ui->setupUi(this);
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    // This listens to clicked, not stateChanged: setChecked from code does not emit clicked, so
    // when onStateChangedCategory clears "All Default" the other nine boxes keep their state.
    connect(ui->checkBoxAllDefault, &QCheckBox::clicked, this,
            &CResumeDefaultConfig::onStateChangedAllDefault);
    // Each category box reports here, including every change that onStateChangedAllDefault makes
    // to it.
    for (const Category &c : categories())
        connect(c.box, &QCheckBox::stateChanged, this, &CResumeDefaultConfig::onStateChangedCategory);
}

CResumeDefaultConfig::~CResumeDefaultConfig()
{
    CAccountRules::disconnectChildren(this);
}

// Pairs each of the ten boxes with the offset its flag is written at. The list is built anew on
// each call and includes the boxes that afterFill hides.
QList<CResumeDefaultConfig::Category> CResumeDefaultConfig::categories() const
{
    return {{ui->checkBoxGeneralConfig, GeneralConfig},     {ui->checkBoxEncodeConfig, EncodeConfig},
            {ui->checkBoxRecordConfig, RecordConfig},       {ui->checkBoxNetService, NetService},
            {ui->checkBoxNetCommonConfig, NetCommonConfig}, {ui->checkBoxAlarmConfig, AlarmConfig},
            {ui->checkBoxCommConfig, CommConfig},           {ui->checkBoxUserManager, UserManager},
            {ui->checkBoxDisplayConfig, DisplayConfig},     {ui->checkBoxCameraPara, CameraPara}};
}

// Every category box is set, hidden ones too. Each setChecked fires onStateChangedCategory, so
// checking all ten sets "All Default" again after the tenth box.
void CResumeDefaultConfig::onStateChangedAllDefault(bool checked)
{
    for (const Category &c : categories())
        c.box->setChecked(checked);
}

void CResumeDefaultConfig::onStateChangedCategory(int state)
{
    // Any state other than Checked clears "All Default", and so does a partial one.
    if (state != Qt::Checked) {
        ui->checkBoxAllDefault->setChecked(false);
        return;
    }
    // Hidden boxes count like the shown ones.
    const QList<Category> all = categories();
    // "All Default" is checked only once every one of the ten boxes is checked, the hidden ones
    // included.
    if (std::all_of(all.begin(), all.end(), [](const Category &c) { return c.box->isChecked(); }))
        ui->checkBoxAllDefault->setChecked(true);
}

// The ok flag is not used. A zero offered byte hides its box, but the box stays in categories().
// Clearing all boxes at the end means every fill starts with nothing chosen.
void CResumeDefaultConfig::afterFill(bool)
{
    ui->checkBoxEncodeConfig->setVisible(readInt(EncodeConfigOffered, 1) != 0);
    ui->checkBoxCameraPara->setVisible(readInt(CameraParaOffered, 1) != 0);
    ui->checkBoxCommConfig->setVisible(readInt(CommConfigOffered, 1) != 0);
    onStateChangedAllDefault(false);
}

// A checked box writes 1 and an unchecked one writes 0. A hidden box checked through "All Default"
// is written as 1 too.
void CResumeDefaultConfig::beforeSave()
{
    for (const Category &c : categories())
        writeInt(c.byte, c.box->isChecked() ? 1 : 0, 1);
}

namespace {

// Registers the page under 200 with a "Default" button in the tool group at order 240. Both
// predicates require deviceWide(), and atReply also requires unavailable to be false.
const CPageRegistry::Registration kResumeDefaultConfigPage(CPageRegistry::describe<CResumeDefaultConfig>(
    200, {
             {.function = DevFn::Default,
              .group = DevFn::ToolGroup,
              .order = 240,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Default"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Default"),
              .icon = "/buttons/Default.png",
              .image = "Default",
              .atBinding = [](const CPanelFacts &f) { return f.deviceWide(); },
              .atReply = [](const CPanelFacts &f) { return f.deviceWide() && !f.unavailable; }},
         }));

} // namespace
