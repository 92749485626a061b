#ifndef CDECODERWIDGET_H
#define CDECODERWIDGET_H

#include "liveview/cvideowidget.h"

// A pane built as window type 5; part of the program, but no window creates it.
class CDecoderWidget : public CVideoWidget
{
    Q_OBJECT

public:
    CDecoderWidget(QWidget *parent, int paneIndex);
};

#endif // CDECODERWIDGET_H
