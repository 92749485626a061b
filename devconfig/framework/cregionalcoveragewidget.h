#ifndef CREGIONALCOVERAGEWIDGET_H
#define CREGIONALCOVERAGEWIDGET_H

#include "widgets/cframelesswidget.h"

// A white region-mask rectangle over a snapshot, moved and resized with the mouse inside
// its bounds; its close button hides it.
class CRegionalCoverageWidget : public CFramelessWidget
{
    Q_OBJECT
public:
    CRegionalCoverageWidget(const QRect &bounds, QWidget *parent = nullptr);

    void setArea(const QRect &rect) { setGeometry(rect); }
};

#endif // CREGIONALCOVERAGEWIDGET_H
