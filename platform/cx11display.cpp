#include "cx11display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>

#include <cstdlib>
#include <memory>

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

// Gives each window of a screen's default visual that screen's default colormap as soon
// as the window exists, before it is mapped.
class DefaultColormapFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType()
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated)
            shareColormap(static_cast<QWindow *>(watched)->winId());
        return false;
    }

    static void shareColormap(WId window)
    {
        xcb_connection_t *c = x11Connection();
        if (!c || !window)
            return;
        const auto id = xcb_window_t(window);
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
};

} // namespace

bool CX11Display::compositing()
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return true;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber());
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr));
    // The atom does not exist before a manager has ever claimed the selection.
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void CX11Display::shareDefaultColormap()
{
    // One filter an application; a later application gets its own.
    static QPointer<QObject> filter;
    if (filter || !x11Connection())
        return;
    filter = new DefaultColormapFilter(qGuiApp);
    qGuiApp->installEventFilter(filter);
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (window->handle())
            DefaultColormapFilter::shareColormap(window->winId());
    }
}
