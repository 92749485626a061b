#include "widgets/resourceicon.h"

#include <QFile>

QIcon loadResourceIcon(const QString &name)
{
    static const char *const kPrefixes[] = {":/Resources/images/", ":/Resources/images/win/"};
    for (const char *prefix : kPrefixes) {
        const QString path = QLatin1String(prefix) + name;
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}
