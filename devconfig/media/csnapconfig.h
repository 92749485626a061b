#ifndef CSNAPCONFIG_H
#define CSNAPCONFIG_H

#include "devconfig/media/cschedulepagebase.h"

#include "bridge/pyxmediarecords.h"

#include <memory>

namespace Ui {
class CSnapConfig;
}

// Pre-snap count, snapshot mode and week schedule of the bound channel.
class CSnapConfig : public CSchedulePageBase
{
    Q_OBJECT
public:
    explicit CSnapConfig(QWidget *parent = nullptr);
    ~CSnapConfig() override;

public slots:
    void onPrePictureChanged(const QString &text);

private:
    std::unique_ptr<Ui::CSnapConfig> ui;
    PYX_SnapConfig *m_record = nullptr;
};

#endif // CSNAPCONFIG_H
