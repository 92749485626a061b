/*
 * Converts between the four stored bytes of an IPv4 address and dotted text, copies text into
 * fixed record slots and makes centred list cells; the functions share no state.
 */
#include "devconfig/system/remotefields.h"

#include <QByteArray>
#include <QStandardItem>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace remotefields {

QString text(const void *bytes)
{
    const auto *b = static_cast<const unsigned char *>(bytes);
    return QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
}

bool parse(const QString &text, void *bytes)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    unsigned char out[4];
    for (int i = 0; i < 4; ++i) {
        const QString &part = parts.at(i);
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (!ok || part.isEmpty() || part.size() > 3 || value < 0 || value > 255
            || part.startsWith(QLatin1Char('+')) || part.startsWith(QLatin1Char('-')))
            return false;
        out[i] = static_cast<unsigned char>(value);
    }
    std::memcpy(bytes, out, 4);
    return true;
}

void copyText(char *slot, int width, const QByteArray &text)
{
    if (width <= 0)
        return;
    // The whole slot is zeroed first, so the copy always ends in a zero: width 16 and a 20-byte
    // text keep 15 bytes and a terminating zero.
    std::memset(slot, 0, static_cast<size_t>(width));
    std::memcpy(slot, text.constData(), static_cast<size_t>(std::min<qsizetype>(text.size(), width - 1)));
}

QStandardItem *centredItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace remotefields
