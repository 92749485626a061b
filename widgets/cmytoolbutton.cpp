/*
 * A tool button that can show and hide a linked page, keep user data by key, and paint itself from
 * state images cut out of sprite sheets. setSpriteImages must succeed with the normal image before
 * any state image is used; until then, painting is left to QToolButton. The mouse, hover and check
 * handlers only choose which image becomes current. paintEvent fills the button with that image,
 * or with the disabled image while the button is disabled and one exists.
 */
#include "cmytoolbutton.h"

#include <QBitmap>
#include <QPainter>

namespace {

QPixmap cut(const QString &path, const QRect &sprite)
{
    const QPixmap sheet(path);
    // A rectangle outside the picture cuts nothing.
    if (sheet.isNull() || (!sprite.isEmpty() && !sheet.rect().intersects(sprite)))
        return QPixmap();
    return sheet.copy(sprite);
}

} // namespace

CMyToolButton::CMyToolButton(const QString &text, QWidget *parent)
    : QToolButton(parent)
{
    setText(text);
    setObjectName(QStringLiteral("DeviceTreeTitleButton"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CMyToolButton::setPage(QWidget *page)
{
    // The old page's link is broken first, so a click never toggles two pages.
    if (m_page)
        disconnect(this, &QAbstractButton::clicked, m_page, &QWidget::setVisible);
    m_page = page;
    // clicked(bool) feeds the checked state to setVisible, so a button that is not checkable
    // passes false and hides its page.
    if (m_page)
        connect(this, &QAbstractButton::clicked, m_page, &QWidget::setVisible);
}

QVariant CMyToolButton::userData(int key) const
{
    return m_userData.value(key);
}

void CMyToolButton::setUserData(int key, const QVariant &value)
{
    m_userData.insert(key, value);
}

void CMyToolButton::setSpriteImages(const QString &normal, const QString &checked, const QString &hover,
                                    const QString &disabled, const QRect &sprite)
{
    if (normal.isEmpty())
        return;
    const QPixmap normalImage = cut(normal, sprite);
    if (normalImage.isNull())
        return;
    m_normal = normalImage;
    m_current = m_normal;

    // Pairs each optional path with the member it fills. An image that fails to cut leaves that
    // member as it was, which is null before any successful call.
    struct Slot
    {
        const QString &path;
        QPixmap &image;
    };
    for (Slot s : {Slot{checked, m_checked}, Slot{hover, m_hover}, Slot{disabled, m_disabled}}) {
        const QPixmap image = cut(s.path, sprite);
        if (!image.isNull())
            s.image = image;
    }

    m_hasImages = true;
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The mask from the normal image puts its transparent pixels outside the button, for both
    // painting and mouse events.
    setMask(m_normal.mask());
    update();
}

void CMyToolButton::showImage(const QPixmap &image)
{
    // A null state image keeps the current one, so a missing hover image leaves the previous look
    // on hover.
    if (!image.isNull())
        m_current = image;
}

void CMyToolButton::checkStateSet()
{
    if (m_page)
        m_page->setVisible(isChecked());
    if (m_hasImages)
        showImage(isChecked() ? m_checked : m_normal);
}

void CMyToolButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    // The checked image also serves as the pressed look.
    if (m_hasImages)
        showImage(m_checked);
    update();
}

void CMyToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
    // A checked button keeps its checked image after release.
    if (m_hasImages && !isChecked())
        showImage(m_normal);
    update();
}

void CMyToolButton::enterEvent(QEnterEvent *event)
{
    QToolButton::enterEvent(event);
    if (m_hasImages)
        showImage(m_hover);
    update();
}

void CMyToolButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    if (m_hasImages)
        showImage(isChecked() ? m_checked : m_normal);
    update();
}

void CMyToolButton::paintEvent(QPaintEvent *event)
{
    if (!m_hasImages) {
        QToolButton::paintEvent(event);
        return;
    }
    // The disabled image is used only when one was cut; otherwise a disabled button paints its
    // current image.
    const QPixmap &image = (!isEnabled() && !m_disabled.isNull()) ? m_disabled : m_current;
    QPainter painter(this);
    // The image is used as a brush, so it is tiled from the top left over the whole button rather
    // than scaled.
    painter.fillRect(rect(), QBrush(image));
    const QMargins margins = contentsMargins();
    painter.translate(margins.left(), margins.top());
    if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        // The text starts 10 pixels right of the icon size's width, measured after the contents
        // margins; the icon itself is never drawn here.
        const QRect textRect(iconSize().width() + 10, 0, painter.fontMetrics().horizontalAdvance(text()),
                             height());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}
