#ifndef PAGEFORM_H
#define PAGEFORM_H

#include <QObject>
#include <QString>

class CConfigPageBase;
class QToolButton;

// Wires a form's Apply, OK and Cancel to the page's base; each keeps its form name as
// its accessible name, the style sheet's name replacing it.
void adoptCommandButtons(CConfigPageBase *page, QToolButton *apply, QToolButton *ok, QToolButton *cancel);

// A widget of a page's form by its object name; a form without it is a build fault.
template <typename W>
W *formChild(const QObject *page, const QString &name)
{
    W *w = page->findChild<W *>(name, Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(w, "formChild", qPrintable(name));
    return w;
}

#endif // PAGEFORM_H
