/*
 * Passes the pane index on with window type VIDEO_WND_LIVE_SPARE and 0.
 */
#include "liveview/cdecoderwidget.h"

CDecoderWidget::CDecoderWidget(QWidget *parent, int paneIndex)
    : CVideoWidget(parent, paneIndex, VIDEO_WND_LIVE_SPARE, 0)
{
}
