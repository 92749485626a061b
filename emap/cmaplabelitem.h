#ifndef CMAPLABELITEM_H
#define CMAPLABELITEM_H

#include <QFontMetrics>
#include <QGraphicsWidget>
#include <QPointF>
#include <QTimer>

class TiXmlElement;

// One labelled marker on a map (a camera, a device, an alarm device): a dark rounded
// label with icon and text that keeps its size on screen at any zoom. While the map is
// edited it can be dragged and removed by its close button; it blinks during an alarm.
class CMapLabelItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    CMapLabelItem(TiXmlElement *element, bool editable, QGraphicsItem *parent = nullptr);
    ~CMapLabelItem() override;

    void setItemId(const QString &id) { m_itemId = id; }
    QString itemId() const { return m_itemId; }
    QString label() const { return m_label; }
    // Qt global colour of the label text: white at rest, green and red while blinking.
    int textColor() const { return m_textColor; }
    bool isBlinking() const { return m_blinkTimer != 0; }
    // Blinking ends once the grace time after stop() is up.
    bool isEnding() const { return m_stopTimer.isActive(); }
    bool isEditable() const { return m_editable; }

    void setEditable(bool editable);
    // Takes the element out of the document and deletes it.
    void removeElement();
    // Connects the item's signals to the map scene that holds it.
    void connectToScene();

    virtual TiXmlElement *element() const { return m_element; }
    virtual void refreshLabel();
    virtual QPointF iconPos() const;
    virtual QRectF textRect() const;
    virtual QRectF closeRect() const;
    virtual void drawIcon(QPainter *painter);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void Clicked();
    void Clicked(QString index);
    void Clicked(void *item);
    void RClicked();
    void RClicked(QString index);
    void RClicked(void *item);
    void DoubleClicked();
    void DoubleClicked(QString index);
    void DoubleClicked(void *item);
    void itemRmoved(QString index);
    void itemMoved();
    void itemMoveDeviceInfo(QString id, QPoint pos);
    void emitMouseDoubleEvent(QString id, QPoint pos);

public slots:
    void start(int loopCount);
    void start();
    void stop(int loopCount);
    void stop();
    void onTimeOut();

protected:
    void setLabel(const QString &label);

    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

    int m_iconKind = 1; // 1 camera icon, 0 alarm icon

private:
    QString elementId() const;

    QString m_itemId;
    TiXmlElement *m_element;
    QFontMetrics m_metrics;
    QString m_label;
    bool m_dragging = false;
    bool m_editable;
    QPointF m_pressItemPos;
    QPointF m_pressScenePos;
    int m_textColor;
    int m_blinkTimer = 0;
    QTimer m_stopTimer;
};

#endif // CMAPLABELITEM_H
