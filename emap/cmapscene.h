#ifndef CMAPSCENE_H
#define CMAPSCENE_H

#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

class QGraphicsPixmapItem;
class TiXmlElement;

// One map: its picture as background and one item per child element of its Map
// element, kept by item id. Writes placements into the document and relays the items'
// signals to the view.
class CMapScene : public QGraphicsScene
{
    Q_OBJECT

public:
    CMapScene(QObject *view, bool editMode, bool isSubMap);

    // Loads the picture a stored image path names, from the picture folder; the scene
    // gets a 500-unit margin around it. Null (and the old background kept) when the
    // file cannot be loaded.
    QPixmap *loadPicture(const QString &stored);
    CMapScene *loadItems(TiXmlElement *mapElement);
    // Places a dropped element at (x, y); false when it has no id or the id is placed.
    bool addElementItem(TiXmlElement *element, int x, int y);

    QPixmap *picture() { return &m_picture; }
    // Why the map shows a placeholder in place of its picture; empty when it does not.
    QString pictureRefusal() const { return m_pictureRefusal; }
    QMap<QString, QGraphicsWidget *> mapItems() const { return m_items; }
    QGraphicsWidget *findItem(const QString &id) const { return m_items.value(id); }
    QStringList subMapIds() const;
    void setEditMode(bool on);
    bool editMode() const { return m_editMode; }
    // Deletes the map's picture and takes its element (with everything below) out of
    // the document.
    void removeElementAndPicture();
    TiXmlElement *mapElement() const { return m_mapElement; }

    QString mapId() const { return m_mapId; }
    void setMapId(const QString &id) { m_mapId = id; }
    bool isSubMap() const { return m_isSubMap; }
    int alarmCount() const { return m_alarmCount; }
    void setAlarmCount(int count) { m_alarmCount = count; }

public slots:
    void done(QString path);
    void removeItem(QString index);
    void updateItem(QString index, QString szData);
    void removeItem(QGraphicsItem *item);
    void removeAll();

signals:
    void itemClicked();
    void itemRClicked();
    void itemDoubleClicked();
    void itemClicked(QString index);
    void itemRClicked(QString index);
    void itemDoubleClicked(QString index);
    void itemClicked(void *item);
    void itemRClicked(void *item);
    void itemDoubleClicked(void *item);
    void itemChanged();
    void updateItems(QMap<QString, QGraphicsWidget *> &items);
    void itemRemove(QString index);
    void itemDeviceInfo(QString SzID, QPoint point);
    void emitMouseDoubleEvent(QString SzID, QPoint point);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void setBackground(const QPixmap &picture, bool withMargin);
    void place(QGraphicsWidget *item, const QString &id, const QPoint &at);

    QPixmap m_picture;
    QString m_pictureRefusal;
    QGraphicsPixmapItem *m_background = nullptr;
    TiXmlElement *m_mapElement = nullptr;
    QMap<QString, QGraphicsWidget *> m_items;
    QObject *m_view;
    bool m_editMode;
    bool m_isSubMap;
    QString m_mapId;
    int m_alarmCount = 0;
};

#endif // CMAPSCENE_H
