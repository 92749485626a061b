#ifndef CALARMCONFIGWIDGET_H
#define CALARMCONFIGWIDGET_H

#include "widgets/cdropwidget.h"

// The alarm settings page: one tab, "Global Config", with the client's global
// alarm settings.
class CAlarmConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CAlarmConfigWidget(QWidget *parent = nullptr);
};

#endif // CALARMCONFIGWIDGET_H
