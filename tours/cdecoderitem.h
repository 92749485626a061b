#ifndef CDECODERITEM_H
#define CDECODERITEM_H

#include <QFont>
#include <QGraphicsWidget>
#include <QList>
#include <QPointF>
#include <QRgb>

class EResizeFocus;
class QGraphicsRectItem;
struct sPreProgramWnd;

// One decoder on the video wall: a coloured rectangle with the decoder's name, shown for
// one window record of the scheme. In edit mode it is moved and resized through a dotted
// outline that follows the mouse within the wall; the release writes the record.
class CDecoderItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    enum
    {
        Type = UserType + 100
    };

    static constexpr QRgb kOnlineColor = 0xFF3187C2;  // (49, 135, 194)
    static constexpr QRgb kOfflineColor = 0xFF7F7F7F; // (127, 127, 127)
    // Smallest inner rectangle a resize keeps.
    static constexpr double kMinInner = 20;

    explicit CDecoderItem(QGraphicsItem *parent = nullptr);
    explicit CDecoderItem(const QString &name, QGraphicsItem *parent = nullptr);

    void setWnd(sPreProgramWnd *wnd);
    sPreProgramWnd *wnd() const { return m_wnd; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    void setFillColor(QRgb colour) { m_fillColor = colour; }
    QRgb fillColor() const { return m_fillColor; }
    QString name() const { return m_name; }
    // The name as last drawn, and its font.
    QString shownName() const { return m_shownName; }
    QFont shownNameFont() const { return m_shownFont; }
    QGraphicsRectItem *outline() const { return m_outline; }
    QList<EResizeFocus *> handles() const { return m_handles; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    virtual QStringList mimeTypes() const;

signals:
    void doubleClicked(long deviceId);
    void rightClicked(long deviceId);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    bool isOutsideWall() const;
    void setHandlesVisible(bool visible);
    void createHandles();

    double m_width = 100;
    double m_height = 80;
    double m_handleSize = 6;
    int m_dragMode = 0; // 0 moving, 1 resizing
    QList<EResizeFocus *> m_handles;
    EResizeFocus *m_pressedHandle = nullptr;
    QPointF m_lastPos;
    QPointF m_pressPos;
    QGraphicsRectItem *m_outline = nullptr;
    QString m_name;
    QString m_shownName;
    QFont m_shownFont;
    bool m_editable = false;
    sPreProgramWnd *m_wnd = nullptr;
    QRgb m_fillColor = kOnlineColor;
};

#endif // CDECODERITEM_H
