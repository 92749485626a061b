/*
 * Answers for the two fixed formats first, then for whatever data was actually set.
 */
#include "emap/mymimedata.h"

MyMimeData::MyMimeData()
    : m_formats({QStringLiteral("mydata"), QStringLiteral("id")})
{
}

bool MyMimeData::hasFormat(const QString &format) const
{
    return m_formats.contains(format) || QMimeData::hasFormat(format);
}
