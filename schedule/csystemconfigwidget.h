#ifndef CSYSTEMCONFIGWIDGET_H
#define CSYSTEMCONFIGWIDGET_H

#include "widgets/cdropwidget.h"

// Function page "System Config": a tab widget whose one tab, "Basic Config", holds the
// local settings form.
class CSystemConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CSystemConfigWidget(QWidget *parent = nullptr);
};

#endif // CSYSTEMCONFIGWIDGET_H
