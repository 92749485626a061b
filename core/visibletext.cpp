/*
 * Walks the text one code point at a time, writing each hidden or direction-changing character as
 * a backslash escape and copying the rest. A single flag state lets tag characters through after a
 * black flag.
 */
#include "visibletext.h"

namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200c;
constexpr char32_t kZeroWidthJoiner = 0x200d;
// The black flag a subdivision's flag emoji starts with, the tags that name the subdivision,
// and the tag that ends them.
constexpr char32_t kBlackFlag = 0x1f3f4;
constexpr char32_t kFirstTag = 0xe0020;
constexpr char32_t kCancelTag = 0xe007f;

// The range of tag characters, the cancel tag included.
bool isTag(char32_t c)
{
    return c >= kFirstTag && c <= kCancelTag;
}

QString escaped(char32_t c)
{
    if (c == U'\n')
        return QStringLiteral("\\n");
    if (c > 0xffff)
        return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

} // namespace

QString VisibleText::of(const QString &text, Lines lines)
{
    QString out;
    out.reserve(text.size());
    // Whether the characters before are a flag's emoji its tags may follow.
    bool inFlag = false;
    for (qsizetype i = 0; i < text.size();) {
        // An unpaired surrogate is taken as the code point of its own unit. Its category is not
        // among the hidden ones, so it is copied as it is.
        const char32_t c =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                : char32_t(text.at(i).unicode());
        const qsizetype length = c > 0xffff ? 2 : 1;
        const QChar::Category category = QChar::category(c);
        const bool line = lines == Lines::Many && (c == U'\n' || c == U'\t');
        const bool joiner = c == kZeroWidthJoiner || c == kZeroWidthNonJoiner;
        const bool flagTag = inFlag && isTag(c);
        const bool hidden = category == QChar::Other_Control || category == QChar::Separator_Line
                            || category == QChar::Separator_Paragraph
                            || (category == QChar::Other_Format && !joiner && !flagTag);
        if (hidden && !line)
            out += escaped(c);
        else
            out += text.mid(i, length);
        // The flag state holds across a black flag and each tag after it, and ends at the cancel
        // tag or at any other character. E.g. after a black flag, tags g and b and the cancel tag
        // are all kept, while a tag after a letter is escaped.
        inFlag = (c == kBlackFlag || flagTag) && c != kCancelTag;
        i += length;
    }
    return out;
}
