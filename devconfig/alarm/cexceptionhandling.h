#ifndef CEXCEPTIONHANDLING_H
#define CEXCEPTIONHANDLING_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxalarmrecords.h"

#include <memory>

namespace Ui {
class CExceptionHandling;
}

// How the device reacts to abnormal events (no storage, low space, storage failure, IP
// conflict, network abort): one event at a time, its actions and its own setting.
class CExceptionHandling : public CConfigPageBase
{
    Q_OBJECT
public:
    enum Event
    {
        StorageNotExist,
        StorageLowSpace,
        StorageFailure,
        IpConflict,
        NetworkAbort,
    };

    explicit CExceptionHandling(QWidget *parent = nullptr);
    ~CExceptionHandling() override;

public slots:
    void onEventSelected(int index);
    void onSelectRecordChannel(int index);
    void onEnableChannelRecord(int state);
    void onEnableFunction(int state);

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;

private:
    struct EventBlock
    {
        uint8_t *enable;
        PYX_AlarmLinkInfo *link;
    };
    EventBlock block(int event) const;
    bool recordRowOffered() const;
    QString channelText(int index, bool linked) const;

    std::unique_ptr<Ui::CExceptionHandling> ui;
    PYX_ExceptionInfo *m_record = nullptr;
};

#endif // CEXCEPTIONHANDLING_H
