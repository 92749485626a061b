#include "widgets/ownedwindow.h"

#include <QWidget>
#include <QWindow>

void keepAboveOwner(QWidget *window, QWidget *owner)
{
    QWindow *ownerWindow = nullptr;
    if (owner) {
        owner = owner->window();
        if (owner == window)
            return;
        (void)owner->winId();
        ownerWindow = owner->windowHandle();
    }
    (void)window->winId();
    QWindow *handle = window->windowHandle();
    if (!handle || handle->transientParent() == ownerWindow)
        return;
    handle->setTransientParent(ownerWindow);
    // Qt hands the transient parent to the window system only as the window is mapped.
    if (window->isVisible()) {
        window->hide();
        window->show();
    }
}
