#ifndef CDEVICETREEVIEW_H
#define CDEVICETREEVIEW_H

#include <QPoint>
#include <QTreeView>

// The device tree's view: reports presses as leftClicked/rightClicked, toggles
// check boxes itself on release, reports a right-click on empty space and
// announces drags of a device or channel (it starts no drag of its own).
class CDeviceTreeView : public QTreeView
{
    Q_OBJECT

public:
    CDeviceTreeView(QWidget *parent, int treeMode);

    int treeMode() const { return m_treeMode; }

    // Makes the index current and runs the click handling (leftClicked).
    void selectIndex(const QModelIndex &index);
    // Selects the device's node of the plain tree (an invalid index when none).
    void selectDevice(long deviceId);
    // True while an expand or collapse still slides its rows into place.
    bool isAnimating() const { return state() == AnimatingState; }

signals:
    void leftClicked(const QModelIndex &index);
    void rightClicked(const QModelIndex &index);
    void checkChanged(const QModelIndex &index);
    void triggerBackContext();
    void dragStart(long deviceId, int channel, int treeMode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateDragSource();
    void startDrag();

    QPoint m_pressPos;
    long m_dragDeviceId = 0; // 0: nothing to drag
    int m_dragChannel = -1;  // -1: the whole device
    int m_treeMode;
};

#endif // CDEVICETREEVIEW_H
