#ifndef CX11DISPLAY_H
#define CX11DISPLAY_H

class QPoint;
class QWindow;

// What the program asks of and sets on the X display it draws on. Off X11 (Wayland, the
// offscreen platform of the tests) the answers are those of a system that blends windows.
class CX11Display
{
public:
    // True when a compositing manager blends the windows of the screen (some client owns
    // the _NET_WM_CM_S<screen> selection): only then do see-through windows and window
    // opacity show as drawn. Without one, the transparent pixels of a window with an alpha
    // channel reach the screen black, so such windows draw themselves opaque instead.
    static bool compositing();

    // From now on every window of the screen's default visual uses the screen's default
    // colormap rather than one of its own, as Qt gives it. A screen grabber that reads a
    // screen of several colormaps window by window (xwd, as the program's own help tells
    // the operator to use) otherwise shows a window stacked above another of them black,
    // or leaves it out once a compositing manager runs. Call once the application exists.
    static void shareDefaultColormap();

    // From now on a window that takes no focus (Qt::WindowDoesNotAcceptFocus: the toast, the
    // alarm counter) offers the window manager no WM_TAKE_FOCUS either, which Qt lists for
    // every window. jwm activates a new transient of the active window that offers it, even
    // one that refuses the input focus, and then draws the window the operator works in as
    // inactive. Such a window also keeps the opacity it asks for each time it shows: jwm
    // gives every window it takes in the opacity of its inactive windows (half strength in
    // its stock style, under a compositing manager), and one that is never active keeps it.
    // Call once the application exists.
    static void withholdFocusWhereRefused();

    // Where the X server has the top left corner of window on its screen: false off X11 or
    // when the server cannot tell. (Qt's own idea of a window's place can lag behind a
    // window manager's moves.)
    static bool serverPosition(const QWindow *window, QPoint *position);

private:
    CX11Display() = delete;
};

#endif // CX11DISPLAY_H
