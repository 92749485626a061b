/*
 * A narrow strip of checkable rows that shows or hides the PTZ and colour panels shared by the
 * process, placed beside them. When the pointer leaves, a one-second animation runs the fader
 * property from its current value to 0, and every painted colour's alpha is scaled by the fader;
 * when the animation finishes the bar collapses to an arrow and the fader returns to 1. Any mouse
 * movement over the bar cancels the fade and expands it at once. Locking keeps it expanded,
 * because isCollapsed reports false while locked and collapse requests are dropped. An event
 * filter on the shared panels unchecks a row when its panel hides.
 */
#include "liveview/sidebar.h"

#include "liveview/floatingpanel.h"

#include "liveview/ccolorcontrolwidget.h"
#include "liveview/cptzctrlpanel.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace {

// When collapsed, the bar is only wide enough for the arrow. When expanded, this width is also the
// width of each row.
constexpr int kCollapsedWidth = 12;
constexpr int kExpandedWidth = 40;
constexpr int kSideFadeMs = 1000;
// Each 60-pixel row holds a 40-pixel icon band above a 15-pixel caption band, which leaves 5
// pixels of the row empty at the bottom.
constexpr int kIconBand = 40;
constexpr int kTextBand = 15;

// The first side bar built creates these panels and parents them to itself. QPointer turns null if
// that parent is destroyed, so the next side bar built makes new ones.
QPointer<CPtzCtrlPanel> s_ptzPanel;
QPointer<CColorControlWidget> s_colorPanel;

} // namespace

SideBar::SideBar(QWidget *parent)
    : QFrame(parent)
    , m_animation(new QPropertyAnimation(this, "fader", this))
{
    m_animation->setDuration(kSideFadeMs);
    // The start value is set when a fade begins, so a fade always ends at 0. The finish handler
    // then collapses the bar.
    m_animation->setEndValue(0.0f);
    connect(m_animation, &QPropertyAnimation::finished, this, qOverload<>(&SideBar::onAnimationFinished));
    resize(sizeHint());
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setWindowOpacity(0.9);
    if (!s_ptzPanel) {
        s_ptzPanel = new CPtzCtrlPanel(this);
        s_ptzPanel->hide();
    }
    if (!s_colorPanel) {
        s_colorPanel = new CColorControlWidget(this);
        s_colorPanel->hide();
    }
    // Every side bar watches the shared panels, so a panel hiding unchecks the matching row in
    // each bar that has at least two rows.
    s_ptzPanel->installEventFilter(this);
    s_colorPanel->installEventFilter(this);
    // The PTZ row must come first and the colour row second, because eventFilter unchecks rows by
    // these positions. Toggling a row, by a click or by setChecked, shows or hides its panel.
    QAction *ptz = addAction(tr("PTZ"), QIcon());
    QAction *colour = addAction(tr("VideoColor"), QIcon());
    connect(ptz, &QAction::toggled, this, &SideBar::onPTZContral);
    connect(colour, &QAction::toggled, this, &SideBar::onColorContral);
}

CPtzCtrlPanel *SideBar::sharedPtzPanel()
{
    return s_ptzPanel;
}

CColorControlWidget *SideBar::sharedColorPanel()
{
    return s_colorPanel;
}

QAction *SideBar::addAction(const QString &text, const QIcon &icon)
{
    auto *action = new QAction(icon, text, this);
    addAction(action);
    return action;
}

void SideBar::addAction(QAction *action)
{
    action->setCheckable(true);
    m_actions.append(action);
    update();
}

void SideBar::setAnchor(QWidget *anchor)
{
    raise();
    if (anchor != m_anchor)
        m_anchor = anchor;
}

void SideBar::setCollapsed(bool collapsed, bool animate)
{
    // While the bar is locked, collapse requests are dropped; expand requests still go through.
    if (m_locked && collapsed)
        return;
    // Without animation the change happens at once and any running fade is cancelled. With
    // animation only collapsing is handled: the fade starts from the current fader, so an
    // interrupted fade carries on from where it stopped. An animated expand does nothing.
    if (!animate) {
        m_animation->stop();
        m_fader = 1.0f;
        m_collapsed = collapsed;
        resize(sizeHint());
        place();
        update();
    } else if (collapsed) {
        m_animation->setStartValue(m_fader);
        m_animation->start();
    }
}

void SideBar::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    show();
}

void SideBar::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    update();
}

void SideBar::setFader(float value)
{
    m_fader = value;
    update();
}

QSize SideBar::sizeHint() const
{
    // Rows stack without gaps. With 2 rows the bar is 120 high and 40 wide when expanded.
    // Collapsed it is 12 wide, and against a 100-pixel anchor it is cut to 12 by 100.
    const int height = static_cast<int>(m_actions.size()) * kRowHeight;
    if (isCollapsed())
        return QSize(kCollapsedWidth, m_anchor ? qMin(height, m_anchor->height()) : height);
    return QSize(kExpandedWidth, height);
}

void SideBar::onPTZContral(bool on)
{
    if (!s_ptzPanel)
        return;
    if (on) {
        // The panel opens to the left of the bar, with its top-right corner at the bar's top-left
        // corner in global coordinates.
        const QPoint at = mapToGlobal(QPoint(0, 0));
        s_ptzPanel->move(at.x() - s_ptzPanel->width(), at.y());
        s_ptzPanel->show();
    } else {
        s_ptzPanel->hide();
    }
}

void SideBar::onColorContral(bool on)
{
    if (!s_colorPanel)
        return;
    if (on) {
        const QPoint at = mapToGlobal(QPoint(0, 0));
        // The colour panel sits one row lower than the PTZ panel, level with its own row when the
        // rows start at the bar's top.
        s_colorPanel->move(at.x() - s_colorPanel->width(), at.y() + kRowHeight);
        s_colorPanel->show();
    } else {
        s_colorPanel->hide();
    }
}

// This ends a fade: the collapsed state takes effect, and the fader goes back to 1 so the next
// expansion paints fully opaque.
void SideBar::onAnimationFinished(bool collapse)
{
    m_collapsed = collapse;
    m_fader = 1.0f;
    resize(sizeHint());
    place();
    update();
}

void SideBar::onAnimationFinished()
{
    onAnimationFinished(true);
}

QRect SideBar::rowRect(int row) const
{
    const int total = static_cast<int>(m_actions.size()) * kRowHeight;
    // The rows are centred vertically. For a bar 200 high with 2 rows (120 pixels), top is 40, so
    // row 1 covers y 100 to 159.
    const int top = (height() - total) / 2;
    return QRect(0, top + row * kRowHeight, width(), kRowHeight);
}

QAction *SideBar::actionAt(const QPoint &pos) const
{
    for (int i = 0; i < m_actions.size(); ++i)
        if (rowRect(i).contains(pos))
            return m_actions.at(i);
    return nullptr;
}

void SideBar::paintEvent(QPaintEvent *)
{
    if (!m_shown)
        return;
    QPainter p(this);
    // At full fader the alpha is 200, falling to 0 as the fade runs. The collapsed arrow ignores
    // it.
    const int alpha = static_cast<int>(m_fader * 200);
    if (isCollapsed()) {
        p.drawPixmap(1, height() / 2, QPixmap(QStringLiteral(":/resources/images/arrow_left.png")));
        return;
    }
    QFont font = p.font();
    font.setFamily(QStringLiteral("Helvetica Neue"));
    p.setFont(font);
    const QColor back(125, 125, 125, alpha);
    p.fillRect(rect(), back);
    p.setPen(back);
    p.drawLine(width() - 1, 0, width() - 1, height());
    for (int i = 0; i < m_actions.size(); ++i) {
        QAction *a = m_actions.at(i);
        const QRect r = rowRect(i);
        if (a->isChecked()) {
            p.fillRect(r, QColor(19, 19, 19, alpha));
            p.setPen(QColor(9, 9, 9, alpha));
            p.drawLine(r.topLeft(), r.topRight());
        } else {
            p.setPen(QColor(15, 15, 15, alpha));
            p.drawLine(r.topLeft(), r.topRight());
            p.setPen(QColor(55, 55, 55, alpha));
            p.drawLine(r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
        }
        if (i == m_actions.size() - 1) {
            p.setPen(QColor(15, 15, 15, alpha));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.setPen(QColor(55, 55, 55, alpha));
            p.drawLine(r.bottomLeft() + QPoint(0, 1), r.bottomRight() + QPoint(0, 1));
        }
        a->icon().paint(&p, QRect(r.left(), r.top(), r.width(), kIconBand));
        p.setPen(a->isChecked() ? QColor(255, 255, 255, alpha) : QColor(217, 217, 217, alpha));
        p.drawText(QRect(r.left(), r.top() + kIconBand, r.width(), kTextBand), Qt::AlignCenter, a->text());
    }
}

void SideBar::mousePressEvent(QMouseEvent *event)
{
    // A row toggles on press, not on release. The release reports itemClicked for whichever row is
    // under the pointer at that moment, which may be a different row.
    m_pressed = actionAt(event->position().toPoint());
    if (m_pressed) {
        m_pressed->toggle();
        emit itemPressed(m_pressed);
        update();
    }
}

void SideBar::mouseReleaseEvent(QMouseEvent *event)
{
    QAction *action = actionAt(event->position().toPoint());
    if (action)
        emit itemClicked(action);
    m_pressed = nullptr;
}

bool SideBar::event(QEvent *event)
{
    switch (event->type()) {
    // Mouse tracking makes every movement over the bar arrive here, even with no button held. Each
    // movement cancels a fade, restores full alpha and expands a collapsed bar.
    case QEvent::MouseMove:
        m_animation->stop();
        m_fader = 1.0f;
        if (m_collapsed) {
            m_collapsed = false;
            resize(sizeHint());
            place();
        }
        update();
        break;
    case QEvent::Enter:
        m_shown = true;
        update();
        break;
    case QEvent::Leave: {
        // Leaving starts the fade-collapse unless the bar is locked. Leaving past the right edge
        // also clears m_shown, after which paintEvent draws nothing until the pointer enters
        // again.
        if (!m_locked)
            setCollapsed(true, true);
        const QPoint cursor = mapFromGlobal(QCursor::pos());
        if (cursor.x() >= width())
            m_shown = false;
        break;
    }
    default: break;
    }
    return QFrame::event(event);
}

bool SideBar::eventFilter(QObject *watched, QEvent *event)
{
    // This fires whenever a panel hides, for any reason, so the row's check mark follows the
    // panel. The toggled signal this causes hides the already hidden panel once more.
    if (event->type() == QEvent::Hide && m_actions.size() >= 2) {
        if (watched == s_ptzPanel)
            m_actions.at(0)->setChecked(false);
        else if (watched == s_colorPanel)
            m_actions.at(1)->setChecked(false);
    }
    return QFrame::eventFilter(watched, event);
}

void SideBar::place()
{
    placeAtAnchorEdge(this, m_anchor);
}
