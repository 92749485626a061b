#ifndef COMMANDROW_H
#define COMMANDROW_H

#include <QSize>

class CConfigPageBase;
class QHBoxLayout;

// The right-aligned row of Apply, OK and Cancel under a page, wired to the page's base;
// texts are translated in the page's context.
QHBoxLayout *commandRow(CConfigPageBase *page, QSize minimum, int trailingGap = 0);

#endif // COMMANDROW_H
