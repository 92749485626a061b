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
    if (QWindow *handle = window->windowHandle(); handle && handle->transientParent() != ownerWindow)
        handle->setTransientParent(ownerWindow);
}
