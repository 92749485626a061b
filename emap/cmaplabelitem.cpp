/*
 * Draws and drives one map marker bound to a TinyXML element. The label comes from the element, a
 * camera's through the device name the global logic gives, and the geometry follows the label's
 * width in the item's font. Mouse events drag an editable marker, write its rounded position back
 * to the element and emit each click in three overloads that connectToScene forwards to the
 * CMapScene. start() runs a 400 ms timer that turns the text green and red in turn; stop() arms a
 * 3 s single-shot whose timeout ends the blinking and restores white.
 */
#include "emap/cmaplabelitem.h"

#include "bridge/cgloballogic.h"
#include "core/skin.h"
#include "core/widenumber.h"
#include "emap/cmapdocument.h"
#include "emap/cmapscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>
#include <QTimerEvent>

#include <tinyxml.h>

namespace {
// Colours are held as Qt::GlobalColor values in int and turned into a QColor when painting.
constexpr int kBlinkMs = 400;
constexpr int kStopGraceMs = 3000;
constexpr int kRestColor = Qt::white;
constexpr int kBlinkOn = Qt::green;
constexpr int kBlinkOff = Qt::red;
} // namespace

CMapLabelItem::CMapLabelItem(TiXmlElement *element, bool editable, QGraphicsItem *parent)
    : QGraphicsWidget(parent)
    , m_element(element)
    , m_metrics(font())
    , m_label(QStringLiteral("new item"))
    , m_editable(editable)
    , m_textColor(kRestColor)
{
    // The item keeps its screen size at any zoom and caches its drawing, so every change to label,
    // colour or state must call update() to be seen.
    setAcceptHoverEvents(true);
    setCacheMode(DeviceCoordinateCache);
    setFlag(ItemIgnoresTransformations);
    CMapLabelItem::refreshLabel();
    m_stopTimer.setSingleShot(true);
    connect(&m_stopTimer, &QTimer::timeout, this, &CMapLabelItem::onTimeOut);
}

CMapLabelItem::~CMapLabelItem() = default;

QString CMapLabelItem::elementId() const
{
    return CMapDocument::attribute(m_element, "id");
}

void CMapLabelItem::setLabel(const QString &label)
{
    prepareGeometryChange();
    m_label = label;
    update();
}

// "AlarmDev" takes the alarm icon, "Camera" the camera icon and a label, "Device" the camera icon;
// any other element keeps the defaults.
void CMapLabelItem::refreshLabel()
{
    if (!m_element)
        return;
    const char *name = m_element->Value();
    if (qstrcmp(name, "AlarmDev") == 0) {
        m_iconKind = 0;
    } else if (qstrcmp(name, "Camera") == 0) {
        m_iconKind = 1;
        // For id "3_0" whose device is named "Front" the label is "Front:Channel1"; the channel
        // goes through qint64 so a channel of INT_MAX still adds 1 without overflow.
        const CMapDocument::CameraId camera =
            CMapDocument::cameraId(CMapDocument::attribute(m_element, "id"));
        PYX_DeviceInfo info;
        QString deviceName;
        // When the device info is not found the name stays empty, giving ":Channel1".
        if (CGlobalLogic::Instance()->getDeviceInfo(camera.device, &info) > 0)
            deviceName = QString::fromLocal8Bit(info.name, int(qstrnlen(info.name, sizeof(info.name))));
        setLabel(QStringLiteral("%1:%2%3").arg(deviceName, tr("Channel")).arg(qint64(camera.channel) + 1));
    } else if (qstrcmp(name, "Device") == 0) {
        m_iconKind = 1;
    }
}

QPointF CMapLabelItem::iconPos() const
{
    return QPointF(-8, -18);
}

// The text starts at x 12, right of the icon placed at (-8, -18).
QRectF CMapLabelItem::textRect() const
{
    return QRectF(12, -20, m_metrics.horizontalAdvance(m_label), 21);
}

QRectF CMapLabelItem::closeRect() const
{
    // Not editable gives an empty rectangle, so a press can never hit the close button.
    if (!m_editable)
        return QRectF(0, 0, 0, 0);
    return QRectF(m_metrics.horizontalAdvance(m_label) + 10, -20, 16, 16);
}

QRectF CMapLabelItem::boundingRect() const
{
    // With a label 60 pixels wide the bounds are (-10, -21, 100, 26) and the close button spans x
    // 70 to 86 inside them.
    return QRectF(-10, -21, m_metrics.horizontalAdvance(m_label) + 40, 26);
}

QPainterPath CMapLabelItem::shape() const
{
    QPainterPath path;
    // Hit tests use the ellipse inside the bounds, so presses on the label's corners miss the
    // item.
    path.addEllipse(boundingRect());
    return path;
}

void CMapLabelItem::drawIcon(QPainter *painter)
{
    painter->drawPixmap(iconPos(), QPixmap(m_iconKind == 0 ? QStringLiteral(":/images/map_Alarm.png")
                                                           : QStringLiteral(":/images/map_camera.png")));
}

void CMapLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // A pressed item is drawn 2 pixels down-right and a hovered one 2 pixels up-left; the shift
    // moves icon and text too.
    const bool sunken = option->state & QStyle::State_Sunken;
    const bool hovered = option->state & QStyle::State_MouseOver;
    const QRectF rect = boundingRect().adjusted(1, 1, -4, -4);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::black);
    painter->setOpacity(0.6);
    if (sunken)
        painter->translate(2, 2);
    else if (hovered)
        painter->translate(-2, -2);
    painter->drawRoundedRect(rect, 3, 3);
    painter->setOpacity(1);
    drawIcon(painter);
    painter->setPen(QColor(Qt::GlobalColor(m_textColor)));
    painter->drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    if (m_editable && hovered)
        painter->drawPixmap(closeRect().topLeft(),
                            QPixmap(skinPath() + QStringLiteral("/buttons/tab_close.png")));
}

void CMapLabelItem::setEditable(bool editable)
{
    prepareGeometryChange();
    m_editable = editable;
    update();
}

void CMapLabelItem::removeElement()
{
    if (!m_element)
        return;
    // TinyXML's RemoveChild deletes the child; a parentless element is deleted here, so either way
    // m_element must be cleared.
    if (TiXmlNode *parent = m_element->Parent())
        parent->RemoveChild(m_element);
    else
        delete m_element;
    m_element = nullptr;
}

void CMapLabelItem::connectToScene()
{
    auto *s = qobject_cast<CMapScene *>(scene());
    if (!s)
        return;
    connect(this, qOverload<>(&CMapLabelItem::Clicked), s, qOverload<>(&CMapScene::itemClicked));
    connect(this, qOverload<QString>(&CMapLabelItem::Clicked), s,
            qOverload<QString>(&CMapScene::itemClicked));
    connect(this, qOverload<void *>(&CMapLabelItem::Clicked), s, qOverload<void *>(&CMapScene::itemClicked));
    connect(this, qOverload<>(&CMapLabelItem::RClicked), s, qOverload<>(&CMapScene::itemRClicked));
    connect(this, qOverload<QString>(&CMapLabelItem::RClicked), s,
            qOverload<QString>(&CMapScene::itemRClicked));
    connect(this, qOverload<void *>(&CMapLabelItem::RClicked), s,
            qOverload<void *>(&CMapScene::itemRClicked));
    connect(this, qOverload<>(&CMapLabelItem::DoubleClicked), s, qOverload<>(&CMapScene::itemDoubleClicked));
    connect(this, qOverload<QString>(&CMapLabelItem::DoubleClicked), s,
            qOverload<QString>(&CMapScene::itemDoubleClicked));
    connect(this, qOverload<void *>(&CMapLabelItem::DoubleClicked), s,
            qOverload<void *>(&CMapScene::itemDoubleClicked));
    connect(this, &CMapLabelItem::itemRmoved, s, qOverload<QString>(&CMapScene::removeItem));
    connect(this, &CMapLabelItem::itemMoved, s, &CMapScene::itemChanged);
    connect(this, &CMapLabelItem::itemMoveDeviceInfo, s, &CMapScene::itemDeviceInfo);
    connect(this, &CMapLabelItem::emitMouseDoubleEvent, s, &CMapScene::emitMouseDoubleEvent);
}

void CMapLabelItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    update();
    QGraphicsWidget::hoverLeaveEvent(event);
}

void CMapLabelItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The close button is checked first, so a press on it removes the item without starting a
        // drag or emitting Clicked.
        if (closeRect().contains(event->pos().toPoint())) {
            emit itemRmoved(m_itemId);
            return;
        }
        m_dragging = m_editable;
        m_pressItemPos = pos();
        // The drag follows the scene distance from the press, since the item's own coordinates
        // ignore the view's zoom.
        m_pressScenePos = event->scenePos();
        emit Clicked();
        emit Clicked(m_itemId);
        emit Clicked(static_cast<void *>(this));
    } else if (event->button() == Qt::RightButton) {
        emit RClicked();
        emit RClicked(m_itemId);
        emit RClicked(static_cast<void *>(this));
    }
}

void CMapLabelItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_editable && m_dragging)
        setPos(m_pressItemPos + (event->scenePos() - m_pressScenePos));
}

void CMapLabelItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragging = false;
    const QPoint rounded = WideNumber::toPoint(pos());
    // An editable marker writes its position only on a left release; a right release in edit mode
    // emits nothing.
    if (m_editable && event->button() == Qt::LeftButton) {
        if (m_element)
            m_element->SetAttribute("pos", CMapDocument::positionText(rounded).toLocal8Bit().constData());
        emit itemMoved();
    } else if (!m_editable) {
        emit itemMoveDeviceInfo(elementId(), rounded);
    }
    update();
}

void CMapLabelItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit DoubleClicked();
    emit DoubleClicked(m_itemId);
    emit DoubleClicked(static_cast<void *>(this));
    emit emitMouseDoubleEvent(elementId(), WideNumber::toPoint(pos()));
    update();
}

void CMapLabelItem::start(int)
{
    start();
}

void CMapLabelItem::start()
{
    // An alarm that begins again during the grace time keeps the item blinking.
    m_stopTimer.stop();
    // Timer id 0 means none runs, so a repeated start() leaves one blink timer.
    if (m_blinkTimer == 0)
        m_blinkTimer = startTimer(kBlinkMs);
}

void CMapLabelItem::stop(int)
{
    stop();
}

void CMapLabelItem::stop()
{
    // Restarting the single-shot makes each further stop() push the end 3 s later.
    m_stopTimer.start(kStopGraceMs);
}

void CMapLabelItem::onTimeOut()
{
    // Called directly, this ends the blinking at once, without the grace time.
    m_stopTimer.stop();
    if (m_blinkTimer != 0) {
        killTimer(m_blinkTimer);
        m_blinkTimer = 0;
    }
    m_textColor = kRestColor;
    update();
}

void CMapLabelItem::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blinkTimer) {
        QGraphicsWidget::timerEvent(event);
        return;
    }
    // From white the first tick turns the text green, since only green switches to red.
    m_textColor = m_textColor == kBlinkOn ? kBlinkOff : kBlinkOn;
    update();
}
