#ifndef RESOURCEICON_H
#define RESOURCEICON_H

#include <QIcon>
#include <QString>

// Icon from the compiled-in resources: ":/Resources/images/<name>", then
// ":/Resources/images/win/<name>"; a null icon when neither exists.
QIcon loadResourceIcon(const QString &name);

#endif // RESOURCEICON_H
