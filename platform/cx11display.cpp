#include "cx11display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPoint>
#include <QPointer>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The application's X connection; null off X11.
xcb_connection_t *x11Connection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The screen number the connection was opened on, as Qt opens it (from DISPLAY).
int screenNumber()
{
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(qgetenv("DISPLAY").constData(), &host, &display, &screen))
        return 0;
    std::free(host);
    return screen;
}

xcb_atom_t atomNamed(xcb_connection_t *c, const QByteArray &name, bool onlyIfExists)
{
    const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists ? 1 : 0, uint16_t(name.size()), name.constData()), nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Runs setUp on each native window as soon as it exists, before it is mapped (or, for
// QEvent::Expose, each time the X server shows it).
class WindowSetUpFilter : public QObject
{
public:
    using SetUp = void (*)(QWindow *);

    WindowSetUpFilter(SetUp setUp, QEvent::Type on, QObject *parent)
        : QObject(parent)
        , m_setUp(setUp)
        , m_on(on)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != m_on || !watched->isWindowType())
            return false;
        if (m_on != QEvent::PlatformSurface
            || static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated)
            m_setUp(static_cast<QWindow *>(watched));
        return false;
    }

    // One filter of a kind an application; a later application gets its own.
    static void install(QPointer<QObject> &filter, SetUp setUp, QEvent::Type on = QEvent::PlatformSurface)
    {
        if (filter || !x11Connection())
            return;
        filter = new WindowSetUpFilter(setUp, on, qGuiApp);
        qGuiApp->installEventFilter(filter);
        for (QWindow *window : QGuiApplication::allWindows()) {
            if (window->handle())
                setUp(window);
        }
    }

private:
    SetUp m_setUp;
    QEvent::Type m_on;
};

// Gives a window of a screen's default visual that screen's default colormap.
void shareColormap(QWindow *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window->winId())
        return;
    const auto id = xcb_window_t(window->winId());
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    if (!attributes)
        return;
    // Visual ids are unique across the screens of a display.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        if (it.data->root_visual != attributes->visual)
            continue;
        if (attributes->colormap != it.data->default_colormap) {
            const uint32_t colormap = it.data->default_colormap;
            xcb_change_window_attributes(c, id, XCB_CW_COLORMAP, &colormap);
            xcb_flush(c);
        }
        return;
    }
}

// Leaves WM_TAKE_FOCUS out of the protocols of a window that takes no focus.
void withholdFocus(QWindow *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window->winId() || !(window->flags() & Qt::WindowDoesNotAcceptFocus))
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t protocols = atomNamed(c, "WM_PROTOCOLS", false);
    const xcb_atom_t takeFocus = atomNamed(c, "WM_TAKE_FOCUS", false);
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, protocols, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return;
    const auto *listed = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    std::vector<xcb_atom_t> kept;
    for (int i = 0; i < count; ++i) {
        if (listed[i] != takeFocus)
            kept.push_back(listed[i]);
    }
    if (int(kept.size()) == count)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32, uint32_t(kept.size()),
                        kept.data());
    xcb_flush(c);
}

// Writes out the opacity a window that takes no focus asks for, full opacity too (where Qt
// leaves the property unset). jwm gives a window it takes in the opacity of its inactive
// windows (half in its stock style) and follows the window's own only when the window sets
// it afterwards; a window that never becomes the active one would keep that.
void claimOpacity(QWindow *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window->handle() || !window->isExposed() || !(window->flags() & Qt::WindowDoesNotAcceptFocus))
        return;
    const auto value = uint32_t(qRound64(qBound(0.0, window->opacity(), 1.0) * 0xffffffffu));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atomNamed(c, "_NET_WM_WINDOW_OPACITY", false), XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(c);
}

} // namespace

bool CX11Display::compositing()
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return true;
    // The atom does not exist before a manager has ever claimed the selection.
    const xcb_atom_t atom = atomNamed(c, "_NET_WM_CM_S" + QByteArray::number(screenNumber()), true);
    if (atom == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

bool CX11Display::serverPosition(const QWindow *window, QPoint *position)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window || !window->handle())
        return false;
    const auto id = xcb_window_t(window->winId());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometry)
        return false;
    const Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, geometry->root, 0, 0), nullptr));
    if (!origin)
        return false;
    *position = QPoint(origin->dst_x, origin->dst_y);
    return true;
}

void CX11Display::shareDefaultColormap()
{
    static QPointer<QObject> filter;
    WindowSetUpFilter::install(filter, shareColormap);
}

void CX11Display::withholdFocusWhereRefused()
{
    static QPointer<QObject> filter;
    WindowSetUpFilter::install(filter, withholdFocus);
    static QPointer<QObject> shown;
    WindowSetUpFilter::install(shown, claimOpacity, QEvent::Expose);
}
