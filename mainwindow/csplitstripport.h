#ifndef CSPLITSTRIPPORT_H
#define CSPLITSTRIPPORT_H

#include <QObject>

class QWidget;

// The live view's strip of split buttons as embedding pages see it (see CLiveViewParts).
class CSplitStripPort : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QWidget *widget() const = 0;

signals:
    // A split button was clicked; the argument is its pane count.
    void changeWindowMode(int paneCount);
};

#endif // CSPLITSTRIPPORT_H
