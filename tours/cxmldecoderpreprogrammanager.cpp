/*
 * Keeps the decoder schemes in a map keyed by identifier and moves them to and from a TinyXML
 * tree: a PPRPROGRAM root, one PROGRAM per scheme with WND children, and a GLOBAL element holding
 * the next identifier. Loading runs from file or text through parseDocument, which calls
 * readProgram for each PROGRAM; saving runs buildDocument, then the printer, then the file or the
 * caller's buffer. parseDocument also settles duplicate identifiers and m_nextId, and sets
 * m_keepCopy when the file on disk did not read as written, so saveToFile copies it to .bak before
 * replacing it. The map owns every scheme.
 */
#include "tours/cxmldecoderpreprogrammanager.h"

#include "core/cboundedfile.h"
#include "core/csavecheck.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

const char *const kRoot = "PPRPROGRAM";
const char *const kProgram = "PROGRAM";
const char *const kWnd = "WND";
const char *const kGlobal = "GLOBAL";
// Cap for identifier arithmetic: at this value ++ would overflow, so lowestFreeId is used instead.
constexpr int kHighestId = std::numeric_limits<int>::max();

// A decimal attribute as a 32-bit value; false when it is missing. Values beyond 32 bits
// wrap, so a negative number written reads back unchanged.
bool readNumber(const TiXmlElement *e, const char *name, int *out)
{
    const char *text = e->Attribute(name);
    if (!text)
        return false;
    bool ok = false;
    // Text such as 4294967297 reads as 1, and -5 reads as -5.
    const qlonglong v = QByteArray(text).trimmed().toLongLong(&ok);
    *out = ok ? int(quint32(quint64(v))) : 0;
    // True whenever the attribute exists: text that is not a number still counts as present and
    // gives 0.
    return true;
}

QString fromLocal(const char *text)
{
    return QString::fromLocal8Bit(text);
}

} // namespace

CXmlDecoderPreProgramManager::CXmlDecoderPreProgramManager() = default;

CXmlDecoderPreProgramManager::~CXmlDecoderPreProgramManager()
{
    clear();
}

void CXmlDecoderPreProgramManager::clear()
{
    // Deletes the schemes with their windows; pointers from the finders or addPreProgram are
    // invalid afterwards.
    qDeleteAll(m_map);
    m_map.clear();
}

int CXmlDecoderPreProgramManager::loadFromFile(const char *path)
{
    if (!path)
        return InvalidParam;
    // Held schemes go first even if the file then fails to load, and the path is remembered either
    // way for saveToFile.
    clear();
    m_path = QString::fromLocal8Bit(path);
    m_keepCopy = false;
    TiXmlDocument doc;
    if (!CBoundedFile::loadXml(doc, m_path)) {
        // A missing file needs no copy; an existing file that fails to load is kept at the next
        // save.
        m_keepCopy = QFileInfo::exists(m_path);
        return NotXml;
    }
    const int result = parseDocument(doc);
    if (result != Ok)
        m_keepCopy = true;
    return result;
}

int CXmlDecoderPreProgramManager::saveToFile()
{
    if (m_path.isEmpty())
        return InvalidParam;
    // The copy is made at most once: on success the flag drops, and on failure the next save tries
    // again.
    if (m_keepCopy && QFileInfo::exists(m_path)) {
        const QString copy = m_path + QStringLiteral(".bak");
        QFile::remove(copy);
        if (CBoundedFile::copy(m_path, copy))
            m_keepCopy = false;
    }
    TiXmlDocument doc;
    buildDocument(doc);
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    doc.Accept(&printer);
    return CSaveCheck::writeFile(m_path, QByteArray(printer.CStr(), qsizetype(printer.Size()))) ? Ok : NotXml;
}

int CXmlDecoderPreProgramManager::loadFromString(const char *text)
{
    if (!text) {
        m_lastError = QStringLiteral("Invalid Param");
        return InvalidParam;
    }
    // The text is added to the held schemes without clear; an identifier already held is
    // renumbered by parseDocument.
    TiXmlDocument doc;
    doc.Parse(text, nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error()) {
        m_lastError = QStringLiteral("Document Parse Data Failed, Maybe Invalid XML Format");
        return NotXml;
    }
    // Faults from parsing leave m_lastError as it was.
    return parseDocument(doc);
}

int CXmlDecoderPreProgramManager::saveToString(char *buffer, int size, int *length)
{
    if (!buffer || size <= 0) {
        m_lastError = QStringLiteral("Invalid Param");
        return InvalidParam;
    }
    TiXmlDocument doc;
    const int built = buildDocument(doc);
    if (built < 0) {
        m_lastError = QStringLiteral("Packet XML Failed");
        return built;
    }
    // The buffer holds an empty string if the text then does not fit.
    buffer[0] = '\0';
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    doc.Accept(&printer);
    const size_t n = printer.Size();
    // The terminator must fit too: with size 100, a 99-character text fits and a 100-character one
    // fails.
    if (n + 1 > size_t(size)) {
        m_lastError = QStringLiteral("Document to String Failed");
        return NotXml;
    }
    std::memcpy(buffer, printer.CStr(), n + 1);
    // Adds the length, without the terminator, to the caller's count rather than setting it.
    if (length)
        *length += int(n);
    return Ok;
}

// Reads one PROGRAM element into the map; a scheme that cannot be read whole is left out.
int CXmlDecoderPreProgramManager::readProgram(const TiXmlElement *program)
{
    int id = 0;
    int used = 0;
    // The checks run id, name, used in that order, so the first missing attribute decides the
    // code.
    if (!readNumber(program, "id", &id))
        return MissingNumber;
    const char *name = program->Attribute("name");
    if (!name)
        return MissingText;
    if (!readNumber(program, "used", &used))
        return MissingNumber;
    if (!*name)
        return Ok; // an unnamed scheme is skipped without a fault code

    auto *scheme = new sPreProgram;
    scheme->id = id;
    scheme->used = used != 0;
    scheme->name = fromLocal(name);
    // One bad WND discards the whole scheme, windows read so far included, and returns its code; a
    // missing devID or name counts as MissingText.
    for (const TiXmlElement *w = program->FirstChildElement(kWnd); w; w = w->NextSiblingElement(kWnd)) {
        int deviceId = 0;
        int edges[4] = {0, 0, 0, 0};
        const char *wndName = w->Attribute("name");
        int fault = Ok;
        if (!readNumber(w, "devID", &deviceId) || !wndName)
            fault = MissingText;
        else if (!readNumber(w, "left", &edges[0]) || !readNumber(w, "top", &edges[1])
                 || !readNumber(w, "right", &edges[2]) || !readNumber(w, "bottom", &edges[3]))
            fault = MissingNumber;
        if (fault != Ok) {
            delete scheme;
            return fault;
        }
        auto *wnd = new sPreProgramWnd;
        wnd->deviceId = deviceId;
        wnd->name = fromLocal(wndName);
        wnd->rect.setLeft(edges[0]);
        wnd->rect.setTop(edges[1]);
        wnd->rect.setRight(edges[2]);
        wnd->rect.setBottom(edges[3]);
        scheme->windows.append(wnd);
    }
    // Two schemes under one identifier: the later one gets a new identifier below.
    if (m_map.contains(id))
        m_renumber.append(scheme);
    else
        m_map.insert(id, scheme);
    return Ok;
}

int CXmlDecoderPreProgramManager::parseDocument(TiXmlDocument &doc)
{
    const TiXmlElement *root = doc.FirstChildElement(kRoot);
    if (!root)
        return NoRoot;
    int result = Ok;
    bool skipped = false;
    for (const TiXmlElement *p = root->FirstChildElement(kProgram); p; p = p->NextSiblingElement(kProgram)) {
        const char *name = p->Attribute("name");
        // readProgram returns no code for an empty name, so the skip is noted here to mark the
        // file as not read whole.
        if (name && !*name)
            skipped = true;
        const int r = readProgram(p);
        if (r != Ok && result == Ok)
            result = r;
    }
    // Schemes whose identifier was taken get the next free ones, in file order.
    const QList<sPreProgram *> renumber = std::exchange(m_renumber, {});
    // QMap keeps its keys sorted, so lastKey is the highest identifier held.
    int highest = m_map.isEmpty() ? 0 : m_map.lastKey();

    int next = 1;
    // A GLOBAL without an index resets next to 1 and, when no fault came before, reports
    // MissingNumber; schemes read with no GLOBAL at all only mark the file.
    if (const TiXmlElement *global = root->FirstChildElement(kGlobal)) {
        if (!readNumber(global, "index", &next)) {
            next = 1;
            if (result == Ok)
                result = MissingNumber;
        }
    } else if (!m_map.isEmpty() || !renumber.isEmpty()) {
        skipped = true;
    }
    for (sPreProgram *scheme : renumber) {
        // Example: with 1, 2 and 5 held and two duplicates, they get 6 and 7. At the cap the
        // lowest free identifier is taken instead.
        scheme->id = highest < kHighestId ? ++highest : lowestFreeId();
        m_map.insert(scheme->id, scheme);
    }
    // Renumbered schemes, or a next identifier below one held: the file is not as written.
    if (!renumber.isEmpty() || next <= highest)
        skipped = true;
    // m_nextId never lands below a held identifier: index 4 with highest 7 gives 8. At the cap the
    // file's index is kept only if it is positive and free.
    if (highest < kHighestId)
        m_nextId = std::max(next, highest + 1);
    else
        m_nextId = next >= 1 && !m_map.contains(next) ? next : lowestFreeId();
    if (skipped && result == Ok)
        m_keepCopy = true;
    return result;
}

int CXmlDecoderPreProgramManager::buildDocument(TiXmlDocument &doc)
{
    // Programs come out in identifier order because the map is sorted; GLOBAL is written last with
    // m_nextId.
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement(kRoot);
    doc.LinkEndChild(root);
    for (const sPreProgram *scheme : std::as_const(m_map)) {
        auto *program = new TiXmlElement(kProgram);
        program->SetAttribute("id", scheme->id);
        program->SetAttribute("name", scheme->name.toLocal8Bit().constData());
        program->SetAttribute("used", scheme->used ? 1 : 0);
        for (const sPreProgramWnd *w : scheme->windows) {
            // QRect::isNull() without its x1 - 1, which overflows at INT_MIN.
            const QRect &r = w->rect;
            const bool null =
                qint64(r.right()) == qint64(r.left()) - 1 && qint64(r.bottom()) == qint64(r.top()) - 1;
            // Windows with a null rect or a negative device id are left out of the file but stay
            // in memory.
            if (null || w->deviceId < 0)
                continue;
            auto *wnd = new TiXmlElement(kWnd);
            wnd->SetAttribute("devID", int(w->deviceId));
            wnd->SetAttribute("name", w->name.toLocal8Bit().constData());
            wnd->SetAttribute("left", w->rect.left());
            wnd->SetAttribute("top", w->rect.top());
            wnd->SetAttribute("right", w->rect.right());
            wnd->SetAttribute("bottom", w->rect.bottom());
            program->LinkEndChild(wnd);
        }
        root->LinkEndChild(program);
    }
    auto *global = new TiXmlElement(kGlobal);
    global->SetAttribute("index", m_nextId);
    root->LinkEndChild(global);
    return Ok;
}

int CXmlDecoderPreProgramManager::lowestFreeId() const
{
    // Linear scan from 1: with 1, 2 and 4 held the result is 3.
    int id = 1;
    while (m_map.contains(id))
        ++id;
    return id;
}

bool CXmlDecoderPreProgramManager::nameExistsUnlocked(const QString &name) const
{
    for (const sPreProgram *s : m_map)
        if (s->name == name)
            return true;
    return false;
}

sPreProgram *CXmlDecoderPreProgramManager::findPreProgramByName(const QString &name)
{
    QMutexLocker locker(&m_lock);
    for (sPreProgram *s : std::as_const(m_map))
        if (s->name == name)
            return s;
    return nullptr;
}

sPreProgram *CXmlDecoderPreProgramManager::findPreProgramById(int id)
{
    QMutexLocker locker(&m_lock);
    return m_map.value(id, nullptr);
}

bool CXmlDecoderPreProgramManager::preProgramNameExists(const QString &name)
{
    QMutexLocker locker(&m_lock);
    return nameExistsUnlocked(name);
}

sPreProgram *CXmlDecoderPreProgramManager::addPreProgram(const QString &name)
{
    QString candidate = name;
    // Suffixes go on the original name: Cam, Cam 1, Cam 2. The test takes the lock by itself, so
    // this loop runs before the lock below.
    for (int n = 1; preProgramNameExists(candidate); ++n)
        candidate = QStringLiteral("%1 %2").arg(name).arg(n);
    QMutexLocker locker(&m_lock);
    auto *scheme = new sPreProgram;
    // Never over a scheme held (a file without its next identifier).
    if (m_map.contains(m_nextId))
        m_nextId = m_map.lastKey() < kHighestId ? std::max(m_nextId, m_map.lastKey() + 1) : lowestFreeId();
    // Example: m_nextId 3 with 1, 3 and 9 held moves to 10, the scheme gets 10 and m_nextId
    // becomes 11.
    scheme->id = m_nextId;
    m_nextId = m_nextId < kHighestId ? m_nextId + 1 : lowestFreeId();
    scheme->name = candidate;
    // The scheme starts unused and with no windows; the map owns it and nothing is written to
    // disk.
    m_map.insert(scheme->id, scheme);
    return scheme;
}

bool CXmlDecoderPreProgramManager::removePreProgram(int id)
{
    QMutexLocker locker(&m_lock);
    sPreProgram *scheme = m_map.take(id);
    if (!scheme)
        return false;
    delete scheme;
    // The save result is not returned; true only means the scheme left memory.
    saveToFile();
    return true;
}
