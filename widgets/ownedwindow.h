#ifndef OWNEDWINDOW_H
#define OWNEDWINDOW_H

class QWidget;

// Makes the window a window of owner's own (its transient), so that window managers keep it
// above the owner, also when the owner fills the screen and is raised as a full-screen
// window; a null owner undoes it. Makes the window's native window if it has none yet.
// A window manager learns whose window it is as the window is mapped: a window shown
// already is shown again when its owner changes (openbox otherwise keeps a toast handed on
// by a closing dialog under the full-screen window it was handed to).
void keepAboveOwner(QWidget *window, QWidget *owner);

#endif // OWNEDWINDOW_H
