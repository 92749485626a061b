/*
 * Draws bound play-window widgets in the GUI thread: an event filter paints each window's cached
 * picture, its overlay and its page callback. bind and unbind keep m_widgets (window to widget)
 * and m_windowOf (widget to window) in step. They also mirror the binding into the library's
 * window table under the library mutex. Paint state is read under that mutex, but drawing and the
 * callback run after it is released. customEvent answers kUpdateEvent by taking the windows the
 * media queued and updating their widgets.
 */
#include "cpyxrenderer.h"

#include "cpyxlibrary.h"
#include "cpyxmedia.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPaintEvent>

// Registered once during static initialisation, giving an event type id that no other registration
// uses.
const QEvent::Type CPyxRenderer::kUpdateEvent = QEvent::Type(QEvent::registerEventType());

namespace {

CPyxLibrary &rendererLib()
{
    return CPyxLibrary::instance();
}

} // namespace

// The QPointer turns null when the renderer is destroyed, so a later call makes and registers a
// new one; the application object is its parent and deletes it.
CPyxRenderer *CPyxRenderer::instance()
{
    static QPointer<CPyxRenderer> renderer;
    if (!renderer) {
        renderer = new CPyxRenderer(QCoreApplication::instance());
        PyxGuard g(rendererLib().mutex());
        rendererLib().media().setRenderer(renderer);
    }
    return renderer;
}

CPyxRenderer::CPyxRenderer(QObject *parent)
    : QObject(parent)
{
}

CPyxRenderer::~CPyxRenderer()
{
    PyxGuard g(rendererLib().mutex());
    rendererLib().media().setRenderer(nullptr);
}

// A widget serves one window only: moving it to another window unbinds its old one. A widget that
// held this window before loses the filter and repaints itself, and the reset cache forces the
// next paint to rebuild the picture.
void CPyxRenderer::bind(int wnd, QWidget *widget, void *nativeWindow, bool playbackGrid)
{
    const int old = m_windowOf.value(widget, -1);
    if (old >= 0 && old != wnd)
        unbind(old);
    QWidget *previous = m_widgets[size_t(wnd)];
    if (previous && previous != widget) {
        m_windowOf.remove(previous);
        previous->removeEventFilter(this);
        previous->update();
    }
    m_widgets[size_t(wnd)] = widget;
    m_windowOf.insert(widget, wnd);
    m_caches[size_t(wnd)] = Cache();
    widget->installEventFilter(this);
    // UniqueConnection keeps a rebind of the same widget from adding a second destroyed
    // connection.
    connect(widget, &QObject::destroyed, this, &CPyxRenderer::widgetDestroyed, Qt::UniqueConnection);
    {
        PyxGuard g(rendererLib().mutex());
        CPyxWindows::Window &w = rendererLib().windows().window(wnd);
        w.registered = true;
        w.bound = true;
        w.visible = widget->isVisible();
        w.playbackGrid = playbackGrid;
        w.nativeWindow = nativeWindow;
    }
    widget->update();
}

void CPyxRenderer::unbind(int wnd)
{
    m_widgets[size_t(wnd)] = nullptr;
    m_caches[size_t(wnd)] = Cache();
    PyxGuard g(rendererLib().mutex());
    CPyxWindows::Window &w = rendererLib().windows().window(wnd);
    w.registered = false;
    w.bound = false;
    w.visible = false;
}

void CPyxRenderer::widgetDestroyed(QObject *object)
{
    const int wnd = m_windowOf.value(object, -1);
    if (wnd < 0)
        return;
    m_windowOf.remove(object);
    unbind(wnd);
}

// Show and Hide only update visibility and pass the event on. A paint is consumed only when the
// library is ready and the media has state for the window; otherwise the widget paints itself.
bool CPyxRenderer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Paint && type != QEvent::Show && type != QEvent::Hide)
        return false;
    const int wnd = m_windowOf.value(watched, -1);
    if (wnd < 0)
        return false;
    QWidget *widget = m_widgets[size_t(wnd)];
    if (widget != watched)
        return false;
    if (type != QEvent::Paint) {
        PyxGuard g(rendererLib().mutex());
        rendererLib().windows().window(wnd).visible = type == QEvent::Show;
        if (type == QEvent::Show)
            rendererLib().media().ensureTicking();
        return false;
    }
    PyxPaintState state;
    {
        PyxGuard g(rendererLib().mutex());
        if (!rendererLib().isReady() || !rendererLib().media().paintState(wnd, &state))
            return false;
    }
    paint(wnd, widget, state);
    return true;
}

void CPyxRenderer::paint(int wnd, QWidget *widget, const PyxPaintState &s)
{
    QPainter p(widget);
    const QSize size = widget->size();
    Cache &c = m_caches[size_t(wnd)];
    if (s.lost) {
        CPyxPicture::drawLost(p, size);
    } else {
        const bool sameColour = std::equal(std::begin(c.colour), std::end(c.colour), std::begin(s.colour));
        // The pixmap is rebuilt only when size, base key, part, view or colour differ from the
        // last paint; an overlay change alone reuses it.
        if (c.pixmap.isNull() || c.size != size || c.baseKey != s.baseKey || c.part != s.part
            || !(c.view == s.view) || !sameColour) {
            QImage image = CPyxPicture::viewImage(s.base, s.part, size, s.view);
            CPyxPicture::applyColour(image, s.colour);
            c.pixmap = QPixmap::fromImage(image);
            c.size = size;
            c.baseKey = s.baseKey;
            c.part = s.part;
            c.view = s.view;
            std::copy(std::begin(s.colour), std::end(s.colour), std::begin(c.colour));
        }
        p.drawPixmap(0, 0, c.pixmap);
        CPyxPicture::drawOverlay(p, size, s.overlay, &c.texts);
    }
    int calls = 0;
    if (s.callback && s.live) {
        // The callback gets a painter reset to the default pen and brush and the widget's font,
        // clipped to the widget, and restore undoes whatever it changes.
        p.save();
        p.setPen(QPen());
        p.setBrush(QBrush());
        p.setFont(widget->font());
        p.setBackgroundMode(Qt::TransparentMode);
        p.setClipRect(widget->rect());
        s.callback(wnd, &p, s.nativeWindow, s.width, s.height, s.fps, s.kbps, s.user);
        p.restore();
        calls = 1;
    }
    // Counters are bumped after the callback, so the library mutex is never held while the
    // callback runs.
    PyxGuard g(rendererLib().mutex());
    CPyxWindows::Window &w = rendererLib().windows().window(wnd);
    ++w.framesPainted;
    w.callbackCalls += calls;
}

void CPyxRenderer::customEvent(QEvent *event)
{
    if (event->type() != kUpdateEvent)
        return;
    QList<int> windows;
    {
        PyxGuard g(rendererLib().mutex());
        // The list is taken under the mutex and the updates are issued after it is released;
        // windows whose widget is gone are skipped.
        windows = rendererLib().media().takeUpdates();
    }
    for (int wnd : windows)
        if (QWidget *widget = m_widgets[size_t(wnd)])
            widget->update();
}
