#include "cpyxplatelist.h"

#include "platform/cregularfile.h"

#include <QByteArrayView>
#include <QDate>
#include <QFile>
#include <QStringDecoder>

namespace {

const QByteArray kHeader("Plate,BeginDate,EndDate");
const QByteArray kByteOrderMark("\xEF\xBB\xBF");

bool validDate(const QByteArray &text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd")).isValid();
}

// The text when it is valid UTF-8; a null string when it is not.
QString strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

// Characters that show nothing where a cell begins: blanks (the no-break space too),
// format and non-spacing characters (byte order mark, zero-width space, joiners, tags,
// variation selectors), and the fillers below, which are letters that draw as blanks.
struct CodeRange
{
    char32_t first;
    char32_t last;
};
constexpr CodeRange kBlankLetters[] = {
    {0x115F, 0x1160}, // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5}, // Khmer inherent vowels
    {0x2800, 0x2800}, // Braille pattern blank
    {0x3164, 0x3164}, // Hangul filler
    {0xFFA0, 0xFFA0}, // halfwidth Hangul filler
};

bool invisibleOrBlank(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    if (QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Mark_NonSpacing)
        return true;
    for (const CodeRange &r : kBlankLetters)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

// Whether a spreadsheet may read the character as the start of a formula: = + - @ and
// their fullwidth, small, raised and lowered forms (folded by compatibility), and the
// minus sign.
bool startsFormula(char32_t c)
{
    const QString folded = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
    return !folded.isEmpty() && QStringView(u"=+-@\u2212").contains(folded.front());
}

// The plate cut after its last whole UTF-8 character within the limit.
QByteArray cutPlate(const QByteArray &plate)
{
    if (plate.size() <= CPyxPlateList::kMaxPlateBytes)
        return plate;
    qsizetype end = CPyxPlateList::kMaxPlateBytes;
    while (end > 0 && (uchar(plate.at(end)) & 0xC0) == 0x80)
        --end;
    return plate.left(end);
}

CPyxPlateList::Parsed refused(int row, const QByteArray &why)
{
    CPyxPlateList::Parsed p;
    p.why = "row " + QByteArray::number(row) + ": " + why;
    return p;
}

} // namespace

bool CPyxPlateList::safePlate(const QByteArray &plate)
{
    for (const char c : plate)
        if (uchar(c) < 0x20 || uchar(c) == 0x7F || c == '"' || c == '\'')
            return false;
    const QString text = strictUtf8(plate);
    if (text.isNull())
        return false;
    for (const char32_t c : text.toUcs4()) {
        if (invisibleOrBlank(c))
            continue;
        return !startsFormula(c);
    }
    return false; // empty, or nothing visible
}

CPyxPlateList::Parsed CPyxPlateList::parse(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    QByteArray header = lines.first().trimmed();
    if (header.startsWith(kByteOrderMark))
        header = header.mid(kByteOrderMark.size()).trimmed();
    if (header != kHeader)
        return refused(1, "not a plate list header");
    Parsed parsed;
    for (int i = 1; i < lines.size(); ++i) {
        const int row = i + 1;
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        if (parsed.entries.size() >= kMaxRows)
            return refused(row, "more than " + QByteArray::number(kMaxRows) + " rows");
        if (strictUtf8(line).isNull())
            return refused(row, "invalid UTF-8");
        const QList<QByteArray> parts = line.split(',');
        if (parts.size() != 3)
            return refused(row, "not three fields");
        const QByteArray plate = parts[0].trimmed();
        if (!safePlate(plate))
            return refused(row, "plate refused");
        if (!validDate(parts[1].trimmed()) || !validDate(parts[2].trimmed()))
            return refused(row, "date refused");
        parsed.entries.append(Entry{cutPlate(plate), parts[1].trimmed(), parts[2].trimmed()});
    }
    parsed.ok = true;
    return parsed;
}

CPyxPlateList::Parsed CPyxPlateList::read(const QString &path)
{
    Parsed p;
    QFile f;
    if (CRegularFile::open(f, path) != CRegularFile::Result::Ok) {
        p.why = "cannot be read";
        return p;
    }
    const QByteArray content = f.read(kMaxFileBytes + 1);
    if (content.size() > kMaxFileBytes) {
        p.why = "larger than " + QByteArray::number(kMaxFileBytes) + " bytes";
        return p;
    }
    return parse(content);
}

QByteArray CPyxPlateList::write(const QList<Entry> &entries)
{
    QByteArray csv = kHeader + '\n';
    for (const Entry &e : entries)
        csv += e.plate + ',' + e.begin + ',' + e.end + '\n';
    return csv;
}
