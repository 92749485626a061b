#ifndef CEMAPVIEW_H
#define CEMAPVIEW_H

#include <QGraphicsView>
#include <QHash>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <memory>

class CMapPreviewFrame;
class CMapScene;
class CThumbnail;
class QAction;
class QMenu;
class QToolButton;
class TiXmlElement;

namespace Ui {
class ContralPanel;
}

// The map in the middle of the map page: one scene per map of the user's file, one of
// them shown, with the zoom-and-move panel, the edit button and the thumbnail on top.
// In edit mode channels are dropped onto the map and items moved; otherwise a menu, a
// double-click or an alarm opens a channel in the preview frame. Alarms make the
// channel's camera blink and bring its map forward.
class CEMapView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CEMapView(bool editMode, QWidget *parent = nullptr);
    ~CEMapView() override;

    void loadMaps(TiXmlElement *maps);
    void showMap(const QString &id);
    void removeMap(const QString &id);
    // Drops the scenes of a map whose element left the document (and of the maps inside
    // it); the document is not touched.
    void forgetMap(const QString &id);
    void removeItemFromMaps(const QString &itemId);
    void updateItemInMaps(const QString &itemId, const QString &text);
    void centerOnPos(double x, double y);

    int setMapScene(TiXmlElement *nodeInfo, bool bNew = true, bool bset = true);
    bool switchMapScene(TiXmlElement *mapSource);
    bool switchMapScene(CMapScene *scene, QPointF center);
    bool switchMapScene(const QString &id, QPointF center);
    void setEditMode(bool on);

    CMapScene *currentScene() const { return m_currentScene; }
    QPoint centerPoint() const { return m_centre; }
    bool editMode() const { return m_editMode; }
    double zoomStep() const { return m_zoomStep; }
    CMapScene *scene(const QString &id) const { return m_scenes.value(id); }
    QStringList mapIds() const { return m_scenes.keys(); }
    CThumbnail *thumbnail() const { return m_thumbnail; }
    CMapPreviewFrame *previewFrame() const { return m_frames.value(0); }
    QPoint menuPosition() const { return m_menuPos; }
    // Where the next map added through the menu goes (a point of the view).
    void setMenuPosition(const QPoint &pos) { m_menuPos = pos; }
    // Places a channel as a drop at a scene point does; the toast texts when refused.
    bool dropChannel(const QString &channelId, const QPoint &scenePoint);
    // What the map area says while it shows no map: how to show one, or to add one.
    QString emptyText() const;

signals:
    void mapChanged();
    void zoomChanged(int zoom);
    void itemClicked(QString index);
    void itemRClicked(QString index);
    void itemDoubleClicked(QString index);
    void itemClicked(void *item);
    void itemRClicked(void *item);
    void itemDoubleClicked(void *item);
    void itemRemove(QString id);
    void addMap(QString parentId, QString path, QString name, QPoint pos);
    void addItem(QString mapId, QString itemId, QPoint pos);
    // Edit mode ended: the document is to be written to its file.
    void saveRequested();

public slots:
    void on_moveCenterUp();
    void on_moveCenterRight();
    void on_moveCenterDown();
    void on_moveCenterLeft();
    void translateto(QPoint point);
    void on_zoomLarger();
    void on_zoomSmaller();
    void on_zoomChanged(int val);
    int on_emapAlarm(QString sId, int nType, int Status, int nVendorType = 0, bool bShowView = false);
    void AllAlarmMiss(QString lDevId);
    void onEdit(bool checked);
    void onAddMap();
    void onStartPreview(QString strID);
    void onPreviewClose(int nWndID = 0);
    void onRightALLClose();
    void onMapAdded(QString path, QString name);
    void onMenuTriggered(QAction *pAction);
    void onItemDeviceInfo(QString strID, QPoint point);
    void onItemDeviceAlarmInfoStatus(QString id, bool status);
    void onMouseDoubleEvent(QString strID, QPoint point);
    void onSetMapAlarmInfo(bool enable, int timeSize);

public:
    // "<device>_<channel>": false unless the id has exactly two parts.
    bool GetDeviceIDAndChannelByString(QString strID, long &lDeviceID, int &nChannelNo);
    QString GetCurSelectDeviceChannel();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum MenuChoice
    {
        MenuAddMap = 0,
        MenuPreview = 1,
        MenuCloseVideo = 2
    };

    void centreOn(const QPoint &point);
    void moveCentre(const QPoint &by);
    void showScene(CMapScene *scene, const QPointF &center);
    void feedThumbnail();
    double thumbnailRatio(int viewWidth) const;
    bool addMapItem(TiXmlElement *element, const QPoint &at);
    void connectScene(CMapScene *scene);
    void deleteScene(const QString &id);
    void showNoMap();
    void openPreview(long deviceId, int channel);
    void openContextMenu();

    double m_zoomStep = 50.0;
    QMap<int, CMapPreviewFrame *> m_frames;
    QMap<QString, CMapScene *> m_scenes;
    QPixmap *m_currentPicture = nullptr;
    CThumbnail *m_thumbnail;
    TiXmlElement *m_maps = nullptr;
    QPoint m_pressPos;
    bool m_editMode;
    QString m_selectedId;
    CMapScene *m_currentScene = nullptr;
    QPoint m_centre;
    QPoint m_menuPos;
    QToolButton *m_editButton;
    QWidget *m_panel;
    std::unique_ptr<Ui::ContralPanel> m_panelUi;
    // Where each running alarm was counted (item id to scene).
    QHash<QString, QPointer<CMapScene>> m_alarmScenes;
};

#endif // CEMAPVIEW_H
