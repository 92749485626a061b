/*
 * Builds the validator from one anchored pattern: a 0–255 number alternative repeated four times
 * between literal dots.
 */
#include "widgets/cipv4validator.h"

namespace {

QRegularExpression fourNumbers()
{
    const QString part = QStringLiteral("(25[0-5]|2[0-4]\\d|[01]?\\d?\\d)");
    return QRegularExpression(QStringLiteral("^%1\\.%1\\.%1\\.%1$").arg(part));
}

} // namespace

CIpv4Validator::CIpv4Validator(QObject *parent)
    : QRegularExpressionValidator(fourNumbers(), parent)
{
}
