/*
 * Sets up a widget page from its form alone, with no record; enableAllWidgets turns each direct
 * child widget on or off together.
 */
#include "devconfig/network/cnetdhcpconfig.h"

#include "ui_cnetdhcpconfig.h"

CNetDHCPConfig::CNetDHCPConfig(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CNetDHCPConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDHCPConfig"));
    ui->setupUi(this);
}

CNetDHCPConfig::~CNetDHCPConfig() = default;

void CNetDHCPConfig::enableAllWidgets(bool enabled)
{
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setEnabled(enabled);
}
