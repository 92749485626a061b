#include "cfuntoolbutton.h"

#include "captionfit.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>

CFunToolButton::CFunToolButton(QWidget *parent, const QSize &size)
    : QToolButton(parent)
{
    m_caption = new QLabel(parent);
    m_caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_caption->setFixedSize(size.width(), 40);
    m_caption->setAlignment(Qt::AlignCenter);
    // The caption lies over the tile: a click on it is a click on the tile.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CFunToolButton::setImages(const QString &normal, const QString &pressed, const QString &disabled)
{
    m_normal = normal;
    m_pressed = QFile::exists(pressed) ? pressed : normal;
    m_disabled = QFile::exists(disabled) ? disabled : normal;
    setStyleSheet(QStringLiteral("QToolButton{border:0px;border-image:url(%1)}"
                                 "QToolButton:hover{border:0px;border-image:url(%2);color:rgb(250,250,250)}"
                                 "QToolButton:pressed{border:0px;border-image:url(%3);color:rgb(250,250,250)}"
                                 "QToolButton:disabled{border:0px;border-image:url(%4)}")
                      .arg(m_normal, m_pressed, m_pressed, m_disabled));
}

void CFunToolButton::setId(int id, const QString &caption)
{
    m_id = id;
    // A caption too wide for the tile breaks into two lines or takes a smaller font.
    const FittedCaption fitted =
        fitCaption(caption, m_caption->font(), m_caption->size() - QSize(2 * CaptionMargin, 0));
    m_caption->setFont(fitted.font);
    m_caption->setText(fitted.text);
    m_twoLines = fitted.text.contains(QLatin1Char('\n'));
    placeCaption();
}

void CFunToolButton::placeCaption()
{
    // Centred under the tile's picture; two lines sit higher, so that they end inside the tile.
    m_caption->move(x(), y() + height() - (m_twoLines ? m_caption->height() : 30));
}

void CFunToolButton::enterEvent(QEnterEvent *) {}

void CFunToolButton::leaveEvent(QEvent *) {}

void CFunToolButton::mousePressEvent(QMouseEvent *) {}

void CFunToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool inside = pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height();
    if (inside && event->button() == Qt::LeftButton && m_id >= 0)
        emit btnClicked(m_id);
}

QWidget *CFunToolButton::captionWidget() const
{
    return m_caption;
}

void CFunToolButton::setVisible(bool visible)
{
    QToolButton::setVisible(visible);
    // A button hidden before its panel shows gets no hide event: its caption would stay
    // where the button last stood, over the tile that takes its place.
    m_caption->setVisible(visible);
}

void CFunToolButton::showEvent(QShowEvent *event)
{
    QToolButton::showEvent(event);
    m_caption->show();
}

void CFunToolButton::hideEvent(QHideEvent *event)
{
    QToolButton::hideEvent(event);
    m_caption->hide();
}

void CFunToolButton::moveEvent(QMoveEvent *event)
{
    QToolButton::moveEvent(event);
    placeCaption();
}
