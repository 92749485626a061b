/*
 * Gives each command button its object name as its accessible name, then registers the three
 * buttons with the page.
 */
#include "devconfig/media/pageform.h"

#include "devconfig/framework/cconfigpagebase.h"

#include <QToolButton>

void adoptCommandButtons(CConfigPageBase *page, QToolButton *apply, QToolButton *ok, QToolButton *cancel)
{
    for (QToolButton *b : {apply, ok, cancel})
        b->setAccessibleName(b->objectName());
    page->setButtons(apply, ok, cancel);
}
