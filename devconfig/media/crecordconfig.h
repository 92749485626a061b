/*
 * Declares the recording-options page, a schedule page over PYX_RecordConfig whose SD, USB and
 * alarm controls follow flags in each reply.
 */
#ifndef CRECORDCONFIG_H
#define CRECORDCONFIG_H

#include "devconfig/media/cschedulepagebase.h"

#include "bridge/pyxmediarecords.h"

#include <memory>

namespace Ui {
class CRecordConfig;
}

// Recording options and week schedule of the bound channel.
class CRecordConfig : public CSchedulePageBase
{
    Q_OBJECT
public:
    explicit CRecordConfig(QWidget *parent = nullptr);
    ~CRecordConfig() override;

protected:
    void afterFill(bool ok) override;
    QString validate() override;

private:
    std::unique_ptr<Ui::CRecordConfig> ui;
    PYX_RecordConfig *m_record = nullptr;
};

#endif // CRECORDCONFIG_H
