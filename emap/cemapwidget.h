#ifndef CEMAPWIDGET_H
#define CEMAPWIDGET_H

#include "widgets/cdropwidget.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

#include <memory>

#include "bridge/pyxmetatypes.h"

class CEMapView;
class CMapFolder;
class MyMimeData;
class QAction;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class TiXmlDocument;
class TiXmlElement;

namespace Ui {
class CEMapWidget;
}

// Rows of the map list (shared model 9): Qt's user role plus a fixed offset.
enum MapRowRole : int
{
    MapIdRole = Qt::UserRole + 2,       // map id or camera item id
    MapKindRole = Qt::UserRole + 4,     // "Map", "Camera", "Device", "AlarmDev" or the element name
    SubMapNameRole = Qt::UserRole + 36, // a sub-map's name
    MapPosXRole = Qt::UserRole + 42,
    MapPosYRole = Qt::UserRole + 43
};

// Function page "Map": the user's maps (map.xml and the maps folder), the channel tree
// to drag channels from and the map view. Keeps the map list, camera labels and
// placements in step with the document, the devices and their alarms.
class CEMapWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CEMapWidget(QWidget *parent = nullptr);
    ~CEMapWidget() override;

    void loadMapFile(const QString &path);
    void clearMapData();
    void buildMapTree();
    void addChildRows(TiXmlElement *element, QStandardItem *row);
    bool selectCurrentMapRow();
    void removeRowById(QStandardItem *parent, const QString &id);

    CEMapView *mapView() const { return m_view; }
    QString mapFilePath() const { return m_path; }
    bool isDragging() const { return m_dragging; }
    // The drag data of the channel row last clicked, null when it is no channel.
    MyMimeData *channelDragData() const;

signals:
    void sig_emapAlarm(long lDevID, int nChannel, int nType, int Status);
    void sig_mapAlarmPreSet(bool, int);

public slots:
    void onViewItemLClicked(QModelIndex index);
    void onChannelItemLClicked(QModelIndex index);
    void onViewItemRClicked(QModelIndex item);
    void onViewItemDoubleClicked(QString id);
    void onUpdateMap(QString path);
    void onItemRemove(QString id);
    void onRemove();
    void onAddMap();
    void onMapAdded(QString path, QString name);
    void onMapAdded(QString parentId, QString path, QString name, QPoint position);
    void onItemAdded(QString mapId, QString itemId, QPoint position);
    void onTriggerTreeBackContex();
    void onChannelDraged(long deviceId, int channel, int treeMode);
    void onMapChanged();
    void onEmapAlarm(PYX_LogInfo entry);
    void onUpdateDeviceInfo(PYX_DeviceInfo device);
    void onDeviceRemoved(PYX_DeviceInfo device);

private:
    // The map's test script steps act on the page as an operator would.
    friend class CEMapTestSteps;

    QStandardItemModel *mapModel() const;
    QStandardItem *makeRow(const TiXmlElement *element, bool topLevel) const;
    void selectRow(const QModelIndex &index);
    bool saveDocument();
    QString cameraRowText(const QString &itemId) const;
    QModelIndex rowOf(const QStandardItem *item) const;
    // Tells the operator when a link is in the picture folder's place; true then.
    bool tellLinkedFolder(const CMapFolder &maps);

    std::unique_ptr<Ui::CEMapWidget> m_ui;
    CEMapView *m_view = nullptr;
    QAction *m_addAction = nullptr;
    QAction *m_removeAction = nullptr;
    // Rows kept across changes of the models.
    QPersistentModelIndex m_currentMapRow;
    QPersistentModelIndex m_currentItemRow;
    QPersistentModelIndex m_channelRow;
    QTreeView *m_mapTree = nullptr;
    QTreeView *m_channelTree = nullptr;
    bool m_dragging = false;
    std::unique_ptr<TiXmlDocument> m_document;
    TiXmlElement *m_maps = nullptr;
    QString m_path;
    bool m_loadFailed = false;
};

#endif // CEMAPWIDGET_H
