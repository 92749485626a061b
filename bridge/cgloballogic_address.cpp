// IPv6 text helpers and the password character check.
#include "cgloballogic.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Longest text accepted: eight groups of four hex digits plus seven colons.
constexpr size_t kMaxIpv6Text = 39;
constexpr int kGroups = 8;
constexpr int kMaxGroupChars = 4;
constexpr char kSpecialChars[] = "!@#$%^&*(){}|:<>~_+\"[]\\;,./`-=";

// Prints message with the text in place of its %s and always returns 0, so callers can return the
// call's result as their failure value.
int refuse(const char *message, const char *text)
{
    // The text as given, cut where it cannot be an address any more.
    char shown[kMaxIpv6Text + 5] = {};
    std::snprintf(shown, sizeof(shown), "%s", text);
    // A longer text shows its first 40 characters followed by "...".
    if (std::strlen(text) > kMaxIpv6Text)
        std::memcpy(shown + kMaxIpv6Text + 1, "...", 3);
    std::printf(message, shown);
    std::printf("\n");
    return 0;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Non-hex characters count as 0; parseIpv6 rejects them before grouping.
    return 0;
}

// The groups of a text without "::" and without leading or trailing ":".
std::vector<unsigned> splitGroups(const char *begin, const char *end)
{
    std::vector<unsigned> groups;
    unsigned value = 0;
    for (const char *c = begin; c < end; ++c) {
        if (*c == ':') {
            groups.push_back(value);
            value = 0;
        } else {
            // Digits accumulate base 16, so "0db8" gives 3512; parseIpv6 caps groups at four
            // digits, keeping each value within 16 bits.
            value = value * 16 + static_cast<unsigned>(hexValue(*c));
        }
    }
    // An empty range yields no groups, which is how "::" at either end adds nothing to its side.
    if (begin < end)
        groups.push_back(value);
    return groups;
}

} // namespace

int CGlobalLogic::parseIpv6(const char *text, unsigned char out[16])
{
    if (!text || !out)
        return 0;
    const char *const kInvalid = "Invalid ipv6 addr[%s]!";
    const char *const kFormat = "Invalid ipv6 addr [%s] format!";
    // Only kMaxIpv6Text + 1 characters are scanned, so an overlong or unterminated text still
    // stops the count.
    const size_t len = strnlen(text, kMaxIpv6Text + 1);
    if (len > kMaxIpv6Text)
        return refuse(kInvalid, text);
    // A single leading or trailing colon is refused, but "::" at either end passes.
    if (len < 3 || (text[0] == ':' && text[1] != ':') || (text[len - 1] == ':' && text[len - 2] != ':'))
        return refuse(kInvalid, text);
    for (size_t i = 0; i < len; ++i)
        if (!isHexDigit(text[i]) && text[i] != ':')
            return refuse(kInvalid, text);

    // One "::" at most; at most four digits a group.
    const char *gap = nullptr;
    int groupChars = 0;
    for (size_t i = 0; i < len; ++i) {
        if (text[i] == ':') {
            groupChars = 0;
            // At the last character this reads the terminator, so a trailing "::" is recorded at
            // its first colon.
            if (text[i + 1] == ':') {
                if (gap)
                    return refuse("Invalid ipv6 addr[%s],:: appears once!", text);
                gap = text + i;
            }
        } else {
            ++groupChars;
        }
        // groupChars resets at every colon, so only runs of digits are counted.
        if (groupChars > kMaxGroupChars)
            return refuse("Invalid ipv6 addr[%s], every 2Bytes not more than 4 chars!", text);
    }

    std::vector<unsigned> groups;
    if (!gap) {
        groups = splitGroups(text, text + len);
        if (groups.size() != kGroups)
            return refuse(kFormat, text);
    } else {
        // For "1::" the head is [1] and the tail is empty; for "::1" the head is empty.
        const std::vector<unsigned> head = splitGroups(text, gap);
        const std::vector<unsigned> tail = splitGroups(gap + 2, text + len);
        // "::" must stand for one group at least.
        if (head.size() + tail.size() >= kGroups)
            return refuse(kFormat, text);
        groups = head;
        // Zeros fill the gap so the tail lands in the last slots: "1::2" becomes 1,0,0,0,0,0,0,2.
        groups.resize(kGroups - tail.size(), 0);
        groups.insert(groups.end(), tail.begin(), tail.end());
    }
    // Each 16-bit group is written big-endian into two bytes of out.
    for (int i = 0; i < kGroups; ++i) {
        out[2 * i] = static_cast<unsigned char>(groups[i] >> 8);
        out[2 * i + 1] = static_cast<unsigned char>(groups[i] & 0xFF);
    }
    return 1;
}

// out must hold 33 chars; each snprintf writes two hex digits and a terminator that the next pair
// overwrites.
int CGlobalLogic::ipv6ToHex(char *out, const char *text)
{
    unsigned char bytes[16];
    if (!out || !parseIpv6(text, bytes))
        return 0;
    for (int i = 0; i < 16; ++i)
        std::snprintf(out + 2 * i, 3, "%02x", bytes[i]);
    out[32] = '\0';
    return 1;
}

// Returns how many leading bits two hex strings share, 4 per equal digit.
int CGlobalLogic::compareIpv6Hex(const char *a, const char *b)
{
    if (!a || !b)
        return 0;
    const size_t n = qMin(std::strlen(a), std::strlen(b));
    size_t i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    // Equal up to the shorter length gives 4n bits.
    if (i == n)
        return static_cast<int>(4 * n);
    const int x = hexValue(a[i]);
    const int y = hexValue(b[i]);
    int same = 0;
    // At the first differing digit, bits are compared from the top: "20" vs "21" shares 3 bits
    // there, giving 7.
    for (int bit = 3; bit >= 0 && ((x >> bit) & 1) == ((y >> bit) & 1); --bit)
        ++same;
    return static_cast<int>(4 * i) + same;
}

int CGlobalLogic::checkPasswordChars(const QString &text, int mode)
{
    const QByteArray bytes = text.toLocal8Bit();
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // strchr also matches the terminator, so '\0' is excluded explicitly.
    auto isSpecial = [](char c) { return c != '\0' && std::strchr(kSpecialChars, c) != nullptr; };
    auto any = [&](auto pred) { return std::any_of(bytes.begin(), bytes.end(), pred) ? 1 : 0; };
    switch (mode) {
    case 0:
        // Mode 0 requires every byte to be a digit, letter or listed special character; an empty
        // text passes.
        return std::all_of(bytes.begin(), bytes.end(),
                           [&](char c) { return isDigit(c) || isLetter(c) || isSpecial(c); })
                   ? 1
                   : 0;
    case 1: return any(isLetter);
    case 2: return any(isSpecial);
    case 3: return any(isDigit);
    default: return 0;
    }
}
