#ifndef CSNAPCONFIG_H
#define CSNAPCONFIG_H

#include "devconfig/media/cschedulepagebase.h"

#include "bridge/pyxmediarecords.h"

class QLineEdit;

// Pre-snap count, snapshot mode and week schedule of the bound channel.
class CSnapConfig : public CSchedulePageBase
{
    Q_OBJECT
public:
    explicit CSnapConfig(QWidget *parent = nullptr);

public slots:
    void onPrePictureChanged(const QString &text);

private:
    PYX_SnapConfig *m_record = nullptr;
    QLineEdit *m_preSnap = nullptr;
};

#endif // CSNAPCONFIG_H
