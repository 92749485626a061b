/*
 * Shows the device's TUTK UID read-only; the enable switch and its label are bound but hidden.
 */
#include "devconfig/network/cnettutkconfig.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnettutkconfig.h"

#include "bridge/pyxnetrecords.h"

CNetTutkConfig::CNetTutkConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetTutkConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetTutkConfig"));
    ui->setupUi(this);
    initRecord(ConfigTutk, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    ui->labelEnable->hide();
    ui->checkBoxEnable->hide();
    ui->lineEditTUTKUUID->setEnabled(false);
    using R = PYX_NetTutkInfo;
    bind(&R::enable, ui->checkBoxEnable);
    bind(&R::uid, ui->lineEditTUTKUUID);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetTutkConfig::onStateChanged);
}

CNetTutkConfig::~CNetTutkConfig() = default;

void CNetTutkConfig::afterFill(bool)
{
    // Runs after every read, so the UID edit ends up disabled whatever state the hidden switch was
    // filled with.
    ui->lineEditTUTKUUID->setEnabled(false);
}

void CNetTutkConfig::onStateChanged(int state)
{
    // Any state but Qt::Unchecked would enable the edit.
    ui->lineEditTUTKUUID->setEnabled(state != Qt::Unchecked);
}
