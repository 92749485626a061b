#ifndef CALARMINPUTCONFIG_H
#define CALARMINPUTCONFIG_H

#include "devconfig/framework/calarmlinkpage.h"

#include <memory>

namespace Ui {
class CAlarmInputConfig;
}

// The alarm inputs of the bound channel: its local input and the input of the IP camera
// on a digital channel, each switched on or off, with its contact type and linkage.
class CAlarmInputConfig : public CAlarmLinkPage
{
    Q_OBJECT
public:
    explicit CAlarmInputConfig(QWidget *parent = nullptr);
    ~CAlarmInputConfig() override;

public slots:
    void onEnableCheckStatusChanged(int state) override;
    void onAlarmTypeSelected(int index);

protected:
    PYX_AlarmLinkInfo *linkBlock() override;
    void afterFill(bool ok) override;
    void storeOwnFields() override;
    QString validate() override;

private:
    void showEntry(PYX_AlarmInEntry *entry, int kind);
    PYX_AlarmInEntry *ipcEntry() const;

    std::unique_ptr<Ui::CAlarmInputConfig> ui;
    PYX_AlarmInInfo *m_record = nullptr;
    PYX_AlarmInEntry *m_entry = nullptr; // the entry shown
    bool _hasLocalAlarm = false;
    bool _hasIpcAlarm = false;
    int _ipcIndex = 0;
    int _curAlarmType = 0; // 0 local, 1 IPC
    bool m_showMessage = true;
};

#endif // CALARMINPUTCONFIG_H
