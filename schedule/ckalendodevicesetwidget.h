#ifndef CKALENDODEVICESETWIDGET_H
#define CKALENDODEVICESETWIDGET_H

#include <QList>
#include <QWidget>

class CKalendoDeviceSetItem;
class CScrollArea;

// Device Set tab of the schedule console: up to 36 device channels that Kalendo records,
// one tile each, added from the page's device tree by double-click or drag and written
// into the library's schedule store at once; Save renumbers the slots after removals.
class CKalendoDeviceSetWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 36;

    explicit CKalendoDeviceSetWidget(QWidget *parent = nullptr);
    ~CKalendoDeviceSetWidget() override;

    // The live view's device tree in mode 9, or an empty frame while the program has not
    // set the live-view parts (tests of the page alone).
    QWidget *deviceTree() const { return m_tree; }
    CScrollArea *tileArea() const { return m_area; }
    QWidget *tileContainer() const { return m_container; }
    const QList<CKalendoDeviceSetItem *> &tiles() const { return m_tiles; }
    int columnCount() const;

public slots:
    void onAddDeviceToKalendo(long deviceId, int channel, const QString &text);
    void onRemoveDevice(long deviceId, int channel, long tile);
    void onBtnSave();
    void onDragStart(long deviceId, int channel, int treeMode);
    void onAddDevicePlanByDrag(long deviceId, int channel);

    void updateItemListLayout();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CKalendoDeviceSetItem *newTile();
    void reload();

    QWidget *m_tree = nullptr;
    CScrollArea *m_area = nullptr;
    QWidget *m_container = nullptr;
    QList<CKalendoDeviceSetItem *> m_tiles;
    QList<CKalendoDeviceSetItem *> m_fillers;
};

#endif // CKALENDODEVICESETWIDGET_H
