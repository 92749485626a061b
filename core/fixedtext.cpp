/*
 * Converts between QString and zero-terminated byte fields of fixed size, in a named encoding or
 * the system's local 8-bit one. fit encodes one code point at a time and stops before the first
 * one that would overflow the byte budget. write zero-fills the field and copies what fit returns
 * for one byte less than the field's size. read decodes up to the first zero byte.
 */
#include "core/fixedtext.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace {

// Stateless converters keep no state between calls; a null or empty codec name selects the system
// encoding.
QStringEncoder encoderFor(const char *codec)
{
    if (codec && *codec)
        return QStringEncoder(codec, QStringConverter::Flag::Stateless);
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
}

QStringDecoder decoderFor(const char *codec)
{
    if (codec && *codec)
        return QStringDecoder(codec, QStringConverter::Flag::Stateless);
    return QStringDecoder(QStringConverter::System, QStringConverter::Flag::Stateless);
}

} // namespace

namespace FixedText {

QByteArray fit(const QString &text, int maxBytes, const char *codec)
{
    QStringEncoder encoder = encoderFor(codec);
    QByteArray out;
    if (maxBytes <= 0)
        return out;
    qsizetype i = 0;
    while (i < text.size()) {
        // One character: a code point, with its low surrogate when it has one.
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = encoder.encode(QStringView(text).mid(i, len));
        // Stopping here, rather than skipping a character that does not fit, keeps the result a
        // prefix of the text. E.g. with maxBytes 5 and two-byte characters, two fit (4 bytes) and
        // the third would make 6, so 4 bytes are returned.
        if (out.size() + bytes.size() > maxBytes)
            break;
        out += bytes;
        i += len;
    }
    return out;
}

void write(char *field, int fieldSize, const QString &text, const char *codec)
{
    if (!field || fieldSize <= 0)
        return;
    std::memset(field, 0, size_t(fieldSize));
    const QByteArray bytes = fit(text, fieldSize - 1, codec);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

QString read(const char *field, int fieldSize, const char *codec)
{
    if (!field || fieldSize <= 0)
        return QString();
    const void *end = std::memchr(field, 0, size_t(fieldSize));
    // When there is no zero byte within the field, the whole field is text.
    const int length = end ? int(static_cast<const char *>(end) - field) : fieldSize;
    QStringDecoder decoder = decoderFor(codec);
    return decoder.decode(QByteArrayView(field, length));
}

} // namespace FixedText
