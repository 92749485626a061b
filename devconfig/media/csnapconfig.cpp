/*
 * Builds the snapshot page on the schedule base, with the snap mode and sections found in
 * PYX_SnapConfig by offset and a pre-snapshot count bound to a line edit.
 */
#include "devconfig/media/csnapconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"

#include "ui_csnapconfig.h"

#include <QLineEdit>
#include <QToolButton>

#include <cstddef>

CSnapConfig::CSnapConfig(QWidget *parent)
    : CSchedulePageBase(parent, offsetof(PYX_SnapConfig, snapMode), offsetof(PYX_SnapConfig, sections))
    , ui(std::make_unique<Ui::CSnapConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSnapConfig"));
    initRecord(ConfigSnap, &m_record);
    ui->setupUi(this);
    initSchedule();
    // Carried by the form, never seen and without a function.
    ui->labelSnap->hide();
    ui->toolButtonSnapSetting->hide();

    // The slot clamps typed counts to 1..3 by rewriting the text: "5" becomes "3", and an empty
    // field, read as 0, becomes "1". The rewrite re-enters the slot with an in-range value and
    // stops there.
    connect(ui->lineEditPreRecord, &QLineEdit::textChanged, this, &CSnapConfig::onPrePictureChanged);
    bind(&PYX_SnapConfig::preSnapCount, ui->lineEditPreRecord, {.minimum = 1, .maximum = 3});
}

CSnapConfig::~CSnapConfig() = default;

void CSnapConfig::onPrePictureChanged(const QString &text)
{
    // A count the device sent goes back as it came unless the operator changes it.
    if (filling())
        return;
    const int count = text.toInt();
    if (count > 3)
        ui->lineEditPreRecord->setText(QStringLiteral("3"));
    else if (count < 1)
        ui->lineEditPreRecord->setText(QStringLiteral("1"));
}

namespace {

// Offered at binding for channel-wide facts or devices without SnapSchedule. At reply it also
// needs Snapshot, a nonzero analog count, a bound device, availability and no SnapSchedule.
const CPageRegistry::Registration kSnapConfigPage(CPageRegistry::describe<CSnapConfig>(
    170,
    {
        {.function = DevFn::SnapConfig,
         .group = DevFn::StorageGroup,
         .order = 180,
         .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"),
         .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"),
         .icon = "/buttons/Pictures.png",
         .image = "Pictures",
         .atBinding = [](const CPanelFacts &f) { return f.channelWide() || !f.has(Ability::SnapSchedule); },
         .atReply =
             [](const CPanelFacts &f) {
                 return f.has(Ability::Snapshot) && f.analog != 0 && f.bound && !f.unavailable
                        && !f.has(Ability::SnapSchedule);
             }},
    }));

} // namespace
