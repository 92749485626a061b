/*
 * Builds a filter field: a HintLineEdit with an IconButton child laid over its trailing edge. The
 * constructor reserves the button's width as a text margin on that side, so typed text stops short
 * of the button; resizeEvent keeps the button there at full height. Any text change runs
 * checkButton, which fades the button in or out only when the text crosses between empty and
 * non-empty. User edits are forwarded as filterChanged, and reset clears the field and reports an
 * empty filter.
 */
#include "filterwidget.h"

#include "hintlineedit.h"
#include "iconbutton.h"
#include "resourceicon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QSpacerItem>
#include <QStyle>

namespace {

// Tries a theme icon named by layout direction, then the theme's "edit-clear", then a resource
// image.
QIcon clearIcon(Qt::LayoutDirection direction)
{
    QIcon icon = QIcon::fromTheme(direction == Qt::LeftToRight ? QStringLiteral("edit-clear-locationbar-rtl")
                                                               : QStringLiteral("edit-clear-locationbar-ltr"),
                                  QIcon::fromTheme(QStringLiteral("edit-clear")));
    if (!icon.isNull())
        return icon;
    return loadResourceIcon(QStringLiteral("cleartext.png"));
}

QIcon drawnClearIcon()
{
    // A transparent 16 px pixmap crossed by two 2 px round-capped light lines.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0xc8, 0xd0, 0xdc), 2.0);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(4, 4), QPointF(12, 12));
    painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    painter.end();
    return QIcon(picture);
}

} // namespace

FilterWidget::FilterWidget(QWidget *parent, bool noSpacer)
    : QWidget(parent)
    , m_editor(new HintLineEdit(this))
    , m_button(new IconButton(m_editor))
{
    setObjectName(QStringLiteral("FileterWidget"));
    m_editor->setPlaceholderText(tr("Filter"));

    // The default is 22x18; under Oxygen the width grows to at least 24, and the height is
    // untouched since expandedTo takes 0 there.
    QSize buttonSize(22, 18);
    if (style()->inherits("OxygenStyle"))
        buttonSize = buttonSize.expandedTo(QSize(24, 0));
    m_button->resize(buttonSize);

    QMargins margins = m_editor->textMargins();
    if (layoutDirection() == Qt::LeftToRight)
        margins.setRight(buttonSize.width());
    else
        margins.setLeft(buttonSize.width());
    m_editor->setTextMargins(margins);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // An expanding spacer before the editor takes part of the row's spare width; with noSpacer the
    // editor has the row to itself.
    if (!noSpacer)
        layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_editor);

    QIcon icon = clearIcon(layoutDirection());
    // Without a theme or resource icon a light cross of our own: the style's dark one
    // hardly shows on the skin's dark fields.
    if (icon.isNull())
        icon = drawnClearIcon();
    m_button->setIcon(icon);
    m_button->setToolTip(tr("Clear text"));

    connect(m_button, &QAbstractButton::clicked, this, &FilterWidget::reset);
    // textChanged also fires for setText and clear, so the button follows every change. Only
    // textEdited, which comes from user typing, reaches filterChanged.
    connect(m_editor, &QLineEdit::textChanged, this, &FilterWidget::checkButton);
    connect(m_editor, &QLineEdit::textEdited, this, &FilterWidget::filterChanged);
}

QString FilterWidget::text() const
{
    return m_editor->text();
}

void FilterWidget::setText(const QString &text)
{
    m_editor->setText(text);
}

bool FilterWidget::refuseFocus() const
{
    return m_editor->refuseFocus();
}

void FilterWidget::setRefuseFocus(bool refuse)
{
    m_editor->setRefuseFocus(refuse);
}

void FilterWidget::setFixedHeight(int height)
{
    QWidget::setFixedHeight(height);
    m_editor->setFixedHeight(height);
}

void FilterWidget::reset()
{
    // Empty text returns at once, so no repeated empty filterChanged. clear() does not emit
    // textEdited, hence the explicit signal.
    if (m_editor->text().isEmpty())
        return;
    m_editor->clear();
    emit filterChanged(QString());
}

void FilterWidget::checkButton(const QString &text)
{
    // Example: "" to "a" fades the button in, "a" to "ab" does nothing, "ab" to "" fades it out.
    // Visibility is read from the editor's current text.
    if (m_oldText.isEmpty() || text.isEmpty())
        m_button->animateShow(!m_editor->text().isEmpty());
    m_oldText = text;
}

void FilterWidget::resizeEvent(QResizeEvent *)
{
    const QRect r = m_editor->rect();
    const QMargins margins = m_editor->textMargins();
    // Example: editor 200 px wide, margin 22: the button is 26 px wide at x 174, ending at the
    // editor's right edge 199.
    if (layoutDirection() == Qt::LeftToRight) {
        const int width = margins.right() + 4;
        m_button->setGeometry(r.right() - width + 1, r.top(), width, r.height());
    } else {
        m_button->setGeometry(r.left(), r.top(), margins.left() + 4, r.height());
    }
}
