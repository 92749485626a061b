/*
 * Paints a side-bar tool button by hand and animates its hover highlight. Enter and Leave events
 * start a property animation on "fader"; setFader stores each step and repaints, and paintEvent
 * turns the level into the alpha of the hover band. For a titled action, iconRect takes one bold
 * text line plus 4 px off the top for a heading and off the bottom for a subtitle, then centres an
 * IconSide square in what is left. paintEvent draws the heading above and the subtitle below that
 * square, and sizeHint adds matching height. The button shows or hides with its action until
 * setVisibleForced is called.
 */
#include "fancytoolbutton.h"

#include "sidebarpaint.h"

#include <QAction>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>

namespace {

// The bold side-bar font; iconRect and sizeHint both measure line height with it, so the space
// they reserve agrees.
QFont boldTextFont(const QFont &base)
{
    QFont f = base;
    f.setPointSizeF(sideBarTextPointSize());
    f.setBold(true);
    return f;
}

// Reads a dynamic property of the default action. With no action it returns an invalid QVariant,
// which converts to false or to a null string.
QVariant actionProperty(const QToolButton *button, const char *name)
{
    const QAction *action = button->defaultAction();
    return action ? action->property(name) : QVariant();
}

} // namespace

FancyToolButton::FancyToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setAttribute(Qt::WA_Hover, true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Each animation step writes here; update() schedules a repaint so the hover band follows the
// value.
void FancyToolButton::setFader(float value)
{
    m_fader = value;
    update();
}

void FancyToolButton::setVisibleForced(bool visible)
{
    // The flag is set before setVisible and is never cleared, so every later actionChanged call
    // leaves the visibility alone.
    m_forced = true;
    setVisible(visible);
}

void FancyToolButton::actionChanged()
{
    if (m_forced)
        return;
    // Without a default action the visibility stays as it is.
    if (QAction *action = defaultAction())
        setVisible(action->isVisible());
}

bool FancyToolButton::isTitled() const
{
    return actionProperty(this, "titledAction").toBool();
}

void FancyToolButton::animateFader(float endValue)
{
    // Each call makes its own animation, parented to the button and deleted when it stops. With no
    // start value set, it runs from the fader's value at the moment it starts.
    auto *animation = new QPropertyAnimation(this, "fader", this);
    animation->setDuration(FadeDuration);
    animation->setEndValue(endValue);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool FancyToolButton::event(QEvent *event)
{
    // Enter and Leave are consumed here and never reach QToolButton; every other event goes on to
    // the base class.
    switch (event->type()) {
    case QEvent::Enter: animateFader(1.0f); return true;
    case QEvent::Leave: animateFader(0.0f); return true;
    default: return QToolButton::event(event);
    }
}

QRect FancyToolButton::iconRect() const
{
    // Example: height 100 (rows 0 to 99), line height 16, heading and subtitle both set. The area
    // shrinks to rows 20 to 79 with centre 49, so the 62 px icon spans rows 19 to 80.
    const QRect r = rect();
    QRect center = r;
    if (isTitled()) {
        const int lineHeight = QFontMetrics(boldTextFont(font())).height();
        if (!actionProperty(this, "heading").toString().isNull())
            center.setTop(center.top() + lineHeight + 4);
        if (!actionProperty(this, "subtitle").toString().isNull())
            center.setBottom(center.bottom() - lineHeight - 4);
    }
    QRect icon(0, 0, IconSide, IconSide);
    icon.moveCenter(center.center());
    return icon;
}

void FancyToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool titled = isTitled();

    // The hover band shows only while the button is enabled and neither pressed nor checked. It is
    // a vertical gradient that peaks mid-height at hoverAlpha; for example, a fader of 0.5 gives
    // alpha 20.
    if (m_fader > 0 && isEnabled() && !isDown() && !isChecked()) {
        painter.save();
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(0.5, QColor(255, 255, 255, hoverAlpha(m_fader)));
        gradient.setColorAt(1, Qt::transparent);
        painter.fillRect(r, gradient);
        painter.setPen(QPen(gradient, 1.0));
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.restore();
    } else if (isDown() || isChecked()) {
        painter.save();
        QLinearGradient gradient(r.topLeft(), r.topRight());
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(0.5, QColor(0, 0, 0, 50));
        gradient.setColorAt(1, Qt::transparent);
        painter.fillRect(r, gradient);
        painter.setPen(QPen(gradient, 1.0));
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topLeft() + QPoint(0, 1), r.bottomLeft() + QPoint(0, 1));
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.topLeft() - QPoint(0, 1), r.bottomLeft() - QPoint(0, 1));
        painter.restore();
    }

    const QIcon::Mode iconMode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // The icon uses the same rectangle iconRect reports, so the titles below are laid out around
    // it.
    const QRect iconArea = iconRect();
    paintShadowedIcon(icon(), iconArea, &painter, iconMode, 3, QColor(0, 0, 0, 130), QPoint(1, -2));
    if (!titled)
        return;

    QFont textFont = painter.font();
    textFont.setPointSizeF(sideBarTextPointSize());
    QFont boldFont = textFont;
    boldFont.setBold(true);
    const int lineHeight = QFontMetrics(boldFont).height();
    const int halfIcon = IconSide / 2;

    painter.setFont(textFont);
    const QColor textColor = isEnabled() ? QColor(Qt::white) : QColor(Qt::gray);
    const QColor shadowColor(30, 30, 30, 80);
    const int flags = Qt::AlignCenter;

    const QString heading = actionProperty(this, "heading").toString();
    // The heading is one line tall and the full width. Its top sits at the icon centre minus half
    // the icon minus (line height + 4); it is elided in the middle to 6 px less than the width.
    const QRect headingRect(0, iconArea.center().y() - halfIcon - (lineHeight + 4), r.width(), lineHeight);
    const QString elidedHeading =
        painter.fontMetrics().elidedText(heading, Qt::ElideMiddle, headingRect.width() - 6);
    // Only when enabled, a faint copy is drawn 1 px lower first, as a shadow under the text.
    if (isEnabled()) {
        painter.setPen(shadowColor);
        painter.drawText(headingRect.translated(0, 1), flags, elidedHeading);
    }
    painter.setPen(textColor);
    painter.drawText(headingRect, flags, elidedHeading);

    const QString subtitle = actionProperty(this, "subtitle").toString();
    // The subtitle starts 10 px below the icon's lower edge, measured from the icon centre.
    const QRect subtitleRect(0, iconArea.center().y() + halfIcon + 10, r.width(), lineHeight);
    const QString elidedSubtitle =
        QFontMetrics(boldFont).elidedText(subtitle, Qt::ElideMiddle, subtitleRect.width() - 6);
    if (isEnabled()) {
        painter.setPen(shadowColor);
        painter.drawText(subtitleRect.translated(0, 1), flags, elidedSubtitle);
    }
    if (!icon().isNull()) {
        painter.setPen(textColor);
        painter.drawText(subtitleRect, flags, elidedSubtitle);
    }
}

QSize FancyToolButton::sizeHint() const
{
    QSizeF size = QSizeF(iconSize()).expandedTo(QSizeF(64, 38));
    if (isTitled()) {
        const QFont bold = boldTextFont(font());
        const QFontMetricsF metrics(bold);
        const qreal lineHeight = metrics.height();
        size.rheight() += 10;
        if (!actionProperty(this, "heading").toString().isEmpty())
            size.rheight() += lineHeight + 2;
        const QString subtitle = actionProperty(this, "subtitle").toString();
        if (!subtitle.isEmpty()) {
            size.setWidth(qMax(metrics.horizontalAdvance(subtitle), qreal(70)) + 20);
            size.rheight() += lineHeight + 2;
        }
    }
    return size.toSize();
}

QSize FancyToolButton::minimumSizeHint() const
{
    // A tiny minimum lets layouts squeeze the button far below its hint.
    return QSize(8, 8);
}
