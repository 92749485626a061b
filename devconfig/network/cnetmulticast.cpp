/*
 * Builds a bare form page that has no record and no bindings.
 */
#include "devconfig/network/cnetmulticast.h"

#include "ui_cnetmulticast.h"

CNetMultiCast::CNetMultiCast(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CNetMultiCast>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetMultiCast"));
    ui->setupUi(this);
}

CNetMultiCast::~CNetMultiCast() = default;

void CNetMultiCast::enableAllWidgets(bool enabled)
{
    // Acts on direct children only; Qt passes a parent's disabled state on to its descendants.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setEnabled(enabled);
}
