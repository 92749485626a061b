/*
 * Makes the region-mask rectangle opaque white by setting its window colour and having Qt fill the
 * background.
 */
#include "devconfig/framework/cregionalcoveragewidget.h"

#include <QPalette>

CRegionalCoverageWidget::CRegionalCoverageWidget(const QRect &bounds, QWidget *parent)
    : CFramelessWidget(bounds, parent, true)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(p);
}
