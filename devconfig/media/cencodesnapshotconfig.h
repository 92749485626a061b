#ifndef CENCODESNAPSHOTCONFIG_H
#define CENCODESNAPSHOTCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmediarecords.h"

class QComboBox;

// The snapshot encoding of the bound channel (id 43). The encode tabs keep it hidden, so
// it never reads or writes its record.
class CEncodeSnapShotConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CEncodeSnapShotConfig(QWidget *parent = nullptr);

private:
    PYX_EncodeConfigAll *m_record = nullptr;
};

#endif // CENCODESNAPSHOTCONFIG_H
