#ifndef CKALENDODEVICESETITEM_H
#define CKALENDODEVICESETITEM_H

#include "bridge/pyxmetatypes.h"

#include <QWidget>

// One tile of the schedule's Device Set tab: a channel tile (picture, "device:channel"
// label and a close button) or a blank filler that ends a row.
class CKalendoDeviceSetItem : public QWidget
{
    Q_OBJECT

public:
    enum Type
    {
        ChannelTile = 0,
        Filler = 2,
    };

    CKalendoDeviceSetItem(int type, QWidget *parent = nullptr);

    int type() const { return m_type; }
    const PYX_KalendoDeviceInfo &info() const { return m_info; }
    PYX_KalendoDeviceInfo &info() { return m_info; }
    void setInfo(const PYX_KalendoDeviceInfo &info);
    static QString tileText(const PYX_KalendoDeviceInfo &info);

signals:
    void setText(const QString &text);
    void removeDevice(long deviceId, int channel, long tile);

public slots:
    void onBtnDelete();

private:
    int m_type;
    PYX_KalendoDeviceInfo m_info;
};

#endif // CKALENDODEVICESETITEM_H
