#ifndef FLOATINGPANEL_H
#define FLOATINGPANEL_H

#include <QString>

class CDialogTitle;
class QWidget;

// The title band of a floating tool panel: no minimise or maximise button, the skin's
// title colour, fixed height 20; its close button hides the panel.
CDialogTitle *makePanelTitle(QWidget *panel, const QString &title);

// Moves a panel to the centre of the primary screen's available area (never above or
// left of it).
void centreOnPrimaryScreen(QWidget *panel);

// Moves a panel beside the window of its anchor widget (right of it, else left), else into
// the anchor's top right corner, on the anchor's screen; to the primary screen's centre when
// the anchor is not shown.
void placeBesideAnchor(QWidget *panel, const QWidget *anchor);

// Moves a side strip to its anchor's right edge, vertically centred (never left of or above
// the anchor), when it is not there already.
void placeAtAnchorEdge(QWidget *strip, const QWidget *anchor);

#endif // FLOATINGPANEL_H
