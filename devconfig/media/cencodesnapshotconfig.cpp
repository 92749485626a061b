/*
 * Builds a page bound to the snapshot-encoding config id, registering m_record with the base, and
 * shows only a translated "Snapshot" label in a grid.
 */
#include "devconfig/media/cencodesnapshotconfig.h"

#include "devconfig/framework/deviceconfigid.h"

#include <QGridLayout>
#include <QLabel>

CEncodeSnapShotConfig::CEncodeSnapShotConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeSnapShotConfig"));
    initRecord(ConfigEncodeSnapShot, &m_record);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Snapshot"), this), 0, 0);
}
