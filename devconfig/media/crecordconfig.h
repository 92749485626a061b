#ifndef CRECORDCONFIG_H
#define CRECORDCONFIG_H

#include "devconfig/media/cschedulepagebase.h"

#include "bridge/pyxmediarecords.h"

class QCheckBox;
class QLineEdit;

// Recording options and week schedule of the bound channel.
class CRecordConfig : public CSchedulePageBase
{
    Q_OBJECT
public:
    explicit CRecordConfig(QWidget *parent = nullptr);

protected:
    void afterFill(bool ok) override;
    QString validate() override;

private:
    PYX_RecordConfig *m_record = nullptr;
    QCheckBox *m_sd = nullptr;
    QCheckBox *m_usb = nullptr;
    QLineEdit *m_length = nullptr;
};

#endif // CRECORDCONFIG_H
