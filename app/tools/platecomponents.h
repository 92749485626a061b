// The plate camera's and the lighting controller's widgets in the components host, and
// the operator's flow through them on the simulated fleet.
#ifndef PLATECOMPONENTS_H
#define PLATECOMPONENTS_H

#include <QString>

class QWidget;

namespace PlateComponents {

// The fleet's Plate Cam and Light Controller added to the store; their device ids.
long addPlateCam();
long addLightController();

// A pane previewing Plate Cam (play window 0) with the side panel bound to it.
QWidget *makePlatePanel(long cam);
QWidget *makeLedShow(long cam);
QWidget *makeListOperations(long cam);
QWidget *makeLighting();

// Runs the flow, printing "flow <step> ok" or "flow <step> FAILED: <why>" a step and
// saving flow_*.png pictures into folder; the number of failed steps.
int runFlows(const QString &folder, long cam, long controller);

} // namespace PlateComponents

#endif // PLATECOMPONENTS_H
