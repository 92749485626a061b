#ifndef CSCROLLAREA_H
#define CSCROLLAREA_H

#include <QScrollArea>

// The tile area of the Device Set tab: takes schedule drags ("recordChannel_id",
// "device_channel") and reports them.
class CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr char kMimeType[] = "recordChannel_id";

    explicit CScrollArea(QWidget *parent = nullptr);

signals:
    void addDevicePlanByDrag(long deviceId, int channel);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

#endif // CSCROLLAREA_H
