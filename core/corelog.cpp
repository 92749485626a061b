#include "corelog.h"

Q_LOGGING_CATEGORY(lcCore, "zul.core")

void quietDebugByDefault()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zul.*.debug=false"));
}
