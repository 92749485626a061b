#ifndef CEXCEPTIONHANDLING_H
#define CEXCEPTIONHANDLING_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CExceptionHandling : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CExceptionHandling(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CEXCEPTIONHANDLING_H
