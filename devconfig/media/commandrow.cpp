/*
 * Builds a right-aligned row of three tool buttons, Apply, OK and Cancel, parented to the page and
 * handed to its setButtons; the caller places the returned layout.
 */
#include "devconfig/media/commandrow.h"

#include "devconfig/framework/cconfigpagebase.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

QHBoxLayout *commandRow(CConfigPageBase *page, QSize minimum, int trailingGap)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    QToolButton *made[3];
    const char *const names[] = {"toolButtonApply", "toolButtonOK", "toolButtonCancel"};
    const char *const texts[] = {"Apply", "OK", "Cancel"};
    // Texts are translated in the page's class name, so each page's translations supply them.
    const char *context = page->metaObject()->className();
    for (int i = 0; i < 3; ++i) {
        made[i] = new QToolButton(page);
        made[i]->setText(QCoreApplication::translate(context, texts[i]));
        made[i]->setMinimumSize(minimum);
        made[i]->setAccessibleName(QLatin1String(names[i]));
        row->addWidget(made[i]);
    }
    // A gap of zero or less adds no spacing.
    if (trailingGap > 0)
        row->addSpacing(trailingGap);
    page->setButtons(made[0], made[1], made[2]);
    return row;
}
