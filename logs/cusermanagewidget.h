#ifndef CUSERMANAGEWIDGET_H
#define CUSERMANAGEWIDGET_H

#include "widgets/cdropwidget.h"

// The user page: the client's users as a row of tiles.
class CUserManageWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CUserManageWidget(QWidget *parent = nullptr);
};

#endif // CUSERMANAGEWIDGET_H
