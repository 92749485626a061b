#include "widgets/fancymessagebox.h"

#include "core/linebreaks.h"
#include "core/skin.h"
#include "platform/cplatforminfo.h"
#include "platform/cx11display.h"
#include "widgets/ownedwindow.h"
#include "widgets/screenplace.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextEdit>
#include <QPointer>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

std::atomic<FancyMessageBox *> s_instance{nullptr};

constexpr int ToastHeight = 50;
constexpr int TextPadding = 20;
constexpr int FadeDuration = 3000;
constexpr int BasePointSize = 10;
constexpr int ReferenceCaptionHeight = 22;
// Rows tried when the middle of a window holds an input.
constexpr int PlaceStep = 5;
// Room kept between a toast as wide as its screen and the screen's edges.
constexpr int ScreenMargin = 10;
// The most of a text the toast breaks into lines; more than a screen holds.
constexpr qsizetype MostShownCharacters = 20000;

constexpr SkinColorRole TextColorRole = 35; // "#FancyMessageBoxTitleTextColor"
constexpr SkinColorRole BackBeginRole = 36; // "#FancyMessageBoxTitleBackBegin"
constexpr SkinColorRole BackEndRole = 37;   // "#FancyMessageBoxTitleBackEnd"

// The window each toast was last shown over and the watch on its end (GUI thread only).
struct OwnerWatch
{
    QPointer<QWidget> window;
    QMetaObject::Connection ended;
};

QHash<const FancyMessageBox *, OwnerWatch> &ownerWatches()
{
    static QHash<const FancyMessageBox *, OwnerWatch> watches;
    return watches;
}

void releaseOwner(FancyMessageBox *toast)
{
    const OwnerWatch watch = ownerWatches().take(toast);
    QObject::disconnect(watch.ended);
    if (watch.window)
        watch.window->removeEventFilter(toast);
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool widgetsAvailable()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

QFont toastFont(int pointSize)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSize(pointSize);
    return font;
}

// The screen a toast over area goes on: the one holding its middle, else the primary one.
const QScreen *screenOf(const QRect &area)
{
    const QScreen *screen = area.isValid() ? QGuiApplication::screenAt(area.center()) : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// A window a toast can concern: a main window or a dialog, not a tool window such as the
// alarm counter or the toast itself.
bool isOwnWindow(const QWidget *window)
{
    const Qt::WindowType type = window ? window->windowType() : Qt::Widget;
    return (type == Qt::Window || type == Qt::Dialog) && !qobject_cast<const FancyMessageBox *>(window);
}

// The program's largest window shown other than except (its main window), or the one shown
// over opener when there is one.
QWidget *largestWindow(const QWidget *except, const QWindow *opener = nullptr)
{
    QWidget *largest = nullptr;
    qint64 largestArea = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == except || !top->isVisible() || !isOwnWindow(top))
            continue;
        if (opener && top->windowHandle() == opener)
            return top;
        const qint64 area = qint64(top->width()) * top->height();
        if (area > largestArea) {
            largest = top;
            largestArea = area;
        }
    }
    return largest;
}

// Runs function on the GUI thread once its event loop gets to it.
template <typename Function>
void runOnGuiThread(Function function)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(function), Qt::QueuedConnection);
}

} // namespace

FancyMessageBox::FancyMessageBox(QWidget *parent)
    : QLabel(parent)
{
    setupWindow();
}

FancyMessageBox::FancyMessageBox(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setupWindow();
}

FancyMessageBox::~FancyMessageBox()
{
    releaseOwner(this);
    FancyMessageBox *self = this;
    s_instance.compare_exchange_strong(self, nullptr);
}

void FancyMessageBox::setupWindow()
{
    // Never the target of a click or a key: they reach the window below, and showing the
    // toast does not take the focus from the field being edited.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(ToastHeight);
    // A name or a reason with markup in it reads as written.
    setTextFormat(Qt::PlainText);

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(m_opacityEffect);

    m_fadeAnimation = new QPropertyAnimation(this, "opacity", this);
    m_fadeAnimation->setDuration(FadeDuration);
    m_fadeAnimation->setStartValue(0.0);
    m_fadeAnimation->setKeyValueAt(0.4, 1.0);
    m_fadeAnimation->setKeyValueAt(0.9, 1.0);
    m_fadeAnimation->setEndValue(0.0);
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this, &QWidget::hide);

    connect(this, &FancyMessageBox::signal_message, this, &FancyMessageBox::slot_message);
}

FancyMessageBox *FancyMessageBox::Instance()
{
    FancyMessageBox *toast = s_instance.load();
    if (toast || !widgetsAvailable())
        return toast;
    if (!onGuiThread()) {
        // A widget must never be built here; the GUI thread builds it.
        runOnGuiThread([] { Instance(); });
        return nullptr;
    }
    toast = new FancyMessageBox();
    s_instance.store(toast);
    return toast;
}

void FancyMessageBox::UnInstance()
{
    FancyMessageBox *toast = s_instance.exchange(nullptr);
    if (!toast)
        return;
    if (onGuiThread())
        delete toast;
    else
        toast->deleteLater();
}

void FancyMessageBox::showMessage(const QString &text)
{
    FancyMessageBox *toast = s_instance.load();
    if (!toast && !onGuiThread()) {
        // First request of the run from a worker: create and show on the GUI thread.
        runOnGuiThread([text] {
            if (FancyMessageBox *created = Instance())
                created->slot_message(text);
        });
        return;
    }
    if (!toast)
        toast = Instance();
    if (!toast)
        return;
    if (QThread::currentThread() != toast->thread()) {
        emit toast->signal_message(text);
        return;
    }
    toast->showText(text, BasePointSize);
}

QWidget *FancyMessageBox::windowAfter(const QWidget *closing)
{
    if (!closing)
        return nullptr;
    const QWidget *dialog = closing->window();
    if (QWidget *parent = dialog->parentWidget())
        return parent->window();
    // A dialog made without a parent: the window it was opened over, when the system
    // knows it, else the program's largest window shown (its main window).
    return largestWindow(dialog,
                         dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr);
}

bool FancyMessageBox::eventFilter(QObject *watched, QEvent *event)
{
    // Another window of the program opens while the toast shows (the application's events
    // are watched only then): the toast moves out of its way, also once the window manager
    // has framed or moved it (its frame is known when it is drawn, not when it shows).
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Paint || type == QEvent::Move) && isVisible()
        && watched->isWidgetType() && watched != m_owner) {
        const auto *shown = static_cast<const QWidget *>(watched);
        if (type == QEvent::Show && shown->isWindow() && isOwnWindow(shown)
            && !m_shownMeanwhile.contains(shown))
            m_shownMeanwhile.append(shown);
        if (m_shownMeanwhile.contains(shown))
            moveClearOf(shown);
    }
    // A dialog the toast lies over closes: the toast goes on over the window that stays.
    if (event->type() == QEvent::Hide && !event->spontaneous() && isVisible()) {
        const OwnerWatch watch = ownerWatches().value(this);
        if (watch.window == watched && watch.window->windowType() == Qt::Dialog)
            if (QWidget *stays = windowAfter(watch.window); stays && stays->isVisible()) {
                placeOver(stays);
                keepAboveOwner(this, m_owner);
            }
    }
    return QLabel::eventFilter(watched, event);
}

void FancyMessageBox::slot_message(const QString &text)
{
    showText(text, scaledPointSize());
}

qreal FancyMessageBox::opacity() const
{
    return m_opacityEffect->opacity();
}

void FancyMessageBox::setOpacity(qreal opacity)
{
    m_opacityEffect->setOpacity(testAttribute(Qt::WA_TranslucentBackground) ? opacity : 1.0);
}

void FancyMessageBox::followCompositing()
{
    // Fading needs a compositing manager to blend the toast with what lies below: without
    // one, the see-through pixels reach the screen black, so the toast shows opaque.
    const bool blend = CX11Display::compositing();
    if (blend == testAttribute(Qt::WA_TranslucentBackground))
        return;
    // The window's visual follows the attribute only when the window is made.
    if (testAttribute(Qt::WA_WState_Created)) {
        hide();
        destroy();
    }
    setAttribute(Qt::WA_TranslucentBackground, blend);
}

int FancyMessageBox::scaledPointSize()
{
    const int captionHeight = CPlatformInfo::captionHeight();
    if (captionHeight <= 0)
        return BasePointSize;
    return qMax(1, BasePointSize * ReferenceCaptionHeight / captionHeight);
}

void FancyMessageBox::showText(const QString &text, int pointSize)
{
    setText(text);
    QWidget *window = raisingWindow();
    // Every line whole (a failed save names each file on a line of its own), and a line
    // wider than the screen the toast shows on broken into lines that fit it.
    const QFont font = toastFont(pointSize);
    const QFontMetrics metrics(font);
    const QScreen *screen = screenOf(window ? window->frameGeometry() : QRect());
    const int widest = screen ? screen->availableGeometry().width() - 2 * ScreenMargin - TextPadding
                              : std::numeric_limits<int>::max();
    m_lines =
        LineBreaks::lines(LineBreaks::cut(text, MostShownCharacters), QFontMetricsF(font), qMax(1, widest));
    // As tall as the lines are drawn (a line of another script's font may be taller), and
    // no taller than the screen: the lines that fit it, the last of them ending in "…".
    const auto drawnHeight = [&metrics](const QStringList &lines) {
        return metrics.boundingRect(QRect(), 0, lines.join(QLatin1Char('\n'))).height();
    };
    const int room = screen ? screen->availableGeometry().height() - 2 * ScreenMargin - TextPadding
                            : std::numeric_limits<int>::max();
    if (const int drawn = drawnHeight(m_lines); drawn > room) {
        m_lines.resize(qMax<qsizetype>(1, qsizetype(room) * m_lines.size() / drawn));
        while (m_lines.size() > 1 && drawnHeight(m_lines) > room)
            m_lines.removeLast();
        m_lines.last() = metrics.elidedText(m_lines.last() + QChar(0x2026), Qt::ElideRight, qMax(1, widest));
    }
    int textWidth = 0;
    for (const QString &line : std::as_const(m_lines))
        textWidth = qMax(textWidth, metrics.horizontalAdvance(line));
    setFixedHeight(qMax(ToastHeight, drawnHeight(m_lines) + TextPadding));
    resize(textWidth + TextPadding, height());
    placeOver(window);
    startFade();
    if (isVisible())
        emit shown(text);
}

QWidget *FancyMessageBox::raisingWindow() const
{
    // The window that raised the message; a tool window that has the focus (none should)
    // concerns no message: then the program's largest window, else none (the screen).
    QWidget *window = QApplication::activeModalWidget();
    if (!isOwnWindow(window))
        window = QApplication::activeWindow();
    if (!isOwnWindow(window))
        window = largestWindow(this);
    return window;
}

void FancyMessageBox::placeOver(QWidget *window)
{
    QRect area;
    // A toast never outlives the window it is shown over: that window's end ends the fade.
    // A dialog's close before its end hands the toast on (eventFilter).
    releaseOwner(this);
    m_owner = nullptr;
    if (window && window != this && window->isVisible()) {
        m_owner = window;
        area = window->frameGeometry();
        window->installEventFilter(this);
        ownerWatches().insert(this, {window, connect(window, &QObject::destroyed, this, [this] {
                                         ownerWatches().remove(this);
                                         vanish();
                                     })});
    } else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isValid())
        return;
    const QList<QRect> inputs = window && window != this ? inputRects(window) : QList<QRect>();
    move(freePlace(area, size(), inputs));
}

void FancyMessageBox::moveClearOf(const QWidget *window)
{
    const QRect blocked = window->frameGeometry();
    if (!geometry().intersects(blocked))
        return;
    QRect area;
    QList<QRect> inputs{blocked};
    if (m_owner) {
        area = m_owner->frameGeometry();
        inputs += inputRects(m_owner);
    } else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QRect place(freePlace(area, size(), inputs), size());
    if (place.intersects(blocked))
        vanish();
    else
        move(place.topLeft());
}

void FancyMessageBox::vanish()
{
    m_fadeAnimation->stop();
    m_opacityEffect->setOpacity(0.0);
    hide();
}

QList<QRect> FancyMessageBox::inputRects(const QWidget *window)
{
    QList<QRect> rects;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (isInput(w) && w->isVisible() && w->isEnabled() && w->window() == window)
            rects << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return rects;
}

bool FancyMessageBox::isInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget);
}

QPoint FancyMessageBox::freePlace(const QRect &area, const QSize &size, const QList<QRect> &inputs)
{
    // Over the part of the window its screen shows (the screen, where it shows none): the
    // rows tried are those the toast is seen at, also for a window past an edge.
    const QScreen *screen = screenOf(area);
    const QRect screenArea = screen ? screen->availableGeometry() : QRect();
    const QRect shown = !screenArea.isValid()         ? area
                        : area.intersects(screenArea) ? area.intersected(screenArea)
                                                      : screenArea;
    const int middle = shown.x() + (shown.width() - size.width()) / 2;
    // On the screen also where the toast is wider than what the screen shows of the window
    // (the inputs are looked at where it will lie).
    const int x = withinArea(QPoint(middle, shown.y()), size, screenArea).x();
    const int centreY = shown.y() + (shown.height() - size.height()) / 2;
    auto isFree = [&](int y) {
        const QRect r(QPoint(x, y), size);
        return std::none_of(inputs.cbegin(), inputs.cend(),
                            [&r](const QRect &input) { return input.intersects(r); });
    };
    // The middle of the window, else the free row nearest to it.
    for (int offset = 0; offset <= shown.height() / 2; offset += PlaceStep) {
        for (const int y : {centreY + offset, centreY - offset}) {
            if (y >= shown.top() && y + size.height() - 1 <= shown.bottom() && isFree(y))
                return QPoint(x, y);
        }
    }
    // No free row inside: just below the window, else just above it, on its screen.
    for (const int y : {area.bottom() + 1, area.top() - size.height()}) {
        if (screenArea.contains(QRect(QPoint(x, y), size)))
            return QPoint(x, y);
    }
    // Nowhere else (a tall toast over a window the screen shows a strip of): the middle,
    // moved onto the screen.
    return withinArea(QPoint(x, centreY), size, screenArea);
}

void FancyMessageBox::startFade()
{
    if (m_fadeAnimation->state() == QAbstractAnimation::Running)
        m_fadeAnimation->stop();
    m_shownMeanwhile.clear();
    followCompositing();
    // Above the window it is shown over also where a window manager raises that one as a
    // full-screen window.
    keepAboveOwner(this, m_owner);
    show();
    setOpacity(0.0);
    m_fadeAnimation->start();
}

void FancyMessageBox::showEvent(QShowEvent *event)
{
    // The program's windows are watched while the toast shows (eventFilter).
    qApp->installEventFilter(this);
    QLabel::showEvent(event);
}

void FancyMessageBox::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
}

void FancyMessageBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(skinColor(TextColorRole));
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, skinColor(BackBeginRole));
    gradient.setColorAt(1, skinColor(BackEndRole));
    painter.setBrush(gradient);
    painter.drawRect(0, 0, width() - 1, height() - 1);

    painter.setFont(toastFont(scaledPointSize()));
    painter.setPen(skinColor(TextColorRole));
    painter.drawText(rect(), Qt::AlignCenter, m_lines.join(QLatin1Char('\n')));
}
