#include "widgets/cmessagebox.h"

#include "core/cmainini.h"
#include "core/linebreaks.h"
#include "core/skin.h"
#include "widgets/cwrappedlabel.h"
#include "widgets/screenplace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// Skin role of the box's dimming layer and of the panel's background ("#MessageBoxBack").
constexpr SkinColorRole MessageBoxBackRole = 32;
constexpr int PanelMinimumWidth = 250;
constexpr qreal BoxOpacity = 0.5;
// Room kept around the panel inside a box that covers its parent.
constexpr int PanelMargin = 10;

} // namespace

CMessageBox::CMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                         QDialogButtonBox::StandardButtons buttons, QWidget *parent, Qt::WindowFlags flags,
                         bool centerOnParent)
    : QDialog(parent, flags)
    , m_centerOnParent(centerOnParent)
{
    buildChildren(title, text);
    setIcon(icon);
    placeBox();
    m_buttonBox->setStandardButtons(buttons);
}

CMessageBox::CMessageBox(QWidget *parent)
    : QDialog(parent)
{
    buildChildren(QString(), QString());
    placeBox();
}

CMessageBox::~CMessageBox()
{
    // The panel goes first, while this object can still answer its events. A button that
    // loses the focus asks the dialog for its buttons: it gives the focus up while they stand.
    if (QWidget *focused = QApplication::focusWidget(); focused && m_panel->isAncestorOf(focused))
        focused->clearFocus();
    m_panel->removeEventFilter(this);
    delete m_panel;
    m_panel = nullptr;
}

void CMessageBox::buildChildren(const QString &title, const QString &text)
{
    // The panel is a child of the layer: it is always on top of it and holds the focus,
    // whatever the window system does with stacking and translucency.
    setObjectName(QStringLiteral("CMessageBox"));
    m_panel = new QFrame(this);
    m_panel->installEventFilter(this);
    m_panel->setObjectName(QStringLiteral("CMessageBox"));
    m_panel->setMinimumWidth(PanelMinimumWidth);

    // Plain text, in an area that scrolls once the text is taller than the screen's room.
    m_label = new CWrappedLabel;
    m_label->setObjectName(QStringLiteral("qt_msgbox_label"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setContentsMargins(2, 0, 30, 0);
    m_label->setIndent(9);
    m_textArea = new QScrollArea(m_panel);
    m_textArea->setObjectName(QStringLiteral("msgbox_text"));
    m_textArea->setFrameShape(QFrame::NoFrame);
    m_textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textArea->setWidget(m_label);
    // The panel's colour shows behind the text.
    m_textArea->viewport()->setAutoFillBackground(false);
    m_label->setAutoFillBackground(false);

    m_iconLabel = new QLabel(m_panel);
    m_iconLabel->setObjectName(QStringLiteral("msgboxex_icon_label"));
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_buttonBox = new QDialogButtonBox(m_panel);
    m_buttonBox->setObjectName(QStringLiteral("msgbox_buttonbox"));
    m_buttonBox->setCenterButtons(true);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &CMessageBox::_q_buttonClicked);

    auto *line = new QFrame(m_panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *grid = new QGridLayout(m_panel);
    grid->addWidget(m_iconLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(m_textArea, 0, 1);
    grid->setRowStretch(1, 100);
    grid->addWidget(line, 2, 0, 1, 2);
    grid->addWidget(m_buttonBox, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetNoConstraint);

    if (!title.isEmpty() || !text.isEmpty()) {
        setWindowTitle(title);
        setText(text);
    }

    setModal(true);
}

int CMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                             const QString &button0Text, const QString &button1Text,
                             const QString &button2Text, int defaultButtonNumber, int escapeButtonNumber,
                             bool centerOnParent)
{
    return showBox(parent, QMessageBox::Information, title, text, button0Text, button1Text, button2Text,
                   defaultButtonNumber, escapeButtonNumber, centerOnParent);
}

int CMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                         const QString &button0Text, const QString &button1Text, const QString &button2Text,
                         int defaultButtonNumber, int escapeButtonNumber, bool centerOnParent)
{
    return showBox(parent, QMessageBox::Warning, title, text, button0Text, button1Text, button2Text,
                   defaultButtonNumber, escapeButtonNumber, centerOnParent);
}

int CMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                          const QString &button0Text, const QString &button1Text, const QString &button2Text,
                          int defaultButtonNumber, int escapeButtonNumber, bool centerOnParent)
{
    return showBox(parent, QMessageBox::Question, title, text, button0Text, button1Text, button2Text,
                   defaultButtonNumber, escapeButtonNumber, centerOnParent);
}

int CMessageBox::showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                         const QString &button0Text, const QString &button1Text, const QString &button2Text,
                         int defaultButtonNumber, int escapeButtonNumber, bool centerOnParent)
{
    Q_UNUSED(escapeButtonNumber) // Escape always ends the box with NoButtonResult.

    // On the heap and guarded: the parent may be destroyed while the box runs.
    QPointer<CMessageBox> box = new CMessageBox(icon, title, text, QDialogButtonBox::NoButton, parent,
                                                Qt::Dialog | Qt::FramelessWindowHint, centerOnParent);
    box->addButton(button0Text.isEmpty() ? QCoreApplication::translate("QDialogButtonBox", "OK")
                                         : button0Text,
                   QDialogButtonBox::ActionRole);
    for (const QString &extra : {button1Text, button2Text}) {
        if (!extra.isEmpty())
            box->addButton(extra, QDialogButtonBox::ActionRole);
    }
    if (defaultButtonNumber >= 0 && defaultButtonNumber < box->m_customButtons.size())
        box->setDefaultButton(qobject_cast<QPushButton *>(box->m_customButtons.at(defaultButtonNumber)));

    const int result = box->exec();
    if (box.isNull())
        return NoButtonResult;
    delete box.data();
    return result;
}

void CMessageBox::setText(const QString &text)
{
    m_label->setText(LineBreaks::cut(text, MostShownCharacters));
    if (isVisible()) {
        boundText();
        m_panel->adjustSize();
        placeBox();
        centrePanel();
    }
}

void CMessageBox::setIcon(QMessageBox::Icon icon)
{
    m_icon = icon;
    // The style's standard message-box pixmaps, as QMessageBox shows them.
    static const QHash<QMessageBox::Icon, QStyle::StandardPixmap> pixmaps{
        {QMessageBox::Information, QStyle::SP_MessageBoxInformation},
        {QMessageBox::Warning, QStyle::SP_MessageBoxWarning},
        {QMessageBox::Critical, QStyle::SP_MessageBoxCritical},
        {QMessageBox::Question, QStyle::SP_MessageBoxQuestion},
    };
    const auto found = pixmaps.constFind(icon);
    if (found == pixmaps.constEnd()) {
        setIconPixmap(QPixmap());
        return;
    }
    QStyle *widgetStyle = style();
    const int size = widgetStyle->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    setIconPixmap(widgetStyle->standardIcon(found.value(), nullptr, this)
                      .pixmap(QSize(size, size), devicePixelRatioF()));
}

void CMessageBox::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->setPixmap(pixmap);
}

void CMessageBox::addButton(QAbstractButton *button, QDialogButtonBox::ButtonRole role)
{
    if (!button)
        return;
    removeButton(button);
    // Enter clicks the default button only, never the one that merely has the focus.
    if (auto *push = qobject_cast<QPushButton *>(button))
        push->setAutoDefault(false);
    m_buttonBox->addButton(button, role);
    m_customButtons.append(button);
}

QPushButton *CMessageBox::addButton(const QString &text, QDialogButtonBox::ButtonRole role)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QStringLiteral("PushButtonMessage"));
    addButton(button, role);
    return button;
}

void CMessageBox::removeButton(QAbstractButton *button)
{
    if (!button)
        return;
    m_customButtons.removeAll(button);
    m_buttonBox->removeButton(button);
    if (m_defaultButton == button)
        setDefaultButton(nullptr);
}

QAbstractButton *CMessageBox::clickedButton() const
{
    return m_clickedButton;
}

void CMessageBox::setDefaultButton(QPushButton *button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

QPushButton *CMessageBox::defaultButton() const
{
    return m_defaultButton;
}

void CMessageBox::reject()
{
    m_panel->hide();
    done(NoButtonResult);
}

void CMessageBox::_q_buttonClicked(QAbstractButton *button)
{
    m_panel->hide();
    m_clickedButton = button;
    const QDialogButtonBox::StandardButton standard = m_buttonBox->standardButton(button);
    done(standard != QDialogButtonBox::NoButton ? int(standard) : int(m_customButtons.indexOf(button)));
}

int CMessageBox::cornerRadius()
{
    return qMax(0, CMainIni::getGuiBoxDialogTitleArcR());
}

void CMessageBox::placeBox()
{
    QWidget *parent = parentWidget();
    // The parent may be a page inside a window: its place on the screen counts.
    const QRect parentRect = parent ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()) : QRect();
    if (coversParent()) {
        setGeometry(parentRect);
        return;
    }
    setGeometry(m_panel->geometry());
    QRect area = parentRect;
    if (!parent) {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->virtualGeometry();
    }
    // Centred, and on the screen: a parent at its edge does not push the buttons off it.
    const QPoint centred(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    const QScreen *on = QGuiApplication::screenAt(area.center());
    move(withinScreen(centred, size(), on ? on : QGuiApplication::primaryScreen()));
}

void CMessageBox::boundText()
{
    const QScreen *shownOn = screen();
    auto *grid = qobject_cast<QGridLayout *>(m_panel->layout());
    if (!shownOn || !grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int beside = margins.left() + margins.right() + m_iconLabel->sizeHint().width()
                       + std::max(0, grid->horizontalSpacing());
    const QRect room = shownOn->availableGeometry().marginsRemoved(
        QMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin));
    const auto textSize = [this] {
        const QSize hint = m_label->sizeHint();
        return QSize(hint.width(), std::max(hint.height(), m_label->heightForWidth(hint.width())));
    };
    m_label->setWidest(room.width() - beside);
    QSize text = textSize();
    m_label->resize(text);
    m_textArea->setFixedSize(text);
    const int over = m_panel->sizeHint().height() - room.height();
    if (over <= 0)
        return;
    // Taller than the room: the text scrolls beside its scroll bar, the buttons stay.
    const int bar = m_textArea->verticalScrollBar()->sizeHint().width();
    m_label->setWidest(room.width() - beside - bar);
    text = textSize();
    m_label->resize(text);
    m_textArea->setFixedSize(text.width() + bar,
                             std::max(m_textArea->height() - over, m_label->fontMetrics().lineSpacing()));
}

bool CMessageBox::coversParent() const
{
    // A parent smaller than the panel (a small dialog) gets a box of the panel's own size,
    // centred on it, so the panel is never cut.
    const QWidget *parent = parentWidget();
    if (!parent || m_centerOnParent)
        return false;
    const QSize panel = m_panel->sizeHint().expandedTo(m_panel->size());
    return parent->width() >= panel.width() + 2 * PanelMargin
           && parent->height() >= panel.height() + 2 * PanelMargin;
}

void CMessageBox::centrePanel()
{
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
}

void CMessageBox::updatePanelMask()
{
    const QSize size = m_panel->size();
    if (size.isEmpty())
        return;
    const qreal radius = cornerRadius();
    QBitmap mask(size);
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.fillPath(path, Qt::color1);
    painter.end();
    m_panel->setMask(mask);
}

bool CMessageBox::handlePanelKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (m_defaultButton && m_defaultButton->isVisible() && m_defaultButton->isEnabled())
            m_defaultButton->click();
        return true;
    }
    return false;
}

bool CMessageBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_panel || !m_panel)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(m_panel);
        painter.setBrush(skinColor(MessageBoxBackRole));
        const int radius = cornerRadius();
        painter.drawRoundedRect(m_panel->rect().adjusted(-1, -1, 1, 1), radius, radius);
        break; // the frame and its children paint as usual
    }
    case QEvent::Resize: updatePanelMask(); break;
    case QEvent::KeyPress:
        // The panel is a window of its own: its keys never reach the dialog.
        if (handlePanelKey(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::Show:
        if (m_defaultButton)
            m_defaultButton->setFocus(Qt::OtherFocusReason);
        break;
    case QEvent::Close:
        // Closing the panel must not leave a modal box without buttons.
        if (isVisible())
            reject();
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void CMessageBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // The dimming is painted over a picture of the covered window: no window opacity,
    // so it looks the same with or without a compositor.
    if (m_covered.isNull()) {
        painter.fillRect(rect(), skinColor(MessageBoxBackRole));
        return;
    }
    painter.drawPixmap(rect(), m_covered);
    QColor dim = skinColor(MessageBoxBackRole);
    dim.setAlphaF(BoxOpacity);
    painter.fillRect(rect(), dim);
}

void CMessageBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    centrePanel();
}

void CMessageBox::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    centrePanel();
}

void CMessageBox::showEvent(QShowEvent *event)
{
    // Buttons are usually added after construction: fit the panel to them, then place.
    boundText();
    m_panel->adjustSize();
    // Placed again: the panel's size decides whether the box covers the parent.
    placeBox();
    m_covered = QPixmap();
    if (QWidget *parent = parentWidget(); coversParent() && parent->isVisible())
        m_covered = parent->grab();
    centrePanel();
    QDialog::showEvent(event);
    m_panel->show();
    m_panel->raise();
    if (m_defaultButton)
        m_defaultButton->setFocus(Qt::OtherFocusReason);
    else if (!m_customButtons.isEmpty())
        m_customButtons.first()->setFocus(Qt::OtherFocusReason);
}

void CMessageBox::hideEvent(QHideEvent *event)
{
    m_panel->hide();
    m_covered = QPixmap();
    QDialog::hideEvent(event);
}
